/*
 * Turns the base hit points of ground and enemies into those of the current run. The
 * GetGroundMaxHp and GetEnemyMaxHp functions choose a Progress for the mode being played, Scaled
 * applies it, and the mode may add a factor of its own. Event and adventure runs take their
 * progress from the season record, as it stood at the start, so advancing in the stages does not
 * make them harder. Stage runs follow the player's present position.
 */
#include <algorithm>
#include <cmath>

#include "game/model/GameRoot.h"
#include "game/model/rules/Balancing.h"
#include "game/model/rules/ComponentExtensions.h"
#include "game/model/rules/Const.h"

namespace velkaro::Balancing {
namespace {

constexpr float kGroundGrowthPerStage = 1.15f;
constexpr float kEnemyGrowthPerStage = 1.25f;
constexpr float kGrowthPerLevel = 0.15f;
constexpr float kGrowthPerChapter = 0.2f;
/// A few chapters more and the multiplier would not fit a float.
constexpr int kHardestChapter = 480;

// Event ground and enemies both start from three quarters of their scaled hit points.
constexpr double kEventEasing = 0.75;
constexpr float kEventEnemyGrowthPerDepth = 0.0025f;

/// How many steps of each kind of growth a run has behind it.
struct Progress {
  int chapters = 0;
  int stages = 0;
  int levels = 0;
};

Progress PlayerProgress() {
  UserDataSystem& player = GameRoot::UDS();
  // Stages and levels count from 1, so one is taken off each to leave the steps already made; the
  // chapter is used as it is.
  return {player.GetChapter(), player.GetStageWithChapter() - 1, player.GetGameLevel(E_GameMode::Stage) - 1};
}

Progress EventProgress() {
  const EventOneTimeRecord* season = GameRoot::UDS().GetOneTimeRecord();
  // Without a season every count is 0, which leaves the base hit points unscaled.
  if (!season) return {};
  return {season->ChapterWhenStarted, season->StageWhenStarted - 1, season->LevelWhenStarted - 1};
}

/// A stage and a level ahead of where the player stood.
Progress AdventureProgress() {
  const AdventureRecord* season = GameRoot::UDS().GetAdventureRecord();
  if (!season) return {};
  return {season->ChapterWhenStarted, season->StageWhenStarted, season->LevelWhenStarted};
}

BigNumber Scaled(float baseHp, float growthPerStage, Progress progress) {
  BigNumber hp(baseHp);
  hp += hp * (progress.stages * growthPerStage);
  hp += hp * (progress.levels * kGrowthPerLevel);
  return hp * GetChapterMultiplier(progress.chapters);
}

int EnteredPlanetLevel() {
  AdventureRecord* season = GameRoot::UDS().GetAdventureRecord();
  const AdventurePlanetRecord* planet = season ? season->GetAdventurePlanetRecord(season->currentEnterObjIdx) : nullptr;
  // Level 1 stands in when there is no season or planet, so that a multiplication by it changes
  // nothing.
  return planet ? planet->Level : 1;
}

int EnteredBossLevel() {
  AdventureRecord* season = GameRoot::UDS().GetAdventureRecord();
  const AdventureBossRecord* boss = season ? season->GetAdventureBossRecord(season->currentEnterObjIdx) : nullptr;
  return boss ? boss->Level : 1;
}

/// Measured back from the goal, so that it rounds as the run's own depth display does.
float BoardDepth() {
  const StageData* stage = GameRoot::Run().GetStageData();
  const float goal = stage ? GetGoal(*stage) : 0;
  // The depth is the board's Y with its sign turned: at Y -40 it is 40.
  return goal - (GameRoot::Run().GetBoardY() + goal);
}

}  // namespace

float GetChapterMultiplier(int chapter) {
  float multiplier = 1;
  // Growth compounds, so chapter 2 gives 1.44; chapter 0 or less gives 1. The cap also bounds the
  // loop.
  for (int i = 0; i < std::min(chapter, kHardestChapter); ++i) multiplier += multiplier * kGrowthPerChapter;
  return multiplier;
}

// Level 1 gives 1, level 10 gives 2 and level 100 about 3.83. Levels below 1 are raised to 1,
// since the logarithm of 0 or less is no usable number.
float GetDungeonDifficulty(int level) { return std::pow(std::log10(static_cast<float>(std::max(level, 1))), 1.5f) + 1; }

BigNumber GetGroundMaxHp(const GroundData& data) { return GetGroundMaxHp(data, GameRoot::Instance().currGameMode); }

BigNumber GetGroundMaxHp(const GroundData& data, E_GameMode mode) {
  const auto scaled = [&](Progress progress) { return Scaled(data.hp, kGroundGrowthPerStage, progress); };
  // The event and adventure checks come first and do not look at `mode`, which decides only
  // between the cases after them.
  if (Const::IsOneTimeEventMode()) return scaled(EventProgress()) * kEventEasing;
  if (Const::IsAdventureMode()) return scaled(AdventureProgress()) * EnteredPlanetLevel();
  if (mode == E_GameMode::Stage) return scaled(PlayerProgress());
  if (mode == E_GameMode::Dungeon_A) {
    const int level = GameRoot::UDS().GetGameLevel(mode);
    // The first factor steps up at every third level. Level 10 gives floor(3.33) + 1 = 4, times a
    // difficulty of 2, so 8 times the base.
    return BigNumber(data.hp) * ((std::floor(level / 3.0f) + 1) * GetDungeonDifficulty(level));
  }
  return BigNumber(data.hp);
}

BigNumber GetEnemyMaxHp(const EnemyData& data) {
  const auto scaled = [&](Progress progress) { return Scaled(data.hp, kEnemyGrowthPerStage, progress); };
  if (Const::IsOneTimeEventMode()) {
    const BigNumber hp = scaled(EventProgress()) * kEventEasing;
    // Enemies toughen as the board goes down: at depth 400 the addition is 400 * 0.0025 = 1, which
    // doubles them.
    return hp + hp * (BoardDepth() * kEventEnemyGrowthPerDepth);
  }
  if (Const::IsAdventureBossMode()) return scaled(AdventureProgress()) * EnteredBossLevel();
  if (Const::IsAdventurePlanetMode()) {
    const bool isSnakeBody = data.index == Const::ADVENTURE_SNAKE_BODY_IDX;
    // Only the snake's body grows with the planet's level, by half a step per level: level 2 gives
    // 1.5 times and level 3 gives 2 times.
    return scaled(AdventureProgress()) * (isSnakeBody ? (EnteredPlanetLevel() - 1) / 2.0f + 1 : 1);
  }
  // All remaining modes follow the player's progress here, dungeons too, whereas dungeon ground
  // has its own formula.
  return scaled(PlayerProgress());
}

int GetAdventureSnakeBodyCount() { return EnteredPlanetLevel() * 10 + 20; }

}  // namespace velkaro::Balancing
