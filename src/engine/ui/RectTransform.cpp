#include "engine/ui/RectTransform.h"

#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"

namespace velkaro {

void RectTransform::AnchorTo(Vec2 point) {
  anchorMin = anchorMax = pivot = point;
  floating = true;
}

void RectTransform::Fill(Insets insets) {
  anchorMin = anchor::kBottomLeft;
  anchorMax = anchor::kTopRight;
  margin = insets;
  floating = true;
}

Vec2 RectTransform::Size() const {
  if (!laidOut) LayOutNow(node);
  return laidOutSize;
}

Rect RectTransform::LocalRect() const {
  const Vec2 extent = Size();
  return {-extent * pivot, extent - extent * pivot};
}

Rect RectTransform::Bounds() const {
  const Rect local = LocalRect();
  return node.World().Bounds(local);
}

void RectTransform::OnEnable() {
  if (!node.Parent() || !node.Parent()->GetRect()) Interface::Get().KeepLaidOut(node);
}

void LayOutNow(Node& node) { Layout(&node).Run(Layout::RootOf(node)); }

void ChangePivotOfUIElement(Node& node, Vec2 pivot) {
  if (!node.GetRect()) return;
  LayOutNow(node);
  const Vec2 center = CenterOf(node);
  node.GetRect()->pivot = pivot;
  LayOutNow(node);
  node.Translate(center - CenterOf(node));
}

Vec2 CenterOf(const Node& node) { return node.GetRect() ? node.GetRect()->Bounds().Center() : node.Position(); }

}  // namespace velkaro
