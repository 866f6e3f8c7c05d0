/*
 * Drives a recycling list with plain numbers as records, so that the number in a slot tells which
 * record it was bound to. Show builds the list inside a scroll view; the tests then scroll, swap
 * the data or resize the window, and read the outcome through Bound or a tap.
 */
#include "game/widgets/RecycleScrollView.h"

#include "support/EngineTest.h"
#include "support/Finger.h"

namespace velkaro {
namespace {

using testing::ElementsAre;

class NumberSlot : public RecyclableScrollSlot<int> {
 public:
  float Width() const override { return 100; }
  float Height() const override { return 100; }
  void UpdateSlot(const int& data, std::function<void(const int&)> onClick) override {
    number = data;
    click = std::move(onClick);
  }
  void OnTap() { click(number); }

  int number = -1;
  std::function<void(const int&)> click;
};

using NumberList = RecycleScrollView<int>;

std::vector<int> Numbers(int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

class RecycleScrollViewTest : public EngineTest {
 protected:
  void Show(ui::Element::Step place, int records, int itemsPerRow = 1) {
    const ui::Element slot =
        ui::Widget<NumberSlot>([](NumberSlot& cell) { return ui::Stack().OnTap(cell, &NumberSlot::OnTap); });
    ui::Canvas()
        .Add(ui::Scroll(ui::Stack()).Do(std::move(place)).With<NumberList>(slot).Bind(list).Bind(view))
        .AddTo(Scene::Root());
    list->spacing = 10;
    list->itemsPerRow = itemsPerRow;
    list->SetOnItemClick([this](int number) { tapped = number; });
    list->SetDataSource(Numbers(records));
    list->UpdateVisibleItems();
    Tick();
  }
  static void FiveRowsHigh(Node& node) { node.GetRect()->SetSize({440, 500}); }

  std::vector<int> Bound() const {
    std::vector<int> numbers;
    for (const auto& slot : list->GetSlotList()) {
      if (slot->IsActive()) numbers.push_back(slot->Get<NumberSlot>().number);
    }
    return numbers;
  }
  int TapAt(Vec2 point) {
    Finger::Tap(point);
    Tick();
    // Goes back to -1, so that a tap that hits no slot cannot pass for the one before.
    return std::exchange(tapped, -1);
  }

  Ref<NumberList> list;
  Ref<ScrollView> view;
  int tapped = -1;
};

TEST_F(RecycleScrollViewTest, ASmallPoolFollowsTheViewAndAShrinkingList) {
  Show(FiveRowsHigh, 100);
  view->SetOffset(1000);
  // Rows 9 to 13 are in view, as 1000 / 110 is 9.09 and 1500 / 110 is 13.6; the ten slots in use
  // reach two rows before them and three after.
  EXPECT_THAT(Bound(), ElementsAre(7, 8, 9, 10, 11, 12, 13, 14, 15, 16));
  list->ScrollToIndex(50);
  // Row 50 now starts at the view's top edge, 250 above the middle, so 200 is the middle of its
  // slot.
  EXPECT_EQ(TapAt({0, 200}), 50);

  list->UpdateDataSource(Numbers(6));
  // Six rows of 110 make 660, and less the view's 500 that leaves 160 as the furthest offset.
  EXPECT_EQ(view->Offset(), 160);
  EXPECT_THAT(Bound(), ElementsAre(0, 1, 2, 3, 4, 5));
  list->UpdateDataSource({});
  EXPECT_TRUE(Bound().empty());
}

TEST_F(RecycleScrollViewTest, AGridPlacesRecordsRowByRow) {
  Show(FiveRowsHigh, 100, 4);
  // Column 2 of row 1, both counted from 0: 1 * 4 + 2 is record 6.
  EXPECT_EQ(TapAt({-220 + 2 * 110 + 50, 250 - 110 - 50}), 6);
}

TEST_F(RecycleScrollViewTest, NoRowGoesBlankInASmallWindowOrAfterItGrows) {
  Screen::SetPixelSize({270, 480});
  Show([](Node& node) { node.GetRect()->Fill(); }, 100);
  for (const Vec2 window : {Vec2{270, 480}, Vec2{270, 660}}) {
    Screen::SetPixelSize(window);
    Tick(2);
    const float height = Screen::CanvasSize().y;
    for (float offset = 0; offset < 1000; offset += 37) {
      view->SetOffset(offset);
      // At offset 370 row 3 is the first in view, as 370 / 110 is 3.36; a higher first number
      // would leave a gap at the top.
      EXPECT_LE(Bound().front(), static_cast<int>(offset / 110));
      EXPECT_GE(Bound().back(), static_cast<int>((offset + height) / 110));
    }
  }
}

}  // namespace
}  // namespace velkaro
