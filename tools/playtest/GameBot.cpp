#include "playtest/GameBot.h"

#include <limits>
#include <ostream>

#include "engine/scene/Scene.h"
#include "game/lobby/ClearReward.h"
#include "game/lobby/Fragment_Stage.h"
#include "game/lobby/LobbyMenus.h"
#include "game/lobby/UI_Lobby.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/tutorial/TutorialManager.h"
#include "game/slots/SlotMachine.h"
#include "game/slots/SlotRules.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

/// Some popups open by themselves a moment after the player's last tap.
constexpr float kQuietSeconds = 1.5f;
constexpr float kLongestChore = 120;
/// A flight across the adventure's map takes well under a minute: a ship that flies on and on while nothing is won is
/// stuck.
constexpr float kLongestFlying = 600;
constexpr float kGlanceSeconds = 0.1f;
constexpr double kHoursAway = 24;

bool IsInRun() { return Scene::Name() == kInGameScene; }

std::optional<ClearReward> FindWaitingChest() {
  for (int stage = 1; stage <= Const::MAX_STAGE; ++stage) {
    for (int level = 1; level <= Const::MAX_STAGE_LEVEL; ++level) {
      if (const ClearReward chest{stage, level}; chest.IsWaiting()) return chest;
    }
  }
  return std::nullopt;
}

bool CanPayEntry() {
  UserDataSystem& player = GameRoot::UDS();
  return player.IsBonusEnterAvailable() ||
         player.GetItemCount(E_ItemType::Energy) >= BigNumber(Const::STAGE_ENERGY_COST);
}

bool CanPaySpins(int bet, double starCoins) {
  return BigNumber(starCoins) >= SlotRules::SpinCost(GameRoot::UDS().GetUD().SlotMachineUseCount, bet);
}

double MeanGearLevel() {
  const std::vector<E_GearType> gears = SlotRules::UnlockedGears();
  double sum = 0;
  for (const E_GearType gear : gears) sum += GameRoot::UDS().GetGearLevel(gear);
  return std::round(10 * sum / static_cast<double>(gears.size())) / 10;
}

/// What the player holds of each currency that the bot spends, for seeing one pile up.
Json Purse() {
  Json purse = Json::object();
  for (const E_ItemType item : {E_ItemType::Coin_A, E_ItemType::Coin_B, E_ItemType::Coin_C, E_ItemType::Warp_Card,
                                E_ItemType::Upgrade_Core, E_ItemType::Stella_Energy}) {
    purse[std::string(EnumName(item))] = std::floor(GameRoot::UDS().GetItemCount(item).ToDouble());
  }
  return purse;
}

/// How far each kind of upgrade has come, for seeing one stay out of reach.
Json Steps() {
  UserDataSystem& player = GameRoot::UDS();
  int gears = 0;
  for (const E_GearType gear : SlotRules::UnlockedGears()) gears += player.GetGearLevel(gear);
  int diggers = 0;
  for (const DiggerRecord& digger : player.GetDiggerList()) {
    if (digger.IsUnlock) diggers += 1 + digger.Level + digger.Grade * (Const::DIGGER_MAX_LEVEL + 1);
  }
  int weapons = 0;
  for (const PlanetWeaponRecord& weapon : player.GetPlanetWeaponList()) {
    weapons += 1 + weapon.Level + weapon.Grade * (Const::MAX_PLANET_WEAPON_LEVEL + 1);
  }
  return {{"gears", gears}, {"diggers", diggers}, {"planet_weapons", weapons}};
}

}  // namespace

const GameBot::Habits GameBot::kAllHabits{Habit::Spins, Habit::Diggers,   Habit::PlanetWeapons, Habit::Events,
                                          Habit::Board, Habit::Adventure, Habit::Guide,         Habit::Mining};

GameBot::Progress GameBot::Progress::Current() {
  const GameRecord& record = GameRoot::UDS().GetGameRecord(E_GameMode::Stage);
  return {GameRoot::UDS().GetChapter(), record.Stage, record.Level};
}

std::string GameBot::Progress::ToString() const { return fmt::format("{} {} {}", chapter, stage, level); }

