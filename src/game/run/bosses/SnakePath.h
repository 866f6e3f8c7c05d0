#pragma once

#include <vector>

#include "engine/math/Vec2.h"

namespace velkaro {

/// The planet snake's way: rows from wall to wall, joined by climbs, as points a short step apart. It begins with a
/// trail below the start, for the chain to lie on.
class SnakePath {
 public:
  SnakePath() = default;
  /// It turns at `turnX` to either side of the middle.
  SnakePath(Vec2 start, float turnX, float stepHeight);

  Vec2 At(int index) const { return points.at(index); }
  int StartIndex() const { return startIndex; }
  int LastIndex() const { return static_cast<int>(points.size()) - 1; }

  /// `distance` back along the way from a point, or its first point when the way is shorter.
  Vec2 PlaceBehind(int index, float distance) const;
  /// The lowest, if several are as close.
  int ClosestIndex(Vec2 position) const;

 private:
  std::vector<Vec2> points;
  /// How far along the way each point is.
  std::vector<float> distances;
  int startIndex = 0;
};

}  // namespace velkaro
