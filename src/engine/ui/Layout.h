#pragma once

#include "engine/ui/RectTransform.h"

namespace velkaro {

/// Sizes and places the rectangles of one tree: widths first, since the height of a text follows from its width. Each
/// axis is measured from the leaves up and arranged from the root down.
///
/// Nothing is marked dirty, so nothing can be forgotten: a pass is a few additions a node, and texts keep their sizes.
class Layout {
 public:
  /// `forced` and its parents are laid out even while they are inactive.
  explicit Layout(const Node* forced = nullptr) : forced(forced) {}

  /// The outermost node at or above `node` that has a rectangle; the node itself if there is none.
  static Node& RootOf(Node& node);

  /// Lays out `root` within the screen.
  void Run(Node& root);

 private:
  struct Axis;
  struct Span;
  struct Demand;

  bool Includes(const Node& node) const;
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
};

}  // namespace velkaro
