/*
 * Draws shifted copies of the first child's image or text, which together make an outline. `Draw`
 * takes the offsets from the method for that kind of content and moves the painter's space for
 * each copy. The circles are evenly spaced out to `effectDistance`.
 */
#include "game/widgets/CircleOutline.h"

#include "engine/render/Label.h"
#include "engine/render/Painter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace velkaro {
namespace {

constexpr float kCopyOpacity = 0.8f;

}  // namespace

// The angle is rounded to whole degrees. Unequal parts of `effectDistance` make the circle an
// ellipse.
Vec2 CircleOutline::OffsetAt(float degrees, float share) const {
  return Vec2::FromAngle(std::nearbyint(degrees)) * effectDistance * share;
}

std::vector<Vec2> CircleOutline::TextOffsets() const {
  std::vector<Vec2> offsets;
  for (int circle = 1; circle <= circleCount; ++circle) {
    const int samples = firstSample + (circle - 1) * sampleIncrement;
    const float step = 360.0f / samples;
    // Odd circles start half a step round, which staggers them against even ones. By default the
    // first has its copies at 45, 135, 225 and 315 degrees at half the distance, and the second
    // goes in steps of 60 from 0 at the full distance.
    const float start = circle % 2 == 1 ? step / 2 : 0;
    for (int i = 0; i < std::max(samples - circle / 2, 2); ++i) {
      offsets.push_back(OffsetAt(start + step * i, static_cast<float>(circle) / circleCount));
    }
  }
  return offsets;
}

std::vector<Vec2> CircleOutline::ImageOffsets() const {
  // With no circles the loop is skipped, so nothing is divided by zero.
  const int circles = useForImages ? std::min(circleCount, imageMaxCircles) : 0;
  const int samples = std::min(firstSample, imageMaxSamples);
  std::vector<Vec2> offsets;
  for (int circle = 1; circle <= circles; ++circle) {
    for (int i = 0; i < samples; ++i) {
      offsets.push_back(OffsetAt(360.0f / samples * i, static_cast<float>(circle) / circles));
    }
  }
  return offsets;
}

void CircleOutline::Draw(Painter& painter) {
  const Node& source = *node.Children().at(0);
  if (!source.IsActive()) return;
  const Color copyColor = color.WithAlpha(color.a * kCopyOpacity);
  // The offset is applied inside the child's own space, so the outline turns and scales with it.
  const auto shiftBy = [&](Vec2 offset) { painter.UseWorldSpace(source.DrawnWorld() * Affine{.origin = offset}); };

  if (const Image* image = source.TryGet<Image>(); image && image->sprite) {
    for (const Vec2 offset : ImageOffsets()) {
      shiftBy(offset);
      painter.DrawSprite(image->sprite, image->DrawnRect(), copyColor, image->style);
    }
  } else if (const Label* label = source.TryGet<Label>()) {
    // Works on a copy, so the label keeps its own outline colour.
    TextStyle style = label->style;
    style.outlineColor = color;
    const Vec2 anchor = source.GetRect()->LocalRect().At(style.Anchor());
    // A label that is only partly shown gets an outline for just those characters.
    const int characters = label->visibleCharacters.value_or(label->CharacterCount());
    for (const Vec2 offset : TextOffsets()) {
      shiftBy(offset);
      painter.DrawText(label->Layout(), style, anchor, copyColor, characters);
    }
  }
}

}  // namespace velkaro
