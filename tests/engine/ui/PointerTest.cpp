#include "engine/render/ClipRect.h"
#include "engine/ui/Element.h"
#include "engine/ui/HitList.h"
#include "engine/ui/InputGate.h"
#include "engine/ui/ParticleAttractor.h"
#include "engine/ui/Spotlight.h"
#include "engine/ui/TextCheck.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::Pair;

class PointerTest : public EngineTest {
 protected:
  ui::Element Key(std::string name) {
    return ui::Stack().Name(name).Size(100).OnTap([this, name] { heard += name; });
  }
  Node& Show(ui::Element content, int order = 0) {
    Node& canvas = ui::Canvas(order).Add(std::move(content)).AddTo(Scene::Root());
    Tick();
    return canvas;
  }
  std::string TapAt(Vec2 point) {
    Finger::Tap(point);
    Tick();
    return std::exchange(heard, {});
  }

  /// Ten keys, named 0 to 9, in a view three keys high.
  ScrollView& ShowList() {
    const ui::Element keys = ui::Column({}, ui::Repeat(10, [&](int i) { return Key(std::to_string(i)); }));
    return *Show(ui::Scroll(keys).Height(300)).FindInChildren<ScrollView>();
  }
  void Swipe(Vec2 from, Vec2 stepPerFrame, int frames) {
    Finger::Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
      Finger::Move(from + stepPerFrame * frame);
      Tick();
    }
  }

  std::string heard;
};

TEST_F(PointerTest, ACornerButtonIsHitAtEveryWindowShape) {
  Show(Key("corner").Anchor(anchor::kTopRight));
  for (const Vec2 window : {Vec2{540, 960}, Vec2{450, 1100}, Vec2{1200, 1600}}) {
    Screen::SetPixelSize(window);
    Tick();
    const float side = 100 * Screen::CanvasScale();
    const std::pair<Vec2, std::string> cases[] = {
        {{window.x - side + 1, side - 1}, "corner"}, {{window.x - side - 1, 1}, ""}, {{window.x - 1, side + 1}, ""}};
    for (const auto& [point, expected] : cases) {
      Input::Get().Press(point);
      Input::Get().Release(point);
      Tick();
      EXPECT_EQ(std::exchange(heard, {}), expected) << window.x;
    }
  }
}

TEST_F(PointerTest, WhatIsDrawnLastTakesTheTapAndTheWorldAlwaysHearsIt) {
  int presses = 0;
  Input::Get().onPress.Add([&](Vec2) { ++presses; });
  Node& high = Show(Key("high"), 5);
  Node& low = Show(ui::Stack(Key("first"), Key("second"), ui::Solid(kWhite).Size(200)));
  EXPECT_EQ(TapAt({}), "high");

  high.Find("high")->Get<Button>().SetInteractable(false);
  EXPECT_EQ(TapAt({}), "");
  high.Add<InputGate>(InputGate::Mode::PassThrough);
  EXPECT_EQ(TapAt({}), "second");
  low.Find("second")->Add<InputGate>(InputGate::Mode::Block);
  EXPECT_EQ(TapAt({}), "");
  low.Find("second")->SetScale(0);
  EXPECT_EQ(TapAt({}), "first");
  Show(ui::Blocker());
  EXPECT_EQ(TapAt({}), "");
  EXPECT_EQ(presses, 6);
}

TEST_F(PointerTest, APressEndsWithUpHoweverItEndsButClicksOnlyOnTheButton) {
  Button& button = *Show(Key("click ")).FindInChildren<Button>();
  button.onExit.Add([&] { heard += "exit "; });
  button.onUp.Add([&] { heard += "up "; });

  const std::pair<Action, std::string> endings[] = {
      {[] { Finger::Release({10, 10}); }, "up click "},
      {[] { Finger::Move({200, 0}), Finger::Release({200, 0}); }, "exit up "},
      {[] { Finger::Move({200, 0}), Finger::Move({}), Finger::Release({}); }, "exit up click "},
      {[&] { engine.SetPaused(true), Finger::Release({}); }, "up "},
      {[&] { button.node.SetActive(false), button.node.SetActive(true), Finger::Release({}); }, "up "},
      {[&] { button.node.Destroy(), Tick(), Finger::Release({}); }, "up "},
  };
  for (const auto& [end, expected] : endings) {
    Finger::Press({});
    Tick();
    end();
    Tick();
    EXPECT_EQ(std::exchange(heard, {}), expected);
  }
}

