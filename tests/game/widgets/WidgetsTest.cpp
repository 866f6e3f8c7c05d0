/*
 * Builds widgets on a canvas, works them by finger or by direct calls, and compares what they show
 * or tell their listeners. Show makes the canvas and ticks once, so a widget has lived through a
 * frame before a test touches it; Tap then looks up names in the canvas shown last. Many
 * expectations hang on elapsed time, so the waits and frame counts matter.
 */
#include <array>

#include "engine/audio/Audio.h"
#include "engine/render/ClipRect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Dropdown.h"
#include "game/shell/AtlasManager.h"
#include "game/widgets/AdButton.h"
#include "game/widgets/CircleOutline.h"
#include "game/widgets/GearGradeStar.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/PriceButton.h"
#include "game/widgets/ScrollCue.h"
#include "game/widgets/TabGroup.h"
#include "game/widgets/TextTypeAnimation.h"
#include "game/widgets/Theme.h"
#include "game/widgets/ToggleController.h"
#include "game/widgets/TweenScriptComponent.h"
#include "support/Finger.h"
#include "support/ModelTest.h"

namespace velkaro {
namespace {

using testing::ElementsAre;

class WidgetsTest : public ModelTest {
 protected:
  WidgetsTest() { AtlasManager::Instance().Init(); }

  template <class T>
  T& Show(ui::Element element) {
    canvas = ui::Canvas().Add(std::move(element)).AddTo(Scene::Root());
    Tick();
    return *canvas->FindInChildren<T>();
  }
  // The default wait outlasts the shield that a tap puts over the canvas, so that the next Tap is
  // heard; tests of quick tapping pass a shorter one.
  void Tap(std::string_view name, float thenWait = 0.2f) {
    Finger::Tap(*canvas->Find(name));
    RunFor(thenWait);
  }

