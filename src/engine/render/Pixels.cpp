/*
 * Reads and writes pictures as PNG through libpng's simplified interface, and halves, greys and
 * pastes them in memory. Rows have no padding between them, which is what a row stride of 0 tells
 * libpng.
 */
#include "engine/render/Pixels.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace velkaro {

Pixels Pixels::Load(const std::filesystem::path& png) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_file(&image, png.c_str())) {
    image.format = PNG_FORMAT_RGBA;
    Pixels pixels(static_cast<int>(image.width), static_cast<int>(image.height));
    if (png_image_finish_read(&image, nullptr, pixels.data.data(), 0, nullptr)) return pixels;
  }
  // Either read step that fails ends up here, with libpng's own message.
  throw std::runtime_error(fmt::format("Cannot read {}: {}", png.string(), image.message));
}

void Pixels::Save(const std::filesystem::path& png) const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&image, png.c_str(), 0, data.data(), 0, nullptr)) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", png.string(), image.message));
  }
}

Pixels Pixels::Halved() const {
  // An odd last column or row is left out: 5 by 3 becomes 2 by 1.
  Pixels half(width / 2, height / 2);
  for (int y = 0; y < half.height; ++y) {
    const Rgba* upper = &At(0, 2 * y);
    const Rgba* lower = upper + width;
    for (int x = 0; x < half.width; ++x, upper += 2, lower += 2) {
      Rgba mean;
      // Adding 2 rounds to the nearest: 1, 1, 0 and 0 give 1 rather than 0.
      for (int c = 0; c < 4; ++c) mean[c] = (upper[0][c] + upper[1][c] + lower[0][c] + lower[1][c] + 2) / 4;
      half.At(x, y) = mean;
    }
  }
  return half;
}

void Pixels::MakeGrey() {
  // The weights add up to 256, so white stays at 255. Alpha is left alone.
  for (Rgba& pixel : data) pixel[0] = pixel[1] = pixel[2] = (77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) / 256;
}

void Pixels::Paste(const Pixels& other, int x, int y) {
  // Replaces what was there, alpha included, without blending.
  for (int row = 0; row < other.height; ++row) std::copy_n(&other.At(0, row), other.width, &At(x, y + row));
}

}  // namespace velkaro
