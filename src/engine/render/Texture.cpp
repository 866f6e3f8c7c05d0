/*
 * Creates SDL textures for premultiplied pixels and copies pixel blocks into them. The constructor
 * either yields a usable handle or throws, and the deleter frees that handle.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/render/Pixels.h"

namespace velkaro {

int Texture::PremultipliedBlendMode() {
  // Colour becomes source + target * (1 - source alpha), while the target's own alpha is kept.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

Texture::Texture(SDL_Renderer* device, int width, int height, Use use)
    : handle(SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32,
                               use == Use::Target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, width,
                               height)),
      size{static_cast<float>(width), static_cast<float>(height)} {
  const auto premultiplied = static_cast<SDL_BlendMode>(PremultipliedBlendMode());
  // A finished target replaces what it is copied onto, so it needs no blending.
  if (!handle || SDL_SetTextureBlendMode(Handle(), use == Use::Target ? SDL_BLENDMODE_NONE : premultiplied) != 0) {
    throw std::runtime_error(std::string("Cannot make a texture: ") + SDL_GetError());
  }
  SDL_SetTextureScaleMode(Handle(), SDL_ScaleModeLinear);
}

void Texture::Write(const Pixels& pixels, int x, int y) {
  const SDL_Rect area{x, y, pixels.width, pixels.height};
  // The pitch is in bytes and assumes rows without padding.
  SDL_UpdateTexture(Handle(), &area, pixels.data.data(), pixels.width * static_cast<int>(sizeof(Pixels::Rgba)));
}

void Texture::WriteWhiteSquare() {
  Pixels white(kWhiteSide, kWhiteSide);
  std::ranges::fill(white.data, Pixels::Rgba{255, 255, 255, 255});
  // WhiteUv points at the corner shared by these four pixels, so linear filtering reads nothing
  // but white there.
  Write(white, static_cast<int>(size.x) - kWhiteSide, static_cast<int>(size.y) - kWhiteSide);
}

void Texture::Deleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

}  // namespace velkaro
