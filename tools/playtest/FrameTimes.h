#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace velkaro {

/// How long frames took, in milliseconds. A histogram with steps of 1%, so that measuring a long run takes no memory.
class FrameTimes {
 public:
  void Add(double milliseconds) {
    const double bucket = std::ceil(std::log(std::max(milliseconds, kShortest) / kShortest) / std::log(kStep));
    ++buckets[std::min(static_cast<size_t>(bucket), buckets.size() - 1)];
    ++count;
    total += milliseconds;
    longest = std::max(longest, milliseconds);
  }

  int64_t Count() const { return count; }
  double Mean() const { return count ? total / static_cast<double>(count) : 0; }
  double Max() const { return longest; }

  /// Rounded up to the next step.
  double Percentile(double share) const {
    double seen = 0;
    for (size_t bucket = 0; bucket < buckets.size(); ++bucket) {
      seen += buckets[bucket];
      if (seen >= share * static_cast<double>(count)) return std::min(kShortest * std::pow(kStep, bucket), longest);
    }
    return longest;
  }

 private:
  static constexpr double kShortest = 0.001;
  static constexpr double kStep = 1.01;

  std::array<uint32_t, 1400> buckets{};
  int64_t count = 0;
  double total = 0;
  double longest = 0;
};

}  // namespace velkaro
