/*
 * Announces new gears by showing their items in a grid. The builder makes a hidden item for each
 * slot gear, bound in the order of `slotItemTypes`, which lets `SetNewGearList` find an item by
 * its gear's index. That method then fits the columns, the scale and the words to the number of
 * gears.
 */
#include "game/slots/popups/NewGearOpenPopup.h"

#include "engine/scene/Template.h"
#include "game/model/rules/Term.h"
#include "game/shell/sound/SoundManager.h"
#include "game/slots/SlotRules.h"
#include "game/widgets/Confetti.h"

namespace velkaro {
namespace {

constexpr int kMostColumns = 3;
constexpr float kLoneGearScale = 1.35f;

}  // namespace

void NewGearOpenPopup::Start() {
  RootPopup::Start();
  SoundManager::Instance().PlaySfx("sfx_new_gear_popup");
}

// Expects a freshly built popup: it shows items and enlarges the grid but undoes neither. A gear
// listed twice shows one item yet counts twice towards the columns and the words.
void NewGearOpenPopup::SetNewGearList(const std::vector<E_GearType>& gears) {
  for (const E_GearType gear : gears) chipNewItems.at(SlotRules::IndexOf(gear))->node.SetActive(true);

  // All items share the grid as their parent, so the first one leads to it.
  Node& grid = *chipNewItems.front()->node.Parent();
  // Two gears get two columns and five get three; an empty list still gets one, since the lower
  // bound is 1.
  grid.GetRect()->SetColumns(std::clamp(static_cast<int>(gears.size()), 1, kMostColumns));
  if (gears.size() == 1) grid.SetScale(kLoneGearScale);
  const bool isSeveral = gears.size() > 1;
  titleText->SetText(Term(isSeveral ? "Slots/New_Gears" : "Slots/New_Gear"));
  noteText->SetText(Term(isSeveral ? "Slots/New_Gears_Note" : "Slots/New_Gear_Note"));
}

namespace {

using theme::Style;

ui::Element NewGear(E_GearType gear) {
  // `SetType` writes through `iconImage`, so it runs as a step of the image that is bound there.
  const ui::Element icon = ui::Widget<NewGearIcon>([gear](NewGearIcon& picture) {
    return ui::Image().Size(144).Bind(picture.iconImage).Do([&picture, gear](Node&) { picture.SetType(gear); });
  });
  return ui::Column({.gap = 8}, theme::Tile(theme::Grade::Legend, theme::Bob(icon, 5), 188).Add(theme::Shine()),
                    theme::Text(slots::GearName(gear)).MaxWidth(204).MaxLines(2))
      .Width(204)
      .Hidden()
      .With<ChipForNewGearOpenPopup>(gear)
      .Do(slots::PopIn(0.25f));
}

void BuildNewGearOpenPopup(Node& root) {
  auto& popup = root.Add<NewGearOpenPopup>();
  const ui::Elements gears =
      ui::Each(SlotRules::slotItemTypes, [&](E_GearType gear) { return NewGear(gear).Bind(popup.chipNewItems); });
  theme::Overlay(
      root,
      ui::Column({.gap = 64}, theme::Rays(theme::kGold, 900).Anchor(anchor::kCenter), theme::Confetti(50, 0.25f),
                 theme::Text(Term("Slots/New_Gear"), Style::Huge).Tint(theme::kGold).Bind(popup.titleText),
                 ui::Grid({.gap = 16, .align = Align::Start}, gears),
                 theme::Panel(theme::Text(Term("Slots/New_Gear_Note"), Style::Body).Bind(popup.noteText)).Width(580)),
      {.dim = 0.88f, .tapToClose = true});
}

const Template kNewGearOpenPopup{"PopupNewGearOpen", BuildNewGearOpenPopup};

}  // namespace
}  // namespace velkaro