void GameBot::Reach(Progress goal, int maxRuns) {
  Play(goal, maxRuns, DateTime::MaxValue(), std::numeric_limits<int>::max());
}

void GameBot::PlayFor(TimeSpan span, int runsADay) {
  // A goal past the last galaxy is never reached: the days end the play.
  constexpr Progress kNowhere{std::numeric_limits<int>::max(), 1, 1};
  const DateTime now = TimeSystem::GetCurTime();
  nextDay = now + TimeSpan::FromHours(kHoursAway);
  Play(kNowhere, std::numeric_limits<int>::max(), now + span, runsADay);
}

void GameBot::Play(Progress goal, int maxRuns, DateTime until, int runsADay) {
  for (int runs = 0, runsToday = 0;;) {
    // A run whose result has just been left is not one to play.
    game.WaitUntil([] { return !IsInRun() || !PopupManager::Instance().IsShowTransition(); },
                   "the end of the transition");
    if (digger.IsAtResult()) digger.Leave();
    DoChores(goal);
    if (!IsInRun()) {
      if (Progress::Current() >= goal || TimeSystem::GetCurTime() >= until) return;
      if (runs >= maxRuns) {
        throw std::runtime_error(fmt::format("still at {} after {} runs", Progress::Current().ToString(), runs));
      }
      if (runsToday >= runsADay) {
        ComeBackTomorrow();
        runsToday = 0;
      } else if (!Enter()) {
        runsToday = 0;
      }
    } else if (!digger.IsAtResult()) {
      // The events' runs cost no energy, and are not counted.
      if (GameRoot::Instance().GetSelectedGameMode() == E_GameMode::Stage) ++runs, ++runsToday;
      PlayRun();
    }
  }
}

void GameBot::PlayRun() {
  boardTaps = 0;
  isAdventureDue = true;
  mapVisited.clear();
  popupTaps.clear();
  const Progress played = Progress::Current();
  const RunBot::Outcome outcome = digger.Play();
  Json line = outcome.ToJson();
  line.update(outcome.course.ToJson());
  line.update({{"at", played.ToString()},
               {"mode", EnumName(GameRoot::Instance().GetSelectedGameMode())},
               {"gear_level", MeanGearLevel()},
               {"purse", Purse()},
               {"steps", Steps()}});
  *game.out << line.dump() << '\n';
}

void GameBot::DoChores(Progress goal) {
  // What the chores change: the purse, and the ship's flights on the adventure's map.
  const auto wealth = [] { return GameRoot::Instance().IsInit() ? Purse().dump() : std::string(); };
  const auto state = [this, &wealth] { return wealth() + std::to_string(flights); };
  double busyAt = Time::RealNow();
  double paidAt = Time::RealNow();
  double earnedAt = Time::RealNow();
  for (std::string purse = state(), held = wealth(); !IsInRun() && Time::RealNow() < busyAt + kQuietSeconds;) {
    SaveForPlanetWeapon();
    const bool isBusy = FollowTutorial() || PlayAdventure() || TrainDiggers() || ArmPlanetWeapons() || PlayEvents() ||
                        FitBoard() || ClaimGuideQuest() || ClaimMining() || AnswerInterruption() || OpenChest() ||
                        Spin() || TurnTo(Progress::Current().stage) ||
                        (Progress::Current() < goal && FlyToNextGalaxy());
    if (isBusy) busyAt = Time::RealNow();
    game.Wait(kGlanceSeconds);
    game.CheckErrors();

    // A rich player spins for as long as it takes.
    if (std::exchange(purse, state()) != purse) paidAt = Time::RealNow();
    if (std::exchange(held, wealth()) != held) earnedAt = Time::RealNow();
    if (Time::RealNow() > paidAt + kLongestChore || Time::RealNow() > earnedAt + kLongestFlying)
      throw std::runtime_error("the bot is stuck: " + game.Dump(false).dump());
  }
}

