// The fixed values and the small rules that every layer of the game reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "game/model/rules/Constants.h"
#include "game/model/rules/Ranking.h"
#include "game/model/rules/ResetTimes.h"
#include "game/model/rules/SendLog.h"
#include "game/model/rules/SkillCatalogue.h"
#include "game/model/rules/TableQueries.h"

namespace velkaro::Const {

/// Tests of the current run's mode.
bool IsOneTimeEventMode();
bool IsAdventurePlanetMode();
bool IsAdventureBossMode();
bool IsAdventureMode();

/// Whether a run is on screen; skills count only then.
bool IsInGameScene();

/// Numbers the levels from 1 across stages and chapters, so that positions can be compared.
constexpr int GetStagePoint(int chapter, int stage, int level) {
  return (chapter * MAX_STAGE + stage - 1) * MAX_STAGE_LEVEL + level;
}
/// The player's position in Stage mode.
int GetStagePoint();

/// A new numeric player id.
std::int64_t GetUUID();

/// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; any other text gives black.
Color ParseColor(std::string_view hex);

/// The player's country as the ad service knows it: two capital letters, or none.
std::string GetCountryCode();

/// Whether online features may be used: a network is reachable and the clock has a trusted time.
bool CheckInternetConnection();

}  // namespace velkaro::Const
