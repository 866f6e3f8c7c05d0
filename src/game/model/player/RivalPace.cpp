/*
 * Decides in two stages how a rival's score grows: `ChanceToMove` says how likely a move is, then
 * `Gain` says how large it is, and `Ceiling` limits the result. All of them work from the player's
 * score given at construction. They also share one random generator, from which even the choice of
 * what to log draws, so adding or reordering a draw changes the scores that follow.
 */
#include "game/model/player/RivalPace.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace velkaro {
namespace {

/// From this score on, rivals slow down so that the player can win.
constexpr std::int64_t kHighBracketScore = 900'000;
constexpr std::int64_t kScorePerStep = 1'000;
/// Rivals who trail by more take extra steps.
constexpr std::int64_t kChaseGap = 20'000;

std::int64_t Scaled(std::int64_t amount, float factor) {
  return SaturateCast<std::int64_t>(static_cast<float>(amount) * factor);
}

}  // namespace

RivalPace::RivalPace(std::int64_t playerScore, double daysIntoSeason, Rng rng)
    : playerScore(playerScore),
      daysIntoSeason(daysIntoSeason),
      isHighBracket(playerScore >= kHighBracketScore),
      rng(rng) {}

std::int64_t RivalPace::NextScore(std::int64_t score, int rankDistance) {
  const double chance = ChanceToMove(score);
  if (rng.NextDouble() >= chance) return score;
  // The outer max leaves a rival who is already above the ceiling where it is, instead of pulling
  // it down.
  return std::max(score, std::min(score + Gain(playerScore - score, rankDistance), Ceiling()));
}

double RivalPace::ChanceToMove(std::int64_t score) {
  const std::int64_t gap = playerScore - score;
  const double relativeGap = static_cast<double>(std::abs(gap)) / std::max<std::int64_t>(playerScore, 1);
  // For a player at 100,000 and a rival at 75,000 the relative gap is 0.25, so the chance is 0.8,
  // and the chase below raises it to 0.9.
  double chance = playerScore == 0 ? 0.8 : std::max(0.2, 1 - 0.8 * relativeGap);
  if (gap > 0) {
    const double chase = 0.4 * std::min(1.0, relativeGap);
    chance = std::min(1.0, chance + chase);
    if (ShouldTrace(gap)) {
      Log::Info("추격 보정: 점수차={}, 보정치={}, 최종확률={}", Text::Grouped(gap), Text::Fixed(chase, 2),
                Text::Fixed(chance, 2));
    }
  }
  return isHighBracket && score > kHighBracketScore ? chance * 0.7 : chance;
}

RivalPace::Stride RivalPace::StrideOf(std::int64_t gap, int rankDistance) const {
  if (gap < 0) return isHighBracket ? Stride{2, 4, 0.8f} : Stride{3, 6, 0.9f};
  if (gap == 0) return isHighBracket ? Stride{2, 3, 0.7f} : Stride{3, 5, 1.0f};
  if (!isHighBracket) return {4, 7, 1.5f};
  // In the high bracket, trailing rivals more places away from the player take larger steps.
  return {3, 5, rankDistance <= 10 ? 1.2f : rankDistance <= 20 ? 1.56f : 1.8f};
}

std::int64_t RivalPace::Gain(std::int64_t gap, int rankDistance) {
  auto [minSteps, maxSteps, multiplier] = StrideOf(gap, rankDistance);
  int steps = rng.Range(minSteps, maxSteps + 1);
  if (gap > kChaseGap) {
    steps += rng.Range(2, 5);
    multiplier *= 1.5f;
  }
  const float playerPace = std::clamp(static_cast<float>(playerScore) / 1'000'000, 0.1f, 1.0f);
  // With the player at 500,000 and a rival 10,000 behind, 5 steps give 5,000 × 0.5 × 1.5 = 3,750;
  // the minimum bonus of 1,000 makes it 4,750.
  std::int64_t gain = Scaled(Scaled(steps * kScorePerStep, playerPace), multiplier);
  if (gap > 0) {
    const std::int64_t bonus = std::max(Scaled(gap, 0.02f), kScorePerStep);
    if (ShouldTrace(gap)) Log::Info("보너스 추가: 기존={}, 보너스={}", Text::Grouped(gain), Text::Grouped(bonus));
    gain = Scaled(gain + bonus, gap > 500'000 ? 1.8f : gap > 200'000 ? 1.4f : 1.0f);
  }
  return std::max(gain, kScorePerStep);
}

std::int64_t RivalPace::Ceiling() const {
  const double lead = isHighBracket ? 30'000 + 6'000 * daysIntoSeason : 50'000 + 10'000 * daysIntoSeason;
  // At 200,000 on day 2 the limits are 300,000 and 270,000, so the lead decides; at 50,000 the
  // factor does, with 75,000. For a player without points the ceiling is 0, so no rival with a
  // score moves.
  return std::min(Scaled(playerScore, isHighBracket ? 1.1f : 1.5f), SaturateCast<std::int64_t>(playerScore + lead));
}

/// A sample of the large chases goes to the log, for tuning.
bool RivalPace::ShouldTrace(std::int64_t gap) {
  // The draw comes last, so smaller gaps use up no random number.
  return playerScore > 100'000 && gap > 50'000 && rng.NextDouble() < 0.05;
}

}  // namespace velkaro
