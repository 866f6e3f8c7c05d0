/*
 * Plays clips made of five pictures named "a" to "e" and reads off the one shown after each
 * second, so that a whole playback becomes a string to compare.
 */
#include "engine/anim/SpriteAnimation.h"

#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace velkaro {
namespace {

class SpriteAnimationTest : public EngineTest {
 protected:
  SpriteAnimationTest() {
    for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i].name = std::string(1, 'a' + i);
    const auto frame = [&](int picture, float seconds) {
      return SpriteAnimation::AniSpriteInfo{Sprite(pictures[picture]), seconds};
    };
    animation.infos = {{.aniName = "Intro", .nextAniName = "Idle_1", .loop = false, .list = {frame(0, 2)}},
                       {.aniName = "Idle_1", .list = {frame(1, 2), frame(2, 0.25f), frame(3, 2)}},
                       {.aniName = "Idle_2", .list = {frame(4, 1)}}};
    animation.IsRandomPlayer = false;
    animation.Init();
  }

  /// The picture shown after each of that many seconds.
  std::string Watch(int seconds) {
    std::string shown;
    // Time is passed straight to the animation, in steps longer than the shortest frame.
    while (seconds-- > 0) {
      animation.PlayFrame(1);
      shown += renderer.sprite.Name();
    }
    return shown;
  }

  std::array<Sprite::Data, 5> pictures;
  // Must stay above the animation, whose initialiser uses this renderer's node.
  SpriteRenderer& renderer = Spawn().Add<SpriteRenderer>();
  SpriteAnimation& animation = renderer.node.Add<SpriteAnimation>();
};

TEST_F(SpriteAnimationTest, AClipHandsOverAndALoopShowsEveryFrameAndKeepsItsOvershoot) {
  animation.Play("Intro");
  // Picture "c" lasts a quarter of a second but still shows up under steps of one second. The time
  // it overstays counts against "d", which is therefore seen once although it lasts two.
  EXPECT_EQ(Watch(15),
            "aaab"
            "bbbcdb"
            "bbcdb");
  animation.StopFirstSprite("Intro");
  EXPECT_EQ(Watch(5), "bbbbb");
}

TEST_F(SpriteAnimationTest, OnlyARandomPlayerBreaksItsLoop) {
  animation.Play("Idle_1");
  EXPECT_THAT(Watch(1000), testing::Not(testing::HasSubstr("e")));
  animation.SetFever(false);
  // After this call the player may leave the loop. "de" means that Idle_2 came directly after the
  // loop's last picture.
  EXPECT_THAT(Watch(1000), testing::HasSubstr("de"));
}

}  // namespace
}  // namespace velkaro
