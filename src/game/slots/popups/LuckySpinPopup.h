#pragma once

#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

/// "PopupSpinJackpotAd": offers a sure jackpot for an ad. Its buttons wake after a moment, so that a player who is
/// still tapping the spin button answers nothing by accident.
class LuckySpinPopup final : public RootPopup {
 public:
  Ref<Button> adButton;
  Ref<Button> closeButton;

  /// Learns, as the popup starts to close, whether the ad was watched.
  void SetOnDissmissAction(std::function<void(bool)> action) { onDissmissAction = std::move(action); }
  void OnClickReward();

 private:
  void Start() override;
  Task<> ActivateButton();

  bool isWatchAd = false;
  std::function<void(bool)> onDissmissAction;
};

}  // namespace velkaro