TEST_F(PointerTest, AScrollViewClipsTapsAndTurnsADragIntoScrolling) {
  ScrollView& list = ShowList();
  EXPECT_EQ(TapAt({0, -100}), "2");
  EXPECT_EQ(TapAt({0, -200}), "");
  EXPECT_EQ(HitList().TappableButtons().size(), 3u);

  Swipe({0, -100}, {0, 20}, 10);
  RunFor(0.5f);
  Finger::Release({0, 100});
  RunFor(1);
  EXPECT_EQ(heard, "");
  EXPECT_NEAR(list.Offset(), 200, 0.1f);
  EXPECT_EQ(TapAt({0, -100}), "4");
}

TEST_F(PointerTest, AFlungListCoastsAndComesToRestAtItsEnd) {
  ScrollView& list = ShowList();
  float position = 1;
  list.onValueChanged.Add([&](float now) { position = now; });
  Swipe({0, -100}, {0, 50}, 4);
  Finger::Release({0, 100});
  RunFor(3);
  EXPECT_EQ(list.Offset(), 700);
  EXPECT_EQ(position, 0);

  Input::Get().Wheel(Screen::CanvasToWindow({}), 100);
  Tick();
  EXPECT_EQ(position, 1);
  list.ScrollTo(*list.node.Find("5"));
  EXPECT_EQ(TapAt({}), "5");
}

TEST_F(PointerTest, ASpotlightPassesTapsOnlyToItsTargetAndNeverTraps) {
  Node& keys = Show(ui::Row({}, Key("left"), Key("right")));
  Show(ui::Stack().Fill().With<Spotlight>(), 1).FindInChildren<Spotlight>()->target = keys.Find("right");
  EXPECT_EQ(TapAt({-50, 0}), "");
  EXPECT_EQ(TapAt({50, 0}), "right");

  keys.Find("right")->Destroy();
  Tick();
  EXPECT_EQ(TapAt({}), "left");
}

TEST_F(PointerTest, OnlyTextsThatCanBeSeenAreListed) {
  Show(ui::Stack(ui::Text("seen", {}), ui::Text("hidden", {}).Hidden(), ui::Stack(ui::Text("faded", {})).Alpha(0),
                 ui::Stack(ui::Text("clipped", {}).At(0, 300)).Clipped()));
  EXPECT_THAT(TextCheck().VisibleLabels(), ElementsAre(testing::Property(&Label::Text, "seen")));
}

