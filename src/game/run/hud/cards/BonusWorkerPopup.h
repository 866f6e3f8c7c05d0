#pragma once

#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class AdButton;
class BonusWorkerInner;

/// "PopupIngameBonus": two or three more cards, all of them for one ad. With no card to offer it closes at once.
class BonusWorkerPopup final : public RootPopup {
 public:
  static void Build(Node& root);

 private:
  void Awake() override;
  void Start() override;
  /// Offers the next package of ad-skip tickets to a player who holds none.
  void CheckAdSkipPackage();
  void OnClickAd();
  void OnAdResult(bool rewarded);
  void ShowReward();

  Ref<BonusWorkerInner> cards;
  Ref<AdButton> adButton;
  Ref<Node> adSkipPackObj;
};

}  // namespace velkaro
