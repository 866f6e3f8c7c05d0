/*
 * Turns sprites, gradients, meshes, strips and text into convex polygons in target space and
 * passes them to the batcher. `Begin` sets the context and transform that the draw calls rely on.
 * Each shape then goes through `AddPolygon`, which maps and cuts it, `SubmitFaded`, which splits
 * it at the fade bands, and `Submit`, which computes the final vertex colours. These steps share
 * the `polygon` and `scratch` buffers, so a step that needs the shape again must copy it first.
 */
#include "engine/render/Painter.h"

#include <algorithm>

#include "engine/render/PageCache.h"
#include "engine/render/text/GlyphCache.h"
#include "engine/render/text/TextLayout.h"

namespace velkaro {
namespace {

using MeshVertex = Painter::MeshVertex;

/// Cuts a convex polygon down to the side of a line that `normal` points to.
void Cut(std::vector<MeshVertex>& polygon, std::vector<MeshVertex>& scratch, Vec2 through, Vec2 normal) {
  // Walks the edges, keeping corners on the inner side or on the line itself and adding a vertex
  // where an edge crosses. Depths of 3 and -1 cross at t = 0.75, and colour and uv are blended
  // there too. An empty polygon stays empty.
  scratch.clear();
  for (size_t i = 0; i < polygon.size(); ++i) {
    const MeshVertex& from = polygon[i];
    const MeshVertex& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = Dot(normal, from.position - through);
    const float toDepth = Dot(normal, to.position - through);
    if (fromDepth >= 0) scratch.push_back(from);
    if ((fromDepth >= 0) == (toDepth >= 0)) continue;
    const float t = fromDepth / (fromDepth - toDepth);
    scratch.push_back({Lerp(from.position, to.position, t), Lerp(from.color, to.color, t), Lerp(from.uv, to.uv, t)});
  }
  polygon.swap(scratch);
}

// Rounds to the nearest step, so 0.5 becomes 128. The comparison also sends NaN to 0, which a bare
// cast could not handle.
uint8_t ToByte(float value) { return value > 0 ? static_cast<uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0; }

/// One axis of a sliced or tiled sprite, in the units of the space that it is drawn in.
struct Axis {
  float from, to;
  float visibleFrom, visibleTo;
  /// The sprite's own length and borders.
  float length, firstBorder, lastBorder;
  float scroll;
  bool tiled, flipped;

  /// Calls `visit(from, to, uvFrom, uvTo)` for the first border, each stretch of the middle, and the last border.
  template <class Visit>
  void ForEachStretch(Visit visit) const {
    const auto stretch = [&](float a, float b, float uvA, float uvB) {
      if (b <= a) return;
      // Flipping mirrors positions about the middle and leaves uv alone: between 0 and 100, the
      // stretch 0 to 10 lands on 100 to 90.
      flipped ? visit(from + to - a, from + to - b, uvA, uvB) : visit(a, b, uvA, uvB);
    };
    const float borders = firstBorder + lastBorder;
    // Borders that do not fit shrink together: 30 and 10 in a length of 20 become 15 and 5, and
    // the middle vanishes.
    const float squeeze = borders > to - from ? (to - from) / borders : 1;
    const float start = from + firstBorder * squeeze, end = to - lastBorder * squeeze;
    const float uvStart = firstBorder / length, uvEnd = 1 - lastBorder / length;
    const float tile = length - borders;

    stretch(from, start, 0, uvStart);
    if (!tiled || tile * kMostTiles < std::min(end - start, visibleTo - visibleFrom)) {
      stretch(start, end, uvStart, uvEnd);
    } else {
      // The loop below works in unflipped positions, so for a flipped axis the visible range is
      // mirrored back first.
      const float seenFrom = std::max(start, flipped ? from + to - visibleTo : visibleFrom);
      const float seenTo = std::min(end, flipped ? from + to - visibleFrom : visibleTo);
      // Whole tiles of scroll change nothing, so just the fraction counts: 2.25 shifts the pattern
      // by a quarter tile.
      const float origin = start + (scroll - std::floor(scroll)) * tile;
      // Skips tiles before the visible part: seen from 25, with origin 0 and tiles of 10, it
      // starts with tile 2, at 20.
      const float first = std::floor((seenFrom - origin) / tile);
      // The limit is inclusive because a range 256 tiles long can touch 257 of them when it starts
      // inside one.
      for (int i = 0; i <= kMostTiles && origin + (first + i) * tile < seenTo; ++i) {
        const float tileStart = origin + (first + i) * tile;
        const float a = std::max(tileStart, start), b = std::min(origin + (first + i + 1) * tile, end);
        // A tile cut at either end shows the matching part of its picture instead of being
        // squeezed.
        stretch(a, b, Lerp(uvStart, uvEnd, (a - tileStart) / tile), Lerp(uvStart, uvEnd, (b - tileStart) / tile));
      }
    }
    stretch(end, to, uvEnd, 1);
  }

