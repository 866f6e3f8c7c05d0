#pragma once

#include <string>

#include "base/DateTime.h"
#include "game/model/enums/GearEnums.h"

struct StoreData;

/// What the Equipment tab decides without a screen.
namespace velkaro::EquipmentRules {

/// The six cards hold the planet weapons in this many places.
inline constexpr int kCardCount = 6;

/// The weapon of card `index`, or None past the six.
E_GearType CardWeapon(int index);
/// The stage number that a card stands for: its place, but the iron dragon's is 3.
int CardStage(int index);
/// The player has come far enough for the card, or for the iron dragon's package.
bool IsCardShown(E_GearType weapon, int stage);

/// The timer until the mine has worked long enough since `minedFrom`, in minutes and seconds, "90:00". "--:--" before
/// the mine has ever started, when the date holds its largest value.
std::string MiningCountdown(DateTime now, DateTime minedFrom);

/// "Lv.{0}".
std::string LevelText(int level);

}  // namespace velkaro::EquipmentRules