TEST_F(PointerTest, TextsThatCrowdOneAnotherOrAPointerAreFoundUnlessSomethingCoversTheOneBehind) {
  const TextStyle style{.size = 30};
  const auto words = [&](std::string text, float x, float y) { return ui::Text(std::move(text), style).At(x, y); };
  const ui::Element hand = ui::Stack().Size(60).With<PointerMark>().At(0, -200);
  // A hand may rest on the words of what it points at, and on no others.
  const ui::Element aimed = ui::Stack(words("aimed", 0, 0)).Name("Aimed").Size(200, 60).At(-200, -500);
  const ui::Element aimingHand = ui::Stack().Name("AimingHand").Size(120, 100).With<PointerMark>().At(-200, -520);
  Node& canvas = Show(ui::Stack(words("apart", -200, 0), words("alone", 200, 0), words("under", 0, 200),
                                words("over", 10, 205), words("touch", 0, 100), words("edge", 0, 100 + 36),
                                words("pointed", 0, -200), hand, aimed, words("near", -200, -545), aimingHand));
  canvas.Find("AimingHand")->Get<PointerMark>().target = canvas.Find("Aimed");
  // Behind a panel that takes taps, as behind a popup, a text is covered rather than crowded.
  Show(ui::Stack(words("behind", 0, 400), ui::Blocker().Size(300, 100).At(0, 400), words("front", 0, 400)), 1);
  // A badge that reaches over the edge of the next button crowds the label on the button's face; one wholly beneath
  // the button is covered.
  Show(
      ui::Stack(
          words("badge", 0, -350), words("hid", -100, -400),
          ui::Stack().Size(400, 100).BlocksTaps().At(0, -400).Add(words("label", 10, 45)).Add(words("cover", -100, 0))),
      2);

  std::vector<std::pair<std::string, std::string>> found;
  for (const TextFault& fault : TextCheck().TextFaults()) {
    if (fault.kind == TextFault::Kind::Overlap) found.emplace_back(fault.back, fault.front);
  }
  EXPECT_THAT(found, testing::UnorderedElementsAre(testing::Pair("under", "over"), testing::Pair("badge", "label"),
                                                   testing::Pair("pointed", testing::StartsWith("a pointer")),
                                                   testing::Pair("near", testing::HasSubstr("AimingHand"))));
}

/// The faults of that kind, as the words of what they name and what lies over or beside it.
std::vector<std::pair<std::string, std::string>> FaultsOf(TextFault::Kind kind) {
  std::vector<std::pair<std::string, std::string>> found;
  for (const TextFault& fault : TextCheck().TextFaults()) {
    if (fault.kind == kind) {
      const bool namesLetters = kind == TextFault::Kind::UnderPicture || kind == TextFault::Kind::UnderCue;
      found.emplace_back(fault.front, namesLetters ? fault.missing : fault.back);
    }
  }
  return found;
}

TEST_F(PointerTest, APictureDrawnOverALetterHidesItButNotBesideTheLettersBehindThemOrUnderAPanel) {
  const TextStyle style{.size = 30};
  const auto words = [&](std::string text, float x, float y) { return ui::Text(std::move(text), style).At(x, y); };
  const auto patch = [](float x, float y) { return ui::Solid(kWhite).Size(20).At(x, y); };
  Show(ui::Stack(words("hidden", 0, 300), patch(0, 300),
                 // Within the box of the two lines, but over no letter of the short one, as a badge at its end.
                 words("ab\nlonger words", 0, 150), patch(50, 168),
                 // Its own backdrop, and a light too faint to hide anything.
                 patch(-200, 0), words("backdrop", -200, 0), words("faint", 200, 0), patch(200, 0).Alpha(0.3f),
                 // Sliding below the letters, as a thumb does into a card.
                 words("One more gun, 10%", 0, -150), ui::Solid(kWhite).Size(60).At(120, -160),
                 // A stroke through an old price.
                 words("$19.99", 0, -450), ui::Solid(kWhite).Size(100, 4).Rotate(-8).At(0, -450)));
  // A panel that takes taps hides what lies beneath it, the letters and the picture over them alike.
  Show(ui::Stack(words("behind", 0, -300), ui::Blocker().Size(300, 100).At(0, -300), patch(0, -300)), 1);
  // A list's fade takes away the letters within it, on which the cue's arrow may stand; above the fade it may not.
  Node& list = Show(ui::Stack(words("unfaded", 0, 40), patch(0, 40), words("fading", 0, -40), patch(0, -40))
                        .Name("List")
                        .Size(300, 140)
                        .At(0, 450)
                        .Clipped(),
                    2);
  list.Find("List")->Get<ClipRect>().fadeBottom = 60;

  EXPECT_THAT(FaultsOf(TextFault::Kind::UnderPicture),
              ElementsAre(Pair("hidden", "dd"), Pair("One more gun, 10%", testing::EndsWith("%")),
                          Pair("unfaded", testing::_)));
}

