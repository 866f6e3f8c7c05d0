/*
 * Holds a node's layout settings and answers for its resulting geometry. Setters go through
 * `Change`, which marks the node for the next layout, while `Size` and what builds on it read the
 * stored result and force a layout if there has been none.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"

namespace velkaro {

template <class T>
void RectTransform::Change(T& field, const T& value) {
  // Setting the same value again leaves the node unmarked, so repeating a setter costs no layout.
  if (field == value) return;
  field = value;
  node.MarkLayoutDirty();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Change(anchorMin, min);
  Change(anchorMax, max);
}

void RectTransform::SetPivot(Vec2 value) { Change(pivot, value); }
void RectTransform::SetMargin(const Insets& value) { Change(margin, value); }
void RectTransform::SetFloating(bool value) { Change(floating, value); }
void RectTransform::SetSize(Vec2 value) { Change(size, value); }
void RectTransform::SetMinSize(Vec2 value) { Change(minSize, value); }
void RectTransform::SetMaxSize(Vec2 value) { Change(maxSize, value); }
void RectTransform::SetFlex(float value) { Change(flex, value); }
void RectTransform::SetArrangement(Arrangement value) { Change(arrangement, value); }
void RectTransform::SetFlow(const Flow& value) { Change(flow, value); }

void RectTransform::SetColumns(int columns) {
  // Edits a copy, so that `Change` still has the old flow to compare with.
  Flow changed = flow;
  changed.columns = columns;
  SetFlow(changed);
}

void RectTransform::SetPadding(const Insets& value) { Change(padding, value); }

void RectTransform::AnchorTo(Vec2 point) {
  SetAnchors(point, point);
  // Pivot and anchor coincide: (1, 1) puts the node's top right corner on its parent's.
  SetPivot(point);
  SetFloating(true);
}

void RectTransform::Fill(Insets insets) {
  SetAnchors(anchor::kBottomLeft, anchor::kTopRight);
  SetMargin(insets);
  SetFloating(true);
}

Vec2 RectTransform::Size() const {
  // Once laid out, it returns the last result even if a setter has marked the node since.
  if (!laidOut) LayOutNow(node);
  return laidOutSize;
}

Rect RectTransform::LocalRect() const {
  const Vec2 extent = Size();
  // The pivot is the origin: 100 by 40 with pivot (0.5, 0) runs from (-50, 0) to (50, 40).
  return {-extent * pivot, extent - extent * pivot};
}

Rect RectTransform::Bounds() const {
  const Rect local = LocalRect();
  return node.World().Bounds(local);
}

void RectTransform::OnEnable() {
  // A node below another rectangle is reached through that tree's root and need not be registered.
  if (!node.Parent() || !node.Parent()->GetRect()) Interface::Get().KeepLaidOut(node);
}

// The node is passed as forced, so it gets a size even while inactive.
void LayOutNow(Node& node) { Layout(&node).Run(Layout::RootOf(node)); }

void ChangePivotOfUIElement(Node& node, Vec2 pivot) {
  if (!node.GetRect()) return;
  LayOutNow(node);
  const Vec2 center = CenterOf(node);
  node.GetRect()->SetPivot(pivot);
  LayOutNow(node);
  // The new pivot shifts the rectangle, so the node is moved by the difference between the two
  // centres, each read after a fresh layout.
  node.Translate(center - CenterOf(node));
}

Vec2 CenterOf(const Node& node) { return node.GetRect() ? node.GetRect()->Bounds().Center() : node.Position(); }

}  // namespace velkaro
