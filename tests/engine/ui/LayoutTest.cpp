/*
 * Builds interface trees from elements, lets the layout run and compares the resulting rectangles
 * with sums worked out by hand. Show puts the elements on a canvas under the scene's root and
 * ticks once; a test may then change a node, tick again and read the bounds by name. Bounds are in
 * canvas units from the canvas's centre, with y upwards. The last tests also compare partial
 * passes with full ones and count the nodes that a pass visits.
 */
#include "engine/assets/Art.h"
#include "engine/render/Screen.h"
#include "engine/ui/Element.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "support/EngineTest.h"

namespace velkaro {
namespace {

ui::Element Box(std::string name, float width, float height) {
  return ui::Stack().Name(std::move(name)).Size(width, height);
}

class LayoutTest : public EngineTest {
 protected:
  // Replaces the reference to the root but does not destroy an earlier tree, so a test that shows
  // several must do that itself between them.
  void Show(const ui::Content auto&... children) {
    root = ui::Canvas().Add(ui::Elements{children...}).AddTo(Scene::Root());
    Tick();
  }
  // The name must exist in the tree, as the result of the search is followed without a check.
  Rect BoundsOf(std::string_view name) { return root->Find(name)->GetRect()->Bounds(); }

  /// As left, bottom, right and top.
  void ExpectAt(std::string_view name, std::array<float, 4> edges) {
    const Rect bounds = BoundsOf(name);
    EXPECT_THAT((std::array{bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y}),
                testing::Pointwise(testing::FloatNear(0.01f), edges))
        << name;
  }

