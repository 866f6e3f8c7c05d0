/*
 * Builds a card for each slot gear, all hidden, and shows those that the level map names. The
 * builder binds two components of each card to two lists in the order of `slotItemTypes`, so
 * `SetLevelMap` finds both by the gear's index. The new figures pop in after `kRevealTime`. The
 * "Reveal" clip follows "Show", and its end brings up the hint and lets taps close the popup.
 */
#include "game/slots/popups/GearLevelUpPopup.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Template.h"
#include "game/model/rules/Term.h"
#include "game/shell/sound/SoundManager.h"
#include "game/slots/SlotRules.h"
#include "game/widgets/Confetti.h"
#include "game/widgets/ScrollCue.h"

namespace velkaro {
namespace {

/// When the new figures appear, with their sound.
constexpr float kRevealTime = 0.75f;

}  // namespace

void GearLevelUpPopup::Awake() {
  RootPopup::Awake();
  needHideInGameUI = true;
  SoundManager::Instance().PlaySfx("sfx_lv_up");
  After(kRevealTime, [] { SoundManager::Instance().PlaySfx("sfx_lv_up_show"); });
}

// A gear outside `slotItemTypes` gets an index one past the last card, which `at` rejects; gears
// handled before it are already showing by then. Cards of gears that are not in the map stay
// hidden.
void GearLevelUpPopup::SetLevelMap(const LevelMap& levels) {
  for (const auto& [gear, change] : levels) {
    const auto [before, after] = change;
    Item_ChipUpgrade& levelRow = *chipUpgradeItems.at(SlotRules::IndexOf(gear));
    levelRow.SetLevel(before, after);
    levelRow.node.SetActive(true);
    chipUpgradeListItems.at(SlotRules::IndexOf(gear))->SetBeforeAndAfter(before, after);
  }
}

void GearLevelUpPopup::Close() {
  // Taps on the cards, on the hint and behind the popup all come here, so this one flag holds them
  // all back until `ShowAnimDone`.
  if (!isShowAnim) OnClickClose();
}

namespace {

using theme::Style;
using ui::Element;

constexpr Color kGain = Color::Hex(0x1f9a45);

// Only `after` gets the delayed entrance, so the old figure and the arrow are there first.
Element Change(const Element& before, Element after) {
  return ui::Row({.gap = 10, .justify = Align::Start}, before, ui::Image("Slots/Arrow"),
                 after.Do(slots::PopIn(kRevealTime)));
}

// Nests two widgets: the outer one owns the picture and the levels, the inner one the name and the
// damage. The level labels lie inside the inner widget but are bound to the outer.
Element GearCard(GearLevelUpPopup& popup, E_GearType gear) {
  const auto describe = [&popup, gear](Item_ChipUpgrade& levels) {
    const Element figures = ui::Widget<Item_ChipUpgradeList>([&levels, gear](Item_ChipUpgradeList& power) {
      // `SetBeforeAndAfter` takes no gear and reads this field, so it must be set before the
      // levels arrive.
      power.gearType = gear;
      const Element damage = ui::Row({.gap = 8}, ui::Image("Skill/Emblem_Power").Size(40),
                                     theme::Text(Term("Slots/Dps"), Style::CardLabel).Tint(theme::kPlum),
                                     theme::Text(Style::CardLabel).Bind(power.atkBeforeText));
      return ui::Column(
          {.align = Align::Start}, theme::Text(Style::CardTitle).Bind(power.gearNameText),
          Change(theme::Text(Style::CardLabel).Bind(levels.levelBeforeText),
                 theme::Text(Style::Heading).Tint(theme::kGold).Bind(levels.levelAfterText)),
          Change(damage, theme::Text(Style::CardTitle).FontSize(34).Tint(kGain).Bind(power.atkAfterText)));
    });
    const Element picture =
        theme::Tile(theme::Grade::Rare, theme::Bob(ui::Image().Size(116).Bind(levels.gearIcon), 4), 148);
    return theme::Card(ui::Row({.gap = 22}, picture, Element(figures).Flex().Bind(popup.chipUpgradeListItems)))
        .Do([&levels, gear](Node&) { levels.SetType(gear); });
  };
  return ui::Widget<Item_ChipUpgrade>(describe)
      .Width(620)
      .Hidden()
      .Bind(popup.chipUpgradeItems)
      .Do(slots::PopIn(0.25f));
}

void BuildGearLevelUpPopup(Node& root) {
  auto& popup = root.Add<GearLevelUpPopup>();
  const Element title =
      ui::Stack(theme::Rays(theme::kGold, 900).Anchor(anchor::kCenter), theme::Confetti(50, kRevealTime),
                theme::Pulse(theme::Text(Term("Slots/Level_Up"), Style::Huge).Tint(theme::kGold), 0.04f));
  const Element cards = ui::Column(
      {.gap = 12}, ui::Each(SlotRules::slotItemTypes, [&](E_GearType gear) { return GearCard(popup, gear); }));
  Ref<Node> hint;
  const Element close =
      theme::Tappable(
          "Btn_Close",
          theme::Pulse(theme::Pill(theme::Text(Term("Common/Tap_To_Close")).Tint(theme::kLilac)).Height(56)))
          .OnTap(popup, &GearLevelUpPopup::Close)
          .Height(72)
          .Hidden()
          .Bind(hint);

  // The cards take taps too, since the list under them would otherwise swallow those.
  const theme::PopupParts parts = theme::Overlay(
      root,
      ui::Column(
          {.gap = 28}, title,
          theme::CuedScroll(Element(cards).Padding(24, 10).Name("TapToClose").OnTap(popup, &GearLevelUpPopup::Close),
                            {.fade = 80})
              .MaxHeight(740),
          ui::Stack(close).Height(72)),
      {.dim = 0.88f});
  theme::TapBehind(parts, "TapToClose", Bind(popup, &GearLevelUpPopup::Close));

  // "Reveal" moves nothing itself: it is a timer whose end runs two callbacks. The first copies
  // `hint`, so it must be made after that reference is bound.
  parts.animator.GetClip("Show").Then("Reveal");
  parts.animator.AddClip("Reveal", kRevealTime)
      .AtEnd([hint] { hint->SetActive(true); })
      .AtEnd(popup, &GearLevelUpPopup::ShowAnimDone);
}

const Template kGearLevelUpPopup{"PopupUpgradeLevelUp", BuildGearLevelUpPopup};

}  // namespace
}  // namespace velkaro
