/*
 * Turns the scenes into batches and hands them to SDL. Prepare fits the viewport to the target,
 * brings the still of a frozen camera up to date, and paints into the batcher; Begin then clears
 * the target and lays down the background or the still, and Flush submits the batches over it.
 * Drawing only on change takes the same path, but stops after Prepare when the frame's fingerprint
 * equals the last one. The still is drawn with the same queue and batcher as the frame, so it has
 * to be finished before the frame is collected.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include "engine/render/Camera.h"

namespace velkaro {
namespace {

constexpr Color kBarColor = Color::Hex(0x0e0a1c);
constexpr float kStillScale = 0.25f;

/// Maps `view`, with y up, onto a viewport with y down.
Painter::Context RootContext(const Rect& view, const Rect& viewport, float pixelSize) {
  // The negative y scale turns the picture over. A view 10 units high around y = 0, on a viewport
  // from 0 to 100, gets a scale of -10 and an origin at 50, so y = 5 lands on 0, the top.
  const Vec2 scale{viewport.Width() / view.Width(), -viewport.Height() / view.Height()};
  return {.spaceToTarget = Affine::From(viewport.Center() - view.Center() * scale, 0, scale),
          .clip = viewport,
          .pixelSize = pixelSize};
}

Vec2 OutputSize(SDL_Renderer* device) {
  int width = 1, height = 1;
  SDL_GetRendererOutputSize(device, &width, &height);
  return Vec2(std::max(width, 1), std::max(height, 1));
}

void SetDrawColor(SDL_Renderer* device, Color color) {
  // Clamped before the cast, since a channel of 1.5 would otherwise wrap round to 127.
  const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255)); };
  SDL_SetRenderDrawColor(device, byte(color.r), byte(color.g), byte(color.b), 255);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* device, Loading loading)
    : device(device), loading(loading), pages(device), glyphs(device) {
  // SDL uses this mode for geometry without a texture, and so for the solid batches.
  SDL_SetRenderDrawBlendMode(device, static_cast<SDL_BlendMode>(Texture::PremultipliedBlendMode()));
}

void Renderer::Draw(const Texture* target) {
  const Rect viewport = Prepare(target);
  // Reset only after Prepare, which may have counted the calls that drew the still.
  drawCalls = 0;
  Begin(target, viewport);
  Flush();
  ++framesDrawn;
  // No fingerprint was taken of this frame, so the next DrawChanged has nothing to compare with
  // and must draw.
  lastFrame.reset();
}

std::vector<DrawCall> Renderer::DrawTraced(const Texture* target) {
  batcher.Trace(true);
  Draw(target);
  batcher.Trace(false);

  std::vector<DrawCall> calls;
  // Flush counts one call a batch, so one more than that came from Begin, which runs first: the
  // still, or the background laid between the bars.
  if (drawCalls > static_cast<int>(batcher.Batches().size())) calls.push_back({.texture = stillOf ? "still" : "bars"});
  for (const Batcher::Batch& batch : batcher.Batches()) {
    DrawCall& call = calls.emplace_back(DrawCall{.triangles = static_cast<int>(batch.indices.size() / 3),
                                                 .sources = {batch.sources.begin(), batch.sources.end()}});
    call.texture = !batch.texture                          ? "solid"
                   : batch.texture == &glyphs.GetTexture() ? "glyphs"
                                                           : pages.NameOf(batch.texture);
  }
  return calls;
}

bool Renderer::DrawChanged(const Texture* target) {
  const Rect viewport = Prepare(target);
  const size_t frame = Fingerprint(target, viewport);
  // The new fingerprint is stored either way. An empty lastFrame equals none, so the frame after
  // Invalidate is drawn.
  if (std::exchange(lastFrame, frame) == frame) return false;
  drawCalls = 0;
  Begin(target, viewport);
  Flush();
  ++framesDrawn;
  return true;
}

Rect Renderer::Prepare(const Texture* target) {
  // While a target is set, SDL reports that target's size as the output size, so it is unset
  // before measuring.
  SDL_SetRenderTarget(device, nullptr);
  const Vec2 size = target ? target->Size() : OutputSize(device);
  // On a target half as large as the screen, a viewport from 240 to 1680 becomes 120 to 840.
  const Vec2 stretch{size.x / Screen::PixelSize().x, size.y / Screen::PixelSize().y};
  const Rect viewport{Screen::Viewport().min * stretch, Screen::Viewport().max * stretch};
  pages.SetOutputScale(viewport.Height() / Screen::kReferenceSize.y);
  if (loading == Loading::Ahead) pages.Prefetch();

  UpdateStill(Camera::FindMain());
  Collect(viewport);
  PaintAll(size);
  if (glyphs.IsFull()) {
    glyphs.Clear();
    // The cache's texture is filled anew, which the batches alone would not tell.
    lastFrame.reset();
    // The batches painted so far point at glyphs that are gone, so they are all made again. The
    // queue still holds what was collected.
    PaintAll(size);
  }
  return viewport;
}

size_t Renderer::Fingerprint(const Texture* target, const Rect& viewport) const {
  const auto bytes = [](const auto& values) {
    return std::hash<std::string_view>{}(
        {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(values[0])});
  };
  size_t sum = 0;
  // Multiplying after each step makes the order count, so the same batches in another order give
  // another sum.
  const auto add = [&sum](size_t value) { sum = (sum ^ value) * 0x100000001b3ull + 0x9e3779b9; };
  const Camera* camera = Camera::FindMain();
  const Color background = camera ? camera->background : Camera::kDefaultBackground;
  const std::array<float, 8> frame{viewport.min.x, viewport.min.y, viewport.max.x, viewport.max.y,
                                   background.r,   background.g,   background.b,   background.a};
  add(bytes(frame));
  add(std::hash<const void*>{}(target));
  // The still is not among the batches, so the frozen frame stands in for its contents.
  add(stillOf ? std::hash<int64_t>{}(stillOf->frame) ^ std::hash<const void*>{}(&*still) : 0);
  for (const Batcher::Batch& batch : batcher.Batches()) {
    add(std::hash<const void*>{}(batch.texture));
    add(bytes(batch.vertices));
    add(bytes(batch.indices));
  }
  return sum;
}

void Renderer::Show(const Texture& picture) {
  SDL_SetRenderTarget(device, nullptr);
  SDL_RenderCopy(device, picture.Handle(), nullptr, nullptr);
}

const Texture& Renderer::EnsureTarget(std::optional<Texture>& target, Vec2 size) const {
  const int width = std::max(static_cast<int>(size.x), 1), height = std::max(static_cast<int>(size.y), 1);
  // Compared in whole pixels, so that a size of 300.7 keeps a texture 300 wide instead of making a
  // new one at each call.
  if (!target || target->Size() != Vec2(width, height)) target.emplace(device, width, height, Texture::Use::Target);
  return *target;
}

void Renderer::Collect(const Rect& viewport) {
  const Camera* camera = Camera::FindMain();
  const Rect view = camera ? camera->DrawnView() : Rect::Around({}, Camera::ViewSize());
  queue.Collect(RootContext(view, viewport, 1 / kPixelsPerUnit), RootContext(Screen::CanvasRect(), viewport, 1));
}

void Renderer::UpdateStill(const Camera* camera) {
  // Forgets the freeze but keeps the texture, which the next one can use again.
  if (!camera || !camera->FrozenAt() || !camera->drawsWorld) return stillOf.reset();
  const Freeze freeze{camera->Id(), *camera->FrozenAt(), Screen::PixelSize()};
  // The screen's size is part of the freeze, so resizing draws the still anew.
  if (std::exchange(stillOf, freeze) == freeze) return;

  // A viewport of 1600 by 900 gives a still of 400 by 225. The size is read back from the texture,
  // so it matches exactly and Begin finds no bars.
  const Rect whole{{}, EnsureTarget(still, Screen::Viewport().Size() * kStillScale).Size()};
  Collect(whole);
  batcher.Begin(whole.Size());
  queue.PaintWorld(painter);
  Begin(&*still, whole);
  Flush();
}

void Renderer::PaintAll(Vec2 targetSize) {
  batcher.Begin(targetSize);
  const Camera* camera = Camera::FindMain();
  // With a still, Begin has the world covered and only the canvases are painted live.
  if (!stillOf && (!camera || camera->drawsWorld)) queue.PaintWorld(painter);
  queue.PaintCanvases(painter);
}

void Renderer::Begin(const Texture* target, const Rect& viewport) {
  SDL_SetRenderTarget(device, target ? target->Handle() : nullptr);
  const Camera* camera = Camera::FindMain();
  const Color background = camera ? camera->background : Camera::kDefaultBackground;
  // Without bars the clear alone lays the background and saves a draw call.
  const bool hasBars = viewport.Size() != (target ? target->Size() : OutputSize(device));
  SetDrawColor(device, hasBars ? kBarColor : background);
  SDL_RenderClear(device);

  const SDL_FRect area{viewport.min.x, viewport.min.y, viewport.Width(), viewport.Height()};
  // While the still itself is being drawn, stillOf is already set; the second test keeps it from
  // being copied onto itself.
  if (stillOf && target != &*still) {
    SDL_RenderCopyF(device, still->Handle(), nullptr, &area);
    ++drawCalls;
  } else if (hasBars) {
    SetDrawColor(device, background);
    SDL_RenderFillRectF(device, &area);
    ++drawCalls;
  }
}

void Renderer::Flush() {
  constexpr int kStride = sizeof(Batcher::Vertex);
  for (const Batcher::Batch& batch : batcher.Batches()) {
    // Needs at least one vertex in each batch. SDL steps through position, colour and uv in the
    // same array, a whole vertex at a time.
    const Batcher::Vertex& first = batch.vertices.front();
    SDL_RenderGeometryRaw(device, batch.texture ? batch.texture->Handle() : nullptr, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.uv.x, kStride,
                          static_cast<int>(batch.vertices.size()), batch.indices.data(),
                          static_cast<int>(batch.indices.size()), sizeof(int));
    ++drawCalls;
  }
}

}  // namespace velkaro
