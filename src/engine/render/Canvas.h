#pragma once

#include "engine/render/Graphic.h"

namespace velkaro {

/// Puts a node and everything below it in canvas space (see `Screen`), over the whole world, drawn in tree order.
/// Canvases are drawn by rising `order`; among equals, the scene's come before the persistent ones. A canvas inside
/// another takes its place by its own order too, and escapes the clips above it.
class Canvas : public Graphic {
 public:
  explicit Canvas(int canvasOrder = 0) : Graphic(Role::Canvas) { order = canvasOrder; }
};

}  // namespace velkaro
