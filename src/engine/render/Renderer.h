#pragma once

#include <optional>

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
  /// Fills the device's own output with a target that was drawn to.
  void Show(const Texture& picture);
  /// Makes `target` a target texture of that size, unless it is one already.
  const Texture& EnsureTarget(std::optional<Texture>& target, Vec2 size) const;

  /// Of the last `Draw`.
  int DrawCalls() const { return drawCalls; }

 private:
  struct Freeze {
    ObjectId camera;
    int64_t frame;
    Vec2 screenSize;

    bool operator==(const Freeze&) const = default;
  };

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
  int drawCalls = 0;
};

}  // namespace velkaro
