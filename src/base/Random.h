#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <utility>

namespace velkaro {

/// A random generator (xoshiro256**) whose sequences, unlike the standard distributions', are the same everywhere.
class Rng {
 public:
  explicit Rng(uint64_t seed = 0);

  uint64_t NextBits();
  /// In [0, 1).
  double NextDouble();
  /// In [0, 1].
  float Value();
  /// From `min` up to but excluding `max`; `min` when they are equal.
  int Range(int min, int max);
  /// From `min` to `max`, both included.
  float Range(float min, float max);

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }

 private:
  std::array<uint64_t, 4> state;
};

/// The source that the game's logic shares. Main thread only.
namespace Random {

Rng& Shared();
void Seed(uint64_t seed);

inline float Value() { return Shared().Value(); }
inline int Range(int min, int max) { return Shared().Range(min, max); }
inline float Range(float min, float max) { return Shared().Range(min, max); }

/// Throws when the list is empty.
template <class List>
const auto& Pick(const List& list) {
  return list.at(Range(0, static_cast<int>(list.size())));
}

}  // namespace Random

/// Smooth noise in [0, 1], the same for the same point.
float PerlinNoise(float x, float y);

}  // namespace velkaro
