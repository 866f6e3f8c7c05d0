#pragma once

#include "engine/task/Task.h"
#include "engine/ui/Element.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class Animator;
class DiggerOptionListItem;
class GradeIcon;
class PriceButton;
class Slider;
struct DiggerData;

/// "PopupDiggerInfo": one digger with its six bonuses, and the buttons that recruit it for 100 copies, train it with
/// more copies, and put it in a slot or take it out. A limited digger points to the event that gives it.
class DiggerInfoPopup final : public RootPopup {
 public:
  static void Build(Node& root);

  void SetData(const DiggerData& data);
  void UpdateUI();
  void CheckButtons();

  Task<> OnClickUnlcok();
  void OnClickUpgrade();
  void LevelUp();
  Task<> GradeUp();
  /// After a step, a digger of the event's own packages whose next step is out of reach offers its package, once,
  /// while the package's two hours run.
  Task<> CheckLimitedDiggerPopup();
  void OnClickGetInfo();
  void OnClickEquip();
  void OnClickUnEquip();

  const DiggerData& GetData() const { return *diggerData; }

  Ref<Image> diggerIcon;
  Ref<Label> nameText;
  Ref<Label> levelText;
  Ref<GradeIcon> grade;
  Ref<Node> gradeLock;
  Ref<Node> limitedIcon;
  Ref<Slider> levelProgress;
  Ref<Label> levelProgressText;
  Ref<Node> gradeUpAvailableProgress;
  Ref<Node> gradeUpAvailableEffectObj;
  Ref<Node> levelUpEffectObj;
  Ref<Animator> evolveEffectAnimator;
  Ref<DiggerOptionListItem> passiveOpionA;
  Ref<DiggerOptionListItem> passiveOpionC;
  Ref<DiggerOptionListItem> passiveOpionD;
  Ref<DiggerOptionListItem> equipOpionS;
  Ref<DiggerOptionListItem> equipOpionB;
  Ref<DiggerOptionListItem> equipOpionD;
  Ref<Button> getInfoButton;
  Ref<Button> equipButton;
  Ref<Button> unEquipButton;
  Ref<PriceButton> unlockButton;
  Ref<PriceButton> upgradeButton;

 private:
  void ShowLackAlert() const;
  /// Drops the digger into the crew, with a headline and a line on what it does now.
  void ShowMoment(const char* title, const char* desc, const char* sfx) const;

  const DiggerData* diggerData = nullptr;
};

}  // namespace velkaro
