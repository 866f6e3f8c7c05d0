#pragma once

#include "engine/ui/Element.h"

namespace velkaro {

class Image;

/// "GuideQuestView": the Stage tab's banner of the current guide quest, which opens the guide quests.
class GuideQuestView final : public Component {
 public:
  static ui::Element Describe();

  void UpdateUI();
  void OnClickQuest();

  Ref<Node> redDot;
  Ref<Image> contentsIcon;
  Ref<Label> titleText;
  Ref<Node> clearObj;

 private:
  void OnEnable() override;
  void Start() override;
};

/// The red dot of a button that opens the guide quests: there while a reward waits.
class GuideQuestIconChecker final : public Component {
 public:
  Ref<Node> redDot;

 private:
  void OnEnable() override { Check(); }
  void Start() override;
  void Check();
};

}  // namespace velkaro
