#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/render/Batcher.h"
#include "engine/render/SpriteStyle.h"

namespace velkaro {

class GlyphCache;
class PageCache;
struct TextLayout;
struct TextStyle;

/// What a `Graphic` draws with, in its node's own space. The node's inherited tint, flash and greyness and the clips
/// above it are applied to everything; the graphic's own `color` is not, so pass it. What is out of sight costs little.
class Painter {
 public:
  /// Everything that a graphic inherits.
  struct Context {
    /// From the node's space to the world or the canvas, and from there to the target's pixels.
    Affine nodeToSpace;
    Affine spaceToTarget;
    /// In the target's pixels.
    Rect clip;
    /// Bands along the clip's top and bottom, and its left and right, in the target's pixels: what lies between a
    /// band's edge and its inner line fades out towards the edge. A band whose two lines are one is none.
    struct Fade {
      float edge = 0, inner = 0;
      /// Its lines stand upright, at those x, rather than lying at those y.
      bool upright = false;
    };
    std::array<Fade, 4> fades{};
    float pixelSize = 1;
    Color tint;
    float flash = 0;
    bool grey = false;
  };

  struct MeshVertex {
    Vec2 position;
    Color color;
    /// Within the sprite, from (0, 0) at its bottom left to (1, 1).
    Vec2 uv;
  };

  struct StripPoint {
    Vec2 position;
    float width;
    Color color;
  };

  Painter(Batcher& batcher, PageCache& pages, GlyphCache& glyphs) : batcher(batcher), pages(pages), glyphs(glyphs) {}

  /// `source` names what draws next, for a trace of the batches.
  void Begin(const Context& next, std::string_view source = {});

  /// The length of a reference pixel: 1 under a canvas, a fraction of a unit in the world.
  float PixelSize() const { return context.pixelSize; }
  /// The part of the current space that can be seen.
  Rect View() const { return toTarget.Inverse().Bounds(context.clip); }
  /// Makes the calls that follow count in the world (or on the canvas), or else in a space placed within that.
  void UseWorldSpace(const Affine& placement = {}) { toTarget = context.spaceToTarget * placement; }
  const Affine& NodeToWorld() const { return context.nodeToSpace; }

  /// Covers `rect`. A rectangle that is inside out mirrors the sprite.
  void DrawSprite(Sprite sprite, Rect rect, Color color = {}, const SpriteStyle& style = {});
  /// Whole and at its own size, with its pivot at the origin of `placement`.
  void DrawSpriteAt(Sprite sprite, const Affine& placement, Color color = {}, bool additive = false);

  void DrawRect(const Rect& rect, Color color) { DrawGradient(rect, color, color); }
  void DrawGradient(const Rect& rect, Color top, Color bottom);
  /// Three vertices a triangle. Without a sprite they are solid.
  void DrawMesh(std::span<const MeshVertex> triangles, Sprite sprite = {}, bool additive = false);
  /// A band through the points, with the sprite stretched along it, or else solid with smooth edges.
  void DrawStrip(std::span<const StripPoint> points, Sprite sprite = {}, bool additive = false);

  /// The first `characters` of a text, aligned to `anchor`.
  void DrawText(const TextLayout& layout, const TextStyle& style, Vec2 anchor, Color color, int characters);

 private:
  /// A texture and where a sprite lies on it.
  struct Brush {
    const Texture* texture = nullptr;
    Vec2 uvOrigin, uvSize{1, 1};
    bool additive = false;
  };

  /// Keeps the points of the target for which Dot(normal, point - through) >= 0.
  struct HalfPlane {
    Vec2 through, normal;
  };

  float TargetScale() const;
  bool IsVisible(const Rect& rect) const { return toTarget.Bounds(rect).Overlaps(context.clip); }
  Brush BrushFor(Sprite sprite, float pixelsPerReferencePixel, bool additive);
  HalfPlane Facing(Vec2 through, Vec2 normal) const;
  void DrawPatches(Sprite sprite, const Rect& rect, Color color, const SpriteStyle& style);
  void AddQuad(const Brush& brush, const Rect& rect, const Rect& uv, Color color);
  void AddPolygon(const Brush& brush, std::span<const MeshVertex> corners);
  /// Submits the polygon in hand, faded by the bands from `band` on.
  void SubmitFaded(const Brush& brush, size_t band);
  void Submit(const Texture* texture, float strength, bool additive);

  Batcher& batcher;
  PageCache& pages;
  GlyphCache& glyphs;
  Context context;
  Affine toTarget;
  /// The edges of the fill that is being drawn.
  std::vector<HalfPlane> cuts;
  /// Working room for the polygon in hand.
  std::vector<MeshVertex> polygon, scratch;
  std::vector<Batcher::Vertex> shaded;
};

}  // namespace velkaro
