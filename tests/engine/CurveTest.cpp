#include "engine/anim/Curve.h"

#include <gtest/gtest.h>

#include "base/Random.h"
#include "engine/anim/Animator.h"
#include "support/EngineTest.h"

namespace velkaro {
namespace {

/// The value at `time` found by a search from scratch, as a clip would sample with no memory of the sample before.
template <class T>
T Searched(const Keys<T>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
  if (next == keys.begin()) return next->value;
  const Key<T>& previous = *(next - 1);
  if (next == keys.end()) return previous.value;
  return Lerp(previous.value, next->value, Evaluate(next->ease, InverseLerp(previous.time, next->time, time)));
}

/// Eases of every kind, a hold between equal values, two keys at one moment and a step.
const Keys<float> kWobble{
    {0.1f, 2}, {0.3f, 5, Ease::OutBack}, {0.45f, 5, Ease::OutBounce}, {0.45f, -1, Ease::Linear},
    {0.7f, 3}, {0.8f, 3, Ease::InQuad},  {0.95f, 0, Ease::Step},      {1.2f, 4, Ease::OutElastic}};

TEST(CurveTest, SamplesAsASearchWouldWhereverTheClipGoes) {
  std::vector<float> forwards, backwards, looping, seeking;
  for (float time = -0.1f; time < 1.4f; time += 1 / 60.0f) forwards.push_back(time);
  backwards.assign(forwards.rbegin(), forwards.rend());
  for (int loop = 0; loop < 3; ++loop) {
    for (float time = 0; time < 1.2f; time += 0.07f) looping.push_back(time);
  }
  Rng rng(7);
  for (int i = 0; i < 200; ++i) seeking.push_back(rng.Range(-0.2f, 1.5f));
  for (const Key<float>& key : kWobble) seeking.push_back(key.time);

  for (const auto& [name, times] :
       {std::pair{"forwards", &forwards}, {"backwards", &backwards}, {"looping", &looping}, {"seeking", &seeking}}) {
    Curve<float> curve(kWobble);
    for (const float time : *times) EXPECT_EQ(curve.At(time), Searched(kWobble, time)) << name << " at " << time;
  }
}

TEST(CurveTest, ColoursBlendEachChannelAsASearchWould) {
  const Keys<Color> keys{{0, kWhite}, {0.5f, Color::Hex(0xff8000, 0.5f), Ease::InOutCubic}, {1, kWhite, Ease::Flash}};
  Curve<Color> curve(keys);
  for (float time = 0; time < 1.1f; time += 0.03f) EXPECT_EQ(curve.At(time), Searched(keys, time)) << time;
}

struct ClipSamplingTest : EngineTest {
  /// Runs the animator a frame at a time, each time holding the pose to the one that the keys give at the clip's time.
  void PlayFor(int frames, const Keys<float>& keys, float length) {
    for (int i = 0; i < frames; ++i) {
      Tick();
      const float time = animator.Progress() * length;
      EXPECT_NEAR(body.LocalRotation(), Searched(keys, time), 1e-3f) << animator.CurrentClip() << " at " << time;
    }
  }

  Node& root = Spawn();
  Node& body = root.AddChild("Body");
  Animator& animator = root.Add<Animator>();
  const Keys<float> sway{{0, 0}, {0.2f, 30}, {0.4f, 30}, {0.6f, -30, Ease::OutQuad}, {0.8f, 0}};
  const Keys<float> rise{{0, 0}, {0.1f, 20, Ease::OutBack}, {0.5f, 10}};
};

/// A clip that loops, another that starts over halfway and is skipped to its end, and the first again where it left
/// off: each frame's pose is the keys' value at the clip's own time.
TEST_F(ClipSamplingTest, EveryChangeOfClipPosesFromItsOwnKeys) {
  animator.AddClip("Sway", 0.8f).Loop().Rotate(body, sway);
  animator.AddClip("Rise", 0.5f).Rotate(body, rise).Then("Sway");

  animator.Play("Sway");
  PlayFor(100, sway, 0.8f);
  animator.Play("Rise");
  PlayFor(20, rise, 0.5f);
  animator.Play("Rise");
  PlayFor(10, rise, 0.5f);
  animator.SkipToEnd();
  EXPECT_EQ(body.LocalRotation(), 10);
  PlayFor(60, sway, 0.8f);
}

}  // namespace
}  // namespace velkaro
