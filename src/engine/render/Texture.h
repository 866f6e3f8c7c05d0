#pragma once

#include <memory>

#include "engine/math/Vec2.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace velkaro {

struct Pixels;

/// A smoothly filtered picture of premultiplied pixels on the graphics device.
class Texture {
 public:
  enum class Use { Source, Target };

  /// The side of the white square in a source's bottom right corner. It lets solid shapes share the source's batch.
  static constexpr int kWhiteSide = 2;

  /// The `SDL_BlendMode` for premultiplied colours. It leaves the target opaque.
  static int PremultipliedBlendMode();

  /// Stands for a texture where there is no device.
  Texture() = default;
  /// Throws when the device refuses. A source is blank until written to.
  Texture(SDL_Renderer* device, int width, int height, Use use);

  void Write(const Pixels& pixels, int x, int y);
  void WriteWhiteSquare();

  Vec2 Size() const { return size; }
  Vec2 WhiteUv() const { return {1 - 1 / size.x, 1 - 1 / size.y}; }
  SDL_Texture* Handle() const { return handle.get(); }

 private:
  struct Deleter {
    void operator()(SDL_Texture* texture) const;
  };

  std::unique_ptr<SDL_Texture, Deleter> handle;
  Vec2 size{kWhiteSide, kWhiteSide};
};

}  // namespace velkaro
