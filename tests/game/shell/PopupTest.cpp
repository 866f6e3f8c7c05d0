/*
 * Runs popups, toasts, transitions and tutorials inside a whole running game, by direct calls to
 * their managers and by scripted taps, back keys and waits. The managers are singletons, so a test
 * reaches them without holding them, while callbacks leave their names in a shared list whose
 * order is then compared. Errors gather in the driver, and the fixture expects none to be left at
 * the end. A test that provokes an error must therefore take it out itself before it returns.
 */
#include <gmock/gmock.h>

#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/ClipRect.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextCheck.h"
#include "game/model/GameRoot.h"
#include "game/model/tables/RewardData.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/dialogs/AlertPopup.h"
#include "game/shell/dialogs/RewardRecievePopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/tutorial/TutorialManager.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/ScrollCue.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct PopupTest : testing::Test {
  PopupTest() { game.WaitForLobby(); }
  // The body runs before the members are destroyed, so the driver can still be asked for its
  // errors here, after the test's last line.
  ~PopupTest() override { EXPECT_THAT(game.TakeErrors(), IsEmpty()); }

  static PopupManager& Popups() { return PopupManager::Instance(); }
  static RootPopup& Open(E_PopupType type) { return Popups().Add("PopupItemView", type); }

  // The action keeps a pointer to the fixture and its own copy of the text, so it may run long
  // after the call that made it.
  Action Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }

  // Stands before the driver because members are destroyed in reverse order: a listener that still
  // runs while the game is torn down finds the list alive.
  std::vector<std::string> notes;
  Driver game;
};

// The tests reach these two by their key strings. The first throws while it is being built; the
// second builds without error but puts no popup on its root.
const Template kBroken{"Test_BrokenPopup", [](Node&) { throw std::runtime_error("broken template"); }};
const Template kNoPopup{"Test_NoPopup", [](Node& root) { root.Add<Canvas>(); }};

// The listeners are set in another order than they run in, so the expected list can't come from
// the order of the setters. "negative" must never appear.
TEST_F(PopupTest, ListenersRunOnceAndInOrder) {
  AlertPopup& alert = Popups().ShowAlert("Sure?", Note("positive"), false);
  alert.SetOnDestroyListener(Note("destroy"));
  alert.SetOnWillDestroyListener(Note("will destroy"));
  alert.SetOnWillCloseListener(Note("will close"));
  alert.SetOnClickNegativeListener(Note("negative"));
  game.Run("wait 0.5\n tap Btn_Positive");
  // A second close while the first is under way: it must add no further note.
  alert.OnClickClose();
  EXPECT_THAT(notes, ElementsAre("positive", "will close"));
  game.Run("wait-gone PopupAlert\n expect /popups []");
  EXPECT_THAT(notes, ElementsAre("positive", "will close", "will destroy", "destroy"));
}

// The throw comes out of the button's own action, and the alert must still be gone within a
// second. The script expects the error by its text.
TEST_F(PopupTest, FailingListenerDoesNotKeepThePopupOpen) {
  Popups().ShowAlert("Sure?", [] { throw std::runtime_error("boom"); });
  game.Run("allow-errors\n wait 0.5\n tap Btn_Positive\n wait-gone PopupAlert 1\n expect-error boom");
}

// A Ref turns false once its popup is destroyed, which is how the test sees who is left. Closing
// the current popup stops at the pinned one in front, while the back key passes under it and takes
// middle, then oldest. The third back finds just the pinned one and leaves it.
TEST_F(PopupTest, BackKeyReachesUnderAPopupThatMayNotBeClosed) {
  const Ref<RootPopup> oldest = Open(E_PopupType::Default);
  const Ref<RootPopup> middle = Open(E_PopupType::Default);
  const Ref<RootPopup> pinned = Open(E_PopupType::DoNotClose);
  EXPECT_EQ(oldest->GetOrder(), 1002);
  EXPECT_EQ(pinned->GetOrder(), 1004);

  Popups().CloseCurrentPopup(false);
  EXPECT_FALSE(middle->IsClosing());
  game.Run("back\n wait 1");
  EXPECT_TRUE(oldest && !middle && pinned);
  game.Run("back\n wait 1\n back\n wait 1");
  EXPECT_TRUE(!oldest && pinned);

  // A direct Close works on the pinned popup too. With none left, the order numbers start again at
  // 1002 instead of going on from 1004.
  pinned->Close();
  game.Tick();
  EXPECT_EQ(Popups().GetFrontPopup(), nullptr);
  EXPECT_EQ(Open(E_PopupType::Default).GetOrder(), 1002);
}

