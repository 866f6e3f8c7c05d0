#include <gmock/gmock.h>

#include "AdventureTest.h"
#include "engine/anim/Animator.h"
#include "engine/render/ClipRect.h"
#include "engine/scene/Scene.h"
#include "game/adventure/AdventureEquipLists.h"
#include "game/adventure/AdventureEquipPopup.h"
#include "game/adventure/AdventurePassPopup.h"
#include "game/adventure/AdventureShop.h"
#include "game/adventure/AdventureSkills.h"
#include "game/adventure/Adventure_AdjustBannerAdsForPopup.h"
#include "game/adventure/Adventure_PassList.h"
#include "game/adventure/Item_AdventurePass.h"
#include "game/adventure/Item_AdventurePassQuest.h"
#include "game/adventure/Item_AdventurePassReward.h"
#include "game/model/player/AdventurePassRecord.h"
#include "game/model/rules/TableQueries.h"
#include "game/model/tables/AdventureQuestData.h"
#include "game/widgets/ScrollCue.h"

namespace velkaro {
namespace {

class AdventureScreenTest : public AdventureTest {
 protected:
  template <class T = RootPopup>
  T& Open(const char* button, const char* key) {
    game.Run(fmt::format("wait-tap {}\n wait-for {}\n wait 1", button, key));
    return dynamic_cast<T&>(*PopupManager::Instance().GetPopup(key));
  }

  static float PopupLift(const RootPopup& popup) {
    return popup.node.FindInChildren<Adventure_AdjustBannerAdsForPopup>()->rectTransform->Margin().bottom;
  }

