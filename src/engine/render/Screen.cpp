/*
 * Derives the whole picture geometry from the window's pixel size. Viewport trims that size to the
 * allowed shapes, and the aspect, canvas and point conversions all go through it. Nothing here is
 * cached, so a new size or new insets count from the next call.
 */
#include "engine/render/Screen.h"

#include "base/Text.h"

namespace velkaro {
namespace {

constexpr float kNarrowestAspect = 9.0f / 22;
constexpr float kWidestAspect = 3.0f / 4;

}  // namespace

Vec2 Screen::ParseSize(std::string_view text) {
  const std::vector<std::string> sides = Text::Split(text, 'x');
  const auto side = [&](size_t index) {
    const int pixels = sides.size() == 2 ? Text::ParseInt(sides[index]).value_or(0) : 0;
    // A wrong count of sides reads as 0, so it fails this same check.
    if (pixels < 100 || pixels > 8192)
      throw std::runtime_error("A size is written as 540x960, from 100 to 8192 a side");
    return static_cast<float>(pixels);
  };
  return {side(0), side(1)};
}

void Screen::SetPixelSize(Vec2 size) { Get().pixelSize = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)}; }

Rect Screen::Viewport() {
  const Vec2 window = PixelSize();
  // A 1000 x 1000 window gives a 750 x 1000 viewport with its corner at (125, 0).
  const Vec2 size{std::min(window.x, std::ceil(window.y * kWidestAspect)),
                  std::min(window.y, std::ceil(window.x / kNarrowestAspect))};
  const Vec2 corner{std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)};
  return {corner, corner + size};
}

float Screen::Aspect() {
  const Vec2 size = Viewport().Size();
  return size.x / size.y;
}

float Screen::CanvasScale() {
  const Vec2 size = Viewport().Size();
  // The smaller ratio wins: 1536 x 2048 gives min(2.13, 1.6) = 1.6 and a canvas of 960 x 1280.
  return std::min(size.x / kReferenceSize.x, size.y / kReferenceSize.y);
}

Vec2 Screen::CanvasSize() { return Viewport().Size() / CanvasScale(); }

Rect Screen::SafeArea() {
  const Insets& insets = Get().insets;
  const Vec2 window = PixelSize();
  return CanvasRect().Intersection(
      {WindowToCanvas({insets.left, window.y - insets.bottom}), WindowToCanvas({window.x - insets.right, insets.top})});
}

Vec2 Screen::WindowToCanvas(Vec2 point) { return (point - Viewport().Center()) * Vec2{1, -1} / CanvasScale(); }

Vec2 Screen::CanvasToWindow(Vec2 point) { return Viewport().Center() + point * Vec2{1, -1} * CanvasScale(); }

}  // namespace velkaro