TEST_F(PopupTest, APopupThatOpensWhileAnotherSlidesAwayKeepsTheWorldFrozen) {
  // The lobby draws no world of its own, so it is given a camera to freeze.
  const Camera& camera = Scene::Root().AddChild("Camera").Add<Camera>();
  game.Tick();
  const auto frozen = [&camera] { return camera.FrozenAt().has_value(); };
  RootPopup& leaving = Open(E_PopupType::Default);
  ASSERT_TRUE(frozen());
  leaving.OnClickClose();
  // The freeze ends as soon as the closing begins, not when the popup has gone.
  EXPECT_FALSE(frozen());

  RootPopup& next = Open(E_PopupType::Default);
  EXPECT_TRUE(frozen());
  game.Wait(1);
  // One popup left proves that the first has been destroyed, so the check after it covers the
  // moment of its removal. The reference to the first must not be used from here on.
  ASSERT_EQ(game.FindAll("PopupItemView").size(), 1u);
  EXPECT_TRUE(frozen());

  next.OnClickClose();
  EXPECT_FALSE(frozen());
  game.Run("wait-gone PopupItemView 1");
  EXPECT_FALSE(frozen());
}

TEST_F(PopupTest, RewardTileOpensItsViewAndBothCloseByTaps) {
  // The list says 10 and the screen must say 20: a tile shows what IconItem::AmountOf makes of the
  // amount.
  Popups().ShowRewardPopup({{E_ItemType::Coin_A, 10}});
  game.Run(R"(wait 1
              expect-has /texts "20"
              tap PopupRewardReceive/Btn_Item
              expect /popups ["PopupRewardReceive", "PopupItemView"]
              wait 0.5
              tap PopupItemView/Btn_Close
              wait-gone PopupItemView
              tap-at 20 20
              wait-gone PopupRewardReceive)");
}

// A claim of the whole pass may bring twenty kinds of item and more: the tiles wrap and scroll between the title and
// "Tap to close", each within reach, and each reward keeps its own tile in the list's order, an item that comes twice
// included.
TEST_F(PopupTest, ALongRewardListScrollsAboveItsCloseLineAndEachRewardHasATileOfItsOwn) {
  using enum E_ItemType;
  std::vector<std::pair<E_ItemType, int>> list;
  // Takes the first twenty different types of the table, leaving out the two that are added by
  // hand below, so that those two are the ones that come twice.
  for (const RewardData& row : RewardData::RewardDataList) {
    if (list.size() == 20) break;
    if (row.type != Crystal && row.type != Coin_A &&
        std::ranges::none_of(list, [&](const auto& shown) { return shown.first == row.type; })) {
      list.emplace_back(row.type, 3);
    }
  }
  // Stops the test if the table has too few types, before the inserts below count on positions 3
  // and 9.
  ASSERT_EQ(list.size(), 20);
  // After these four steps the list has 24 entries, with Crystal at 3 and 22 and Coin_A at 9 and
  // 23.
  list.insert(list.begin() + 3, {Crystal, 30});
  list.insert(list.begin() + 9, {Coin_A, 10});
  list.push_back({Crystal, 30});
  list.push_back({Coin_A, 5});
  Popups().ShowRewardPopup(list);
  game.Run("wait-for PopupRewardReceive\n wait 3");
  auto& popup = dynamic_cast<RewardRecievePopup&>(*Popups().GetPopup("PopupRewardReceive"));
  const std::vector<Node*>& tiles = popup.rewardAreaContent->Children();
  ASSERT_EQ(tiles.size(), list.size());
  // Compared by position, so tiles that were merged or sorted by type would fail.
  for (size_t i = 0; i < list.size(); ++i) {
    const IconItem& tile = tiles[i]->Get<IconItem>();
    EXPECT_EQ(tile.GetItemType(), list[i].first) << i;
    EXPECT_EQ(tile.GetAmount(), IconItem::AmountOf(list[i].first, list[i].second)) << i;
  }

  // y grows upwards: min.y is the lower edge of the tiles' view and max.y the upper edge of the
  // close line.
  const Rect view = popup.rewards->node.GetRect()->Bounds();
  const Rect close = game.FindAll("PopupRewardReceive/Btn_Close").at(0)->GetRect()->Bounds();
  const Rect screen = popup.node.GetRect()->Bounds();
  EXPECT_GT(view.min.y, close.max.y) << "the tiles run under the close line";
  EXPECT_LT(view.max.y, screen.max.y);
  // The cut through the rows below fades out, with a cue that more lies there; at the end the last row shows whole.
  const ClipRect& cut = popup.rewards->scroll->node.Get<ClipRect>();
  EXPECT_GT(cut.fadeBottom, 0);
  EXPECT_EQ(cut.fadeTop, 0);
  EXPECT_TRUE(popup.rewards->cue->moreBeyond->IsActive());
  ScrollView& scroll = *popup.rewards->scroll;
  scroll.SetOffset(scroll.MaxOffset());
  game.Wait(0.5f);
  // Read after the scroll, since scrolling moves the tile.
  const Rect last = tiles.back()->GetRect()->Bounds();
  EXPECT_GE(last.min.y, view.min.y);
  EXPECT_LE(last.max.y, view.max.y);
  EXPECT_EQ(cut.fadeBottom, 0);
  EXPECT_GT(cut.fadeTop, 0);
  EXPECT_FALSE(popup.rewards->cue->moreBeyond->IsActive());
}

