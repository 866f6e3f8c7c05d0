/*
 * Draws the shade as a mesh around the target's grown bounds: spokes run outwards from a rounded
 * outline, and two bands of triangles join them, a soft edge and then the full colour. Taps are
 * tested against the bounds without that margin. Both read the target afresh, so a moving one is
 * followed.
 */
#include "engine/ui/Spotlight.h"

#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"

namespace velkaro {
namespace {

constexpr Color kShade = Color::Hex(0x0d0820, 0.78f);
constexpr float kHoleMargin = 8;
constexpr float kCornerRadius = 30;
constexpr int kStepsPerCorner = 8;

/// A point of the hole's edge, and the way outwards from it.
struct Spoke {
  Vec2 point;
  Vec2 direction;
};

std::vector<Spoke> SpokesAround(const Rect& hole) {
  // A target of 64x24 grows to a hole of 80x40, whose radius is min(30, 40, 20) = 20, so its short
  // sides become half circles.
  const float radius = std::min({kCornerRadius, hole.Width() / 2, hole.Height() / 2});
  const Rect centers = hole.Grown(-radius);
  std::vector<Spoke> spokes;
  for (float start = 0;
       Vec2 corner : {anchor::kTopRight, anchor::kTopLeft, anchor::kBottomLeft, anchor::kBottomRight}) {
    // Both ends of the quarter turn are included, giving nine spokes a corner; the straight sides
    // arise between the last spoke of one corner and the first of the next.
    for (int step = 0; step <= kStepsPerCorner; ++step) {
      const Vec2 direction = Vec2::FromAngle(start + 90.0f * step / kStepsPerCorner);
      spokes.push_back({centers.At(corner) + direction * radius, direction});
    }
    start += 90;
  }
  return spokes;
}

}  // namespace

Spotlight::Spotlight() {
  color = kShade;
  node.Add<PointerTarget>().isHole = [self = Ref(*this)](Vec2 point) {
    return !self || !self->IsLive() || !self->HasTarget() || self->TargetBounds().Contains(point);
  };
}

Rect Spotlight::TargetBounds() const {
  if (const RectTransform* rect = target->GetRect()) return rect->Bounds();
  return Rect::Around(target->Position(), Vec2::All(Button::kSmallestTarget));
}

void Spotlight::Draw(Painter& painter) {
  if (!HasTarget()) return;
  const std::vector<Spoke> spokes = SpokesAround(TargetBounds().Grown(kHoleMargin));
  std::vector<Painter::MeshVertex> triangles;
  const auto addBand = [&](float near, Color nearColor, float far) {
    for (size_t i = 0; i < spokes.size(); ++i) {
      const Spoke& a = spokes[i];
      const Spoke& b = spokes[(i + 1) % spokes.size()];
      const Painter::MeshVertex nearA{a.point + a.direction * near, nearColor},
          farA{a.point + a.direction * far, color};
      const Painter::MeshVertex nearB{b.point + b.direction * near, nearColor},
          farB{b.point + b.direction * far, color};
      triangles.insert(triangles.end(), {nearA, farA, farB, nearA, farB, nearB});
    }
  };

  const float edge = smoothness * Screen::CanvasSize().y;
  addBand(0, color.WithAlpha(0), edge);
  // No two points of the canvas are further apart than its diagonal, so the shade around a hole on
  // screen reaches the edges.
  addBand(edge, color, edge + Screen::CanvasSize().Length());
  painter.UseWorldSpace();
  painter.DrawMesh(triangles);
}

}  // namespace velkaro
