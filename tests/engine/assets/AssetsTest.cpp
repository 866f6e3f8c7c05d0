/*
 * Looks up sprites and text by key, checking both the values found and how unknown keys are
 * refused.
 */
#include "engine/assets/Assets.h"

#include <gtest/gtest.h>

#include "base/LogCapture.h"
#include "engine/assets/Art.h"

namespace velkaro {
namespace {

TEST(AssetsTest, ASpritesPivotIsTheOriginOfItsSvg) {
  const Sprite star = Art("Fx/Star");
  EXPECT_EQ(star.Size(), (Vec2{48, 48}));
  // The pivot is a fraction of the size, so multiplying gives its place in pixels.
  EXPECT_LT(Distance(star.Pivot() * star.Size(), {24, 23}), 0.001f);
  EXPECT_EQ(Assets::FindAtlas("Atlas_Fx")->Find("Star"), star);
}

TEST(AssetsTest, UnknownKeysAreReportedAndNeverOpenedAsPaths) {
  const LogCapture log;
  for (const char* path : {"Fx/Nothing", "Nothing/Star", "Star"}) EXPECT_FALSE(Art(path));
  EXPECT_EQ(log.errors.size(), 3u);

  EXPECT_FALSE(Assets::ReadText("text/en.txt").empty());
  // As a path this would lead to the file just read, but as a key it is unknown.
  EXPECT_THROW(Assets::ReadText("text/../text/en.txt"), std::runtime_error);
}

}  // namespace
}  // namespace velkaro
