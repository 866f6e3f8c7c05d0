#pragma once

#include "engine/render/Graphic.h"

namespace velkaro {

/// Hides whatever of a node and its children lies outside a rectangle. Clips nest, and cost no draw call. The
/// rectangle stays upright on the screen when the node is turned.
class ClipRect : public Graphic {
 public:
  explicit ClipRect(Rect area = {}) : Graphic(Role::Clip), area(area) {}

  /// In the node's own space. While it is empty, the node's interface rectangle is used.
  Rect area;

  Rect Area() const { return area.IsEmpty() ? InterfaceRect() : area; }
};

}  // namespace velkaro
