#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Button.h"

namespace velkaro {

/// What takes presses on the canvases at this moment, in the order in which it is drawn. Points are in canvas space.
/// It holds plain pointers: make one, ask it, and drop it. The game makes one on every press, release and wheel, so
/// it gathers the targets and the gates alone; what is drawn over the texts is for `TextCheck`.
class HitList {
 public:
  HitList();

  /// What a press there lands on: null if nothing, or if an `InputGate` swallows it.
  PointerTarget* TargetAt(Vec2 point) const;
  /// The button that a tap there would click, or null.
  Button* ButtonAt(Vec2 point) const;
  /// Those that a tap at their centre would click, back to front.
  std::vector<Button*> TappableButtons() const;

  /// What on the node takes presses now: a button that has been added to a blocker wins over it.
  static PointerTarget* LiveTargetOf(const Node& node);

 private:
  /// What a node inherits.
  struct Context {
    Rect clip;
    /// That of its canvas; none in the world.
    std::optional<int> order;
    bool blocked = false;
    bool passesThrough = false;
  };

  struct Entry {
    Rect clip;
    std::optional<int> order;
    bool blocked;
    PointerTarget* target;
    size_t sequence;
  };

  void Collect(const Node& node, Context context);

  std::vector<Entry> entries;
};

}  // namespace velkaro
