#pragma once

#include <cmath>
#include <span>

namespace velkaro {

/// Keeps a mix from clipping: turns it down at once when it gets too loud, then slowly up again.
class Limiter {
 public:
  static constexpr float kCeiling = 0.95f;

  void Process(std::span<float> samples) {
    for (float& sample : samples) {
      gain += (1 - gain) * kRecovery;
      if (std::abs(sample) * gain > kCeiling) gain = kCeiling / std::abs(sample);
      sample *= gain;
    }
  }

 private:
  /// The share of the lost gain won back with each sample: most of it within a fifth of a second.
  static constexpr float kRecovery = 1.f / 10000;

  float gain = 1;
};

}  // namespace velkaro