  /// Tiles finer than this are a blur, and are stretched instead.
  static constexpr int kMostTiles = 256;
};

}  // namespace

void Painter::Begin(const Context& next, std::string_view source) {
  context = next;
  batcher.SetSource(source);
  toTarget = context.spaceToTarget * context.nodeToSpace;
}

void Painter::DrawSprite(Sprite sprite, Rect rect, Color color, const SpriteStyle& style) {
  if (!sprite || color.a <= 0 || style.fill <= 0 || !IsVisible(rect)) return;
  if (style.fill >= 1) return DrawPatches(sprite, rect, color, style);

  // The cuts stay in force for each polygon until cleared, so they must not outlive this sprite.
  const auto drawWithin = [&](std::initializer_list<HalfPlane> edges) {
    cuts = edges;
    DrawPatches(sprite, rect, color, style);
    cuts.clear();
  };
  const float rest = 1 - style.fill;
  switch (style.fillMode) {
    case FillMode::FromLeft:
      // Multiplying by the size turns the normal round when the rectangle is mirrored, so the fill
      // still grows from the same edge of the picture. From 0 to 100, a fill of 0.25 keeps x up to
      // 25.
      return drawWithin({Facing(rect.At({style.fill, 0}), kLeft * rect.Size())});
    case FillMode::FromRight:
      return drawWithin({Facing(rect.At({rest, 0}), kRight * rect.Size())});
    case FillMode::FromBottom:
      return drawWithin({Facing(rect.At({0, style.fill}), kDown * rect.Size())});
    case FillMode::FromTop:
      return drawWithin({Facing(rect.At({0, rest}), kUp * rect.Size())});
    case FillMode::Clockwise:
    case FillMode::CounterClockwise: {
      // A sector is convex only up to half a turn, so the two halves are drawn apart.
      const float turn = style.fillMode == FillMode::Clockwise ? -360 : 360;
      const HalfPlane firstHalf = Facing(rect.Center(), kUp.Rotated(turn / 4));
      // Clockwise at 0.25 this normal points up, and with the right half it leaves the upper right
      // quarter. At 0.75 it points down, which adds the lower left quarter to the whole right
      // half.
      const HalfPlane behindHand = Facing(rect.Center(), kUp.Rotated(turn * (style.fill - 0.25f)));
      if (style.fill <= 0.5f) return drawWithin({firstHalf, behindHand});
      drawWithin({firstHalf});
      return drawWithin({{firstHalf.through, -firstHalf.normal}, behindHand});
    }
  }
}

void Painter::DrawPatches(Sprite sprite, const Rect& rect, Color color, const SpriteStyle& style) {
  const SpriteSlice slice = style.mode == DrawMode::Simple ? SpriteSlice{} : sprite.Slice();
  const bool tiled = style.mode == DrawMode::Tiled;
  const Vec2 size = sprite.Size();
  if (!tiled && slice.IsEmpty()) {
    // Target pixels per reference pixel on each axis. The larger one picks the page level, so the
    // axis that is enlarged more stays sharp.
    const float across = std::abs(rect.Width()) / size.x * toTarget.xAxis.Length();
    const float along = std::abs(rect.Height()) / size.y * toTarget.yAxis.Length();
    const Rect uv{{style.flipX ? 1.f : 0, style.flipY ? 1.f : 0}, {style.flipX ? 0 : 1.f, style.flipY ? 0 : 1.f}};
    return AddQuad(BrushFor(sprite, std::max(across, along), style.additive), rect, uv, color);
  }

  const float unit = context.pixelSize * style.detailScale;
  // Both axes divide by lengths made from this unit, so zero must not get through.
  if (unit <= 0) return;
  const Brush brush = BrushFor(sprite, TargetScale() * unit, style.additive);
  // `Axis` needs `from` below `to`, so a mirrored rectangle is turned upright here and its
  // mirroring goes into `flipped`, where it cancels against a flip in the style.
  const Rect upright = Affine{}.Bounds(rect);
  const Rect view = tiled ? View() : upright;
  const Axis columns{.from = upright.min.x,
                     .to = upright.max.x,
                     .visibleFrom = view.min.x,
                     .visibleTo = view.max.x,
                     .length = size.x * unit,
                     .firstBorder = slice.left * unit,
                     .lastBorder = slice.right * unit,
                     .scroll = style.scroll.x,
                     .tiled = tiled,
                     .flipped = style.flipX != (rect.Width() < 0)};
  const Axis rows{.from = upright.min.y,
                  .to = upright.max.y,
                  .visibleFrom = view.min.y,
                  .visibleTo = view.max.y,
                  .length = size.y * unit,
                  .firstBorder = slice.bottom * unit,
                  .lastBorder = slice.top * unit,
                  .scroll = style.scroll.y,
                  .tiled = tiled,
                  .flipped = style.flipY != (rect.Height() < 0)};
  // Three stretches on each axis give up to nine patches when sliced; tiling multiplies the middle
  // ones.
  rows.ForEachStretch([&](float y0, float y1, float v0, float v1) {
    columns.ForEachStretch([&](float x0, float x1, float u0, float u1) {
      AddQuad(brush, {{x0, y0}, {x1, y1}}, {{u0, v0}, {u1, v1}}, color);
    });
  });
}

void Painter::DrawSpriteAt(Sprite sprite, const Affine& placement, Color color, bool additive) {
  // The placement applies inside the current transform, which is put back after drawing. The pivot
  // ends up on the placement's origin.
  const Affine outer = std::exchange(toTarget, toTarget * placement);
  const Vec2 size = sprite.Size() * context.pixelSize;
  const Vec2 corner = -size * sprite.Pivot();
  DrawSprite(sprite, {corner, corner + size}, color, {.mode = DrawMode::Simple, .additive = additive});
  toTarget = outer;
}

void Painter::DrawGradient(const Rect& rect, Color top, Color bottom) {
  if (top.a <= 0 && bottom.a <= 0) return;
  const MeshVertex corners[] = {
      {rect.min, bottom}, {{rect.max.x, rect.min.y}, bottom}, {rect.max, top}, {{rect.min.x, rect.max.y}, top}};
  AddPolygon({}, corners);
}

void Painter::DrawMesh(std::span<const MeshVertex> triangles, Sprite sprite, bool additive) {
  const Brush brush = BrushFor(sprite, TargetScale() * context.pixelSize, additive);
  // One or two vertices left over at the end are ignored.
  for (size_t i = 0; i + 3 <= triangles.size(); i += 3) AddPolygon(brush, triangles.subspan(i, 3));
}

void Painter::DrawStrip(std::span<const StripPoint> points, Sprite sprite, bool additive) {
  // The scale is a divisor below, and so is the number of legs.
  if (points.size() < 2 || TargetScale() == 0) return;
  const Brush brush = BrushFor(sprite, TargetScale() * context.pixelSize, additive);
  // A solid band fades out over one more pixel on each side.
  const float feather = 1 / TargetScale();
  const size_t last = points.size() - 1;

  std::array<MeshVertex, 4> previous;
  for (size_t i = 0; i <= last; ++i) {
    const auto& [position, width, color] = points[i];
    // The direction at a point is the mean of its two legs' directions, so neighbouring quads
    // share an edge at a bend. At either end the point stands in for its missing neighbour, which
    // keeps the index in range.
    const Vec2 along = ((position - points[i ? i - 1 : 0].position).Normalized() +
                        (points[std::min(i + 1, last)].position - position).Normalized())
                           .Normalized();
    const Vec2 left{-along.y, along.x};
    // Runs by index and not by distance: five points get 0, 0.25, 0.5, 0.75 and 1 however they are
    // spaced.
    const float u = static_cast<float>(i) / last;
    const std::array<MeshVertex, 4> rung{{{position - left * (width / 2 + feather), color.WithAlpha(0)},
                                          {position - left * (width / 2), color, {u, 0}},
                                          {position + left * (width / 2), color, {u, 1}},
                                          {position + left * (width / 2 + feather), color.WithAlpha(0)}}};
    for (size_t lane = 0; i > 0 && lane < 3; ++lane) {
      // Lanes 0 and 2 are the feathered edges, which a sprite goes without; lane 1 is the band
      // itself.
      if (sprite && lane != 1) continue;
      AddPolygon(brush, std::array{previous[lane], rung[lane], rung[lane + 1], previous[lane + 1]});
    }
    previous = rung;
  }
}

void Painter::DrawText(const TextLayout& layout, const TextStyle& style, Vec2 anchor, Color color, int characters) {
  const float unit = context.pixelSize;
  const Vec2 corner = -layout.size * style.Anchor();
  // Glyphs, outlines and drops can reach past the layout's box, so the visibility test allows one
  // font size more on each side.
  const Rect reach = Rect{corner, corner + layout.size}.Grown(layout.fontSize);
  if (color.a <= 0 || !IsVisible({anchor + reach.min * unit, anchor + reach.max * unit})) return;

  const Brush brush{.texture = &glyphs.GetTexture()};
  const float scale = TargetScale();
  const auto drawLayer = [&](float outline, float drop, auto colorOf) {
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
      // Stopping here relies on the glyphs being stored in rising order of index.
      if (glyph.index >= characters) break;
      const float em = glyph.size * unit;
      const GlyphCache::Entry& entry = glyphs.Get(glyph.id, em * scale, outline);
      const Vec2 pen = anchor + glyph.pen * unit + kDown * (drop * em);
      AddQuad(brush, {pen + entry.low * em, pen + entry.high * em}, {entry.lowUv, entry.highUv}, colorOf(glyph));
    }
  };
  // Colours from tags and the outline keep their own hue and take just the alpha of the label.
  const Color fade = kWhite.WithAlpha(color.a);
  // The outlines of all letters come before the letters, so no outline covers a neighbour.
  if (style.outline > 0) {
    drawLayer(style.outline, style.drop, [&](const TextLayout::Glyph&) { return style.outlineColor * fade; });
  }
  drawLayer(0, 0, [&](const TextLayout::Glyph& glyph) { return glyph.color ? *glyph.color * fade : color; });
}

