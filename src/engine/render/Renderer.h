#pragma once

#include <optional>
#include <vector>

#include "engine/render/DrawCall.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/PageCache.h"
#include "engine/render/text/GlyphCache.h"

namespace velkaro {

class Camera;

/// Draws the engine's scenes on one graphics device: the world as the main camera sees it, then the canvases.
class Renderer {
 public:
  /// Whether atlases that are merely wanted are brought in ahead of time, in the background.
  enum class Loading { OnDemand, Ahead };

  Renderer(SDL_Renderer* device, Loading loading);

  /// Fills `target` or, without one, the device's own output, stretching `Screen` over it.
  void Draw(const Texture* target);
  /// Draws like `Draw` only when the frame would come out unlike the last one that this drew. Returns whether it drew.
  bool DrawChanged(const Texture* target);
  /// The next `DrawChanged` draws, whatever it finds, since the pixels of the last are lost or stale.
  void Invalidate() { lastFrame.reset(); }
  /// Fills the device's own output with a target that was drawn to.
  void Show(const Texture& picture);
  /// Makes `target` a target texture of that size, unless it is one already.
  const Texture& EnsureTarget(std::optional<Texture>& target, Vec2 size) const;

  /// Of the last frame drawn.
  int DrawCalls() const { return drawCalls; }
  /// Draws like `Draw`, and tells its calls in order.
  std::vector<DrawCall> DrawTraced(const Texture* target);
  /// How many frames it has drawn, not counting those that `DrawChanged` found unchanged.
  int64_t FramesDrawn() const { return framesDrawn; }

 private:
  struct Freeze {
    ObjectId camera;
    int64_t frame;
    Vec2 screenSize;

    bool operator==(const Freeze&) const = default;
  };

  /// Collects and paints the scenes into batches, and returns the viewport on the target.
  Rect Prepare(const Texture* target);
  /// Sums up the batches, and whatever else goes into the pixels.
  size_t Fingerprint(const Texture* target, const Rect& viewport) const;
  void Collect(const Rect& viewport);
  void UpdateStill(const Camera* camera);
  void PaintAll(Vec2 targetSize);
  /// Selects the target and lays down what is behind everything.
  void Begin(const Texture* target, const Rect& viewport);
  void Flush();

  SDL_Renderer* device;
  Loading loading;
  PageCache pages;
  GlyphCache glyphs;
  Batcher batcher;
  Painter painter{batcher, pages, glyphs};
  DrawQueue queue;

  /// The world of a frozen camera, and which freeze it shows.
  std::optional<Texture> still;
  std::optional<Freeze> stillOf;
  std::optional<size_t> lastFrame;
  int drawCalls = 0;
  int64_t framesDrawn = 0;
};

}  // namespace velkaro