  Ref<Node> root;
};

TEST_F(LayoutTest, AnchorsFollowTheWindowsShape) {
  Show(Box("Corner", 100, 50).Anchor(anchor::kTopRight).Margin(10),
       ui::Stack(Box("Inner", 20, 20).Anchor(anchor::kLeft).At(5, 0))
           .Name("Bar")
           .Height(80)
           .Anchor(anchor::kBottom)
           .FillWidth());

  // Only half the canvas is listed, since the edges lie that far from the centre. For 540 by 960
  // Corner's left edge is 360 - 10 - 100 = 250.
  const std::pair<Vec2, Vec2> halfCanvasByWindow[] = {
      {{540, 960}, {360, 640}}, {{450, 1100}, {360, 880}}, {{1200, 1600}, {480, 640}}};
  for (const auto& [window, half] : halfCanvasByWindow) {
    Screen::SetPixelSize(window);
    Tick();
    ExpectAt("Corner", {half.x - 110, half.y - 60, half.x - 10, half.y - 10});
    ExpectAt("Bar", {-half.x, -half.y, half.x, -half.y + 80});
    // Inner is centred in the bar's height of 80, so it starts (80 - 20) / 2 = 30 above the bar's
    // bottom.
    ExpectAt("Inner", {-half.x + 5, -half.y + 30, -half.x + 25, -half.y + 50});
  }
}

TEST_F(LayoutTest, AColumnHugsItsActiveChildrenAndIgnoresOffsetsAndFloaters) {
  Show(ui::Column({.gap = 10, .align = Align::Start}, Box("A", 100, 40).At(7, 0), Box("B", 60, 20),
                  Box("Badge", 500, 500).Anchor(anchor::kCenter))
           .Name("Column")
           .Padding(5));
  // The width is 100 + 2 * 5 and the height 40 + 10 + 20 + 2 * 5 = 80. Badge has an anchor of its
  // own and floats, so its 500 does not count.
  ExpectAt("Column", {-55, -40, 55, 40});
  // The offset of 7 moves A from -50 to -43 after the column has been measured; B and the column
  // stay as if it were not there.
  ExpectAt("A", {-43, -5, 57, 35});
  ExpectAt("B", {-50, -35, 10, -15});

  root->Find("A")->SetActive(false);
  Tick();
  // Without A its gap goes too: 60 + 10 wide and 20 + 10 high.
  ExpectAt("Column", {-35, -15, 35, 15});
}

TEST_F(LayoutTest, FlexSharesWhatTheOthersLeave) {
  Show(ui::Row({.gap = 10, .align = Align::Stretch}, Box("Fixed", 80, 20), ui::Stack().Name("One").Flex(),
               ui::Stack().Name("Two").Flex(2))
           .Size(400, 60));
  // Of 400, the fixed box and two gaps leave 400 - 80 - 20 = 300, which is shared 1 to 2 as 100
  // and 200. Stretching gives the row's height of 60 to the two without a height, while Fixed
  // keeps its 20.
  ExpectAt("Fixed", {-200, -10, -120, 10});
  ExpectAt("One", {-110, -30, -10, 30});
  ExpectAt("Two", {0, -30, 200, 30});
}

TEST_F(LayoutTest, AGridCentresItsLastRow) {
  Show(ui::Grid({.gap = 10, .columns = 2}, ui::Repeat(3, [](int i) { return Box(std::to_string(i), 100, 50); })));
  ExpectAt("0", {-105, 5, -5, 55});
  ExpectAt("1", {5, 5, 105, 55});
  // A full row is 100 + 10 + 100 wide, from -105 to 105. The third box is alone in its row and
  // sits in the middle instead of under the first.
  ExpectAt("2", {-50, -55, 50, -5});
}

TEST_F(LayoutTest, AParagraphGivesWayToItsNeighbourAndGrowsItsParent) {
  Ref<Label> label;
  Show(ui::Row({}, Box("Icon", 100, 10), ui::Text("Dig", {.wrap = true}).Name("Text").Bind(label))
           .Name("Row")
           .Width(300));
  // The icon is only 10 high, so the height of the row is that of the text's single line.
  const float oneLine = BoundsOf("Row").Height();

  label->SetText("Dig down through the crust until nothing is left of it");
  Tick();
  EXPECT_FLOAT_EQ(BoundsOf("Icon").Width(), 100);
  // The icon keeps its 100 of the row's 300, and the text wraps in the rest.
  EXPECT_FLOAT_EQ(BoundsOf("Text").Width(), 200);
  EXPECT_GE(BoundsOf("Row").Height(), 3 * oneLine);
  // The text has made its row taller rather than its letters smaller.
  EXPECT_FLOAT_EQ(label->Layout().fontSize, label->style.size);
}

TEST_F(LayoutTest, ANameThatMayTakeTwoLinesBreaksBeforeItShrinksWhereItsBoxHasTheRoom) {
  // The box is given 0.7 of this width: too narrow for the whole name at size 30, but wide enough
  // for either of its words.
  const float oneLine = TextLayout("Mister Dynamite", {.size = 30}, {}).size.x;
  struct Case {
    std::string text;
    int maxLines;
    /// Of the box that it fills; 0 lets the box follow it.
    float boxHeight;
    int lines;
    bool shrinks;
  };
  // In turn: one line must shrink; two lines fit at full size; a longer name shrinks even on two;
  // a name without a blank has nowhere to break; a box 40 high has no room for two lines at size
  // 30; a short name needs neither.
  const Case cases[] = {
      {"Mister Dynamite", 1, 0, 1, true},
      {"Mister Dynamite", 2, 0, 2, false},
      {"Mister Dynamite Junior the Third", 2, 0, 2, true},
      {"MisterDynamite", 2, 0, 1, true},
      {"Mister Dynamite", 2, 40, 1, true},
      {"Mister", 2, 0, 1, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} on {} lines at most", each.text, each.maxLines));
    Ref<Label> label;
    ui::Element box =
        ui::Stack(ui::Text(each.text, {.size = 30, .minSize = 8}).MaxLines(each.maxLines).FillHeight().Bind(label))
            .Name("Box")
            .Width(oneLine * 0.7f);
    if (each.boxHeight > 0) box.Height(each.boxHeight);
    Show(box);
    EXPECT_EQ(label->Layout().lineCount, each.lines);
    EXPECT_EQ(label->Layout().fontSize < 30, each.shrinks);
    EXPECT_FALSE(label->Layout().overflows);
    // A box with no height of its own must have grown around the text.
    if (each.boxHeight == 0) EXPECT_GE(BoundsOf("Box").Height(), label->Layout().size.y);
    // Show would otherwise leave this tree in the scene beside the next one.
    root->Destroy();
  }
}

TEST_F(LayoutTest, SizesCanBeReadBeforeTheFirstFrameAndWhileHidden) {
  root = ui::Canvas().Add(ui::Row({}, Box("A", 30, 10), Box("B", 50, 10)).Hidden()).AddTo(Scene::Root());
  // No frame has run and the row is hidden, yet its places are known: 30 + 50 wide, from -40 to
  // 40, with B starting at -10.
  ExpectAt("B", {-10, -5, 40, 5});

  root->Find("A")->GetRect()->SetWidth(50);
  // A was changed but B is handed over, so the call has to take in the row that both share. The
  // row is now 100 wide, and B moves to start at 0.
  LayOutNow(*root->Find("B"));
  ExpectAt("B", {0, -5, 50, 5});
}

TEST_F(LayoutTest, ATreeIsStillLaidOutAfterMovingToAnotherCanvas) {
  // The box starts outside any canvas and is laid out under Home only after the move, in the top
  // left corner of its 100 by 100.
  Node& loose = Box("Loose", 10, 10).Anchor(anchor::kTopLeft).AddTo(Scene::Root());
  Show(Box("Home", 100, 100));
  loose.SetParent(*root->Find("Home"));
  Tick();
  ExpectAt("Loose", {-50, 40, -40, 50});
}

TEST_F(LayoutTest, ASliderFillsItsShareAndNothingAtZero) {
  Ref<Slider> bar;
  Show(ui::Widget<Slider>([](Slider& slider) {
         return Box("Trough", 200, 20).Add(ui::Stack().Name("Fill").Fill().Bind(slider.fill));
       }).Bind(bar));
  // The slider starts at zero, where the fill is switched off rather than drawn with no width.
  EXPECT_FALSE(bar->fill->node.IsActive());
  bar->SetValue(0.25f);
  Tick();
  // A quarter of the trough's 200 is 50, measured from its left edge at -100.
  ExpectAt("Fill", {-100, -10, -50, 10});
  bar->SetValue(7);
  Tick();
  // A value above one is held at the full width and does not run out of the trough.
  ExpectAt("Fill", {-100, -10, 100, 10});
}

/// A frame lays out only what was marked, so every change that layout reads must mark its node: the next frame must
/// show what a pass over the whole tree shows.
TEST_F(LayoutTest, EachChangeThatLayoutReadsIsLaidOutOnTheNextFrame) {
  struct Case {
    const char* change;
    std::function<void(Node& panel)> make;
  };
  // Returns a reference into the live tree, so a case changes the very node that is measured
  // afterwards.
  const auto rectOf = [](Node& panel, std::string_view name) -> RectTransform& { return *panel.Find(name)->GetRect(); };
  const Case cases[] = {
      {"size", [&](Node& panel) { rectOf(panel, "A").SetWidth(70); }},
      {"limit", [&](Node& panel) { rectOf(panel, "A").SetMaxSize({15, 100}); }},
      {"anchors", [&](Node& panel) { rectOf(panel, "Row").AnchorTo(anchor::kBottomRight); }},
      {"pivot", [&](Node& panel) { rectOf(panel, "Panel").SetPivot(anchor::kBottomLeft); }},
      {"margin", [&](Node& panel) { rectOf(panel, "A").SetMargin({.left = 9}); }},
      {"padding", [&](Node& panel) { rectOf(panel, "Row").SetPadding({.top = 6}); }},
      {"gap", [&](Node& panel) { rectOf(panel, "Row").SetFlow({.gap = 12}); }},
      {"flex", [&](Node& panel) { rectOf(panel, "B").SetFlex(1); }},
      {"arrangement", [&](Node& panel) { rectOf(panel, "Row").SetArrangement(RectTransform::Arrangement::Column); }},
      {"floating", [&](Node& panel) { rectOf(panel, "A").SetFloating(true); }},
      {"text", [](Node& panel) { panel.Find("Text")->Get<Label>().SetText("Dig deeper through the crust"); }},
      {"picture", [](Node& panel) { panel.Find("Icon")->Get<Image>().sprite = Art("UI/Icon_Star"); }},
      {"hidden child", [](Node& panel) { panel.Find("A")->SetActive(false); }},
      {"hidden child read while hidden",
       [](Node& panel) {
         // Laying out the hidden node early must not use up the mark that makes the row close up
         // on the next tick.
         panel.Find("A")->SetActive(false);
         LayOutNow(*panel.Find("A"));
       }},
      {"size beneath a plain node", [&](Node& panel) { rectOf(panel, "Deep").SetWidth(60); }},
      {"text deep in a group", [](Node& panel) { panel.Find("Inner")->Get<Label>().SetText("Many, many coins"); }},
      {"new child", [](Node& panel) { Box("C", 30, 30).AddTo(*panel.Find("Row")); }},
      {"destroyed child", [](Node& panel) { panel.Find("B")->Destroy(); }},
      {"order", [](Node& panel) { panel.Find("B")->SetAsFirstSibling(); }},
      {"moved to another parent", [](Node& panel) { panel.Find("B")->SetParent(*panel.Find("Group")); }},
      {"new picture", [](Node& panel) { panel.Find("Empty")->Add<Image>(Art("Fx/Star")); }},
      {"width of a paragraph's parent", [&](Node& panel) { rectOf(panel, "Frame").SetWidth(150); }},
      {"screen", [](Node&) { Screen::SetPixelSize({450, 1100}); }},
  };
  for (const Case& c : cases) {
    // The case named screen leaves another window size behind, so each case sets it anew and
    // builds a fresh tree.
    Screen::SetPixelSize({540, 960});
    if (root) root->Destroy();
    Show(
        ui::Column(
            {.align = Align::Start},
            ui::Row({.gap = 4}, Box("A", 40, 20), ui::Text("Dig", {}).Name("Text"), Box("B", 30, 10),
                    Box("Holder", 20, 20), ui::Image(Art("Fx/Star")).Name("Icon"), ui::Stack().Name("Empty"),
                    ui::Row({}, ui::Column({}, ui::Text("Coins", {}).Name("Inner")), Box("Tail", 10, 10)).Name("Group"))
                .Name("Row")
                .Width(400),
            ui::Stack(ui::Text("A paragraph that wraps within its frame's width", {.wrap = true})
                          .Name("Paragraph")
                          .FillWidth())
                .Name("Frame")
                .Width(300),
            Box("Below", 10, 10))
            .Name("Panel")
            .Anchor(anchor::kTopLeft));
    // Beneath a node without a rectangle.
    Box("Deep", 25, 5).AddTo(root->Find("Holder")->AddChild("Plain"));
    // Lets the new tree settle, Deep included, so that whatever is marked later comes from the
    // change alone.
    Tick(2);

    const std::vector<std::string> names = {"Panel", "Row",  "A",     "Text",  "B",         "Icon",
                                            "Empty", "Deep", "Inner", "Group", "Paragraph", "Below"};
    const auto boundsOfAll = [&] {
      std::vector<std::array<float, 4>> all;
      for (const std::string& name : names) {
        const Node* node = root->Find(name);
        // A node that is hidden or destroyed counts as an empty rectangle, so that its
        // disappearance shows as a difference too.
        const Rect bounds = node && node->IsActive() ? node->GetRect()->Bounds() : Rect{};
        all.push_back({bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y});
      }
      return all;
    };
    const auto stale = boundsOfAll();
    c.make(*root->Find("Panel"));
    Tick();
    const auto next = boundsOfAll();
    // Marking each node makes the pass below a complete one, whose result is the standard for the
    // partial pass in Tick.
    root->ForEach([](Node& each) { each.MarkLayoutDirty(); });
    Layout().Run(*root);
    // The comparison is exact: a partial pass has to arrive at the very same numbers, not merely
    // close ones.
    EXPECT_EQ(next, boundsOfAll()) << c.change;
    // If the change moved nothing, a node that was never marked would go unnoticed and the check
    // above would pass for no reason.
    EXPECT_NE(next, stale) << c.change << " changes nothing, so the case shows nothing";
  }
}

/// A frame in which nothing has changed walks no node, and a change walks its own part of the tree: the groups that
/// hold it and the neighbours that it moves, not the rows beside them.
TEST_F(LayoutTest, APassWalksOnlyWhatChanged) {
  Ref<Label> counter;
  const ui::Elements rows = ui::Repeat(20, [&](int i) {
    ui::Element count = ui::Text("12", {});
    // Only one of the twenty counters is bound, so a later change to its text touches a single
    // row.
    if (i == 7) count.Bind(counter);
    return ui::Row({.gap = 8}, Box("Icon", 48, 48), ui::Text("Machine Gun", {}), count);
  });
  Show(ui::Column({}, rows).Fill());
  const auto visitsOfAPass = [&] {
    // A new object for each pass, so the count covers that pass alone; the marks live in the nodes
    // and carry over.
    Layout layout;
    layout.Run(*root);
    return layout.Visits();
  };
  // Show has already run a frame, which left no marks behind.
  EXPECT_EQ(visitsOfAPass(), 0);

  root->ForEach([](Node& each) { each.MarkLayoutDirty(); });
  const int whole = visitsOfAPass();
  // Twenty rows of four nodes, the row and its three children, each visited more than three times
  // on average.
  EXPECT_GT(whole, 4 * 20 * 3);

  counter->SetText("12345");
  const int counting = visitsOfAPass();
  EXPECT_GT(counting, 0);
  // Going from two digits to five alters the width of one row, so the other nineteen must be left
  // alone.
  EXPECT_LT(counting, whole / 4);
  // The pass before must have cleared the marks it worked on.
  EXPECT_EQ(visitsOfAPass(), 0);
}

TEST_F(LayoutTest, ACopiedElementIsIndependent) {
  const ui::Element plain = Box("Plain", 10, 10);
  // The name and width are set on a copy. If it shared its data with the original, both boxes
  // would be called Wide and be 90 across.
  Show(ui::Element(plain).Name("Wide").Width(90), plain);
  ExpectAt("Plain", {-5, -5, 5, 5});
  ExpectAt("Wide", {-45, -5, 45, 5});
}

}  // namespace
}  // namespace velkaro
