/*
 * Lays a zigzag of points and finds places a given distance back along it. The constructor builds
 * the trail downwards, reverses it and climbs on from the start, then sums the gaps into
 * `distances`, which `PlaceBehind` searches.
 */
#include "game/run/bosses/SnakePath.h"

#include <algorithm>

namespace velkaro {
namespace {

constexpr float kStep = 0.2f;
constexpr int kTrailRows = 10;
constexpr int kRowsAhead = 80;

/// From `from`, which is included, as far towards `to` as whole steps go.
void AddLeg(std::vector<Vec2>& points, Vec2 from, Vec2 to) {
  // The nudge guards whole counts against rounding. A climb of 3.1 takes 15 steps to 3.0, and the
  // next leg opens at the exact corner.
  const int steps = static_cast<int>(Distance(from, to) / kStep + 1e-3f);
  const Vec2 step = (to - from).Normalized() * kStep;
  for (int i = 0; i <= steps; ++i) points.push_back(from + step * static_cast<float>(i));
}

/// The first row runs to `turnX`; a negative `climb` descends.
void AddRows(std::vector<Vec2>& points, Vec2 from, float turnX, float climb, int rows) {
  for (int row = 0; row < rows; ++row, turnX = -turnX) {
    const Vec2 turn{turnX, from.y};
    AddLeg(points, from, turn);
    from = turn + kUp * climb;
    AddLeg(points, turn, from);
  }
}

}  // namespace

SnakePath::SnakePath(Vec2 start, float turnX, float stepHeight) {
  // The trail sets out the opposite way, so that once reversed it runs into the first row without
  // a turn.
  AddRows(points, start, -turnX, -stepHeight, kTrailRows);
  std::ranges::reverse(points);
  startIndex = static_cast<int>(points.size());
  points.push_back(start);
  AddRows(points, start, turnX, stepHeight, kRowsAhead);

  distances.push_back(0);
  for (size_t i = 1; i < points.size(); ++i) distances.push_back(distances.back() + Distance(points[i - 1], points[i]));
}

Vec2 SnakePath::PlaceBehind(int index, float distance) const {
  const float along = distances.at(index) - distance;
  // Corners can repeat a point, but the distance found is at least `along` and the one before it
  // is less, so the span is never empty.
  const auto next = std::ranges::lower_bound(distances, along) - distances.begin();
  if (next == 0) return points.front();
  return Lerp(points[next - 1], points[next], InverseLerp(distances[next - 1], distances[next], along));
}

int SnakePath::ClosestIndex(Vec2 position) const {
  const auto gap = [position](Vec2 point) { return (point - position).LengthSquared(); };
  return static_cast<int>(std::ranges::min_element(points, {}, gap) - points.begin());
}

}  // namespace velkaro
