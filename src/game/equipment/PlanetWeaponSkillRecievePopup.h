#pragma once

#include "engine/render/Label.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class PlanetWeponSkillIcon;
struct PlanetWeaponQuestData;

/// "PopupPlanetWeaponSkillReceive": the lasting bonus that a claimed quest has given. No tap closes it before it has
/// shown the bonus.
class PlanetWeaponSkillRecievePopup final : public RootPopup {
 public:
  Ref<PlanetWeponSkillIcon> planetWeponSkillIcon;
  Ref<Label> skillDescText;

  void SetData(const PlanetWeaponQuestData& row);
  void ShowAnimDone() { isShowAnim = false; }
  void Close();

 private:
  bool isShowAnim = true;
};

}  // namespace velkaro