// Takes the larger axis, so a shape stretched one way gets enough detail for that direction.
float Painter::TargetScale() const {
  return std::sqrt(std::max(toTarget.xAxis.LengthSquared(), toTarget.yAxis.LengthSquared()));
}

Painter::Brush Painter::BrushFor(Sprite sprite, float pixelsPerReferencePixel, bool additive) {
  if (!sprite) return {.additive = additive};
  const Sprite::Data& data = sprite.Get();
  const PageCache::Page& page = pages.Get(*data.page, context.grey);
  // A sprite baked 200 wide for a size of 100, drawn at scale 0.5, has 200 / 50 = 4 baked pixels
  // to each target pixel.
  const PageCache::Level& level = page.LevelFor(data.width / (data.size.x * pixelsPerReferencePixel));
  // Texture rows run down while local y runs up, so uv starts at the sprite's bottom row and its
  // height is negative.
  return {.texture = &page.texture,
          .uvOrigin = level.origin + Vec2(data.x, data.y + data.height) * level.step,
          .uvSize = Vec2(data.width, -data.height) * level.step,
          .additive = additive};
}

Painter::HalfPlane Painter::Facing(Vec2 through, Vec2 normal) const {
  // Maps the line's direction and takes the perpendicular afterwards, because a normal mapped
  // directly would tilt under uneven scaling. A mirroring transform turns the perpendicular to the
  // wrong side, which the sign of the determinant corrects.
  const Vec2 edge = toTarget.Direction({normal.y, -normal.x});
  const Vec2 across{-edge.y, edge.x};
  return {toTarget.Point(through), toTarget.Determinant() < 0 ? -across : across};
}