// Three ways to fail: a key without a template, a template that throws halfway, and one that
// yields no popup. After each, time must run again and neither an entry in the manager nor a node
// may remain.
TEST_F(PopupTest, FailedOpeningLeavesTheGameGoing) {
  for (const char* key : {"Test_Missing", "Test_BrokenPopup", "Test_NoPopup"}) {
    EXPECT_ANY_THROW(Popups().AddHoldingRun(key)) << key;
    game.Wait(1);
    EXPECT_EQ(Time::Scale(), 1) << key;
    EXPECT_TRUE(Popups().IsEmpty()) << key;
    EXPECT_FALSE(game.IsThere(key)) << key;
  }
}

// The popup that did open still holds the game, so a failed opening that simply set the scale back
// to 1 would show here.
TEST_F(PopupTest, FailedOpeningOverAHeldGameLeavesItHeld) {
  Popups().AddHoldingRun("PopupItemView");
  EXPECT_ANY_THROW(Popups().AddHoldingRun("Test_BrokenPopup"));
  game.Wait(1);
  EXPECT_EQ(Time::Scale(), 0);
  Popups().CloseAllPopup();
  game.Wait(1);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PopupTest, LoadingIndicatorGivesWayToANewPopup) {
  Popups().ShowLoading();
  Popups().ShowAlert("It went wrong");
  game.Run("wait-tap Btn_Positive 1\n wait-gone PopupAlert 1");
  EXPECT_TRUE(Popups().IsEmpty());
}

// The second call comes 0.2 s into the first and replaces its action, so "replaced" is never
// noted. The new action fails on an unknown scene, yet the transition still ends.
TEST_F(PopupTest, TransitionRunsOnlyItsLastActionAndComesOffWhenThatFails) {
  Popups().ShowTransition(Note("replaced"));
  game.Wait(0.2f);
  Popups().ShowTransition([] { SceneStackManager::Instance().PushScene("Nowhere"); });
  EXPECT_THAT(game.TappableButtons(), IsEmpty());
  game.Wait(2);
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
  EXPECT_FALSE(Popups().IsShowTransition());
  // Popping throws because the failed push left no scene on the stack.
  EXPECT_THROW(SceneStackManager::Instance().PopScene(), std::logic_error);
}

TEST_F(PopupTest, ToastsQueueUpAndSkipABrokenOne) {
  Popups().PauseToast(true);
  Popups().ShowToast({.addrKey = "Toast_AdventurePass", .text = "one"});
  Popups().ShowToast({.addrKey = "Test_Missing"});
  Popups().ShowToast({.addrKey = "Toast_AdventurePass", .text = "two"});
  game.Run(R"(wait 1
              expect-lacks /texts "one")");
  Popups().PauseToast(false);
  // The clip of "one" takes 2.6 s, so it still runs after 1 s and is over at 3.5 s. By then the
  // broken toast has been passed over and "two" is up.
  game.Run(R"(wait 1
              expect-has /texts "one"
              expect-lacks /texts "two"
              allow-errors
              wait 2.5
              expect-error Test_Missing
              expect-has /texts "two")");
}

// "one" ends its clip at 2.6 s and goes at 3.6 s, while "two" comes in as that clip ends. So there
// are two toasts at 2.8 s and one at 3.8 s.
TEST_F(PopupTest, AToastLingersASecondOfGameTimeAfterItsClipWhileTheNextOneComes) {
  const auto toasts = [&] { return game.FindAll("Toast_AdventurePass").size(); };
  Popups().ShowToast({.addrKey = "Toast_AdventurePass", .text = "one"});
  Popups().ShowToast({.addrKey = "Toast_AdventurePass", .text = "two"});
  // The clip takes 2.6 s of real time.
  game.Wait(2.8f);
  EXPECT_EQ(toasts(), 2u);
  game.Wait(1);
  EXPECT_EQ(toasts(), 1u);

  // While the game stands still, the second one stays after its clip.
  Time::SetScale(0);
  game.Wait(5);
  EXPECT_EQ(toasts(), 1u);
  // The lingering second starts to count once time runs again, so 1.1 s is enough.
  Time::SetScale(1);
  game.Wait(1.1f);
  EXPECT_EQ(toasts(), 0u);
}

