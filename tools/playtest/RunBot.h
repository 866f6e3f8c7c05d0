#pragma once

#include "playtest/Driver.h"

namespace velkaro {

/// Plays a run as a sensible player would, by taps alone: it may look at anything, and touches only the screen. It
/// picks cards at random, follows tutorials and declines every offer.
class RunBot {
 public:
  enum class Style {
    /// Also dodges, pops bubbles, starts fever time and taps itself free of a freeze.
    Active,
    Idle,
  };

  /// How the run went, for judging its tension. Times are game time, without fever time and a boss's entry.
  struct Course {
    double seconds = 0;
    /// With something in the guns' range.
    double busySeconds = 0;
    /// With the ground less than a jump below.
    double closeSeconds = 0;
    double bossSeconds = 0;
    int jumps = 0;
    int livesLost = 0;

    Json ToJson() const;
  };

  struct Outcome {
    bool cleared = false;
    int depth = 0;
    /// Unscaled, with the time spent in popups.
    double seconds = 0;
    int level = 0;
    double coins = 0;
    Course course;

    Json ToJson() const;
  };

  explicit RunBot(Driver& game, Style style = Style::Active) : game(game), style(style) {}

  /// Waits for the run if it is still loading, and plays until its result popup is open. Throws if that never comes.
  Outcome Play();
  /// Plays until `done` holds, which is asked between taps. Throws if the run ends first.
  void PlayUntil(const std::function<bool()>& done);
  /// Leaves the result popup, sits through an interstitial if one comes, and waits until the run's scene is gone.
  void Leave();

  bool IsAtResult() const;
  /// Picks a card from the front popup, or declines it. These two return whether they have tapped.
  bool AnswerPopup();
  bool TryTap(std::string_view name);

 private:
  /// Makes one tap, or lets one frame pass.
  void Step();
  /// Taps the run's exit and says yes to it.
  bool LeaveEventRun();
  bool PickCard();
  bool Dodge();
  bool PopBubble();

  Driver& game;
  Style style;
  /// When its finger is free again for anything but an emergency.
  double restsUntil = 0;
};

}  // namespace velkaro
