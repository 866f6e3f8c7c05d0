#pragma once

#include <span>
#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Painter.h"

namespace velkaro {

/// The live graphics of the scene and of the persistent objects, in drawing order, with what each inherits.
class DrawQueue {
 public:
  struct Item {
    Graphic* graphic;
    Painter::Context context;
  };

  /// An item and the order that it is sorted by, which is not its own within a sorting group or a canvas.
  struct Entry {
    int order;
    /// Breaks ties.
    size_t rank;
    size_t item;
  };

  /// The two contexts are those of a node at the origin of the world and of the canvas.
  void Collect(const Painter::Context& world, const Painter::Context& canvas);

  void PaintWorld(Painter& painter) const { Paint(painter, worldEntries); }
  void PaintCanvases(Painter& painter) const { Paint(painter, canvasEntries); }

 private:
  void Visit(const Node& node, Painter::Context context, const Graphic* canvas);
  void Paint(Painter& painter, std::span<const Entry> entries) const;

  Painter::Context canvasRoot;
  std::vector<Item> items;
  std::vector<Entry> worldEntries;
  std::vector<Entry> canvasEntries;
};

}  // namespace velkaro
