#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Element.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class InGame_ItemChip;
class Item_SkillCard;
class Label;
struct SkillData;

/// Base of the popups in which the player picks skill cards. It hands each pick to the run and closes after the last,
/// or at once when there is no card to offer. The run stands still meanwhile, so it keeps real time.
class SkillSelectRootPopup : public RootPopup {
 public:
  void SetMaxSelectCount(int maxCount);
  int GetMaxSelectCount() const { return maxSelectCount; }
  const std::vector<Ref<Item_SkillCard>>& GetSkillCards() const { return skillCards; }
  /// Marks this choice as the reward for a full bonus gauge.
  void ShowBonusUpgrade();
  /// The player has watched an ad here, for a reroll ticket.
  bool IsAdWatched() const { return isAdWatched; }

 protected:
  /// When the cards have turned away, and are drawn anew.
  static constexpr float kRedrawSeconds = 0.65f;

  struct Look {
    std::string title;
    Color titleColor;
    ui::Element subtitle;
    int cardCount = 3;
    /// Goes under the card of that slot, and moves with it.
    std::function<ui::Element(int slot)> cardFooter{};
    ui::Element footer{};
  };

  /// Builds the screen into the popup's node.
  void BuildScreen(const Look& look);

  void Awake() override;
  void Start() override;
  virtual void UpdateSelectCount(int /*selectCount*/) {}
  /// Draws the cards at random. A slot for which nothing is drawn keeps what it had.
  virtual void RefreshSkillCard();
  virtual void AfterSelectSkill(const SkillData& /*skillData*/) {}

  std::vector<Ref<Item_SkillCard>> skillCards;

 private:
  ui::Element DescribeChips();
  ui::Element DescribeReroll();

  void ShowAnimDone() { isShowAnim = false; }
  void CehckSkillCard();
  void DealScriptedCards(int round);
  void Offer(Item_SkillCard& card, const SkillData* skillData);
  void ShowPointer(Node& target);
  void RefreshChipRecord();
  void EnableAllFx();
  Task<> OnSelectSkill(const SkillData* skillData);
  Task<> RefreshSkillWithAnim();
  void Finish();
  void ShowRerollButton();
  void OnClickRefreshSkillCard();
  void CheckMyTicketCount();

  Ref<Node> bonusUpgradeObj;
  Ref<Node> refereshButton;
  Ref<Label> refereshButtonText;
  std::vector<Ref<InGame_ItemChip>> itemChips;
  Ref<InGame_ItemChip> workerChip;
  Ref<InGame_ItemChip> planetWeaponChip;
  Ref<Node> tutorialArrow;
  int maxSelectCount = 1;
  int selectCount = 0;
  bool isAdWatched = false;
  bool isShowAnim = true;
  bool isSkillSelected = false;
};

}  // namespace velkaro
