#pragma once

#include <functional>

#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class ContinueCountDown;

/// "PopupContinue": three new lives, free the first time and for an ad after that, until a countdown ends.
class ContinuePopup final : public RootPopup {
 public:
  static void Build(Node& root);

  /// Called once, however the popup closes, with whether the player goes on.
  void SetOnContinuePopupClose(std::function<void(bool)> callback) { onContineuPopupClose = std::move(callback); }

 private:
  void Awake() override;
  void Start() override;
  void OnClickReborn();
  void OnClickFree();
  void OnClickExit() { OnClickClose(); }
  void Accept();

  Ref<Node> adButton;
  Ref<Node> freeButton;
  Ref<ContinueCountDown> continueCountDown;
  std::function<void(bool)> onContineuPopupClose;
  bool isReborn = false;
};

}  // namespace velkaro
