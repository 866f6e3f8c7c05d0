/*
 * Lists the present damage of the unlocked slot gears in a scrolling dialog. The builder makes a
 * row for each slot gear and stores the gear in it. `Start` then hides the rows of locked gears
 * and fills in the others.
 */
#include "game/slots/popups/GearUpgradeInfoPopup.h"

#include "engine/scene/Template.h"
#include "game/model/rules/Rules.h"
#include "game/slots/SlotParts.h"
#include "game/slots/SlotRules.h"
#include "game/widgets/ScrollCue.h"

namespace velkaro {

void GearUpgradeInfoPopup::Start() {
  RootPopup::Start();
  // The figures are read here, so they show the gears as they were when the popup started.
  for (const Ref<Item_ChipUpgradeList>& row : chipUpgradeListItems) {
    const bool unlocked = Conditions::IsGearUnlock(row->gearType);
    row->node.SetActive(unlocked);
    if (unlocked) row->SetAddedGearAtk();
  }
}

namespace {

using theme::Style;

// A row has no label for an earlier figure: `atkBeforeText` stays unbound. It must therefore be
// filled with `SetAddedGearAtk`, not with `SetBeforeAndAfter`.
ui::Element PowerRow(E_GearType gear) {
  return ui::Widget<Item_ChipUpgradeList>([gear](Item_ChipUpgradeList& row) {
    // `Start` depends on this both to test the unlock and to work out the damage.
    row.gearType = gear;
    return theme::Well(ui::Row({.gap = 12}, ui::Image(slots::GearArt(gear)).Size(72),
                               theme::Text(Style::CardLabel).AlignText(TextAlign::Left).Flex().Bind(row.gearNameText),
                               theme::Text(Style::CardTitle).FontSize(34).Bind(row.atkAfterText),
                               ui::Image("Skill/Emblem_Power").Size(44)))
        .Padding(16, 8);
  });
}

void BuildGearUpgradeInfoPopup(Node& root) {
  auto& popup = root.Add<GearUpgradeInfoPopup>();
  const ui::Elements rows = ui::Each(SlotRules::slotItemTypes,
                                     [&](E_GearType gear) { return PowerRow(gear).Bind(popup.chipUpgradeListItems); });
  theme::Dialog(
      root, Term("Slots/Gear_Power"),
      ui::Column(
          {.gap = 16, .align = Align::Stretch}, theme::Text(Term("Slots/Gear_Power_Note"), Style::CardNote),
          theme::CuedScroll(ui::Column({.gap = 8, .align = Align::Stretch}, rows), {.fade = 40}).MaxHeight(720)));
}

const Template kGearUpgradeInfoPopup{"PopupUpgradeList", BuildGearUpgradeInfoPopup};

}  // namespace
}  // namespace velkaro