// Time stops at once, but the target can't be tapped until a moment later: no button at 0.4 s, the
// target at 0.7 s. The tap runs the button's own action before the tutorial's.
TEST_F(PopupTest, TutorialHoldsTheGameUntilItsTargetIsTapped) {
  Popups().ShowAlert("Sure?", Note("target"), false);
  TutorialManager::Instance().ShowTutorial(game.FindAll("Btn_Positive").at(0), 1, true, 3, Note("tutorial"));
  game.Run("wait 0.4\n expect /time_scale 0\n expect /buttons []\n wait 0.3\n expect /buttons [\"Btn_Positive\"]");
  game.Run("tap Btn_Positive\n expect /time_scale 1\n wait-gone TutorialHelper 0.1");
  EXPECT_THAT(notes, ElementsAre("target", "tutorial"));
}

TEST_F(PopupTest, TutorialWaitsForThePopupThatCoversItsTarget) {
  Popups().ShowAlert("In the way");
  TutorialManager::Instance().ShowTutorial(game.FindAll("Btn_Setting").at(0), 1, false, 0, Note("tutorial"));
  game.Run("wait-tap Btn_Positive\n wait-for TutorialHelper\n wait-tap Btn_Setting");
  EXPECT_THAT(notes, ElementsAre("tutorial"));
}

// The second tutorial waits not just for the first tap but also until the options popup which that
// tap opened is gone. "start" stays out of the notes because its button is never tapped.
TEST_F(PopupTest, TutorialsComeOneAtATimeSoThatEachTargetTakesItsTap) {
  TutorialManager& tutorials = TutorialManager::Instance();
  tutorials.ShowTutorial(game.FindAll("Btn_Setting").at(0), 1, false, 0, Note("settings"));
  tutorials.ShowTutorial(game.FindAll("Btn_Start").at(0), 2, false, 0, Note("start"));
  // Asked again while it is up, the first is not shown twice.
  tutorials.ShowTutorial(game.FindAll("Btn_Setting").at(0), 1, false, 0, Note("settings again"));
  game.Run(R"(wait 1
              expect /buttons ["Btn_Setting"]
              tap Btn_Setting
              wait-for PopupOption
              back
              wait-gone PopupOption
              wait 1
              expect /buttons ["Btn_Start"])");
  EXPECT_THAT(notes, ElementsAre("settings"));
}

TEST_F(PopupTest, TutorialsHandStands32AboveItsTargetWhereverTheTargetGoes) {
  Node& target = *game.FindAll("Btn_Setting").at(0);
  TutorialManager::Instance().ShowTutorial(target, 1, false, 0);
  game.Wait(1);
  const Node& hand = game.FindAll("TutorialHelper").at(0)->FindInChildren<PointerMark>()->node;
  // Measured afresh at each call, so it follows both nodes as they move.
  const auto handFromTarget = [&] { return hand.Position() - CenterOf(target); };
  EXPECT_EQ(handFromTarget(), Vec2(0, 32));
  EXPECT_EQ(hand.Rotation(), 0);

  // Down the screen, and then against its top edge: the hand keeps to its place above the middle.
  for (const float y : {-300.0f, Screen::CanvasRect().max.y - target.GetRect()->Size().y / 2}) {
    target.SetY(y);
    game.Tick();
    EXPECT_EQ(handFromTarget(), Vec2(0, 32)) << y;
    EXPECT_EQ(hand.Rotation(), 0) << y;
  }
}

// The back key closes the alert and its button with it. The tutorial must then let time run again
// without calling its action, as the target was never tapped.
TEST_F(PopupTest, TutorialThatLosesItsPopupLetsTheGameGoOn) {
  Popups().ShowAlert("Sure?", {}, false);
  TutorialManager::Instance().ShowTutorial(game.FindAll("Btn_Positive").at(0), 1, true, 0, Note("tutorial"));
  game.Run("back\n wait 1\n expect /time_scale 1\n expect /popups []");
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(PopupTest, ARewardThatTheTableLacksIsLeftOutOfItsPopupWithoutAnError) {
  // A real index beside the unknown one, so the popup still has a reward to open with.
  const int known = RewardData::RewardDataList.front().index;
  Popups().ShowRewardPopup(std::vector{known, -7}, {});
  game.Run("wait-for PopupRewardReceive");
  EXPECT_THAT(game.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace velkaro
