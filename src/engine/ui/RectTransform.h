#pragma once

#include <limits>

#include "engine/scene/Node.h"

namespace velkaro {

class Image;
class Label;

/// A length that follows the content.
inline constexpr float kAuto = -1;

/// Points of a rectangle as shares of its size, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Room along the four edges of a rectangle. Negative values reach outwards.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const Insets&) const = default;

  static constexpr Insets All(float room) { return {room, room, room, room}; }
  static constexpr Insets Sides(float x, float y) { return {x, y, x, y}; }
};

/// `Start` is the left or the top.
enum class Align { Start, Center, End, Stretch };

/// How a row, a column or a grid places its children.
struct Flow {
  float gap = 0;
  /// Across a row or a column.
  Align align = Align::Center;
  /// Along it, and for the last row of a grid. `Stretch` widens the gaps.
  Align justify = Align::Center;
  /// Of a grid, whose cells are all as big as its biggest child.
  int columns = 1;

  bool operator==(const Flow&) const = default;
};

/// Makes a node part of the interface: a rectangle that layout sizes and places within its parent's, once a frame.
///
/// Layout owns the node's origin. The node's local position is an offset on top of that, and like its scale and
/// rotation it disturbs no neighbour, so tweens and clips move interface nodes freely. Inactive nodes take no room.
/// A node without a rectangle hands its parent's size on to its children. Every setting may be changed at any time:
/// its setter marks the node, and a frame lays out again only the trees with a mark in them.
class RectTransform final : public Component {
 public:
  /// A stack lays its children over one another, each at its anchors.
  enum class Arrangement { Stack, Row, Column, Grid };

  RectTransform() {
    node.rect = this;
    node.MarkLayoutDirty();
  }
  ~RectTransform() override {
    node.rect = nullptr;
    node.MarkLayoutDirty();
  }

  /// The part of the parent that it is tied to. On an axis where the two differ, it stretches between them.
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  /// The point of its own that lies on the anchor, and about which it turns and scales.
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value);
  const Insets& Margin() const { return margin; }
  void SetMargin(const Insets& value);
  /// A floating node is anchored to its parent's whole rectangle and counts for nothing in the parent's layout.
  bool IsFloating() const { return floating; }
  void SetFloating(bool value);

  /// The size it asks for. With `kAuto`, that of its picture, its text or its children.
  Vec2 AskedSize() const { return size; }
  void SetSize(Vec2 value);
  void SetWidth(float width) { SetSize({width, size.y}); }
  void SetHeight(float height) { SetSize({size.x, height}); }
  Vec2 MinSize() const { return minSize; }
  void SetMinSize(Vec2 value);
  Vec2 MaxSize() const { return maxSize; }
  void SetMaxSize(Vec2 value);
  /// Its share of the room that the other children of a row or a column leave, in place of its size.
  float Flex() const { return flex; }
  void SetFlex(float value);

  Arrangement GetArrangement() const { return arrangement; }
  void SetArrangement(Arrangement value);
  const Flow& GetFlow() const { return flow; }
  void SetFlow(const Flow& value);
  void SetColumns(int columns);
  const Insets& Padding() const { return padding; }
  void SetPadding(const Insets& value);

  /// Floats with one of its own points on the same point of the parent.
  void AnchorTo(Vec2 point);
  /// Floats over the whole parent.
  void Fill(Insets insets = {});

  /// These three tell the last layout's result, and run one if there has been none. See `LayOutNow`.
  Vec2 Size() const;
  Rect LocalRect() const;
  /// The upright rectangle around it, in canvas space.
  Rect Bounds() const;

 private:
  friend class Layout;

  void OnEnable() override;
  /// Stores `value` in `field`, and marks the node if that changes it.
  template <class T>
  void Change(T& field, const T& value);

  Vec2 anchorMin = anchor::kCenter;
  Vec2 anchorMax = anchor::kCenter;
  Vec2 pivot = anchor::kCenter;
  Insets margin;
  bool floating = false;

  Vec2 size = Vec2::All(kAuto);
  Vec2 minSize;
  Vec2 maxSize = Vec2::All(std::numeric_limits<float>::max());
  float flex = 0;

  Arrangement arrangement = Arrangement::Stack;
  Flow flow;
  Insets padding;

  Vec2 preferred;
  /// The width to which it can be squeezed.
  float narrowest = 0;
  Vec2 laidOutSize;
  Vec2 laidOutOrigin;
  bool laidOut = false;

  Ref<Label> label;
  Ref<Image> image;
  size_t graphicsSeen = 0;
};

/// Brings the layout of the whole canvas around `node` up to date, for code that reads a size or a position in the
/// frame in which it changed something. The node is laid out even while it is inactive.
void LayOutNow(Node& node);

/// Moves the point about which an interface node turns and scales, leaving it where it is on screen.
void ChangePivotOfUIElement(Node& node, Vec2 pivot);

/// Where a node is, in canvas space: its rectangle's centre, or its position if it has none.
Vec2 CenterOf(const Node& node);

}  // namespace velkaro
