#pragma once

#include <string>
#include <vector>

#include "engine/ui/Element.h"
#include "game/widgets/Theme.h"

namespace velkaro {

struct StoreData;

/// What sets a package's card "Shop_Item_<name>" and its banner "Shop_Banner_<name>" apart from the others.
struct PackageLook {
  const char* name;
  const char* picture;
  theme::Hue hue;
};

inline constexpr PackageLook kPackageLooks[] = {
    {"Starter", "UI/Chest_Open", theme::Hue::Red},
    {"Dice", "Gear/DiceBuster", theme::Hue::Violet},
    {"Plasma", "Gear/Plasmatron", theme::Hue::Violet},
    {"Coins", "Item/Item_Coin_A", theme::Hue::Blue},
    {"Coins_Big", "Item/Item_Coin_A", theme::Hue::Red},
    {"PlanetCoins", "Item/Item_Coin_B", theme::Hue::Violet},
    {"PlanetCoins_Big", "Item/Item_Coin_B", theme::Hue::Red},
    {"Warp", "Item/Item_Warp_Card", theme::Hue::Blue},
    {"Warp_Big", "Item/Item_Warp_Card", theme::Hue::Red},
    {"Voyager", "Contents/SpaceAdventure", theme::Hue::Blue},
    {"Stella", "Item/Item_Stella_Energy", theme::Hue::Violet},
    {"Cores", "Item/Item_Upgrade_Core", theme::Hue::Blue},
    {"AdSkip", "Item/Item_Ticket_SKip_Ads", theme::Hue::Violet},
};

/// One template for each look, under the key `prefix` + its name.
std::vector<Template> PackageTemplates(const std::string& prefix, void (*build)(Node& root, const PackageLook& look));

/// "Package/Package_<index>_<part>".
std::string PackageTerm(const StoreData& package, std::string_view part);

/// Shows the package's bonus line on the badge, or hides the badge if it has none.
void ShowPackageBonus(const StoreData& package, Node& bonusObj, Label& bonusText);

}  // namespace velkaro
