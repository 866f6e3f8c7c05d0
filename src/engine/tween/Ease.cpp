/*
 * Maps a tween's linear progress to eased progress. Evaluate settles both ends itself and picks a
 * curve for what lies between. Changing an "in" curve changes its whole family, since Out and
 * InOut call it with mirrored input.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

namespace velkaro {
namespace {

// Each family is written once, as its "in" curve; the other two are its mirror images.
float Out(auto in, float t) { return 1 - in(1 - t); }
float InOut(auto in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }

float OutBounce(float t) {
  // A fall and three hops, each a parabola of the same steepness.
  const float x = t * 2.75f;
  // The pieces are 1, 1, 0.5 and 0.25 wide, 2.75 in all. Each hop's offset is 1 minus the square
  // of half its width, such as 1 - 0.25 = 0.75, so neighbours meet at exactly 1.
  if (x < 1) return Quad(x);
  if (x < 2) return Quad(x - 1.5f) + 0.75f;
  if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
  return Quad(x - 2.625f) + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
  if (t <= 0) return 0;
  // Makes the end exact: OutElastic would give about 1.0005 here, and Step would never leave 0.
  if (t >= 1) return 1;
  // Negative while x is below overshoot / (overshoot + 1), about 0.63 by default, with its lowest
  // point near x = 0.42.
  const auto back = [overshoot](float x) { return x * x * ((overshoot + 1) * x - overshoot); };
  // clang-format off
  switch (ease) {
    case Ease::Linear:     return t;
    case Ease::InSine:     return Sine(t);
    case Ease::OutSine:    return Out(Sine, t);
    case Ease::InOutSine:  return InOut(Sine, t);
    case Ease::InQuad:     return Quad(t);
    case Ease::OutQuad:    return Out(Quad, t);
    case Ease::InOutQuad:  return InOut(Quad, t);
    case Ease::InCubic:    return Cubic(t);
    case Ease::OutCubic:   return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InQuart:    return Quart(t);
    case Ease::OutQuart:   return Out(Quart, t);
    case Ease::InOutQuart: return InOut(Quart, t);
    case Ease::InQuint:    return Quint(t);
    case Ease::OutQuint:   return Out(Quint, t);
    case Ease::InOutQuint: return InOut(Quint, t);
    case Ease::InBack:     return back(t);
    case Ease::OutBack:    return Out(back, t);
    case Ease::InOutBack:  return InOut(back, t);
    case Ease::OutBounce:  return OutBounce(t);
    // The swing has a period of 0.3 and halves every 0.1. At 0.15 the value peaks near 1.35.
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * kPi / 3);
    // A triangle wave: 1 at a third of the way, 0 at two thirds, 1 at the end.
    case Ease::Flash:      return 1 - std::abs(std::fmod(t * 3, 2.0f) - 1);
    case Ease::Step:       return 0;
  }
  // clang-format on
  return t;
}

}  // namespace velkaro
