#include "playtest/LayoutCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/HitList.h"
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

  EXPECT_THAT(
      HitList().TextFaults(),
      ElementsAre(AllOf(Field(&TextFault::kind, Kind::MissingGlyph), Field(&TextFault::missing, "ᚠᚢ")),
                  AllOf(Field(&TextFault::kind, Kind::Overflow), Field(&TextFault::where, HasSubstr("Squeezed"))),
                  AllOf(Field(&TextFault::kind, Kind::OffScreen), Field(&TextFault::where, HasSubstr("Edge"))),
                  AllOf(Field(&TextFault::kind, Kind::Overlap), Field(&TextFault::back, "Under"),
                        Field(&TextFault::front, "Over"))));
  EXPECT_THAT(DescribeTextFaults(), HasSubstr("Squeezed \"Far too many words for so small a box\" is too big"));
  EXPECT_THROW(ThrowOnTextFaults(), std::runtime_error);
}

}  // namespace
}  // namespace velkaro
