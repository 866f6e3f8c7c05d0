#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

namespace velkaro {

/// A value at a moment of a clip, in seconds. `ease` shapes the way to it from the key before.
template <class T>
struct Key {
  float time;
  T value;
  Ease ease = Ease::InOutSine;
};

template <class T>
using Keys = std::vector<Key<T>>;

/// The keys of one track, sampled where a clip plays. Before the first key it holds the first value, and after the last
/// the last. It remembers where the last sample fell, so that a clip playing on finds its keys in a step, and only a
/// jump, a loop or a new start looks them up afresh. The way between two equal values is worked out once.
template <class T>
class Curve {
 public:
  Curve() = default;
  explicit Curve(const Keys<T>& keys) {
    points.reserve(keys.size());
    for (const Key<T>& key : keys) {
      Point point{.time = key.time, .value = key.value, .ease = key.ease};
      if (!points.empty()) {
        point.change = key.value - points.back().value;
        point.flat = key.value == points.back().value;
      }
      points.push_back(point);
    }
  }

  bool Empty() const { return points.empty(); }

  T At(float time) {
    if (!Holds(next, time)) next = next < points.size() && Holds(next + 1, time) ? next + 1 : Search(time);
    if (next == 0) return points.front().value;
    const Point& from = points[next - 1];
    if (next == points.size() || points[next].flat) return from.value;
    const Point& to = points[next];
    return from.value + to.change * Evaluate(to.ease, Clamp01((time - from.time) / (to.time - from.time)));
  }

 private:
  struct Point {
    float time;
    T value;
    /// From the value of the point before to this one's, and whether the two are the same.
    T change;
    Ease ease;
    bool flat = false;
  };

  /// Whether `time` lies between the point before `index` and the point at it, which is the first one after `time`.
  bool Holds(size_t index, float time) const {
    return (index == 0 || points[index - 1].time <= time) && (index == points.size() || time < points[index].time);
  }
  size_t Search(float time) const { return std::ranges::upper_bound(points, time, {}, &Point::time) - points.begin(); }

  std::vector<Point> points;
  /// The first point after the last sample.
  size_t next = 0;
};

}  // namespace velkaro
