#include "engine/Time.h"

#include "engine/math/Math.h"

namespace velkaro {
namespace {

// After a stall the game slows down for a moment instead of jumping ahead.
constexpr float kLongestGameFrame = 0.1f;
/// How long the full rate outlasts the last motion, so that one that follows soon after begins smoothly.
constexpr double kMotionLinger = 0.5;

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

int Time::PacedFrameRate() {
  const Time& time = Get();
  const bool idle = time.idleFrameRate > 0 && time.realNow - time.movedAt > kMotionLinger;
  return idle ? std::min(time.idleFrameRate, time.targetFrameRate) : time.targetFrameRate;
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
