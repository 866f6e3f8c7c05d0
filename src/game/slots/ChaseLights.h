#pragma once

#include "engine/assets/Art.h"
#include "engine/render/Graphic.h"

namespace velkaro {

/// A ring of bulbs, some of which are lit in a pattern that runs round it.
class ChaseLights final : public Graphic {
 public:
  struct Pattern {
    /// One bulb in so many leads; those behind it fade.
    int spacing = 4;
    float bulbsPerSecond = 5;
  };

  /// The places are in order round the ring.
  explicit ChaseLights(std::vector<Vec2> bulbs) : bulbs(std::move(bulbs)) {}

  Pattern pattern;

  void Draw(Painter& painter) override;

 private:
  void Animate() override;

  std::vector<Vec2> bulbs;
  Sprite dark = Art("Slots/Bulb");
  Sprite lit = Art("Slots/Bulb_Lit");
  float lead = 0;
};

}  // namespace velkaro
