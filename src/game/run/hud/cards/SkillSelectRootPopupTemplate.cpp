/*
 * Lays out the screen shared by the card popups and writes the clips that move its cards.
 * `BuildScreen` describes the whole tree first, binding the parts that the popup's logic uses
 * later, then has it built and adds keys for each card's column. The "Change" clip is tied to
 * `RefreshSkillWithAnim` by time alone: `kRedrawSeconds` has to fall while the cards are out of
 * sight.
 */
#include "engine/TimeHold.h"
#include "engine/render/Label.h"
#include "game/run/GameManager.h"
#include "game/run/hud/Celebration.h"
#include "game/run/hud/cards/InGame_ItemChip.h"
#include "game/run/hud/cards/Item_SkillCard.h"
#include "game/run/hud/cards/SkillSelectRootPopup.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Hue;
using ui::Element;

constexpr float kOffScreen = 840;
/// Between one card's move and the next one's.
constexpr float kStagger = 0.06f;
constexpr float kSlideSeconds = 0.26f;

}  // namespace

Element SkillSelectRootPopup::DescribeChips() {
  const auto chip = [] { return ui::Widget<InGame_ItemChip>(&InGame_ItemChip::Describe); };
  // Chips are bound in the order of the gear slots, the order in which `RefreshChipRecord` fills
  // them.
  return ui::Row({.gap = 8}, ui::Repeat(GameManager::kGearSlots, [&](int) { return chip().Bind(itemChips); }),
                 chip().Margin({16, 0, 0, 0}).Bind(workerChip), chip().Bind(planetWeaponChip));
}

Element SkillSelectRootPopup::DescribeReroll() {
  const Element face = ui::Row({.gap = 16}, theme::Text(Term("Popup/PopupLevelUp_Reroll"), theme::Style::Heading),
                               theme::Amount(E_ItemType::Ticket_Reload_Skill).FontSize(34).Bind(refereshButtonText));
  return theme::Button("Btn_Reroll", face, Hue::Blue)
      .MinSize(320, 96)
      .OnTap(*this, &SkillSelectRootPopup::OnClickRefreshSkillCard)
      .Bind(refereshButton);
}

void SkillSelectRootPopup::BuildScreen(const Look& look) {
  std::vector<Ref<Node>> slots;
  const auto slot = [&](int index) {
    // The clips move this column rather than the card, which is how a footer added to it travels
    // along.
    Element column = ui::Column({}, Item_SkillCard::Make(index).Bind(skillCards)).Bind(slots);
    return look.cardFooter ? column.Add(look.cardFooter(index)) : column;
  };
  const Element bonus = theme::Ribbon(Term("Popup/PopupLevelUp_Bonus"), Hue::Green)
                            .Name("BonusUpgrade")
                            .Anchor(anchor::kTop, anchor::kBottom)
                            .At(0, -22)
                            .Scale(0.85f)
                            .Hidden()
                            .Bind(bonusUpgradeObj);
  // The reroll button and the footer share a stack of fixed height, so hiding either does not
  // shift the cards.
  const Element screen =
      ui::Column({.gap = 24}, ui::Column({}, Headline(look.title, look.titleColor).Add(bonus), look.subtitle),
                 ui::Column({.gap = 24}, ui::Repeat(look.cardCount, slot)), DescribeChips(),
                 ui::Stack(DescribeReroll(), look.footer).Height(104));
  Animator& animator = theme::Overlay(node, Element(screen).At(0, -16)).animator;
  // Two level-ups may come at once, and the first popup's closing must not set the run going under the second.
  node.Add<TimeHold>();

  // Picks are ignored until this end event, or a reroll, clears `isShowAnim`.
  Clip& show = animator.GetClip("Show").AtEnd(*this, &SkillSelectRootPopup::ShowAnimDone);
  Clip& change = animator.AddClip("Change", 1);
  // Needs the built nodes, so it has to follow `Overlay`.
  for (float delay = 0; const auto& each : slots) {
    // The cards set off one after another from 420 to the right, but all arrive as the clip ends.
    show.MoveX(*each, {{delay, kOffScreen / 2}, {show.Length(), 0, Ease::OutCubic}})
        .Fade(*each, {{delay, 0}, {delay + 0.1f, 1}});
    const float leave = 0.2f + delay;
    const float arrive = kRedrawSeconds + 0.03f + delay / 2;
    // The third card has a delay of 0.12: it leaves at 0.32, is gone at 0.58, before the redraw at
    // 0.65, and returns from 0.74 to 1.0. The step key holds it on the left, then jumps it to the
    // right unseen. More cards or a longer stagger would run into the redraw.
    change.MoveX(*each, {{leave, 0},
                         {leave + kSlideSeconds, -kOffScreen, Ease::InBack},
                         {arrive, kOffScreen, Ease::Step},
                         {arrive + kSlideSeconds, 0, Ease::OutCubic}});
    delay += kStagger;
  }
}

}  // namespace velkaro