TEST_F(PointerTest, WhatADialogsDimmerLetsShowIsHiddenByTheDialogsPicturesButNotByItsPanel) {
  const TextStyle style{.size = 30};
  const auto words = [&](std::string text, float x, float y) { return ui::Text(std::move(text), style).At(x, y); };
  // The screen's counts, kept in view, and another of its words beside them.
  Show(ui::Stack(ui::Stack(words("850 coins", -60, 510), words("lower line", 0, 0), words("far line", 0, -400))
                     .Fill()
                     .With<KeptInViewMark>(),
                 words("stage name", 100, 462))
           .Fill());
  // A dialog over them, whose title's ribbon reaches past the panel's top onto the counts and the words beside them,
  // which its dimmer hides. Its panel and the texts on it cover the line beneath.
  Show(ui::Stack(ui::Solid(kBlack.WithAlpha(0.72f)).Fill().BlocksTaps(),
                 ui::Solid(kWhite)
                     .Size(400, 700)
                     .At(0, 100)
                     .Add(words("on the panel", 0, -100))
                     .Add(ui::Solid(kWhite).Size(300, 80).At(0, 390)))
           .Fill(),
       1);
  // Behind a dimmer dark enough to hide the screen, nothing is hidden again.
  Show(ui::Stack(ui::Solid(kBlack.WithAlpha(0.9f)).Fill().BlocksTaps(), ui::Solid(kWhite).Size(300, 80).At(0, -400))
           .Fill(),
       2);

  EXPECT_THAT(FaultsOf(TextFault::Kind::UnderPicture), ElementsAre(Pair("850 coins", testing::_)));
  EXPECT_THAT(FaultsOf(TextFault::Kind::Overlap), testing::IsEmpty());
}

TEST_F(PointerTest, AListCutThroughAnItemMustFadeThereAndScroll) {
  const auto list = [&](std::string name, float height) {
    const ui::Element keys = ui::Column({}, ui::Repeat(10, [&](int i) { return Key(name + std::to_string(i)); }));
    return ui::Scroll(keys).Name(name).Height(height);
  };
  const ui::Element strip =
      ui::Stack(ui::Row({}, ui::Repeat(5, [&](int i) { return Key("strip" + std::to_string(i)); })))
          .Name("Strip")
          .Size(250, 100)
          .Clipped();
  Node& canvas = Show(ui::Row({.gap = 20}, list("whole", 300), list("cut", 250), list("faded", 250), strip));
  canvas.Find("faded")->Get<ClipRect>().fadeBottom = 40;
  Tick();
  EXPECT_THAT(FaultsOf(TextFault::Kind::CutList), ElementsAre(Pair("cut2", "bottom"), Pair("strip1", "left")));

  // Scrolled on, a cut at the top needs its own fade; the strip, which cannot move, stays cut.
  canvas.Find("cut")->Get<ScrollView>().SetOffset(150);
  canvas.Find("faded")->Get<ScrollView>().SetOffset(750);
  Tick();
  EXPECT_THAT(FaultsOf(TextFault::Kind::CutList),
              ElementsAre(Pair("cut1", "top"), Pair("faded7", "top"), Pair("strip1", "left")));

  // A row that scrolls sideways says so by a fade at the side that it cuts.
  const auto row = [&](std::string name) {
    const ui::Element keys = ui::Row({}, ui::Repeat(5, [&](int i) { return Key(name + std::to_string(i)); }));
    return ui::Scroll(keys, ScrollView::Direction::Horizontal).Name(name).Size(250, 100);
  };
  Node& rows = Show(ui::Column({.gap = 20}, row("bare"), row("sideways")).At(0, -400), 1);
  rows.Find("sideways")->Get<ClipRect>().fadeRight = 40;
  Tick();
  EXPECT_THAT(FaultsOf(TextFault::Kind::CutList), testing::IsSupersetOf({Pair("bare2", "right")}));
  EXPECT_THAT(FaultsOf(TextFault::Kind::CutList),
              testing::Not(testing::Contains(Pair(testing::StartsWith("sideways"), testing::_))));
}