void Painter::AddQuad(const Brush& brush, const Rect& rect, const Rect& uv, Color color) {
  const MeshVertex corners[] = {{rect.min, color, uv.min},
                                {{rect.max.x, rect.min.y}, color, {uv.max.x, uv.min.y}},
                                {rect.max, color, uv.max},
                                {{rect.min.x, rect.max.y}, color, {uv.min.x, uv.max.y}}};
  AddPolygon(brush, corners);
}

// Corners must be at least one and go round a convex shape in order, since `Cut` joins each to the
// next.
void Painter::AddPolygon(const Brush& brush, std::span<const MeshVertex> corners) {
  polygon.clear();
  for (const MeshVertex& corner : corners) {
    polygon.push_back({toTarget.Point(corner.position), corner.color, brush.uvOrigin + corner.uv * brush.uvSize});
  }
  Rect bounds{polygon[0].position, polygon[0].position};
  for (const MeshVertex& corner : polygon) bounds = bounds.Union({corner.position, corner.position});
  const Rect& clip = context.clip;
  if (!bounds.Overlaps(clip)) return;

  // Just the clip edges that the bounds cross cost a cut. Each normal points into the clip.
  if (bounds.min.x < clip.min.x) Cut(polygon, scratch, clip.min, {1, 0});
  if (bounds.min.y < clip.min.y) Cut(polygon, scratch, clip.min, {0, 1});
  if (bounds.max.x > clip.max.x) Cut(polygon, scratch, clip.max, {-1, 0});
  if (bounds.max.y > clip.max.y) Cut(polygon, scratch, clip.max, {0, -1});
  for (const HalfPlane& cut : cuts) Cut(polygon, scratch, cut.through, cut.normal);
  SubmitFaded(brush, 0);
}

