/*
 * Sends the log events for a finished run and settles the counters in the save record that they
 * are built from. SendStageLog adds the run's seconds to the totals, sends the clear or fail
 * events over several frames, and saves. The clear senders zero the totals and try counts as they
 * read them, while a loss leaves them to grow over further attempts. The order of calls around the
 * recording of the result matters, because stage and level numbers come from the player's current
 * progress.
 */
#include "game/run/hud/ResultEvents.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/task/Wait.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/run/hud/cards/SkillDraw.h"
#include "platform/Platform.h"
#include "platform/Services.h"
#include "platform/services/AdAdvisor.h"

namespace velkaro::ResultEvents {
namespace {

constexpr int kLastTutorialLevel = 3;

UserDataSystem& Player() { return GameRoot::UDS(); }

// The saturating cast stops at the limit of int when the span is too long for it, such as one from
// a very old start date.
int SecondsSince(DateTime start) { return SaturateCast<int>((TimeSystem::GetCurTime() - start).TotalSeconds()); }

// Without a weapon the planet key goes out with no value and the level as 0. Grade 2 with level 3
// is packed as 2 * 10 + 3 = 23.
void AddPlanetWeapon(HvParameters& parameters) {
  const E_GearType type = Player().GetEquipedPlanetWeapon();
  const PlanetWeaponRecord* weapon = Player().GetPlanetWeapon(type);
  parameters.push_back(weapon ? HvParameter("planet", static_cast<int>(type)) : HvParameter("planet"));
  parameters.emplace_back("planet_lv", weapon ? weapon->Grade * 10 + weapon->Level : 0);
}

void AddBoardModules(HvParameters& parameters) {
  using enum E_BoardModulePartsType;
  for (const auto& [part, key] : {std::pair{Machine, "b_3"}, {Floor, "b_4"}, {Weapon_L, "b_1"}, {Weapon_R, "b_2"}}) {
    // A part with no module equipped leaves its key out.
    if (const auto* module = Player().GetBoardModule(Player().GetEquippedBoardModule(part))) {
      parameters.emplace_back(key, module->Index);
    }
  }
}

// Runs after the progress has moved on, so the cleared stage is one below the current one. The
// parameters have to be built before StageStartDate is reset, and each std::exchange hands over
// the old count while zeroing it for the next stage.
void SendStageClear() {
  UserData& record = Player().GetUD();
  const HvParameters parameters{{"chapter", Player().GetChapter()},
                                {"stage", Player().GetGameStage(E_GameMode::Stage) - 1},
                                {"time", std::to_string(SecondsSince(record.StageStartDate))},
                                {"time_all", std::to_string(std::exchange(record.TotalStageClearSecond, 0))},
                                {"try", std::to_string(std::exchange(record.StageTryCount, 0))}};
  record.StageStartDate = record.StageStartDateBefroeClear = DateTime::MinValue();
  Const::SendLog("m_stage_clear", parameters, false, false);
}

void SendLevelClear(int seconds) {
  UserData& record = Player().GetUD();
  const HvParameters parameters{{"time", std::to_string(seconds)},
                                {"time_all", std::to_string(std::exchange(record.TotalLevelClearSecond, 0))},
                                {"try", std::to_string(std::exchange(record.LevelTryCount, 0))}};
  record.LevelStartDate = record.LevelStartDateBefroeClear = DateTime::MinValue();
  Const::SendLog("m_lv_clear", parameters, true, false);
}

// Reads the try count without zeroing it, so that it carries over to the next attempt. The arrival
// key holds the distance still to go, not the depth reached.
void SendLevelFail(const StageOutcome& outcome, int seconds) {
  HvParameters parameters{{"types", outcome.isExit ? 0 : 1},
                          {"time", std::to_string(seconds)},
                          {"try", std::to_string(Player().GetUD().LevelTryCount)},
                          {"arrival", Text::General(outcome.leftMeter)},
                          {"star", std::to_string(outcome.level)}};
  AddPlanetWeapon(parameters);
  Const::SendLog("m_lv_fail", parameters, true, false);
}

void SendUpgradesTaken(const std::vector<E_SkillType>& skills) {
  HvParameters parameters;
  for (E_SkillType skill : skills) {
    // A planet weapon's upgrade has no default row.
    const SkillData* row = Const::GetDefaultSkillData(skill);
    if (row && SkillDraw::IsUpgrade(*row)) parameters.emplace_back(fmt::format("idx_{}", row->index), 1);
  }
  Const::SendLog("m_lv_spec", parameters, true, false);
}

void SendLoadout() {
  HvParameters parameters;
  for (E_GearType gear : EnumValues<E_GearType>()) {
    // None is among the enumerated values, so it is given level 0 and drops out with the gears of
    // level 0.
    const int level = gear == E_GearType::None ? 0 : Player().GetGearLevel(gear);
    if (level != 0) parameters.emplace_back(fmt::format("idx_{}", static_cast<int>(gear)), level);
  }
  AddPlanetWeapon(parameters);
  for (const DiggerRecord& digger : Player().GetEquipDiggerList()) {
    // With a factor of 11, levels 0 to 10 stay apart between grades: grade 1 level 10 gives 21,
    // grade 2 level 0 gives 22.
    parameters.emplace_back(fmt::format("digger_{}", digger.Index), digger.Grade * 11 + digger.Level);
  }
  if (Conditions::Menu_IsBoardOpen()) AddBoardModules(parameters);
  Const::SendLog("m_lv_clear_spec", parameters, true, false);
}

}  // namespace

void SendAchieveLevelLog(bool isWin) {
  const E_GameMode mode = GameRoot::Instance().currGameMode;
  int number = Const::GetStagePoint();
  // The advisor gets the stage point itself, before event and dungeon runs replace the number
  // below.
  Online().adAdvisor->SetPlayerLevel(number);
  if (Const::IsOneTimeEventMode()) number = 1;
  if (mode == E_GameMode::Dungeon_A) number = Player().GetGameLevel(mode);
  GameRoot::Attribution().TrackEvent("airbridge.achieveLevel",
                                     {{"stage_type", EnumName(mode)}, {"stage_number", number}, {"result", isWin}});
}

void SendMarketingLog(bool isWin, bool isStageClear) {
  if (!isWin) return;
  // Progress already points past the win. Winning level 2 leaves it at level 3, so 2 is logged;
  // finishing stage 4 leaves it at stage 5, so stage 4 is logged with MAX_STAGE_LEVEL.
  const int stage = Player().GetStageWithChapter() - (isStageClear ? 1 : 0);
  const int level = isStageClear ? Const::MAX_STAGE_LEVEL : Player().GetGameLevel(E_GameMode::Stage) - 1;
  const bool endsTutorial = stage == 1 && level == kLastTutorialLevel;
  // The tutorial's end is sent in place of m_clear_1_3, not in addition to it.
  Const::SendLog(endsTutorial ? "m_tuto_complete" : fmt::format("m_clear_{}_{}", stage, level), {}, false, false);
}

// Takes the outcome by value, because the coroutine still reads it after its waits, when a
// caller's object could be gone.
Task<> SendStageLog(StageOutcome outcome) {
  // Read before any sending, since SendLevelClear resets LevelStartDate.
  const int seconds = SecondsSince(Player().GetUD().LevelStartDate);
  UserData& record = Player().GetUD();
  // Added before the events go out, so that time_all includes this run.
  record.TotalLevelClearSecond = SaturatingAdd(record.TotalLevelClearSecond, seconds);
  record.TotalStageClearSecond = SaturatingAdd(record.TotalStageClearSecond, seconds);

  if (outcome.isStageClear) {
    SendStageClear();
    co_await NextFrame();
    SendLevelClear(seconds);
    Prefs().SetInt("stsge_clear", outcome.stage);
    if (outcome.stage <= Const::MAX_STAGE) Prefs().SetInt("new_planet_weapon", outcome.stage);
  } else if (outcome.isWin) {
    SendLevelClear(seconds);
  } else {
    SendLevelFail(outcome, seconds);
  }

  co_await NextFrame();
  if (outcome.isWin) {
    SendUpgradesTaken(outcome.skills);
    SendLoadout();
  }
  // Comes last, so that the save holds the zeroed counters after a clear and the grown totals
  // after a loss.
  Player().Save(false);
}

// The level goes out as the progress holds it, without the step back that SendMarketingLog takes.
void SendDungeonLog(bool isWin) {
  Const::SendLog("m_escape_reward",
                 {{"esc_stage", Player().GetGameLevel(E_GameMode::Dungeon_A)}, {"success", isWin}, {"skip", 0}}, true,
                 false);
}

}  // namespace velkaro::ResultEvents
