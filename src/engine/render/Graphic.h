#pragma once

#include "engine/scene/Node.h"

namespace velkaro {

class Painter;

/// Base of every component that the renderer looks at, in the world or under a canvas.
class Graphic : public Component {
 public:
  /// Most graphics draw. The others govern how their node and everything below it is drawn.
  enum class Role { Drawing, SortingGroup, Canvas, Clip };

  explicit Graphic(Role role = Role::Drawing) : role(role) {
    node.graphics.push_back(this);
    node.MarkLayoutDirty();
  }
  ~Graphic() override {
    std::erase(node.graphics, this);
    node.MarkLayoutDirty();
  }

  const Role role;
  Color color;
  /// In the world, higher orders draw on top. Under a canvas only the tree's order counts.
  int order = 0;

  /// Draws in the node's own space. It must not change the game.
  virtual void Draw(Painter&) {}

 protected:
  /// The rectangle of the node's `RectTransform` in its own space; empty when it has none.
  Rect InterfaceRect() const;
};

}  // namespace velkaro
