#pragma once

#include <cairo.h>

#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace velkaro {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// A transparent surface of premultiplied pixels.
Surface MakeSurface(int width, int height);

/// One SVG source with every `<use href="@Atlas/Sprite">` resolved. Its units are reference pixels and its origin is
/// the sprite's pivot. A faulty source throws, naming the file.
class Picture {
 public:
  struct Box {
    double x, y, width, height;
  };

  Picture(const std::filesystem::path& file, const std::filesystem::path& artRoot);

  Surface Render(double pixelsPerUnit) const;
  /// Whatever is transparent comes out black.
  void SaveJpeg(const std::filesystem::path& jpeg) const;

  std::filesystem::path file;
  Box view{};
  /// Left, top, right and bottom borders of a nine-slice, from `data-slice`.
  std::array<double, 4> slice{};
  /// Baked pixels per unit, from `data-scale`.
  double scale = 2;
  /// The file itself and every picture that it places.
  std::set<std::filesystem::path> sources;

 private:
  std::string svg;
};

}  // namespace velkaro