TEST_F(PointerTest, ACueLiesOverNoButtonBadgeOrWordThatTheFadesLeaveToBeSeen) {
  const TextStyle style{.size = 30};
  const auto cue = [](float x, float y) { return ui::Solid(kWhite).Size(40).With<CueMark>().At(x, y); };
  Show(ui::Stack(ui::Text("word", style).At(-250, 400), cue(-250, 400),
                 ui::Solid(kBlack).Name("Face").Size(160, 80).OnTap([] {}).At(0, 400), cue(60, 400),
                 ui::Solid(kBlack).Name("Badge").Size(90, 44).Add(ui::Text("NEW", style).Size(80, 40)).At(250, 400),
                 cue(280, 400),
                 // A card's face away from its words, and a tap's area that shows nothing, are neither.
                 ui::Solid(kBlack).Size(300, 200).Add(ui::Text("card", style).At(-100, 70)).At(-200, 100),
                 cue(-150, 50), ui::Stack().Size(200).OnTap([] {}).At(200, 100), cue(200, 100)));
  // In a list whose fade has taken away most of a word, the cue may stand on it; where the word still shows it may not.
  Node& list = Show(ui::Stack(ui::Text("kept", style).At(-80, -40), ui::Text("gone", style).At(80, -85))
                        .Name("List")
                        .Size(300, 200)
                        .At(0, -300)
                        .Clipped()
                        .Add(cue(-80, -40))
                        .Add(cue(80, -85)),
                    1);
  list.Find("List")->Get<ClipRect>().fadeBottom = 80;
  Tick();

  EXPECT_THAT(FaultsOf(TextFault::Kind::UnderCue),
              testing::UnorderedElementsAre(Pair("word", testing::Not(testing::IsEmpty())), Pair("Face", ""),
                                            Pair("NEW", ""), Pair("NEW", testing::Not(testing::IsEmpty())),
                                            Pair("kept", testing::Not(testing::IsEmpty()))));
  // Its own rule, not that of a picture over letters.
  EXPECT_THAT(FaultsOf(TextFault::Kind::UnderPicture), testing::IsEmpty());
}

TEST_F(PointerTest, ATextShrunkFarBelowOthersOfItsKindIsFound) {
  const TextStyle style{.size = 30, .minSize = 8};
  const auto name = [&](std::string text) { return ui::Text(std::move(text), style).Name("Name").Size(160, 40); };
  const auto card = [&](std::string text) { return ui::Stack(ui::Column({}, name(std::move(text)))).Size(180, 200); };
  const std::string longName = "A name far too long for its card";
  Show(ui::Column({.gap = 40}, ui::Row({.gap = 10}, card("Tom"), card("Ann"), card(longName)),
                  // Beside one of another size, or far from the row, it is of another kind.
                  ui::Row({.gap = 10}, name("Tom").FontSize(20), name(longName).Name("Other")),
                  // Nor are texts in other places of a list's items.
                  ui::Row({.gap = 10}, name("Tom").Name(""), ui::Stack(name(longName).Name(""))),
                  ui::Stack(ui::Stack(ui::Stack(ui::Stack(ui::Stack(ui::Stack(name(longName)))))))));
  const auto found = FaultsOf(TextFault::Kind::Shrunk);
  EXPECT_THAT(found, ElementsAre(Pair(longName, testing::AnyOf("Tom", "Ann"))));
}

TEST_F(PointerTest, ABurstWhoseArrivalSwitchesItOffPaysTheRestLater) {
  Node& canvas = Show(ui::Stack().With<ParticleAttractor>());
  auto& burst = *canvas.FindInChildren<ParticleAttractor>();
  burst.onParticleFinished.Add([&] {
    heard += "+";
    if (heard.size() == 2) canvas.SetActive(false);
  });
  burst.onLastParticleFinished.Add([&] { heard += "done"; });
  burst.stagger = 0;
  burst.Play();
  RunFor(3);
  EXPECT_EQ(heard, "++");

  canvas.SetActive(true);
  RunFor(3);
  EXPECT_EQ(heard, "+++++done");
}

}  // namespace
}  // namespace velkaro
