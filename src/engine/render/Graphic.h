#pragma once

#include "engine/scene/Node.h"

namespace velkaro {

class Painter;

/// Base of every component that draws, in the world or under a canvas.
class Graphic : public Component {
 public:
  Graphic() { node.graphics.push_back(this); }
  ~Graphic() override { std::erase(node.graphics, this); }

  Color color;
  /// In the world, higher orders draw on top. Under a canvas only the tree's order counts.
  int order = 0;

  /// Draws in the node's own space. It must not change the game.
  virtual void Draw(Painter& painter) = 0;
};

}  // namespace velkaro
