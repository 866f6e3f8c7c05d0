/*
 * Checks how Animator plays clips: which events fire and in what order, what happens when an event
 * changes its own animator, and what a reactivated object gets back. Most events append a mark to
 * a shared trace, so one string shows both order and count.
 */
#include "engine/anim/Animator.h"
#include "support/EngineTest.h"

namespace velkaro {
namespace {

struct AnimatorTest : EngineTest {
  Action Note(std::string mark) {
    return [this, mark] { trace += mark; };
  }

  Node& root = Spawn();
  Node& body = root.AddChild("Body", {0, 1});
  Animator& animator = root.Add<Animator>();
  std::string trace;
};

TEST_F(AnimatorTest, NoEventIsSkippedAtHighSpeed) {
  animator.AddClip("Attack", 0.1f).AtEnd(Note("c")).Event(0, Note("a")).Event(0.05f, Note("b")).Then("Idle");
  animator.AddClip("Idle", 0.1f).Loop().Event(0.04f, Note("i"));
  // One frame of 1/60 s now covers 0.4 s of clip time: 0.1 s finishes Attack, and the other 0.3 s
  // runs Idle's 0.1 s loop three times.
  animator.speed = 24;
  animator.Play("Attack");
  Tick();
  EXPECT_EQ(trace, "abciii");
}

TEST_F(AnimatorTest, EventMayReplayOrFreezeItsClip) {
  int replays = 2;
  // The event fires three times: two replays take the count from 2 to 0, and the third takes it to
  // -1 and freezes the clip at 0.1 of 0.2 s. The later event, only 0.001 s away, must wait until
  // the speed returns.
  animator.AddClip("Attack", 0.2f)
      .Event(0.1f, [&] { replays-- > 0 ? animator.Play("Attack") : void(animator.speed = 0); })
      .Event(0.101f, Note("after"));
  animator.Play("Attack");
  RunFor(2);
  EXPECT_EQ(replays, -1);
  EXPECT_FLOAT_EQ(animator.Progress(), 0.5f);
  EXPECT_EQ(trace, "");
  animator.speed = 1;
  RunFor(2);
  EXPECT_EQ(trace, "after");
}

TEST_F(AnimatorTest, ReusedObjectGetsItsPoseAndItsDefaultClipBack) {
  animator.AddClip("Idle", 1).Loop().AsDefault();
  animator.AddClip("Die", 0.5f).MoveY(body, {{0, 0}, {0.5f, 2}}).Fade(body, {{0, 1}, {0.5f, 0}}).DeactivateAtEnd(root);
  animator.Play("Die");
  RunFor(0.25f);
  // Keys add to the resting height: 1 plus half of 2.
  EXPECT_NEAR(body.Y(), 2, 1e-3f);
  RunFor(0.5f);
  EXPECT_FALSE(root.IsActive());

  root.SetActive(true);
  EXPECT_EQ(animator.CurrentClip(), "Idle");
  EXPECT_EQ(body.Y(), 1);
  EXPECT_EQ(body.tint.a, 1);
  EXPECT_THROW(animator.Play("Dye"), std::runtime_error);
}

TEST_F(AnimatorTest, PartThatAClipShowedEndsWithTheObject) {
  Animator& flame = body.Add<Animator>();
  flame.AddClip("Flare", 1).AsDefault().Event(0, Note("f"));
  body.SetActive(false);
  animator.AddClip("Attack", 1).AsDefault().Active(body, {{0, true}});
  // Each life must show the body anew and so start its flame once, giving one mark per life.
  for (int life = 0; life < 2; ++life) {
    root.SetActive(false);
    EXPECT_FALSE(flame.IsLive());
    root.SetActive(true);
    Tick(2);
  }
  EXPECT_EQ(trace, "ff");
}

}  // namespace
}  // namespace velkaro
