#pragma once

#include "engine/ui/RectTransform.h"

namespace velkaro {

/// Sizes and places the rectangles of one tree: widths first, since the height of a text follows from its width. Each
/// axis is measured from the leaves up and arranged from the root down.
///
/// A pass walks only into the nodes that are marked dirty (see `Node::MarkLayoutDirty`) or whose place has changed: an
/// unmarked node keeps what it measured, and an unmarked node given the place it had keeps its whole subtree's layout.
class Layout {
 public:
  /// `forced` and its parents are laid out even while they are inactive.
  explicit Layout(const Node* forced = nullptr) : forced(forced) {}

  /// The outermost node at or above `node` that has a rectangle; the node itself if there is none.
  static Node& RootOf(Node& node);

  /// Lays out `root` within the screen.
  void Run(Node& root);

  /// How many times this layout measured or placed a node, for telling how much of a tree its passes walked.
  int Visits() const { return visits; }

 private:
  struct Axis;
  struct Span;
  struct Demand;

  bool Includes(const Node& node) const;
  /// Unmarks what the pass has laid out.
  void Settle(Node& node);
  template <class Visit>
  void ForEachInFlow(const RectTransform& parent, Visit visit) const;

  void Measure(Node& node, const Axis& axis);
  static Demand GraphicDemand(RectTransform& rect, const Axis& axis);
  Demand ChildrenDemand(const RectTransform& rect, const Axis& axis) const;

  void ArrangeAnchored(Node& node, const Axis& axis, Span area);
  void ArrangeLine(RectTransform& rect, const Axis& axis, Span area);
  void ArrangeAcross(RectTransform& child, const Axis& axis, Span area, Align align);
  void ArrangeGrid(RectTransform& rect, const Axis& axis, Span area);
  static float LengthWithin(const RectTransform& rect, const Axis& axis, float room);
  void Place(RectTransform& rect, const Axis& axis, Span span);

  const Node* forced;
  int visits = 0;
};

}  // namespace velkaro
