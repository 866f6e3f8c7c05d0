#pragma once

#include "engine/ui/Element.h"

namespace velkaro {

class GradeIcon;
class Slider;
struct DiggerData;

/// One card of the Digger tab: the digger's picture and name, its grade once recruited, and its copies against what
/// the next step costs. A tap opens its info.
class Item_Digger final : public Component {
 public:
  static ui::Element Describe();

  void SetData(const DiggerData& data, Action cb);
  void UpdateUI();
  /// Whether the player's copies or the recruit have changed since the card was last shown.
  bool IsStale() const;
  void OnClick();
  const DiggerData& GetData() const { return *diggerData; }

  Ref<Image> tile;
  Ref<Image> diggerIcon;
  Ref<Label> nameText;
  Ref<Label> levelText;
  Ref<Node> gradeLock;
  Ref<GradeIcon> grade;
  Ref<Slider> levelProgress;
  Ref<Node> lvInfoObj;
  Ref<Node> noHaveObj;
  Ref<Node> redDot;
  Ref<Node> limitedIcon;
  Ref<Node> equipFrame;
  Ref<Node> upgradeArrow;

 private:
  Action updateCb;
  const DiggerData* diggerData = nullptr;
  int shownCopies = -1;
  bool shownUnlocked = false;
};

}  // namespace velkaro
