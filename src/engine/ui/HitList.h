#pragma once

#include <vector>

#include "engine/ui/Button.h"

namespace velkaro {

class Label;

/// What is on the canvases at this moment, in the order in which it is drawn. Points are in canvas space.
/// It holds plain pointers: make one, ask it, and drop it.
class HitList {
 public:
  HitList();

  /// What a press there lands on: null if nothing, or if an `InputGate` swallows it.
  PointerTarget* TargetAt(Vec2 point) const;
  /// The button that a tap there would click, or null.
  Button* ButtonAt(Vec2 point) const;
  /// Those that a tap at their centre would click, back to front.
  std::vector<Button*> TappableButtons() const;
  /// Those that are neither empty, transparent nor out of view, back to front. One behind a popup counts.
  std::vector<const Label*> VisibleLabels() const;

 private:
  /// What a node inherits.
  struct Context {
    Rect clip;
    /// The canvas's order, and its place among the canvases met; that is 0 in the world.
    std::pair<int, int> layer;
    float alpha = 1;
    bool blocked = false;
    bool passesThrough = false;
  };

  struct Entry {
    Context context;
    PointerTarget* target;
    const Label* label;
  };

  void Collect(const Node& node, Context context);

  std::vector<Entry> entries;
  int canvasCount = 0;
};

}  // namespace velkaro
