#pragma once

#include <string_view>

#include "engine/Current.h"
#include "engine/math/Rect.h"

namespace velkaro {

/// The shape of the picture, known with or without a window.
///
/// Window space is in pixels from the top left, y down. The viewport is the part of the window that the game fills:
/// all of it from 9:22 to 3:4, with bars beyond. Canvas space is in reference pixels from the viewport's centre, y up;
/// it is 720 x 1280 at least and grows on one axis.
class Screen : public Current<Screen> {
 public:
  static constexpr Vec2 kReferenceSize{720, 1280};

  /// In window pixels.
  struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  /// Reads a size such as "540x960". Throws for anything else.
  static Vec2 ParseSize(std::string_view text);

  static Vec2 PixelSize() { return Get().pixelSize; }
  static void SetPixelSize(Vec2 size);
  static void SetSafeInsets(Insets insets) { Get().insets = insets; }

  /// In window space, so `min` is its top left corner.
  static Rect Viewport();
  /// The viewport's width over its height.
  static float Aspect();

  /// Window pixels to a reference pixel.
  static float CanvasScale();
  static Vec2 CanvasSize();
  static Rect CanvasRect() { return Rect::Around({}, CanvasSize()); }
  /// The part of the canvas that no notch or system bar covers.
  static Rect SafeArea();

  static Vec2 WindowToCanvas(Vec2 point);
  static Vec2 CanvasToWindow(Vec2 point);

 private:
  Vec2 pixelSize{540, 960};
  Insets insets;
};

}  // namespace velkaro
