#pragma once

#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class AdButton;
class Label;

/// "PopupAdWorkerAdder": more workers for an ad. The opener's callback adds them.
class AdWorkerAdderPopup final : public RootPopup {
 public:
  static void Build(Node& root);

  void SetWorkerCount(int count) { workerCount = count; }
  /// Runs once, after the ad.
  void SetCallback(Action callback) { receivedRewardCallback = std::move(callback); }

 private:
  void Start() override;
  void OnClickAd();
  void OnReceivedReward(bool ok);

  Ref<Label> title;
  Ref<AdButton> adBtn;
  Action receivedRewardCallback;
  int workerCount = 1;
};

}  // namespace velkaro
