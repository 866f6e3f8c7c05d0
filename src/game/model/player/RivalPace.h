#pragma once

#include <cstdint>

#include "base/Random.h"

namespace velkaro {

/// How the event's simulated rivals score in one update. Those near the player move most often, those far below chase
/// in larger steps, and none passes a ceiling that follows the player's score and grows by the day.
class RivalPace {
 public:
  RivalPace(std::int64_t playerScore, double daysIntoSeason, Rng rng);

  /// Never less than `score`. `rankDistance` is how many places lie between the rival and the player.
  std::int64_t NextScore(std::int64_t score, int rankDistance);

 private:
  struct Stride {
    int minSteps;
    int maxSteps;
    float multiplier;
  };

  double ChanceToMove(std::int64_t score);
  Stride StrideOf(std::int64_t gap, int rankDistance) const;
  std::int64_t Gain(std::int64_t gap, int rankDistance);
  std::int64_t Ceiling() const;
  bool ShouldTrace(std::int64_t gap);

  std::int64_t playerScore;
  double daysIntoSeason;
  bool isHighBracket;
  Rng rng;
};

}  // namespace velkaro
