#pragma once

#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class Button;
class Label;
class Slider;

/// "PopupMining": what the miners dug up while the player was away, for up to two hours. It pays once, plainly or five
/// times over, with planet coins besides, for an ad.
class MiningPopup final : public RootPopup {
 public:
  MiningPopup() { needCaptureBackground = false; }

  static void Build(Node& root);

  void UpdateUI();
  void OnClickReward() { GetReward(1, false); }
  void OnClickReward_x5();
  /// Grants, stamps and saves at once, then shows what was paid and closes. A second call does nothing.
  void GetReward(float ratio, bool withPlanetCoin);

  Ref<Label> offlineTimeText;
  Ref<Slider> offlineTimeSlider;
  Ref<Label> rewardStarCoinAmountText;
  Ref<Label> rewardStarCoinAmountx5Text;
  Ref<Label> rewardPlanetCoinAmountText;
  Ref<Label> rewardAmountRatioText;
  Ref<Button> rewardBtn;
  Ref<Button> rewardAdBtn;

 private:
  void Start() override;

  bool isClaimed = false;
};

}  // namespace velkaro