bool GameBot::FollowTutorial() {
  if (!GameRoot::Instance().IsInit() || PopupManager::Instance().IsShowTransition()) return true;
  const Node* target = TutorialManager::Instance().GetTarget();
  if (!target) return false;
  // A popup that came over the target is answered first, as a player would.
  if (TutorialManager::IsBehindPopup(*target)) return AnswerInterruption();
  digger.TryTap(target->name);
  return true;
}

bool GameBot::AnswerInterruption() {
  if (!PopupManager::Instance().IsEmpty()) {
    if (!digger.TryTap("PopupStageRewardList/Btn_Claim")) digger.AnswerPopup();
  } else {
    return !UI_Lobby::Find() || UI_Lobby::Find()->navPreventTouch->IsActive();
  }
  return true;
}

bool GameBot::OpenChest() {
  // The page of a finished galaxy shows no chests: the flight pays them.
  const std::optional<ClearReward> chest = FindWaitingChest();
  if (!chest || Progress::Current().stage > Const::MAX_STAGE) return false;
  if (!TurnTo(chest->stage)) digger.TryTap(fmt::format("Btn_Level_{}", chest->level));
  return true;
}

bool GameBot::Spin() {
  if (!Has(Habit::Spins) || !LobbyMenus::IsOpen(E_LobbyMenu::SlotMachine)) return false;
  const double held = GameRoot::UDS().GetItemCount(E_ItemType::Coin_A).ToDouble();
  // What is put by for a planet weapon is not spun.
  const double spare = held - savings.starCoins;
  const bool hasChips = !GameRoot::UDS().GetHeldGearChips().empty();
  if (!CanPaySpins(1, held) && !hasChips) return false;
  if (!CanPaySpins(1, spare) && CanPaySpins(1, held)) {
    // The machine collects the held chips by itself once it is on show.
    return hasChips && !IsOnTab(E_LobbyMenu::SlotMachine);
  }

  if (!IsOnTab(E_LobbyMenu::SlotMachine)) return true;
  Node* page = UI_Lobby::Find()->GetFragment(E_LobbyMenu::SlotMachine);
  // Small bets spread the chips over all gears; bigger ones only get a full purse spent sooner.
  constexpr int kSpinsWanted = 6;
  BigNumber stake = SlotRules::SpinCost(GameRoot::UDS().GetUD().SlotMachineUseCount, 1);
  for (const int bet : SlotRules::kBets) {
    if (CanPaySpins(bet * kSpinsWanted, spare)) {
      stake = SlotRules::SpinCost(GameRoot::UDS().GetUD().SlotMachineUseCount, bet);
    }
  }
  digger.TryTap(page->AllInChildren<SlotMachine>().at(0)->GetSpinCost() == stake ? "Btn_Spin" : "Btn_Bet");
  return true;
}

bool GameBot::TurnTo(int stage) {
  const Fragment_Stage& page = *UI_Lobby::Find()->stageFragment;
  if (!page.node.IsActive()) {
    digger.TryTap("Btn_Tab_Stage");
  } else if (page.GetSelectedStage() != stage) {
    digger.TryTap(page.GetSelectedStage() < stage ? "Btn_Next" : "Btn_Prev");
  } else {
    return false;
  }
  return true;
}

bool GameBot::FlyToNextGalaxy() {
  if (Progress::Current().stage <= Const::MAX_STAGE) return false;
  digger.TryTap("Btn_NextGalaxy");
  return true;
}

bool GameBot::Enter() {
  if (!CanPayEntry()) {
    ComeBackTomorrow();
    game.WaitUntil(CanPayEntry, "the next day's energy");
    return false;
  }
  game.Tap("Btn_Start");
  game.WaitUntil([] { return IsInRun() || !PopupManager::Instance().IsEmpty(); }, "a run");
  return true;
}

void GameBot::ComeBackTomorrow() {
  const TimeSpan day = TimeSpan::FromHours(kHoursAway);
  if (!nextDay) return game.GetPlatform().SkipTime(day);
  const TimeSpan left = *nextDay - TimeSystem::GetCurTime();
  game.GetPlatform().SkipTime(left > TimeSpan() ? left : day);
  *nextDay += day;
}

}  // namespace velkaro
