/*
 * Sets screen sizes and insets and checks the anchors and margin that a SafeArea gives the panel
 * on its node.
 */
#include "engine/ui/SafeArea.h"

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace velkaro {
namespace {

using SafeAreaTest = EngineTest;

TEST_F(SafeAreaTest, FollowsTheEdgesItIsToldTo) {
  Screen::SetPixelSize({1080, 2340});
  Screen::SetSafeInsets({.left = 30, .top = 100, .bottom = 60});
  RectTransform& panel = Spawn().Add<RectTransform>();
  SafeArea& safeArea = panel.node.Add<SafeArea>();
  safeArea.ConformY = true;
  // On a height of 2340, both edges give 60 / 2340 = 0.02564 and 1 - 100 / 2340 = 0.95726. With
  // the bottom alone the lower anchor is 100 / 2340 = 0.04274.
  const struct {
    bool top, bottom;
    float min, max;
  } cases[] = {{true, true, 0.02564f, 0.95726f}, {true, false, 0, 0.95726f}, {false, true, 0.04274f, 1}};
  for (const auto& c : cases) {
    safeArea.ConformTop = c.top;
    safeArea.ConformBottom = c.bottom;
    Tick();
    EXPECT_NEAR(panel.AnchorMin().y, c.min, 1e-4);
    EXPECT_NEAR(panel.AnchorMax().y, c.max, 1e-4);
    // Only the vertical axis is switched on, so the left inset of 30 has no effect.
    EXPECT_EQ(panel.AnchorMin().x, 0);
  }
  EXPECT_EQ(panel.Margin().top, 0);
}

TEST_F(SafeAreaTest, APlainScreenGetsATopMargin) {
  Screen::SetPixelSize({1081, 2339});
  RectTransform& panel = Spawn().Add<RectTransform>();
  panel.node.Add<SafeArea>();
  // The margin is there as soon as the component is added, without a tick.
  EXPECT_EQ(panel.Margin().top, 28);
}

}  // namespace
}  // namespace velkaro
