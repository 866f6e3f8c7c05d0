#pragma once

#include "engine/ui/Element.h"

namespace velkaro {

class IconItem;
class OneTimeRankGradeIcon;

/// One medal's reward on the event page: locked until the best score reaches its grade, then claimed once a season.
class OneTimeRankGradeReward final : public Component {
 public:
  static constexpr float kWidth = 124;

  /// A tile of that grade's reward, with its medal above it.
  static ui::Element Describe(int grade);

  void SetReward(int grade, int idx);
  void UpdateUI();
  void OnClickRecieve();

  int rankGrade = 0;
  int rewardIdx = 0;

 private:
  void Start() override { UpdateUI(); }
  void SendLog() const;

  Ref<OneTimeRankGradeIcon> medal;
  Ref<IconItem> reward;
  Ref<Node> redDot;
  Ref<Node> lockIcon;
  Ref<Node> checkIcon;
  Ref<Node> recieveButton;
};

}  // namespace velkaro
