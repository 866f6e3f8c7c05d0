/*
 * Tests points against a target's area in its node's own space, which keeps hits exact on rotated
 * nodes.
 */
#include "engine/ui/PointerTarget.h"

namespace velkaro {

bool PointerTarget::Contains(Vec2 point) const {
  const Rect area = Area();
  // A node scaled to zero has no inverse transform.
  if (area.IsEmpty() || node.World().Determinant() == 0) return false;
  return area.Contains(node.World().Inverse().Point(point)) && !(isHole && isHole(point));
}

Rect PointerTarget::Area() const { return node.GetRect() ? node.GetRect()->LocalRect() : Rect{}; }

}  // namespace velkaro
