/*
 * Lays out the Equipment page and registers it as a template. Describe stacks a column of orbit,
 * quest view, buff list and six weapon cards, and sets the info and mining buttons over its top
 * left corner. Game state is hardly touched here: the helpers bind the nodes they make to fields
 * of the page and route taps to its handlers, and the page's own code fills those fields in. A
 * field must therefore stay bound here for as long as the page uses it.
 */
#include "engine/scene/Template.h"
#include "game/equipment/Fragment_Equipment.h"
#include "game/equipment/Item_PlanetWeapon.h"
#include "game/equipment/Nucleon.h"
#include "game/equipment/PlanetWeaponQuestView.h"
#include "game/lobby/LobbyParts.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

constexpr float kOrbitHeight = 360;
constexpr float kCorePlanetSize = 250;

// One node of zero size stands at the middle of the ring and plays two parts: it is the page's
// planetContainer, and it carries the Nucleon bound to planetCore. With no extent of its own, its
// position is the centre of the orbit.
ui::Element Orbit(Fragment_Equipment& page) {
  const auto core =
      ui::Stack(theme::Pulse(theme::Glow(lobby::Atmosphere(1).WithAlpha(0.55f), 480), 0.06f, 4).Anchor(anchor::kCenter),
                theme::Sway(ui::Image().Size(kCorePlanetSize).Bind(page.corePlanet), 3, 11))
          .Name("Core")
          .Size(kCorePlanetSize);
  // The big planet lies in the middle of the orbit, so the far half of it passes behind.
  const auto orbit =
      ui::Stack(core).Name("Orbit").Size(0, 0).Bind(page.planetContainer).With<Nucleon>().Bind(page.planetCore);
  return ui::Stack(ui::Image("Equipment/Orbit_Ring").Anchor(anchor::kCenter),
                   ui::Element(orbit).Anchor(anchor::kCenter))
      .FillWidth()
      .Height(kOrbitHeight);
}

ui::Element MiningButton(Fragment_Equipment& page) {
  // The negative gap pulls the caption up by 6 over the foot of the cart picture.
  const auto face = ui::Column({.gap = -6}, ui::Image("Equipment/Mine_Cart").Size(72),
                               theme::Text(Style::Small).Bind(page.miningBtnText));
  // Solid, since the small planets circle behind it and must not show through the timer.
  return ui::Column(
      {.gap = 4},
      theme::DarkWell(
          ui::Row({.gap = 4}, ui::Image("Equipment/Mine_Cart").Size(40),
                  theme::Text(Style::Label).FontSize(26).Width(86).Bind(page.leftTimeOnAvailableMiningRewardText)))
          .Padding(Insets::Sides(20, 4))
          .Height(48),
      theme::Button("Btn_Mining", face, theme::Hue::Gold)
          .MinSize(0, 0)
          .Size(152, 124)
          .Add(theme::RedDot().Bind(page.miningBtnRedDot))
          .OnTap(page, &Fragment_Equipment::OnClickMining)
          .Bind(page.miningBtn));
}

ui::Element Cards(Fragment_Equipment& page) {
  // Six cards in three columns give two rows. The index is raised by one because a card's place
  // counts from 1, which also names the buttons Btn_PlanetWeapon_1 to Btn_PlanetWeapon_6.
  return ui::Grid({.gap = 14, .columns = 3}, ui::Repeat(6, [&page](int i) {
                    return Item_PlanetWeapon::Describe(i + 1).Bind(page.planetWeaponList);
                  }));
}

}  // namespace

ui::Element Fragment_Equipment::Describe() {
  return ui::Widget<Fragment_Equipment>([](Fragment_Equipment& page) {
    const auto info = theme::IconButton("Btn_PlanetInfo", "Info").OnTap(page, &Fragment_Equipment::OnClickInfo);
    const auto quest = ui::Stack(PlanetWeaponQuestView::Describe(true).FillWidth().Bind(page.planetWeaponQuestView))
                           .Width(660)
                           .Bind(page.questObj);
    // Starts hidden at the same width as the quest view, and is bound so that the page can show
    // it.
    const auto buffs =
        ui::Stack(PlanetWeaponBuffView::Describe().FillWidth()).Width(660).Hidden().Bind(page.buffListObj);
    // The spacers on both sides of the cards share the spare height, so the cards float between
    // the upper parts and the foot of the page.
    const auto column =
        ui::Column({}, Orbit(page), quest, buffs, ui::Spacer(), Cards(page), ui::Spacer()).Fill({0, 0, 0, 40});
    // Down the left edge, under the info: the lobby's side entries run down the right one, and the orbit fills the
    // middle.
    return ui::Stack(column, ui::Column({.gap = 14, .align = Align::Start}, info, MiningButton(page))
                                 .Anchor(anchor::kTopLeft)
                                 .At(18, -16))
        .Name("Fragment_Equipment")
        .Fill();
  });
}

namespace {

void BuildEquipmentPage(Node& root) { Fragment_Equipment::Describe().Into(root); }

const Template kEquipmentPage{"Fragment_Equipment", BuildEquipmentPage};

}  // namespace
}  // namespace velkaro