void Painter::SubmitFaded(const Brush& brush, size_t band) {
  // Handles one band and passes each piece on to the next, so a corner inside two bands is dimmed
  // by both.
  if (band < context.fades.size() && !polygon.empty()) {
    const Context::Fade fade = context.fades[band];
    // Towards the edge from the inner line.
    const float toEdge = fade.edge > fade.inner ? 1.0f : -1.0f;
    const Vec2 outward = fade.upright ? Vec2(toEdge, 0) : Vec2(0, toEdge);
    const Vec2 onInner = fade.upright ? Vec2(fade.inner, 0) : Vec2(0, fade.inner);
    const auto beyond = [&](const MeshVertex& corner) { return Dot(outward, corner.position - onInner) > 0; };
    if (fade.edge == fade.inner || std::ranges::none_of(polygon, beyond)) return SubmitFaded(brush, band + 1);
    // The band fades in a straight line across its width, which the vertices carry only where they stand on its
    // lines: what reaches past the inner line is drawn apart, whole.
    if (!std::ranges::all_of(polygon, beyond)) {
      // The recursion and `Cut` both overwrite `polygon`, so the outer part has to be cut from
      // this copy.
      const std::vector<MeshVertex> whole = polygon;
      Cut(polygon, scratch, onInner, -outward);
      SubmitFaded(brush, band + 1);
      polygon = whole;
      Cut(polygon, scratch, onInner, outward);
    }
    for (MeshVertex& corner : polygon) {
      // With the edge at 100 and the inner line at 80, a corner at 95 keeps a quarter of its
      // alpha.
      corner.color.a *= InverseLerp(fade.edge, fade.inner, fade.upright ? corner.position.x : corner.position.y);
    }
    return SubmitFaded(brush, band + 1);
  }

  Submit(brush.texture, 1, brush.additive);
  // Lettering stays legible through a flash. One addition leaves dark colours dark, so a strong flash makes two.
  if (context.flash <= 0 || brush.texture == &glyphs.GetTexture()) return;
  // A flash of 0.75 adds the shape at 0.75 and again at 0.5. The second addition starts from
  // nothing at 0.5, so there is no jump.
  Submit(brush.texture, context.flash, /*additive=*/true);
  if (context.flash > 0.5f) Submit(brush.texture, 2 * context.flash - 1, /*additive=*/true);
}

void Painter::Submit(const Texture* texture, float strength, bool additive) {
  shaded.clear();
  for (const MeshVertex& corner : polygon) {
    Color color = corner.color * context.tint;
    // Greys the tinted vertex colour; the texture has its own grey page, chosen in `BrushFor`.
    if (context.grey) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    const float alpha = std::min(color.a, 1.0f) * strength;
    // Colours are multiplied by alpha here. Red at half alpha gives (128, 0, 0, 128), or (128, 0,
    // 0, 0) when additive: the batcher is not told of the mode, and zero alpha is what marks it.
    shaded.push_back(
        {corner.position,
         {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(additive ? 0 : alpha)},
         corner.uv});
  }
  batcher.Add(texture, shaded);
}

}  // namespace velkaro
