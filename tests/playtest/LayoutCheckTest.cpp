/*
 * Puts texts with known faults on a canvas above the running lobby and holds the layout check to
 * exactly the faults they should give. Each test starts its own game, waits for the lobby, adds
 * the canvas and lets the game run on before it asks. The first test matches fields of the faults,
 * the second their descriptions, and both lists must agree in number and order.
 */
#include "playtest/LayoutCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextCheck.h"
#include "game/widgets/RewardGrid.h"
#include "game/widgets/Theme.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using Kind = TextFault::Kind;

TEST(LayoutCheckTest, FindsMissingGlyphsTextTooBigForItsBoxTextOffTheScreenAndTextOverText) {
  Driver game;
  game.WaitForLobby();
  const float edge = Screen::CanvasSize().x / 2;
  ui::Canvas(5000)
      .Add(theme::Text("Fits well").At(0, 300))
      .Add(theme::Text("한국어, 日本語, Русский").At(0, 200))
      .Add(theme::Text("Runes ᚠᚢ").At(0, 100).Name("Runes"))
      .Add(theme::Text("Far too many words for so small a box").Width(80).Name("Squeezed"))
      .Add(theme::Text("Half gone").At(edge, -100).Name("Edge"))
      .Add(theme::Text("Under").At(0, -300))
      .Add(theme::Text("Over").At(4, -302))
      .AddTo(Scene::Root());
  game.Tick();

  // ElementsAre allows no further entry, so the texts that fit, among them the one in three other
  // scripts, must give no fault. Squeezed gives two, Overflow and Shrunk, and they do not stand
  // together in the list.
  EXPECT_THAT(
      TextCheck().TextFaults(),
      ElementsAre(AllOf(Field(&TextFault::kind, Kind::MissingGlyph), Field(&TextFault::missing, "ᚠᚢ")),
                  AllOf(Field(&TextFault::kind, Kind::Overflow), Field(&TextFault::where, HasSubstr("Squeezed"))),
                  AllOf(Field(&TextFault::kind, Kind::OffScreen), Field(&TextFault::where, HasSubstr("Edge"))),
                  AllOf(Field(&TextFault::kind, Kind::Overlap), Field(&TextFault::back, "Under"),
                        Field(&TextFault::front, "Over")),
                  // Shrunk to its least, where the texts beside it are drawn at their own size.
                  AllOf(Field(&TextFault::kind, Kind::Shrunk), Field(&TextFault::where, HasSubstr("Squeezed")))));
  EXPECT_THAT(DescribeTextFaults(), HasSubstr("Squeezed \"Far too many words for so small a box\" is too big"));
  EXPECT_THROW(ThrowOnTextFaults(), std::runtime_error);
}

TEST(LayoutCheckTest, FindsLettersUnderAPictureAListCutWithNoCueAndANameShrunkFarBelowItsKin) {
  Driver game;
  game.WaitForLobby();
  // All three names get the same 170 by 40 box, so only the long one is expected to shrink, and
  // the two short ones are the kin beside it.
  const auto name = [](std::string text) { return theme::Text(std::move(text)).Name("Name").Size(170, 40); };
  // Four tiles of 144 with gaps of 16 come to 624, so in a scroll 400 high the bottom edge falls
  // inside the third tile, which runs from 320 to 464.
  const auto tiles = [](int count) {
    return ui::Column({.gap = 16}, ui::Repeat(count, [](int) { return theme::Tile(theme::Grade::Rare, {}, 144); }));
  };
  Node& canvas = ui::Canvas(5000)
                     // Over the lobby, as a popup's dimmer is.
                     .Add(ui::Blocker())
                     .Add(theme::Text("One more gun, 10%").At(0, 500).Name("Card"))
                     .Add(ui::Image("UI/Hud/Thumb").Size(60).At(120, 490))
                     // A red dot on its button's corner, over no letter.
                     .Add(ui::Stack(theme::Text("Free crystals!"), theme::RedDot().Anchor(anchor::kTopRight))
                              .Size(300, 80)
                              .At(0, 380))
                     .Add(ui::Row({.gap = 8}, name("Tom"), name("Ann"), name("Mister Dynamite the Third")).At(0, 280))
                     .Add(ui::Row({.gap = 16}, ui::Scroll(tiles(4)).Size(160, 400).Name("Plain"),
                                  theme::RewardGrid({.columns = 1, .rows = 2.5f}).Width(160))
                              .At(0, -100))
                     .AddTo(Scene::Root());
  // Four rewards in one column that shows 2.5 rows leave this grid cut as well, yet the list below
  // expects no fault from it, unlike the plain scroll beside it.
  RewardGrid& grid = *canvas.FindInChildren<RewardGrid>();
  for (int i = 0; i < 4; ++i) grid.Add(E_ItemType::Coin_A, 100);
  game.Wait(2);

  std::vector<std::string> found;
  for (const TextFault& fault : TextCheck().TextFaults()) {
    // Relies on the order of the enumerators: kinds declared before UnderPicture are dropped here,
    // so those faults would not fail this test.
    if (fault.kind >= Kind::UnderPicture) found.push_back(fault.Describe());
  }
  EXPECT_THAT(found, ElementsAre(HasSubstr("Card \"One more gun, 10%\" has \"%\" under the picture Hud/Thumb"),
                                 HasSubstr("Plain cuts \"\" through at its bottom edge, with no cue that it scrolls"),
                                 HasSubstr("Name \"Mister Dynamite the Third\" has shrunk to")));
}

}  // namespace
}  // namespace velkaro
