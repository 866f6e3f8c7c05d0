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
  /// How far inside its edges what it holds fades out towards them, in the node's own units: a cut that reads as
  /// more lying beyond.
  float fadeTop = 0;
  float fadeBottom = 0;
  float fadeLeft = 0;
  float fadeRight = 0;

  Rect Area() const { return area.IsEmpty() ? InterfaceRect() : area; }
};

}  // namespace velkaro
