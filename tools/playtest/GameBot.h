#pragma once

#include <compare>

#include "playtest/RunBot.h"

namespace velkaro {

/// Plays the whole game by taps alone, from wherever it stands: it digs, opens every chest and spends every coin on
/// spins. It watches no rewarded ad and buys nothing, and when it is out of energy it comes back the next day.
class GameBot {
 public:
  enum class Spending { Upgrades, Nothing };

  struct Progress {
    int chapter = 0;
    int stage = 1;
    int level = 1;

    static Progress Current();
    std::string ToString() const;
    auto operator<=>(const Progress&) const = default;
  };

  explicit GameBot(Driver& game, Spending spending = Spending::Upgrades)
      : game(game), digger(game), spending(spending) {}

  /// Prints a line for each run, and ends on the lobby's Stage page with nothing open. Throws when `maxRuns` are not
  /// enough, and when it is stuck.
  void Reach(Progress goal, int maxRuns);

 private:
  void PlayRun();
  /// Until nothing is left to do in the lobby but to enter the next run, or until a run begins.
  void DoChores(Progress goal);
  /// Each of these makes one tap at most, and returns whether it had anything to do.
  bool AnswerInterruption();
  bool OpenChest();
  bool Spin();
  bool TurnTo(int stage);
  bool FlyToNextGalaxy();
  void Enter();

  Driver& game;
  RunBot digger;
  Spending spending;
};

}  // namespace velkaro
