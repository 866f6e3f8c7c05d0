#pragma once

#include <compare>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "base/DateTime.h"
#include "game/model/enums/ProgressEnums.h"
#include "playtest/RunBot.h"

namespace velkaro {

class AdventureObject;
struct DiggerData;
struct BoardModuleRecord;

/// Plays the whole game by taps alone, from wherever it stands: it digs, opens every chest, spends its coins on spins
/// and on the lobby's other tabs as they open. It watches no rewarded ad and buys nothing, and when it is out of energy
/// it comes back the next day.
class GameBot {
 public:
  /// What it spends its winnings on, each of which can be left alone to see what it is worth.
  enum class Habit { Spins, Diggers, PlanetWeapons, Events, Board, Adventure, Guide, Mining };
  using Habits = std::set<Habit>;
  static const Habits kAllHabits;

  struct Progress {
    int chapter = 0;
    int stage = 1;
    int level = 1;

    static Progress Current();
    std::string ToString() const;
    auto operator<=>(const Progress&) const = default;
  };

  explicit GameBot(Driver& game, Habits habits = kAllHabits)
      : game(game), digger(game), habits(std::move(habits)), savings(game.botSavings) {}

  /// Prints a line for each run, and ends on the lobby's Stage page with nothing open. Throws when `maxRuns` runs of
  /// the Stage mode are not enough, and when it is stuck.
  void Reach(Progress goal, int maxRuns);
  /// Plays on for that long on the game's clock, however far it gets, as a player who comes back each day for
  /// `runsADay` runs of the Stage mode at most; ends as `Reach` does.
  void PlayFor(TimeSpan span, int runsADay);

 private:
  void Play(Progress goal, int maxRuns, DateTime until, int runsADay);
  void PlayRun();
  /// Until nothing is left to do in the lobby but to enter the next run, or until a run begins.
  void DoChores(Progress goal);
  /// Each of these makes one tap at most, and returns whether it had anything to do.
  bool FollowTutorial();
  bool AnswerInterruption();
  bool OpenChest();
  bool Spin();
  bool TurnTo(int stage);
  /// Opens a lobby tab, and returns whether it is open already.
  bool IsOnTab(E_LobbyMenu menu);
  bool TrainDiggers();
  /// Taps the digger's card on its tab, or drags the list towards it.
  bool TapDiggerCard(const DiggerData& row);
  bool ArmPlanetWeapons();
  /// Puts a share of the star coins earned since the last look by for the equipped planet weapon's next level, which
  /// may cost more than a chest pays, and which the spins then leave alone.
  void SaveForPlanetWeapon();
  bool PlayEvents();
  bool FitBoard();
  /// The module list's cell of the first module that is `wanted`, among those in view.
  Node* FindModuleCell(const std::function<bool(const BoardModuleRecord&)>& wanted);
  /// Taps it, or scrolls the list on to find it.
  bool TapModuleCell(const std::function<bool(const BoardModuleRecord&)>& wanted);
  /// Goes on to the adventure after each run, and plays it there.
  bool PlayAdventure();
  bool ExploreMap();
  bool FillShipSlot();
  bool FlyTo(const AdventureObject* target);
  bool ClaimGuideQuest();
  bool ClaimMining();
  bool Has(Habit habit) const { return habits.contains(habit); }
  bool FlyToNextGalaxy();
  /// Enters the next run, or, out of energy, comes back the next day and returns false.
  bool Enter();
  /// The next day at the hour the days began, or, when they are not counted, a day from now.
  void ComeBackTomorrow();

  Driver& game;
  RunBot digger;
  Habits habits;
  /// The board's state at the last tap on its tab, and the taps since that changed nothing.
  std::string boardPrint;
  int boardTaps = 0;
  /// Whether the adventure is yet to be looked at since the last run, and what has been looked at on its map.
  bool isAdventureDue = true;
  std::set<int> mapVisited;
  int flights = 0;
  /// The star coins put by for a planet weapon, which outlive the bot.
  BotSavings& savings;
  /// Where the next day begins, when the bot plays for days.
  std::optional<DateTime> nextDay;
  /// The taps made on each of the adventure's screens since the last run.
  std::map<std::string, int> popupTaps;
};

}  // namespace velkaro