  Ref<Node> canvas;
};

TEST_F(WidgetsTest, ATapShieldsItsCanvasForAMomentOfRealTime) {
  std::string heard;
  Show<Button>(ui::Row({}, theme::Button("A", "A").OnTap([&] { heard += "A"; }),
                       theme::Button("B", "B").Do(theme::AllowRapidTaps).OnTap([&] { heard += "B"; })));
  Time::SetScale(0);
  Tap("A", 0.05f);
  // AllowRapidTaps spares B a shield of its own but does not let it through the one A raised 0.05
  // seconds ago.
  Tap("B", 0.1f);
  EXPECT_EQ(heard, "A");
  Tap("B", 0.02f);
  Tap("B", 0.02f);
  EXPECT_EQ(heard, "ABB");

  // Destruction takes effect later, so A is still found and hears the tap below. Its shield has to
  // lift although the button is gone by then, or B would stay silent.
  canvas->Find("A")->Destroy();
  Tap("A");
  Tap("B");
  EXPECT_EQ(heard, "ABBAB");
}

TEST_F(WidgetsTest, AHeldButtonRepeatsEverFasterUntilTheFingerSlidesOff) {
  std::vector<double> times;
  Show<Button>(theme::Button("Hold", "+").Do(theme::HoldToRepeat).OnTap([&] { times.push_back(Time::Now()); }));
  Finger::Press({});
  const double start = Time::Now();
  // Frames of one millisecond keep each repeat close to its due time; at 60 frames a second a
  // tolerance of 9 would be too tight.
  for (int i = 0; i < 1000; ++i) engine->Tick(0.001f);
  for (double& time : times) time = (time - start) * 1000;
  // The first call comes after 250 ms, then two gaps of 120, and from there each gap is 5 shorter:
  // 115, 110, 105, 100. The next would fall at 1015, past the end of the loop.
  EXPECT_THAT(times, testing::Pointwise(testing::DoubleNear(9), {250, 370, 490, 605, 715, 820, 920}));
  EXPECT_EQ(Audio::Get().PlayCount("sfx_tap"), 1);

  Finger::Move({300, 0});
  RunFor(1);
  EXPECT_EQ(times.size(), 7u);
}

TEST_F(WidgetsTest, AnItemTileShowsAmountsByKind) {
  struct Case {
    std::function<void(IconItem&)> fill;
    std::string amount;
  };
  Player().AddItem(E_ItemType::Warp_Card, 30);
  // The same 100 of Coin_A reads 200 when set by type and 100 when it comes in a RewardData. A
  // need shows the amount held against the amount asked, red at 30 of 31 and green at 30 of 30, so
  // an equal amount is enough.
  const Case cases[] = {
      {[](IconItem& tile) { tile.SetItem(E_ItemType::Coin_A, 100); }, "200"},
      {[](IconItem& tile) { tile.SetItem(RewardData{.type = E_ItemType::Coin_A, .amount = 100}); }, "100"},
      {[](IconItem& tile) { tile.SetItem(E_ItemType::Energy, 0); }, "hidden"},
      {[](IconItem& tile) { tile.SetItem(E_ItemType::Gear_Saw, 1); }, "hidden"},
      {[](IconItem& tile) { tile.SetItem(E_ItemType::PlanetWeapon_Shell, 1); }, "hidden"},
      {[](IconItem& tile) { tile.SetItem(E_ItemType::PlanetWeapon_Hive, 1); }, "1"},
      {[](IconItem& tile) { tile.SetNeedItem(E_ItemType::Warp_Card, BigNumber(31)); }, "<color=#FF5D60>30/31</color>"},
      {[](IconItem& tile) { tile.SetNeedItem(E_ItemType::Warp_Card, BigNumber(30)); }, "<color=#13FF34>30/30</color>"},
  };
  for (const auto& [fill, amount] : cases) {
    auto& tile = Show<IconItem>(theme::ItemTile());
    fill(tile);
    EXPECT_EQ(tile.amountText->node.IsActive() ? tile.amountText->Text() : "hidden", amount);
  }
}

TEST_F(WidgetsTest, GearStarsChangeColourByTierAndStopBlinkingWhenSetAgain) {
  auto& stars = Show<GearGradeStar>(theme::GearStars());
  // One letter per star: - for hidden, w for white, r for red and g for another colour.
  const auto look = [&] {
    std::string letters;
    for (const auto& star : stars.starList) {
      letters += !star->node.IsActive() ? '-' : star->color == kWhite ? 'w' : star->color.r > 0.5f ? 'r' : 'g';
    }
    return letters;
  };
  // A next grade of n previews n stars, three to a colour: 4 is three white stars with the first
  // turned red, and 7 is six stars with the first turned to the colour after red.
  for (const auto& [grade, expected] : {std::pair{0, "---"}, {2, "ww-"}, {4, "rww"}, {6, "rrr"}, {7, "grr"}}) {
    stars.SetNextGrade(grade, true);
    EXPECT_EQ(look(), expected);
  }
  Time::SetScale(0);
  RunFor(0.6f);
  // By now the blinking star shows the red beneath it, so 7 reads like 6; the blink runs on while
  // the time scale is 0.
  EXPECT_EQ(look(), "rrr");

  stars.SetGrade(2);
  RunFor(0.6f);
  // Grade 2 by itself is one star, where its preview had two. A blink left running could still
  // change the look after SetGrade.
  EXPECT_EQ(look(), "w--");
}

TEST_F(WidgetsTest, TabsRefuseTheCurrentOneADisabledOneAndAnyDuringTheDelay) {
  auto& group = Show<TabGroup>(theme::Tabs({{"A", "A"}, {"B", "B"}, {"C", "C"}}));
  std::vector<int> chosen;
  group.SetOnClickTabListener([&](int index) { chosen.push_back(index); });
  // In milliseconds, and longer than the 0.2 seconds that Tap waits, so C comes too early after B.
  // The refused tap on A, the current tab, starts no delay, or B would be lost as well.
  group.SetClickDelay(350);
  Tap("A");
  Tap("B");
  Tap("C");
  EXPECT_THAT(chosen, ElementsAre(1));
  Tap("C", 0.4f);
  group.GetTabs()[0]->node.Get<Button>().SetInteractable(false);
  // Calls the group directly, so the refusal has to come from the group and not from the button's
  // own input handling.
  group.OnClickTab(0);
  EXPECT_THAT(chosen, ElementsAre(1, 2));
  EXPECT_EQ(group.GetTabs()[1]->tabBg->sprite, group.offSprite);
  EXPECT_EQ(group.GetTabs()[2]->tabBg->sprite, group.onSprite);
}

TEST_F(WidgetsTest, AnAdButtonShowsTicketsForAsLongAsThereAreAny) {
  auto& ad = Show<AdButton>(theme::AdButton("Ad", "Revive"));
  Player().AddItem(E_ItemType::Ticket_SKip_Ads, 2);
  ad.SetDesc("3 left");
  // Tickets held over the one that is needed; they displace the description, which comes back once
  // they run out.
  EXPECT_EQ(ad.descText->Text(), "2/1");
  EXPECT_FALSE(ad.adsIcon->node.IsActive());

  Player().SubItem(E_ItemType::Ticket_SKip_Ads, BigNumber(2));
  ad.UpdateUI();
  EXPECT_EQ(ad.descText->Text(), "3 left");
  EXPECT_TRUE(ad.adsIcon->node.IsActive());
}

TEST_F(WidgetsTest, APriceInDiggersShowsWhatIsMissingAndADisabledButtonRecovers) {
  auto& price = Show<PriceButton>(theme::PriceButton("Buy", "Buy"));
  price.SetPrice(E_DiggerType::Event_A, BigNumber(30));
  EXPECT_EQ(price.priceText->Text(), "<color=#E42220>0</color>/30");
  EXPECT_THAT(TakeErrors(),
              testing::Each(testing::HasSubstr("Digger_Event_A")));  // A missing portrait is no matter here.

  const Image& face = *price.node.FindInChildren<Image>();
  price.SetInteractable(false);
  EXPECT_EQ(face.sprite.Name(), "Button_Grey");
  price.SetInteractable(true);
  EXPECT_EQ(face.sprite.Name(), "Button_Gold");
}

TEST_F(WidgetsTest, ASwitchTellsItsNewStateOnceWhenItsHandleArrives) {
  auto& toggle = Show<ToggleController>(theme::Switch("Music"));
  std::vector<bool> told;
  toggle.setToggleListener([&](bool isOn) { told.push_back(isOn); });
  const float offX = toggle.handle->node.LocalPosition().x;
  Tap("Music", 0.05f);
  EXPECT_TRUE(told.empty());
  // A second call while the handle slides neither turns the switch back nor makes it tell twice.
  toggle.Switching();
  RunFor(1);
  EXPECT_THAT(told, ElementsAre(true));
  EXPECT_LT(offX, 0);
  EXPECT_EQ(toggle.handle->node.LocalPosition().x, -offX);
}

TEST_F(WidgetsTest, SwitchesSlideOnOneProgressThatEachSmoothingStepAdvances) {
  auto& one = Show<ToggleController>(ui::Row({}, theme::Switch("One"), theme::Switch("Two")));
  auto& two = *canvas->Find("Two")->FindInParents<ToggleController>();
  ASSERT_NE(&one, &two);
  std::vector<bool> told;
  for (ToggleController* toggle : {&one, &two}) {
    toggle->speed = 1.1f;
    toggle->setToggleListener([&](bool isOn) { told.push_back(isOn); });
  }
  // A step for the colour, one for each of its two words and one for the handle: 4.4 / 60 a frame.
  one.Switching();
  // Thirteen frames reach 0.953 and the fourteenth 1.027, so the handle arrives on that one.
  Tick(13);
  EXPECT_TRUE(told.empty());
  Tick();
  EXPECT_THAT(told, ElementsAre(true));

  // Two at once advance the one progress twice as fast, and the first to arrive starts it again for the other.
  one.Switching();
  two.Switching();
  // Eight steps a frame add 0.147: six frames reach 0.88 and the seventh 1.027.
  Tick(6);
  EXPECT_THAT(told, ElementsAre(true));
  Tick();
  EXPECT_EQ(told.size(), 2u);
  Tick(14);
  EXPECT_THAT(told, ElementsAre(true, testing::_, testing::_));
  // One was on and Two was off, so exactly one is on afterwards, whichever arrived first.
  EXPECT_FALSE(one.isOn && two.isOn);
  EXPECT_TRUE(one.isOn || two.isOn);
}

TEST_F(WidgetsTest, ADropdownClosesOnAChoiceOrATapOutside) {
  auto& dropdown = Show<Dropdown>(theme::Dropdown("Pick", {"One", "Two", "Three"}));
  std::vector<int> told;
  dropdown.onValueChanged.Add([&](int index) { told.push_back(index); });
  Tap("Pick");
  Tap("Pick_2");
  EXPECT_EQ(dropdown.caption->Text(), "Three");

  Tap("Pick");
  Finger::Tap({300, 600});
  Tick();
  EXPECT_FALSE(dropdown.list->IsActive());
  EXPECT_THAT(told, ElementsAre(2));
}

TEST_F(WidgetsTest, TypingCountsLettersAndNotTags) {
  auto& label = Show<Label>(theme::Text("<color=#ff0000>0123456789</color>").With<TextTypeAnimation>(10.0f, 0.5f));
  RunFor(0.4f);
  EXPECT_EQ(label.visibleCharacters, 0);
  RunFor(0.63f);
  // Ten letters a second after a delay of 0.5: 1.03 seconds leave 0.53 for typing, which is 5.3
  // letters, rounded down.
  EXPECT_EQ(label.visibleCharacters, 5);
  RunFor(0.5f);
  // All ten digits are out, so the limit is lifted. With the 23 characters of the tags counted,
  // typing would still be under way.
  EXPECT_EQ(label.visibleCharacters, std::nullopt);
}

TEST_F(WidgetsTest, ATweenScriptSkipsAFadeOfNothingAndStartsAfreshWhenReopened) {
  using Script = TweenScriptComponent;
  // The fade changes nothing, yet its delay and duration add up to 10 seconds; unless it is
  // skipped, the steps after it would not start within this test.
  const std::vector<Script::TweenInfo> steps{
      {.TweenType = Script::Type::Alpha, .Duration = 5, .Delay = 5},
      {.TweenType = Script::Type::LocalMoveX, .Value = 100, .Duration = 0.5f},
      {.TweenType = Script::Type::Scale, .To = {3, 3}, .Duration = 1, .EaseType = Ease::Linear}};
  Node& node = Show<Script>(ui::Stack().With<Script>(steps, Script::Loop::Restart)).node;
  for (int opening = 0; opening < 2; ++opening) {
    // The move takes the first half second, which leaves time for half of the linear scaling from
    // 1 to 3, so the scale is 2.
    RunFor(1);
    EXPECT_NEAR(node.Scale().x, 2, 0.05f);
    // Closing puts scale and position back at once, so the second opening must give the same
    // values as the first.
    node.SetActive(false);
    EXPECT_EQ(node.Scale().x, 1);
    EXPECT_EQ(node.LocalPosition().x, 0);
    node.SetActive(true);
  }
}

TEST_F(WidgetsTest, AnOutlineSamplesTextsMoreFinelyThanImages) {
  auto& outline = Show<CircleOutline>(ui::Stack(theme::Text("A")).With<CircleOutline>(kBlack, Vec2{4, 4}));
  const auto polar = [](const std::vector<Vec2>& offsets) {
    std::string text;
    for (const Vec2 offset : offsets) {
      text += fmt::format("{:.0f}@{} ", offset.Length(), (std::lround(offset.Angle()) + 360) % 360);
    }
    return text;
  };
  // A text gets nine samples, four at half the distance and five at the full distance 60 degrees
  // apart; an image makes do with four.
  EXPECT_EQ(polar(outline.TextOffsets()), "2@45 2@135 2@225 2@315 4@0 4@60 4@120 4@180 4@240 ");
  EXPECT_EQ(polar(outline.ImageOffsets()), "4@0 4@90 4@180 4@270 ");
}

TEST_F(WidgetsTest, AListCuesWhatLiesBeyondItsViewOnlyWhileSomethingDoes) {
  // The view holds four rows, or four items of a list that scrolls sideways.
  using enum ScrollView::Direction;
  struct Case {
    ScrollView::Direction direction;
    int rows;
    float offset;
    float fadeBefore, fadeBeyond;
    bool arrow;
  };
  // Each fade is as deep as the content hidden on that side, up to 50: five rows at offset 80
  // leave 500 - 400 - 80 = 20 beyond. The arrow shows with 100 left but not with 20.
  const Case cases[] = {
      {Vertical, 3, 0, 0, 0, false},       {Vertical, 4, 0, 0, 0, false},      {Vertical, 5, 0, 0, 50, true},
      {Vertical, 5, 80, 50, 20, false},    {Vertical, 5, 100, 50, 0, false},   {Vertical, 12, 0, 0, 50, true},
      {Vertical, 12, 400, 50, 50, true},   {Vertical, 12, 800, 50, 0, false},  {Horizontal, 4, 0, 0, 0, false},
      {Horizontal, 5, 0, 0, 50, true},     {Horizontal, 5, 80, 50, 20, false}, {Horizontal, 12, 400, 50, 50, true},
      {Horizontal, 12, 800, 50, 0, false},
  };
  for (const Case& each : cases) {
    const bool sideways = each.direction == Horizontal;
    SCOPED_TRACE(fmt::format("{} {} at {}", sideways ? "sideways" : "down", each.rows, each.offset));
    const auto row = [](int) { return ui::Solid(kWhite).Size(100, 100); };
    const ui::Element list =
        sideways ? ui::Row({}, ui::Repeat(each.rows, row)) : ui::Column({}, ui::Repeat(each.rows, row));
    auto& cue = Show<ScrollCue>(
        theme::Cued(ui::Scroll(list, each.direction), {.fade = 50}).Size(sideways ? 400 : 100, sideways ? 100 : 400));
    cue.scroll->SetOffset(each.offset);
    Tick();
    const ClipRect& clip = cue.scroll->node.Get<ClipRect>();
    const std::array fades{clip.fadeTop, clip.fadeBottom, clip.fadeLeft, clip.fadeRight};
    const std::array expected = sideways ? std::array{0.0f, 0.0f, each.fadeBefore, each.fadeBeyond}
                                         : std::array{each.fadeBefore, each.fadeBeyond, 0.0f, 0.0f};
    EXPECT_EQ(fades, expected);
    EXPECT_EQ(cue.moreBeyond->IsActive(), each.arrow);
    if (each.arrow) {
      // Its middle on the edge beyond which more lies, pointing that way.
      const Rect view = cue.scroll->node.GetRect()->Bounds(), arrow = cue.moreBeyond->GetRect()->Bounds();
      EXPECT_NEAR(arrow.Center().x, sideways ? view.max.x : view.Center().x, 0.5f);
      EXPECT_NEAR(arrow.Center().y, sideways ? view.Center().y : view.min.y, 0.5f);
      EXPECT_EQ(cue.moreBeyond->LocalRotation(), sideways ? 90 : 0);
    }
    canvas->Destroy();
  }
}

}  // namespace
}  // namespace velkaro
