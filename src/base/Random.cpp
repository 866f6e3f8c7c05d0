/*
 * Turns seeds into repeatable random sequences and points into smooth noise. Mix fills the
 * generator's four state words and also hashes lattice cells for the noise, which touches no
 * generator. Rng's draws all come from NextBits, which advances the state, so an added or
 * reordered draw changes the results that follow.
 */
#include "base/Random.h"

#include <bit>
#include <cmath>

namespace velkaro {
namespace {

/// One step of SplitMix64, which spreads even neighbouring inputs over all 64 bits.
uint64_t Mix(uint64_t& counter) {
  uint64_t bits = counter += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

/// The height at an offset from a lattice point, whose slope is along one of the four diagonals.
float Slope(int cellX, int cellY, float dx, float dy) {
  // The cast to 32 bits keeps a negative cellY from spreading its sign over cellX's half.
  uint64_t cell = static_cast<uint64_t>(cellX) << 32 | static_cast<uint32_t>(cellY);
  const uint64_t bits = Mix(cell);
  return (bits & 1 ? dx : -dx) + (bits & 2 ? dy : -dy);
}

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

Rng::Rng(uint64_t seed) {
  for (uint64_t& word : state) word = Mix(seed);
}

uint64_t Rng::NextBits() {
  const uint64_t result = std::rotl(state[1] * 5, 7) * 9;
  // Taken before the steps below change state[1].
  const uint64_t shifted = state[1] << 17;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= shifted;
  state[3] = std::rotl(state[3], 45);
  return result;
}

double Rng::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

// Dividing 24 bits by their largest value makes 1 itself reachable.
float Rng::Value() { return static_cast<float>(NextBits() >> 40) / 0xFFFFFF; }

int Rng::Range(int min, int max) {
  // Widened first, as the distance between two ints can overflow an int. For -3 to 4 the width is
  // 7, and a draw of 0.5 gives -3 + 3 = 0.
  const auto width = static_cast<double>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(NextDouble() * width));
}

float Rng::Range(float min, float max) { return std::lerp(min, max, Value()); }

Rng& Random::Shared() {
  static Rng shared;
  return shared;
}

void Random::Seed(uint64_t seed) { Shared() = Rng(seed); }

float PerlinNoise(float x, float y) {
  const int cellX = static_cast<int>(std::floor(x));
  const int cellY = static_cast<int>(std::floor(y));
  const float dx = x - std::floor(x);
  const float dy = y - std::floor(y);
  const auto alongRow = [&](int row, float offset) {
    return std::lerp(Slope(cellX, row, dx, offset), Slope(cellX + 1, row, dx - 1, offset), Fade(dx));
  };
  // At whole coordinates the blend is 0, so the noise is exactly 0.5 there.
  return 0.5f + 0.5f * std::lerp(alongRow(cellY, dy), alongRow(cellY + 1, dy - 1), Fade(dy));
}

}  // namespace velkaro
