#pragma once

#include "engine/scene/Node.h"

namespace velkaro {

class Label;
struct ConstData;

/// A sign on the board that offers more workers for an ad, once in a run.
class AdWorkerAdder final : public Component {
 public:
  explicit AdWorkerAdder(Label& text);

  /// Shows the sign if the player is to get the offer. `callback` adds that many workers.
  void Init(std::function<void(int)> callback);

 private:
  /// Between the left wall and the rig, shrunk on a narrow screen so that it covers neither.
  void LateUpdate() override;
  static bool ShouldShowAdWorker(const ConstData& row);
  void SetupUI(const ConstData& row);
  void OnClick(Vec2 point);
  void ShowPopup();
  void OnReceivedReward();

  Ref<Label> text;
  std::function<void(int)> workerAddAction;
};

}  // namespace velkaro
