#pragma once

#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class Dropdown;
class ToggleController;

/// "PopupOption": music, sound, vibration, the language, and the way to the cloud save.
class OptionPopup final : public RootPopup {
 public:
  void OnClickSave();

  Ref<ToggleController> bgmToggle;
  Ref<ToggleController> sfxToggle;
  Ref<ToggleController> vibeToggle;
  Ref<Dropdown> lngDropdown;

 private:
  void Awake() override;
  void SetUpSwitches();
  void SetUpLanguage();
};

}  // namespace velkaro
