/*
 * Lays out the Digger tab and binds its elements to the fields of Fragment_Digger, which fills
 * them in at run time. The helpers each describe one part, and Build stacks them over the drifting
 * motes. Prices and cards are absent here: Start writes the first and LoadDiggers adds the second.
 */
#include "engine/render/ParticleEmitter.h"
#include "game/diggers/DiggerSlotView.h"
#include "game/diggers/Fragment_Digger.h"
#include "game/model/rules/Constants.h"
#include "game/widgets/ScrollCue.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;
using ui::Element;

/// The raised tab reaches into the page.
constexpr Insets kPageInsets{16, 8, 16, 44};
constexpr float kSideButtonsWidth = 96;
// Four cards of 156 with three gaps of 10 take 654 across, so a wider card or another column has
// to be checked against the page width.
constexpr int kColumns = 4;

Element Motes() {
  const ParticleDef motes{.sprites = {Art("Fx/Spark")},
                          .colors = {theme::kBlue.WithAlpha(0.7f), Color::Hex(0xb27cff, 0.7f), kWhite},
                          .rate = 5,
                          .prewarm = true,
                          .life = {3, 5},
                          .area = {960, 1760},
                          .speed = {8, 20},
                          .spread = 60,
                          .size = {0.2f, 0.45f},
                          .fadeIn = 0.5f,
                          .fadeOut = 0.5f,
                          .base = TimeBase::Real};
  return ui::Stack().Fill().With<ParticleEmitter>(motes);
}

// UpdateSlotView finds a slot by its position in diggerSlotViews, so the views have to be bound in
// index order.
Element Slots(Fragment_Digger& page) {
  const Element slots = ui::Row({.gap = 10}, ui::Repeat(Const::DIGGER_MAX_SLOT_COUNT, [&page](int index) {
                                  return DiggerSlotView::Describe(index).Bind(page.diggerSlotViews);
                                }));
  return theme::Panel(
             ui::Column({.gap = 6}, theme::Text(Term("Page/Digger_Slots"), Style::Small).Tint(theme::kLilac), slots))
      .FillWidth()
      // The lobby's buttons hang down the right edge beside it.
      .Margin({0, 0, kSideButtonsWidth, 0});
}

// Any count but 1 gets the look and the handler of the 10-warp, so another size of warp needs its
// own case here.
Element SummonButton(Fragment_Digger& page, int count, Ref<Label>& costText) {
  const Element price =
      ui::Row({.gap = 6}, theme::ItemIcon(E_ItemType::Warp_Card, 44), theme::Text().FontSize(34).Bind(costText));
  const Element face = ui::Column(
      {.gap = -6}, theme::Text(Term(count == 1 ? "Page/Digger_Warp_1" : "Page/Digger_Warp_10"), Style::Heading), price);
  Element button =
      theme::Button(fmt::format("Btn_Summon_{}", count), face, count == 1 ? theme::Hue::Violet : theme::Hue::Gold)
          .Size(count == 1 ? 260 : 330, 124);
  if (count == 1) return button.OnTap(page, &Fragment_Digger::OnClickSummon1);
  return button.Add(theme::Shine()).OnTap(page, &Fragment_Digger::OnClickSummon10).Bind(page.summon10Button);
}

}  // namespace

void Fragment_Digger::Build(Node& root) {
  // The component is added before anything is described, because the bindings below refer to its
  // fields.
  auto& page = root.Add<Fragment_Digger>();
  const Element grid = ui::Grid({.gap = 10, .columns = kColumns}).Padding(0, 12).Bind(page.diggerContainer);
  const Element body = ui::Column(
      {.gap = 14}, Slots(page),
      theme::DarkWell(theme::CuedScroll(grid, {.fade = 90}).Fill(6).Bind(page.scrollRect)).Flex().FillWidth(),
      ui::Row({.gap = 22}, SummonButton(page, 1, page.summon1CostText), SummonButton(page, 10, page.summon10CostText)));
  // The motes come first in the stack and so lie behind the page's body.
  ui::Stack(Motes(), Element(body).Fill(kPageInsets)).Fill().Into(root);
}

namespace {

const Template kDiggerPage{"Fragment_Digger", Fragment_Digger::Build};

}  // namespace
}  // namespace velkaro
