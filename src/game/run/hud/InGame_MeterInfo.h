#pragma once

#include "engine/ui/Element.h"

namespace velkaro {

class Label;
class Slider;

/// The depth meter. It also ends the run as a clear once the board has passed the goal.
class InGame_MeterInfo final : public Component {
 public:
  static ui::Element Describe(InGame_MeterInfo& meter);

  void Init();
  /// Negative past the goal.
  float GetLeftMeter() const;
  void HideBossMark() { bossObj->SetActive(false); }

 private:
  void FixedUpdate() override;
  void Update() override;
  /// Fever time and a stage's boss keep the run going below the goal.
  static bool IsFinishHeldUp();
  void MoveChaserMark();

  Ref<Slider> leftMeterSlider;
  /// Where a stage's boss waits.
  Ref<Node> bossObj;
  /// Follows the dungeon's boss or the planet snake.
  Ref<Node> bossForDungeonRt;
  float startY = 0;
  float goalMeter = 0;
  float elapsedTime = 0;
  Ref<Label> depthText;
  Ref<Label> goalText;
  int shownDepth = -1;
  bool isInit = false;
};

}  // namespace velkaro
