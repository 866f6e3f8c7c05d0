#include "engine/Time.h"

#include "engine/math/Math.h"

namespace velkaro {
namespace {

// After a stall the game slows down for a moment instead of jumping ahead.
constexpr float kLongestGameFrame = 0.1f;

}  // namespace

float Time::StepFraction() { return Clamp01(static_cast<float>(Get().unstepped / kFixedStep)); }

void Time::BeginFrame(float seconds) {
  ++frame;
  realDelta = seconds;
  realNow += seconds;
  delta = holds > 0 ? 0 : std::min(seconds, kLongestGameFrame) * scale;
  now += delta;
  unstepped += delta;
}

bool Time::NextFixedStep() {
  inFixedStep = scale > 0 && unstepped >= kFixedStep;
  if (inFixedStep) {
    unstepped -= kFixedStep;
    ++fixedSteps;
  }
  return inFixedStep;
}

}  // namespace velkaro