  static AdventurePassRecord& Pass() { return *GameRoot::UDS().GetAdventurePassRecord(); }
};

TEST_F(AdventureScreenTest, TheBannersFrameLiftsTheControlsOnceNoPopupIsOpen) {
  EnterMap();
  UI_Adventure& screen = Screen();
  ASSERT_TRUE(screen.bannerArea->IsActive());
  EXPECT_FLOAT_EQ(screen.hudAreaRt->Margin().bottom, UI_Adventure::GetBannerHieght());

  screen.HideBannerAdFrame(true);
  EXPECT_FALSE(screen.bannerArea->IsActive());
  EXPECT_FLOAT_EQ(screen.hudAreaRt->Margin().bottom, 0);

  // A banner that comes while a popup is open waits for it to close.
  RootPopup& shop = Open("Btn_Shop", "PopupSpaceAdventure_Shop");
  screen.ShowBannerAdFrame();
  game.Wait(0.5f);
  EXPECT_FALSE(screen.bannerArea->IsActive());
  shop.OnClickClose();
  game.Run("wait-gone PopupSpaceAdventure_Shop\n wait 0.2");
  EXPECT_TRUE(screen.bannerArea->IsActive());
  EXPECT_FLOAT_EQ(screen.hudAreaRt->Margin().bottom, UI_Adventure::GetBannerHieght());
}

TEST_F(AdventureScreenTest, APopupsBottomAreaStandsAboveTheBannerOnlyWhenThereIsOne) {
  EnterMap();
  const float bare = PopupLift(Open("Btn_Shop", "PopupSpaceAdventure_Shop"));
  EXPECT_GT(Adventure_AdjustBannerAdsForPopup::BannerHeight(), 0);
  game.Run("back\n wait-gone PopupSpaceAdventure_Shop");
  // Offline there is no banner to make room for.
  game.Run("offline");
  const float offline = PopupLift(Open("Btn_Pass", "PopupSpaceAdventure_Pass"));
  game.Run("back\n wait-gone PopupSpaceAdventure_Pass\n online");
  const float online = PopupLift(Open("Btn_Pass", "PopupSpaceAdventure_Pass"));
  EXPECT_FLOAT_EQ(online - offline, Adventure_AdjustBannerAdsForPopup::BannerHeight());
  EXPECT_FLOAT_EQ(bare, online);
}

// The gold runs down the discs to the gap between the level reached and the next one, and scrolls with them.
TEST_F(AdventureScreenTest, ThePassGaugeEndsBetweenTheLevelReachedAndTheNext) {
  EnterMap();
  for (const int level : {1, 3}) {
    Pass().Level = level;
    auto& pass = Open<AdventurePassPopup>("Btn_Pass", "PopupSpaceAdventure_Pass");
    const auto& rows = pass.passListView->GetSlotList();
    ASSERT_GT(std::ssize(rows), level);
    const float goldEnd = pass.passListView->passProgress->fill->Bounds().max.y;
    EXPECT_LT(goldEnd, rows[level - 1]->GetRect()->Bounds().min.y) << "level " << level;
    EXPECT_GT(goldEnd, rows[level]->GetRect()->Bounds().max.y) << "level " << level;
    game.Run("back\n wait-gone PopupSpaceAdventure_Pass");
  }
}

// A few rows stand for all the levels: each shows the level it is handed, with its disc beside it, and the rows out
// of use take their discs with them. The pass opens on the level before the first free reward still waiting.
TEST_F(AdventureScreenTest, ThePassBuildsOnlyTheRowsInViewAndHandsThemOnAsItScrolls) {
  EnterMap();
  const auto levels = std::ssize(Const::GetPassDatas());
  for (int level = 1; level < 20; ++level) Pass().RecievedRewards_N.push_back(level);
  Pass().Level = 30;
  auto& pass = Open<AdventurePassPopup>("Btn_Pass", "PopupSpaceAdventure_Pass");
  Adventure_PassList& list = *pass.passListView;
  auto& scroll = list.node.Get<ScrollView>();
  ASSERT_LT(std::ssize(list.GetSlotList()), levels / 3);

  const auto rowOf = [&](int level) -> Node* {
    for (const Ref<Node>& slot : list.GetSlotList()) {
      const PassData* data = slot->Get<Item_AdventurePass>().GetPassData();
      if (slot->IsActive() && data && data->level == level) return slot.Get();
    }
    return nullptr;
  };
  const auto expectWhole = [&](const char* when) {
    for (const Ref<Node>& slot : list.GetSlotList()) {
      const auto& row = slot->Get<Item_AdventurePass>();
      ASSERT_EQ(row.disc->IsActive(), slot->IsActive()) << when;
      if (!slot->IsActive()) continue;
      EXPECT_EQ(row.levelText->Text(), fmt::format("{}", row.GetPassData()->level)) << when;
      EXPECT_FLOAT_EQ(row.disc->GetRect()->Bounds().Center().y, slot->GetRect()->Bounds().Center().y) << when;
    }
  };

  Node* middle = rowOf(19);
  ASSERT_TRUE(middle) << "the pass opened at " << scroll.Offset();
  const Rect view = list.node.GetRect()->Bounds();
  const Rect row = middle->GetRect()->Bounds();
  EXPECT_TRUE(row.min.y > view.min.y && row.max.y < view.max.y) << "the pass opened at " << scroll.Offset();
  expectWhole("on opening");

  scroll.SetOffset(scroll.MaxOffset());
  game.Wait(0.2f);
  Node* last = rowOf(static_cast<int>(levels));
  ASSERT_TRUE(last);
  expectWhole("at the end");
  // A row handed on takes the taps of its new level.
  Pass().PassPurchaseType = E_PassPurchaseType::Elite;
  Pass().Level = static_cast<int>(levels);
  last->Get<Item_AdventurePass>().rewardE->OnClick();
  game.Run("wait-for PopupRewardReceive");
  EXPECT_THAT(Pass().RecievedRewards_E, testing::Contains(static_cast<int>(levels)));
}

// A level above the pass's takes no tap on any track: no word, and no buy card for a track not held either. A
// level reached on a track not held still offers the card.
TEST_F(AdventureScreenTest, ACellAboveThePassLevelTakesNoTapOnAnyTrack) {
  EnterMap();
  Pass().Level = 1;
  auto& pass = Open<AdventurePassPopup>("Btn_Pass", "PopupSpaceAdventure_Pass");
  const auto rowOf = [&](int level) -> const Item_AdventurePass& {
    for (const Ref<Node>& slot : pass.passListView->GetSlotList()) {
      const auto& row = slot->Get<Item_AdventurePass>();
      if (slot->IsActive() && row.GetPassData() && row.GetPassData()->level == level) return row;
    }
    throw std::runtime_error("no row of that level in view");
  };
  const Item_AdventurePass& above = rowOf(2);
  for (const Ref<Item_AdventurePassReward>& cell : {above.rewardN, above.rewardE, above.rewardM}) {
    const std::string track = EnumName(cell->GetPassPurchaseType());
    EXPECT_FALSE(cell->node.Get<Button>().IsInteractable()) << track;
    cell->OnClick();
    game.Wait(0.5f);
    EXPECT_EQ(std::ssize(PopupManager::Instance().GetPopupList()), 1) << track;
    EXPECT_FALSE(pass.buyCard->IsActive()) << track;
  }
  const Item_AdventurePass& reached = rowOf(1);
  EXPECT_TRUE(reached.rewardE->node.Get<Button>().IsInteractable());
  reached.rewardE->OnClick();
  game.Wait(0.5f);
  EXPECT_TRUE(pass.buyCard->IsActive());
}

// The station before the season looks ready to set off only once it is; a tap before then still says what it lacks.
TEST_F(AdventureScreenTest, SetOffIsGreyUntilTheShipIsReady) {
  game.WaitForHome();
  game.Run(
      "progress 0 5 1\n equip Digger_Saw_A 2\n equip Digger_Ball_A 1\n equip Hive\n equip Volcano\n"
      " tap Btn_Adventure\n wait-for PopupSpaceAdventure_Equip_First\n wait 1");
  auto& station =
      dynamic_cast<AdventureEquipForEnterPopup&>(*PopupManager::Instance().GetPopup("PopupSpaceAdventure_Equip_First"));
  EXPECT_TRUE(station.startButton->grey);
  station.OnClickStart();
  game.Run("wait-for PopupAlert");
  EXPECT_EQ(PopupManager::Instance().GetFrontPopup()->node.name, "PopupAlert");
  game.Run("tap Btn_Positive\n wait-gone PopupAlert");

  AdventureRecord& season = Season();
  season.EquipDigger(0, Row("Saw_A"));
  season.EquipDigger(1, Row("Ball_A"));
  season.EquipePlanetWeapon(0, E_GearType::Hive);
  station.UpdateWeaponSlots();
  EXPECT_TRUE(station.startButton->grey) << "one planet weapon short";
  season.EquipePlanetWeapon(1, E_GearType::Volcano);
  station.UpdateWeaponSlots();
  EXPECT_FALSE(station.startButton->grey);
}

// A locked bay or mount, an empty job row and a locked card of the shop take no tap; their look says why. A locked
// job row still says that it is locked.
TEST_F(AdventureScreenTest, LockedAndEmptyPlacesTakeNoTap) {
  EnterMap();
  const auto expectNoTap = [&](Node& place) {
    EXPECT_FALSE(place.Get<Button>().IsInteractable()) << place.name;
    const auto open = PopupManager::Instance().GetPopupList().size();
    place.Get<Button>().Click();
    game.Wait(0.5f);
    EXPECT_EQ(PopupManager::Instance().GetPopupList().size(), open) << place.name;
  };
  Season().AdventureObjectRecords.clear();
  Screen().CheckObjectProgress();
  const auto& rows = Screen().objectProgressInfoList;
  ASSERT_GE(std::ssize(rows), 3);
  RootPopup& station = Open("Btn_Station", "PopupSpaceAdventure_Equip");
  game.Wait(1.5f);
  expectNoTap(*station.node.Find("Btn_DiggerSlot_4"));
  expectNoTap(*station.node.Find("Btn_WeaponSlot_3"));
  station.OnClickClose();
  game.Run("wait-gone PopupSpaceAdventure_Equip");
  expectNoTap(rows[0]->node);
  Node& locked = rows[2]->node;
  EXPECT_TRUE(locked.Get<Button>().IsInteractable());
  locked.Get<Button>().Click();
  game.Run("wait-for PopupAlert\n tap Btn_Positive\n wait-gone PopupAlert");

  RootPopup& shop = Open("Btn_Shop", "PopupSpaceAdventure_Shop");
  Node* card = nullptr;
  shop.node.ForEach([&](Node& node) {
    const auto* item = node.TryGet<Item_AdventureShop>();
    if (!card && item && item->GetData() && item->GetData()->category == E_StoreCategory::Adventure_Space_3)
      card = &node;
  });
  ASSERT_TRUE(card) << "no card of the last galaxy";
  expectNoTap(*card);
}

// A pass quest that counts by playing on has nowhere to fly to and takes no tap; one that names a kind of find asks
// whether to fly there. Each reads its name, then what it asks, on one line that wraps.
TEST_F(AdventureScreenTest, APassQuestFliesOnlyToWhatItNames) {
  EnterMap();
  auto& pass = Open<AdventurePassPopup>("Btn_Pass", "PopupSpaceAdventure_Pass");
  game.Run("tap Btn_PassTab_Quest\n wait 0.5");
  const auto questOf = [](E_AdventureQuestType type) -> const AdventureQuestData& {
    for (const AdventureQuestData* quest : Const::GetAdventureQuestDatas(E_AdventureQuestCategory::PASS)) {
      if (quest->type == type) return *quest;
    }
    throw std::runtime_error("no pass quest of that kind");
  };
  struct Case {
    E_AdventureQuestType type;
    bool asks;
  };
  for (const Case& c : {Case{E_AdventureQuestType::Adventure_Visit_Today, false},
                        Case{E_AdventureQuestType::Adventure_Use_Energy, false},
                        Case{E_AdventureQuestType::Adventure_Enter_Asteroid, true}}) {
    const AdventureQuestData& quest = questOf(c.type);
    const std::string name = EnumName(c.type);
    Node* button = pass.node.Find(fmt::format("Btn_PassQuest_{}", quest.index));
    ASSERT_TRUE(button) << name;
    const auto* row = button->FindInParents<Item_AdventurePassQuest>();
    ASSERT_TRUE(row) << name;
    EXPECT_EQ(row->titleDaily->Text(),
              fmt::format("<color=#FFEEA1>{}</color> {}", Term("Name/Type_" + name), Term("Desc/" + name)));
    EXPECT_EQ(button->Get<Button>().IsInteractable(), c.asks) << name;
    button->Get<Button>().Click();
    game.Wait(0.5f);
    EXPECT_EQ(PopupManager::Instance().IsShowDialog("PopupAlert"), c.asks) << name;
    if (c.asks) game.Run("tap Btn_Negative\n wait-gone PopupAlert");
  }
}

// The exit keeps where the ship and every boss entered stand, whether or not the player then leaves; a boss never
// entered keeps no place. The new day's road home keeps nothing, and the exit waits out the first visit.
TEST_F(AdventureScreenTest, TheExitKeepsThePlacesEvenWhenCancelledAndTheNewDayKeepsNone) {
  EnterMap();
  AdventureObject& boss = ObjectOf(E_AdventureObjectType::Boss);
  const Vec2 shipAt{-5, 7};
  boss.node.SetPosition({20, 20});
  Ship().node.SetPosition(shipAt);
  game.Wait(0.2f);
  Screen().OnClickExit();
  game.Run("wait-for PopupAlert\n tap Btn_Negative\n wait-gone PopupAlert");
  EXPECT_EQ(Season().SpaceShip.LastPosition, shipAt);
  EXPECT_EQ(Season().GetAdventureBossRecord(boss.objIdx), nullptr);

  Season().Enter(boss.Info());
  const Vec2 bossAt = boss.node.Position();
  Screen().OnClickExit();
  game.Run("wait-for PopupAlert\n tap Btn_Negative\n wait-gone PopupAlert");
  EXPECT_EQ(Season().GetAdventureBossRecord(boss.objIdx)->LastPosition, bossAt);

  Ship().node.SetPosition({9, -9});
  game.Run("skip-time 24\n wait-for PopupAlert 5\n tap Btn_Positive\n wait-for LobbyScene");
  EXPECT_EQ(Season().SpaceShip.LastPosition, shipAt);
}

TEST_F(AdventureScreenTest, TheExitWaitsOutTheFirstVisit) {
  EnterMap(true);
  Screen().OnClickExit();
  game.Run("back");
  game.Wait(0.5f);
  EXPECT_FALSE(PopupManager::Instance().IsShowDialog("PopupAlert"));
  EXPECT_EQ(Scene::Name(), kAdventureScene);
}

// A digger already aboard says in the picker what choosing it does to the bay the picker is for.
TEST_F(AdventureScreenTest, ADiggerAboardSaysWhetherItStaysMovesOrSwaps) {
  EnterMap();
  struct Case {
    bool bayHolds;
    const char* saw;  // the mark of the digger in bay 0
  };
  for (const Case& c :
       {Case{true, "Popup/Popup_Adventure_Swap_Here"}, Case{false, "Popup/Popup_Adventure_Move_Here"}}) {
    Season().EquipDigger(0, Row("Saw_A"));
    Season().SpaceShip.DiggerSlot[1] = c.bayHolds ? Row("Ball_A") : 0;
    game.Run("wait-tap Btn_Station\n wait-for PopupSpaceAdventure_Equip\n wait 1.5");
    auto& picker = Open<AdventueDiggerListPopup>("Btn_DiggerSlot_1", "PopupSpaceAdventure_EqDiggerList");
    for (const Ref<Adventure_DiggerListItem>& item : picker.Items()) {
      const std::string name = EnumName(item->GetData()->digger_type);
      if (name == "Saw_A") {
        EXPECT_TRUE(item->equippedObj->IsActive());
        EXPECT_EQ(item->equippedText->Text(), Term(c.saw));
      } else if (name == "Ball_A" && c.bayHolds) {
        EXPECT_EQ(item->equippedText->Text(), Term("Popup/Popup_Adventure_Equipped"));
      } else {
        EXPECT_FALSE(item->equippedObj->IsActive()) << name;
      }
    }
    game.Run("tap Btn_Digger_Saw_A\n wait-gone PopupSpaceAdventure_EqDiggerList");
    EXPECT_EQ(Season().GetEquippedDigger(1), Row("Saw_A"));
    EXPECT_EQ(Season().GetEquippedDigger(0), c.bayHolds ? Row("Ball_A") : 0);
    game.Run("back\n wait-gone PopupSpaceAdventure_Equip");
  }
}

// Buying the Elite pass says so, shows the tier on the pass, and the Elite rewards of the levels reached, ten more
// with the purchase, are there to claim at once.
TEST_F(AdventureScreenTest, ABoughtElitePassShowsOnThePassAndItsRewardsAreClaimable) {
  EnterMap();
  auto& pass = Open<AdventurePassPopup>("Btn_Pass", "PopupSpaceAdventure_Pass");
  ASSERT_FALSE(pass.elitePassOnOffObjs.empty());
  for (const Ref<Node>& part : pass.elitePassOnOffObjs) EXPECT_FALSE(part->IsActive());
  game.Run("tap Btn_ShowBuyPass\n wait 0.5\n tap Btn_BuyElite\n wait-for PopupAlert");
  EXPECT_EQ(Pass().PassPurchaseType, E_PassPurchaseType::Elite);
  EXPECT_EQ(Pass().Level, 11);
  game.Run("tap Btn_Positive\n wait-gone PopupAlert\n wait 0.5");
  EXPECT_FALSE(pass.buyCard->IsActive());
  for (const Ref<Node>& part : pass.elitePassOnOffObjs) EXPECT_TRUE(part->IsActive());
  for (const Ref<Node>& part : pass.masterPassOnOffObjs) EXPECT_FALSE(part->IsActive());

  const Item_AdventurePass& first = pass.passListView->GetSlotList().front()->Get<Item_AdventurePass>();
  ASSERT_EQ(first.GetPassData()->level, 1);
  EXPECT_FALSE(first.rewardE->lockIcon->IsActive());
  EXPECT_TRUE(first.rewardE->redDot->IsActive());
  EXPECT_TRUE(first.rewardE->activeEff->IsActive());
  EXPECT_TRUE(first.rewardM->lockIcon->IsActive());
  game.Run("tap Btn_PassElite\n wait-for PopupRewardReceive");
  EXPECT_EQ(std::ssize(Pass().RecievedRewards_E), 11);
  EXPECT_TRUE(first.rewardE->clear->IsActive());
}

// The list of ship skills names the level of the next one, and the glow on its row takes no room, so that the rows
// stand as close as their panels.
TEST_F(AdventureScreenTest, TheSkillListNamesTheNextLevelAndItsRowsStandClose) {
  EnterMap();
  game.Run("wait-tap Btn_Station\n wait-for PopupSpaceAdventure_Equip\n wait 1");
  auto& list = Open<AdventureSkillListPopup>("Btn_SkillInfo", "PopupSpaceAdventure_SkillList");
  EXPECT_EQ(list.nextLevelText->PlainText(), "2");
  const auto& rows = list.listItemContainer->Children();
  ASSERT_GE(std::ssize(rows), 3);
  const Rect first = rows[0]->GetRect()->Bounds();
  const Rect next = rows[1]->GetRect()->Bounds();
  ASSERT_TRUE(rows[1]->Get<Adventure_SpaceShipSkillListItem>().glowEffect->IsActive());
  EXPECT_NEAR(next.Height(), first.Height(), 1);
  EXPECT_LT(first.min.y - next.max.y, 20);
}

// Both lists of the pass hold more than their view: the cut through the rows beyond it fades, with an arrow while more
// lies below, and at the end the last row shows whole.
TEST_F(AdventureScreenTest, ThePassListsFadeTheirCutAndPointDownWhileMoreLiesBelow) {
  EnterMap();
  auto& pass = Open<AdventurePassPopup>("Btn_Pass", "PopupSpaceAdventure_Pass");
  for (const auto& [tab, list] : {std::pair{"Btn_PassTab_Reward", &pass.passListView->node},
                                  std::pair{"Btn_PassTab_Quest", pass.passQuestContainer.Get()}}) {
    game.Run(fmt::format("tap {}\n wait 0.5", tab));
    const ScrollCue* cue = list->FindInParents<ScrollCue>();
    ASSERT_TRUE(cue) << tab;
    const ClipRect& clip = cue->scroll->node.Get<ClipRect>();
    EXPECT_TRUE(cue->moreBeyond->IsActive()) << tab;
    EXPECT_GT(clip.fadeBottom, 0) << tab;
    cue->scroll->SetOffset(cue->scroll->MaxOffset());
    game.Wait(0.5f);
    EXPECT_FALSE(cue->moreBeyond->IsActive()) << tab;
    EXPECT_EQ(clip.fadeBottom, 0) << tab;
    EXPECT_GT(clip.fadeTop, 0) << tab;
  }
}

// Each offer says what its tier gives as the purchase gives it: the ten levels come only with the first tier bought,
// and the shorter explorations with the Master pass.
TEST_F(AdventureScreenTest, EachOfferSaysWhatItsTierGives) {
  EnterMap();
  auto& pass = Open<AdventurePassPopup>("Btn_Pass", "PopupSpaceAdventure_Pass");
  const auto says = [](Node& offer, const std::string& text) {
    return std::ranges::any_of(offer.AllInChildren<Label>(), [&](const Label* line) { return line->Text() == text; });
  };
  const std::string levels = Term("Popup/Popup_Adventure_Pass_Gives_Levels", 10);
  const std::string faster = Term("Popup/Popup_Adventure_Pass_Gives_Faster", 20);
  struct Case {
    const char* name;
    Node& offer;
    bool levels, faster;
  };
  for (const Case& c :
       {Case{"Elite", *pass.elitePassPurchaseBtn, true, false}, Case{"Master", *pass.masterPassPurchaseBtn, true, true},
        Case{"Upgrade", *pass.masterPassDiscountBtn, false, true}}) {
    EXPECT_EQ(says(c.offer, levels), c.levels) << c.name;
    EXPECT_EQ(says(c.offer, faster), c.faster) << c.name;
  }
}

TEST_F(AdventureScreenTest, TheBuyCardOffersWhatTheTierLacksAndComesAndGoesByItsClips) {
  EnterMap();
  using enum E_PassPurchaseType;
  struct Case {
    E_PassPurchaseType tier;
    bool card, elite, master, upgrade;
  };
  for (const Case& c : {Case{Free, true, true, true, false}, Case{Elite, true, false, false, true},
                        Case{Master, false, false, false, false}}) {
    Pass().PassPurchaseType = c.tier;
    auto& pass = Open<AdventurePassPopup>("Btn_Pass", "PopupSpaceAdventure_Pass");
    pass.OnClickShowBuyPass();
    game.Wait(0.5f);
    const std::string tier = EnumName(c.tier);
    ASSERT_EQ(pass.buyCard->IsActive(), c.card) << tier;
    EXPECT_EQ(pass.elitePassPurchaseBtn->IsActiveSelf(), c.elite) << tier;
    EXPECT_EQ(pass.masterPassPurchaseBtn->IsActiveSelf(), c.master) << tier;
    EXPECT_EQ(pass.masterPassDiscountBtn->IsActiveSelf(), c.upgrade) << tier;
    if (c.card) {
      EXPECT_EQ(pass.buyCardAnimator->CurrentClip(), "BuyCard_Show");
      game.Run("tap Btn_HideBuyPass\n wait 0.5");
      EXPECT_EQ(pass.buyCardAnimator->CurrentClip(), "BuyCard_Hide");
      EXPECT_FALSE(pass.buyCard->IsActive()) << tier;
    }
    game.Run("back\n wait-gone PopupSpaceAdventure_Pass");
  }
}

}  // namespace
}  // namespace velkaro
