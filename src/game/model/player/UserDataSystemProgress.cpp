/*
 * Takes a run from its entry to its result and keeps stage, level, chapter and bonus progress.
 * EnterGame pays, selects the mode, stamps the date and saves; CheckClearGame later reads the
 * finished run and updates the record of that mode. Stage runs also fill a bonus gauge, which
 * stays usable for a limited time once full. The daily limit on Coin_B drops is kept here as well.
 */
#include "base/Numbers.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "platform/Preferences.h"

namespace velkaro {
namespace {

/// The share of the goal that fills the bonus gauge in one run.
constexpr float kBonusDepthShare = 0.65f;
/// Set by a run that started with the bonus, so that it does not earn the next one.
constexpr const char* kBonusRunPreference = "do_not_save_bonus_point";

void AddBonusPoints(GameRecord& record, float goal) {
  if (Prefs().GetInt(kBonusRunPreference) != 0) {
    // The mark holds for one run only, so it is cleared as soon as it has been used.
    Prefs().SetInt(kBonusRunPreference, 0);
    return;
  }
  // With a goal of 1000 and a maximum of 100 points, a depth of 325 earns 50 and 650 fills the
  // gauge. Fractions of a point are dropped.
  const float earned = std::trunc(record.LastRecord / (goal * kBonusDepthShare) * Const::BONUS_MAX_POINT);
  record.SavedBonusPoint = std::min(SaturateCast<int>(record.SavedBonusPoint + earned), Const::BONUS_MAX_POINT);
  // A run that ends with the gauge full renews the date, and with it the time left to use the
  // bonus.
  if (record.SavedBonusPoint == Const::BONUS_MAX_POINT) record.BonusPointSaveDate = TimeSystem::GetCurTime();
}

/// True when the level was its stage's last.
bool AdvanceStageLevel(GameRecord& record) {
  const auto levelCount = std::ranges::count_if(StageData::StageDataList, [&](const StageData& row) {
    return row.mode == E_GameMode::Stage && row.stage == record.Stage;
  });
  // The depth reached belongs to the level just cleared, so it is dropped whether the stage
  // changes or not.
  record.BestRecord = 0;
  // In a stage of 5 levels, level 4 leads to 5 and returns false; level 5 leads to level 1 of the
  // next stage and returns true.
  if (record.Level < levelCount) {
    ++record.Level;
    return false;
  }
  ++record.Stage;
  record.Level = 1;
  return true;
}

}  // namespace

GameRecord& UserDataSystem::GetGameRecord(E_GameMode mode) { return userData.GameRecordMap[mode]; }

int UserDataSystem::GetChapterLoop() const {
  const int chapterCount = Const::GetChapterCount();
  // Chapters repeat the table: with 3 chapters, chapter 7 uses the data of 1. The check avoids a
  // division by zero when there are none.
  return chapterCount > 0 ? userData.Chapter % chapterCount : userData.Chapter;
}

int UserDataSystem::GetStageWithChapter() {
  // Uses the full chapter number, not the looped one, so the value keeps rising when the chapters
  // repeat.
  return GetGameStage(E_GameMode::Stage) + Const::MAX_STAGE * userData.Chapter;
}

void UserDataSystem::EnterGame(E_GameMode mode, int stage, bool isFree) {
  // Payment must come before EnterDate is stamped. Until then the count includes the day's refill;
  // afterwards the bare stored number would be used.
  if (!isFree) SubItem(GetEnterItemType(mode), GetEnterItemCost(mode));
  GameRoot::Instance().SetSelectGameMode(mode, stage);

  if (Const::IsOneTimeEventMode()) {
    EventOneTimeRecord* event = GetOneTimeRecord();
    if (!event) throw std::logic_error("The event is not open");
    event->EnterCount = event->GetEnterCount() + 1;
    event->EnterDate = TimeSystem::GetCurTime();
  } else {
    // The stamp ends the day's refill, which a free entry has not stored by paying.
    const E_ItemType entryItem = GetEnterItemType(mode);
    if (isFree && entryItem != E_ItemType::None) userData.Inventory[entryItem] = GetItemCount(entryItem);
    GetGameRecord(mode).EnterDate = TimeSystem::GetCurTime();
  }
  Save(true);
}

// Returns true only when the last level of a stage was cleared. Other modes, failed runs and runs
// without a table row return false.
bool UserDataSystem::CheckClearGame(bool isClear) {
  if (Const::IsAdventureMode()) {
    if (AdventureRecord* adventure = GetAdventureRecord()) adventure->RecordRunResult(isClear);
    return false;
  }

  const E_GameMode mode = GameRoot::Instance().currGameMode;
  const bool isStage = mode == E_GameMode::Stage;
  GameRecord& record = GetGameRecord(mode);
  const StageData* row =
      isStage ? Const::GetStageData(GetChapterLoop(), record.Stage, record.Level) : Const::GetDungeonData(mode);
  if (!row) return false;

  const RunPort& run = GameRoot::Run();
  // The data the run was played with takes precedence over the table row.
  const auto goal = static_cast<float>(GetGoal(run.GetStageData() ? *run.GetStageData() : *row));
  // Not simply -y: this rounds as the distance left, which the run shows, does.
  record.LastRecord = goal - (run.GetBoardY() + goal);
  record.SavedFeverPoint = run.GetFeverPoint();
  // Needs LastRecord from above, as the points are worked out from it.
  if (isStage) AddBonusPoints(record, goal);

  if (!isClear) {
    // Kept between 0 and the goal: with a goal of 100, a depth of 130 is stored as 100 and a
    // negative one as 0.
    record.BestRecord = std::max(0.0f, std::min(record.LastRecord, goal));
    return false;
  }
  if (isStage) return AdvanceStageLevel(record);
  ++record.Level;
  return false;
}

void UserDataSystem::NextGalaxy() {
  GameRecord& record = GetGameRecord(E_GameMode::Stage);
  record.Stage = 1;
  record.Level = 1;
  ++userData.Chapter;
  Save(true);
}

bool UserDataSystem::IsBonusEnterAvailable() {
  const GameRecord& record = GetGameRecord(E_GameMode::Stage);
  return record.SavedBonusPoint >= Const::BONUS_MAX_POINT &&
         (TimeSystem::GetCurTime() - record.BonusPointSaveDate).TotalSeconds() <= kBonusEnterSeconds;
}

// Asking also starts a new day: the first call of a day sets the count back to zero. Call it
// before SaveDropBonusCoinB, which stamps today's date and would otherwise carry yesterday's count
// over.
bool UserDataSystem::IsAvailableDropBonusCoinB() {
  if (!Const::IsAlreadyDoToday(userData.DropDateCoinB)) {
    userData.DropDateCoinB = TimeSystem::GetCurTime();
    userData.DropCountCoinB = 0;
  }
  return userData.DropCountCoinB < Const::MAX_BONUS_DROP_COUNT_COIN_B;
}

void UserDataSystem::SaveDropBonusCoinB() {
  ++userData.DropCountCoinB;
  userData.DropDateCoinB = TimeSystem::GetCurTime();
}

}  // namespace velkaro
