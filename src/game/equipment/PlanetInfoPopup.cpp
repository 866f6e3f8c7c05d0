// "PopupPlanetInfo": what planet coins and planet weapons are for. The Equipment tab gives the first planet coins
// when it closes.

#include "engine/scene/Template.h"
#include "game/model/GameRoot.h"
#include "game/shell/popups/RootPopup.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

// One row of the dialog: a tile of fixed size with the picture, and the text taking the width that
// is left.
ui::Element Point(ui::Element picture, const char* term) {
  return ui::Row({.gap = 20, .justify = Align::Start}, theme::Tile(theme::Grade::Rare, std::move(picture), 112),
                 theme::Text(Term(term), Style::CardBody).Flex());
}

void BuildPlanetInfo(Node& root) {
  // The plain RootPopup is enough, as nothing in this dialog has to be reached after it is built.
  root.Add<RootPopup>();
  // The line about the gift is left out for a player who already had the coins. This is read once
  // while building, so it does not change under an open popup.
  const auto gift =
      theme::Pill(ui::Row({.gap = 10}, theme::Icon("Gift", 44),
                          theme::Text(Term("Equipment/Info_Gift", std::to_string(UserDataSystem::kFreePlanetCoins)))))
          .Height(64)
          .Hidden(GameRoot::UDS().IsRecieveFreePlanetCoin());
  // The gift line comes after the four points, right above the button.
  const auto content = ui::Column({.gap = 18}, Point(theme::ItemIcon(E_ItemType::Coin_B, 84), "Equipment/Info_Coins"),
                                  Point(ui::Image("Gear/Hive").Size(96), "Equipment/Info_Weapons"),
                                  Point(ui::Image("Skill/PWQ_All_Power_Up").Size(96), "Equipment/Info_Quests"),
                                  Point(ui::Image("Equipment/Mine_Cart").Size(84), "Equipment/Info_Mine"), gift,
                                  theme::PositiveButton(Term("Common/Common_Positive")).Width(260));
  theme::Dialog(root, Term("Equipment/Info_Title"), content, {.width = 640});
}

const Template kPlanetInfo{"PopupPlanetInfo", BuildPlanetInfo};

}  // namespace
}  // namespace velkaro
