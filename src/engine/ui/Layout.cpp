/*
 * Lays out one axis completely before the other. `Measure` stores in each dirty rectangle what it
 * asks for; then `ArrangeAnchored`, `ArrangeLine`, `ArrangeAcross` and `ArrangeGrid` choose spans
 * and hand them to `Place`, which records them and arranges the children in turn. Spans are
 * relative to the parent's pivot. Dirty marks steer both axes, so `Settle` clears them only after
 * the second.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Label.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"

namespace velkaro {

using Arrangement = RectTransform::Arrangement;

/// A stretch of one axis, in the parent's space.
struct Layout::Span {
  float start;
  float length;

  Span Inset(float before, float after) const { return {start + before, length - before - after}; }
  /// A part of the given length, `share` of the way along.
  Span Part(float partLength, float share) const { return {start + (length - partLength) * share, partLength}; }
};

/// Lets one piece of code serve both axes.
struct Layout::Axis {
  bool horizontal;

  float Of(Vec2 vector) const { return horizontal ? vector.x : vector.y; }
  void Set(Vec2& vector, float value) const { (horizontal ? vector.x : vector.y) = value; }
  float Total(const Insets& insets) const {
    return horizontal ? insets.left + insets.right : insets.top + insets.bottom;
  }
  Span Inset(Span span, const Insets& insets) const {
    // A vertical span starts at its bottom edge, so the bottom inset is the one that moves the
    // start.
    return horizontal ? span.Inset(insets.left, insets.right) : span.Inset(insets.bottom, insets.top);
  }

  /// Lines run rightwards and downwards, while y runs up.
  Span Along(Span area, float offset, float length) const {
    // In a vertical area from -50 to 50, offset 10 and length 20 give a start of 50 - 10 - 20 =
    // 20: the part runs from 20 to 40, ten below the top.
    return {horizontal ? area.start + offset : area.start + area.length - offset - length, length};
  }
  bool RunsAlong(Arrangement arrangement) const {
    return arrangement == (horizontal ? Arrangement::Row : Arrangement::Column);
  }

  bool Stretches(const RectTransform& rect) const { return Of(rect.anchorMin) != Of(rect.anchorMax); }
  float Limit(const RectTransform& rect, float length) const {
    // The minimum is applied last, so it wins where it exceeds the maximum.
    return std::max(std::min(length, Of(rect.maxSize)), Of(rect.minSize));
  }
  float Preferred(const RectTransform& rect) const { return Of(rect.preferred); }
  /// Only widths give way.
  float Least(const RectTransform& rect) const { return horizontal ? rect.narrowest : rect.preferred.y; }
};

// `least` is how far a node may be squeezed when its row runs short, `preferred` what it takes
// when there is room.
struct Layout::Demand {
  float least = 0;
  float preferred = 0;
};

namespace {

// `Stretch` gives 0 like `Start`; callers that treat it differently handle it themselves.
float ShareBefore(Align align) { return align == Align::Center ? 0.5f : align == Align::End ? 1 : 0; }

// Three cells of 10 with gaps of 5 take 40. With `each` at 0 it gives the gaps alone, and no cells
// give 0 rather than a negative gap.
float RunLength(int count, float each, float gap) { return count > 0 ? count * each + (count - 1) * gap : 0; }

// Rounds up: 7 cells in 3 columns need (7 + 2) / 3 = 3 rows.
int RowsFor(int count, int columns) { return (count + columns - 1) / columns; }

}  // namespace

Node& Layout::RootOf(Node& node) {
  Node* root = &node;
  for (Node* above = &node; above; above = above->Parent()) {
    // The climb goes on past nodes without a rectangle, so each later find replaces the earlier
    // and the outermost remains.
    if (above->GetRect()) root = above;
  }
  return *root;
}

void Layout::Run(Node& root) {
  // A forced node that takes no room in a normal pass takes some in this one, so both are passes that change it.
  const bool forcesInactive = forced && !forced->IsActive();
  if (forcesInactive) const_cast<Node*>(forced)->MarkLayoutDirty();
  for (const Axis axis : {Axis{true}, Axis{false}}) {
    const float screen = axis.Of(Screen::CanvasSize());
    Measure(root, axis);
    // Canvas space has its origin in the middle of the screen: a width of 1000 runs from -500 to
    // 500.
    ArrangeAnchored(root, axis, {-screen / 2, screen});
  }
  if (root.layoutDirty) Settle(root);
  if (forcesInactive) const_cast<Node*>(forced)->MarkLayoutDirty();
}

void Layout::Settle(Node& node) {
  node.layoutDirty = false;
  for (Node* child : node.Children()) {
    // Children left out of this pass keep their marks, so they are measured once they are
    // included.
    if (child->layoutDirty && Includes(*child)) Settle(*child);
  }
}

bool Layout::Includes(const Node& node) const { return node.IsActiveSelf() || (forced && forced->IsWithin(node)); }

template <class Visit>
void Layout::ForEachInFlow(const RectTransform& parent, Visit visit) const {
  for (Node* child : parent.node.Children()) {
    if (RectTransform* rect = child->GetRect(); rect && !rect->floating && Includes(*child)) visit(*rect);
  }
}

void Layout::Measure(Node& node, const Axis& axis) {
  // What is unmarked asks for what it asked for last time.
  if (!node.layoutDirty) return;
  ++visits;
  // Children go first, because the demand of this node is built from the lengths stored in them.
  for (Node* child : node.Children()) {
    if (Includes(*child)) Measure(*child, axis);
  }
  RectTransform* rect = node.GetRect();
  if (!rect) return;

  // A negative size means automatic. Any other, zero included, is taken as it is, and then the
  // node cannot be squeezed below it.
  Demand demand{axis.Of(rect->size), axis.Of(rect->size)};
  if (demand.preferred < 0) {
    const Demand own = GraphicDemand(*rect, axis);
    const Demand children = ChildrenDemand(*rect, axis);
    const float padding = axis.Total(rect->padding);
    // Padding surrounds the children but not the node's own graphic: an image of 80 beside
    // children of 60 with a padding of 30 in total asks for max(80, 90) = 90.
    demand = {std::max(own.least, children.least + padding), std::max(own.preferred, children.preferred + padding)};
  }
  axis.Set(rect->preferred, axis.Limit(*rect, demand.preferred));
  if (axis.horizontal) rect->narrowest = axis.Limit(*rect, demand.least);
}

Layout::Demand Layout::GraphicDemand(RectTransform& rect, const Axis& axis) {
  // The label and the image are looked up again only when the number of graphics has changed,
  // which spares a search in each pass.
  if (const size_t count = rect.node.Graphics().size(); std::exchange(rect.graphicsSeen, count) != count) {
    rect.label = rect.node.TryGet<Label>();
    rect.image = rect.node.TryGet<Image>();
  }
  if (const Label* label = rect.label.Get()) {
    // Whole pixels, so that rounding never wraps a line that was given exactly the room it asked for.
    if (axis.horizontal) return {0, std::ceil(label->PreferredSize().x)};
    // The width used here was stored by `Place` during the horizontal half, which is why that half
    // must be finished.
    return {0, std::ceil(label->PreferredSize(label->style.Breaks() ? rect.laidOutSize.x : 0).y)};
  }
  // `rect.size` goes in whole, so a fixed width also decides the height that the picture asks for.
  const float natural = rect.image ? axis.Of(rect.image->NaturalSize(rect.size)) : 0;
  return {natural, natural};
}

Layout::Demand Layout::ChildrenDemand(const RectTransform& rect, const Axis& axis) const {
  Demand sum, largest;
  int count = 0;
  ForEachInFlow(rect, [&](const RectTransform& child) {
    const Demand each{axis.Least(child) + axis.Total(child.margin), axis.Preferred(child) + axis.Total(child.margin)};
    sum = {sum.least + each.least, sum.preferred + each.preferred};
    largest = {std::max(largest.least, each.least), std::max(largest.preferred, each.preferred)};
    ++count;
  });

  if (rect.arrangement == Arrangement::Grid) {
    const int columns = std::max(rect.flow.columns, 1);
    // Seven children in 3 columns, the largest 40 wide, with gaps of 10 ask for 3 * 40 + 2 * 10 =
    // 140. Least equals preferred, so a grid does not offer to shrink.
    const int cells = axis.horizontal ? std::min(count, columns) : RowsFor(count, columns);
    const float length = RunLength(cells, largest.preferred, rect.flow.gap);
    return {length, length};
  }
  // Across a line, and in a stack on both axes, children share the same stretch, so the largest
  // decides.
  if (!axis.RunsAlong(rect.arrangement)) return largest;
  const float gaps = RunLength(count, 0, rect.flow.gap);
  return {sum.least + gaps, sum.preferred + gaps};
}

float Layout::LengthWithin(const RectTransform& rect, const Axis& axis, float room) {
  if (axis.Stretches(rect)) return axis.Limit(rect, room);
  if (rect.floating) return axis.Preferred(rect);
  // Shrinks to the room but not past the least: with a room of 100, a preferred 150 and a least
  // 120, the result is 120 and it overflows.
  return std::max(std::min(room, axis.Preferred(rect)), axis.Least(rect));
}

void Layout::ArrangeAnchored(Node& node, const Axis& axis, Span area) {
  RectTransform* rect = node.GetRect();
  if (!rect) {
    // A node without a rectangle has no pivot or size of its own, so its children get the same
    // length centred on its origin.
    for (Node* child : node.Children()) {
      if (Includes(*child)) ArrangeAnchored(*child, axis, {-area.length / 2, area.length});
    }
    return;
  }
  const float from = axis.Of(rect->anchorMin);
  const float to = axis.Of(rect->anchorMax);
  // Equal anchors leave a slot of length 0 before margins, and `Part` hangs the node on that point
  // by its pivot. At anchor 1 of an area from -100 to 100, a length of 50 with pivot 1 runs from
  // 50 to 100.
  const Span slot = axis.Inset({area.start + area.length * from, area.length * (to - from)}, rect->margin);
  // For a node hung on a point the slot says nothing about room, so the whole area less its
  // margins counts.
  const float room = axis.Stretches(*rect) ? slot.length : area.length - axis.Total(rect->margin);
  Place(*rect, axis, slot.Part(LengthWithin(*rect, axis, room), axis.Of(rect->pivot)));
}

void Layout::ArrangeLine(RectTransform& rect, const Axis& axis, Span area) {
  float taken = 0, slack = 0, flex = 0;
  int count = 0;
  ForEachInFlow(rect, [&](const RectTransform& child) {
    taken += axis.Total(child.margin);
    flex += child.flex;
    ++count;
    // A flexible child adds only its margins here, as its length is cut from what the others
    // leave.
    if (child.flex > 0) return;
    taken += axis.Preferred(child);
    slack += axis.Preferred(child) - axis.Least(child);
  });

  const float spare = area.length - taken - RunLength(count, 0, rect.flow.gap);
  // The part of its slack that each child gives up. Preferred 80 and 60 with least 40 and 20 in an
  // area of 100 give a spare of -40 and a slack of 80, so 0.5: the children become 60 and 40.
  const float squeeze = spare < 0 && slack > 0 ? std::min(-spare / slack, 1.0f) : 0;
  // What remains for `justify` to distribute. It is negative if even the least lengths do not fit,
  // and then centring overflows on both sides.
  const float left = flex > 0 && spare > 0 ? 0 : spare + squeeze * slack;
  const bool spreads = rect.flow.justify == Align::Stretch && count > 1 && left > 0;
  // With three children and 60 left, each of the two gaps grows by 30. The first child stays at
  // the start, as `Stretch` has a share of 0.
  const float gap = rect.flow.gap + (spreads ? left / (count - 1) : 0);

  float offset = left * ShareBefore(rect.flow.justify);
  ForEachInFlow(rect, [&](RectTransform& child) {
    // A spare of 90 over flexes 1 and 2 gives 30 and 60. Limits apply after the split, so one
    // child's limit does not alter another's share.
    const float length = child.flex > 0 ? axis.Limit(child, spare * child.flex / flex)
                                        : Lerp(axis.Preferred(child), axis.Least(child), squeeze);
    const float outer = length + axis.Total(child.margin);
    Place(child, axis, {axis.Inset(axis.Along(area, offset, outer), child.margin).start, length});
    offset += outer + gap;
  });
}

void Layout::ArrangeAcross(RectTransform& child, const Axis& axis, Span area, Align align) {
  const Span slot = axis.Inset(area, child.margin);
  const bool stretches = align == Align::Stretch && axis.Of(child.size) < 0;
  const float length = stretches ? axis.Limit(child, slot.length) : LengthWithin(child, axis, slot.length);
  // A child with a fixed size is not stretched and is centred instead.
  const float share = ShareBefore(align == Align::Stretch ? Align::Center : align);
  Place(child, axis, axis.Along(slot, (slot.length - length) * share, length));
}

void Layout::ArrangeGrid(RectTransform& rect, const Axis& axis, Span area) {
  float cell = 0;
  int count = 0;
  ForEachInFlow(rect, [&](const RectTransform& child) {
    // One cell length serves the whole axis, so a single large child widens all columns or
    // heightens all rows.
    cell = std::max(cell, axis.Preferred(child) + axis.Total(child.margin));
    ++count;
  });

  const Flow& flow = rect.flow;
  const int columns = std::max(flow.columns, 1);
  int index = 0;
  ForEachInFlow(rect, [&](RectTransform& child) {
    const int row = index / columns;
    float offset = (axis.horizontal ? index % columns : row) * (cell + flow.gap);
    if (axis.horizontal) {
      // The last row may be short and is justified by itself: one cell of 40 centred in a width of
      // 140 starts at 50.
      const int inRow = std::min(count - row * columns, columns);
      offset += (area.length - RunLength(inRow, cell, flow.gap)) * ShareBefore(flow.justify);
    }
    ArrangeAcross(child, axis, axis.Along(area, offset, cell), flow.align);
    ++index;
  });
}

void Layout::Place(RectTransform& rect, const Axis& axis, Span span) {
  const float beforePivot = span.length * axis.Of(rect.pivot);
  // A node's origin is its pivot, so this is where the pivot falls within the parent's space.
  const float origin = span.start + beforePivot;
  Node& node = rect.node;
  // An unmarked node in the place it had keeps the layout it had, all the way down, since each child's place is
  // relative to its parent.
  const bool stays = axis.Of(rect.laidOutSize) == span.length && axis.Of(rect.laidOutOrigin) == origin;
  // The actual origin is compared only in the vertical half, when both stored coordinates are
  // current. If other code has moved the node, it is put back.
  if (stays && rect.laidOut && !node.layoutDirty && (axis.horizontal || node.Origin() == rect.laidOutOrigin)) return;
  ++visits;
  // The height of a wrapping text follows its width, so a new width is measured again along the other axis.
  if (axis.horizontal && axis.Of(rect.laidOutSize) != span.length) node.MarkLayoutDirty();

  axis.Set(rect.laidOutSize, span.length);
  axis.Set(rect.laidOutOrigin, origin);
  if (!axis.horizontal) {
    // Set only after the height, so that `laidOut` vouches for both coordinates.
    rect.laidOut = true;
    if (rect.node.Origin() != rect.laidOutOrigin) rect.node.SetOrigin(rect.laidOutOrigin);
  }
  if (node.Children().empty()) return;

  // Children are placed from this node's pivot: a length of 100 with pivot 0.25 runs from -25 to
  // 75.
  const Span whole{-beforePivot, span.length};
  for (Node* child : node.Children()) {
    // These children ignore the padding and take no part in the arrangement.
    if (Includes(*child) && (!child->GetRect() || child->GetRect()->floating)) ArrangeAnchored(*child, axis, whole);
  }

  const Span inner = axis.Inset(whole, rect.padding);
  if (rect.arrangement == Arrangement::Stack) {
    ForEachInFlow(rect, [&](RectTransform& child) { ArrangeAnchored(child.node, axis, inner); });
  } else if (rect.arrangement == Arrangement::Grid) {
    ArrangeGrid(rect, axis, inner);
  } else if (axis.RunsAlong(rect.arrangement)) {
    ArrangeLine(rect, axis, inner);
  } else {
    ForEachInFlow(rect, [&](RectTransform& child) { ArrangeAcross(child, axis, inner, rect.flow.align); });
  }
}

}  // namespace velkaro
