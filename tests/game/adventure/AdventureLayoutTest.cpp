#include <gtest/gtest.h>

#include "AdventureTest.h"
#include "game/adventure/AdventureEquipLists.h"
#include "game/adventure/AdventureQuests.h"
#include "game/adventure/Adventure_LobbyEnterButton.h"
#include "game/adventure/Item_AdventurePassQuest.h"
#include "game/model/GameRoot.h"
#include "game/model/player/Lookup.h"
#include "game/model/rules/Constants.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/Language.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/tutorial/TutorialManager.h"
#include "game/shop/LimitedPackageButton.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

/// Answers the station's radio until its hand points at something, and lets the hand come.
void AnswerUntilTheHand(Driver& game) {
  for (int step = 0; step < 600 && !TutorialManager::Instance().GetTarget(); ++step) {
    if (game.CanTap("Btn_TutorialNext")) {
      game.Tap("Btn_TutorialNext");
    } else {
      game.Wait(0.1f);
    }
  }
  ASSERT_NE(TutorialManager::Instance().GetTarget(), nullptr) << "no hand came";
  game.Wait(1);
}

// Before the adventure opens, the lobby's button for it hangs a padlock on its rocket, clear of its word in every
// language.
TEST(AdventureLayoutTest, TheLockedAdventureButtonsPadlockLeavesItsWordClear) {
  for (const char* language : {"en", "ko", "ja", "zh-tw", "ru"}) {
    SCOPED_TRACE(language);
    Driver game({.language = language});
    game.WaitForHome();
    game.Run("progress 0 4 5\n wait 1");
    const std::vector<Node*> buttons = game.FindAll("Btn_Adventure");
    ASSERT_EQ(buttons.size(), 1u);
    const auto& entry = *buttons.front()->FindInChildren<Adventure_LobbyEnterButton>();
    ASSERT_TRUE(entry.lockObj->IsActive());
    const Label* word = nullptr;
    buttons.front()->ForEach([&](Node& node) {
      const auto* label = node.TryGet<Label>();
      if (label && node.IsActive() && label->Text() == Term("HUD/Menu_Adventure")) word = label;
    });
    ASSERT_NE(word, nullptr);
    EXPECT_FALSE(entry.lockObj->GetRect()->Bounds().Overlaps(word->TextBounds()));
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{});
  }
}

// The time-limited offers beside a cleared galaxy's planets keep their red dots clear of those planets, in every window
// shape.
TEST(AdventureLayoutTest, TheLimitedOffersDotsStandClearOfACollectedGalaxysPlanets) {
  for (const Vec2 size : {Vec2{540, 960}, Vec2{450, 1100}, Vec2{1200, 1600}}) {
    SCOPED_TRACE(size.x);
    Driver game({.size = size});
    game.WaitForHome();
    game.Run("progress 0 7 1\n wait 1");
    std::vector<Sprite> icons;
    for (int stage = 1; stage <= Const::MAX_STAGE; ++stage) {
      icons.push_back(AtlasManager::Instance().GetPlanetSprite(GameRoot::UDS().GetChapterLoop(), stage, true));
    }
    std::vector<const Node*> planets, dots;
    Scene::Root().ForEach([&](Node& node) {
      if (!node.IsActive()) return;
      if (const auto* image = node.TryGet<Image>(); image && IsListed(icons, Sprite(image->sprite))) {
        planets.push_back(&node);
      }
      if (const auto* offer = node.TryGet<LimitedPackageButton>(); offer && offer->redDot->IsActive()) {
        dots.push_back(offer->redDot.Get());
      }
    });
    ASSERT_GE(planets.size(), 5u);
    ASSERT_GE(dots.size(), 2u);
    for (const Node* dot : dots) {
      for (const Node* planet : planets) EXPECT_FALSE(dot->GetRect()->Bounds().Overlaps(planet->GetRect()->Bounds()));
    }
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{});
  }
}

// A galaxy quest's words take a second line before they shrink: in every language each reads at its full size.
TEST(AdventureLayoutTest, AGalaxyQuestsWordsWrapRatherThanShrink) {
  for (const char* language : {"en", "ko", "ja", "zh-tw", "ru"}) {
    SCOPED_TRACE(language);
    Driver game({.language = language});
    game.WaitForHome();
    game.Run("progress 0 5 1");
    GameRoot::UDS().GetAdventureRecord()->IsStartAdventure = true;
    GameRoot::UDS().GetUD().IsRecieveFirstAdventureReward = true;
    SceneStackManager::Instance().PushScene(kAdventureScene, true);
    game.WaitUntil([] { return AdventureManager::Instance() && AdventureManager::Instance()->IsPrepared(); },
                   "the map");
    game.Run("wait 0.5\n tap Btn_SpaceQuest\n wait-for PopupSpaceAdventure_QuestList\n wait 1");
    int rows = 0;
    PopupManager::Instance().GetPopup("PopupSpaceAdventure_QuestList")->node.ForEach([&](Node& node) {
      const auto* row = node.TryGet<Item_AdventureQuest>();
      if (!row) return;
      ++rows;
      EXPECT_EQ(row->descText->Layout().fontSize, row->descText->style.size) << row->descText->PlainText();
    });
    EXPECT_GE(rows, 4);
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{});
  }
}

// A pass quest's text, its name in its colour and then its task, takes the row up to the points, so that no language
// wraps it early beside an empty half.
TEST_F(AdventureTest, APassQuestsTextTakesTheRowUpToItsPoints) {
  EnterMap();
  for (const char* language : {"en", "ko", "ja", "zh-tw", "ru"}) {
    SCOPED_TRACE(language);
    Language::Choose(language);
    game.Run("tap Btn_Pass\n wait-for PopupSpaceAdventure_Pass\n wait 1\n tap Btn_PassTab_Quest\n wait 0.5");
    int rows = 0;
    PopupManager::Instance().GetPopup("PopupSpaceAdventure_Pass")->node.ForEach([&](Node& node) {
      const auto* row = node.TryGet<Item_AdventurePassQuest>();
      if (!row || !node.IsActive() || row->titleDaily->Text().empty()) return;
      ++rows;
      const Label& title = *row->titleDaily;
      const Rect points = row->pointDaily->node.Parent()->GetRect()->Bounds();
      EXPECT_GT(title.node.GetRect()->Bounds().max.x, points.min.x - 24) << title.PlainText();
      EXPECT_GT(points.max.x, row->rowButton->GetRect()->Bounds().max.x - 40) << title.PlainText();
    });
    EXPECT_GE(rows, 4);
    PopupManager::Instance().GetPopup("PopupSpaceAdventure_Pass")->OnClickClose();
    game.Run("wait-gone PopupSpaceAdventure_Pass");
  }
}

// In the station's lists of diggers and planet weapons, the line of what one gives starts under its name.
TEST_F(AdventureTest, TheChoiceListsStatLineStartsUnderTheName) {
  EnterMap();
  game.Run("tap Btn_Station\n wait 1.5");
  const auto expectUnderTheName = [this](const char* slot, const char* list) {
    game.Run(fmt::format("tap {}\n wait-for {}\n wait 1", slot, list));
    int items = 0;
    PopupManager::Instance().GetPopup(list)->node.ForEach([&](Node& node) {
      const Label *name = nullptr, *desc = nullptr;
      if (const auto* item = node.TryGet<Adventure_DiggerListItem>())
        name = item->nameText.Get(), desc = item->descText.Get();
      if (const auto* item = node.TryGet<Adventure_PlanetWeaponListItem>())
        name = item->nameText.Get(), desc = item->descText.Get();
      if (!name) return;
      ++items;
      EXPECT_NEAR(desc->TextBounds().min.x, name->TextBounds().min.x, 3) << desc->PlainText();
    });
    EXPECT_GE(items, 2) << list;
    PopupManager::Instance().GetPopup(list)->OnClickClose();
    game.Run(fmt::format("wait-gone {}", list));
  };
  expectUnderTheName("Btn_DiggerSlot_0", "PopupSpaceAdventure_EqDiggerList");
  expectUnderTheName("Btn_WeaponSlot_0", "PopupSpaceAdventure_EqPlanetWeaponList");
}

// Before the season the tutorial's hand points down at the first bay, then at the first mount. In every language it
// rests on nothing but them: no word of the station, its captions or what it asks to load, lies under it.
TEST(AdventureLayoutTest, TheHandOverTheFirstBayAndMountCoversNoWord) {
  for (const char* language : {"en", "ko", "ja", "zh-tw", "ru"}) {
    SCOPED_TRACE(language);
    Driver game({.language = language});
    game.WaitForHome();
    game.Run(
        "progress 0 5 1\n equip Digger_Saw_A 2\n equip Hive\n wait 0.65\n tap Btn_Adventure\n"
        " wait-for PopupSpaceAdventure_Equip_First");
    AnswerUntilTheHand(game);
    EXPECT_EQ(TutorialManager::Instance().GetTarget()->name, "Btn_DiggerSlot_0");
    game.Run("check-texts");
    game.Run("wait-tap Btn_DiggerSlot_0\n wait-tap Btn_Digger_Saw_A\n wait-gone PopupSpaceAdventure_EqDiggerList");
    AnswerUntilTheHand(game);
    EXPECT_EQ(TutorialManager::Instance().GetTarget()->name, "Btn_WeaponSlot_0");
    game.Run("check-texts");
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{});
  }
}

// On the first visit the walk-through's hand points down at the station's entry, while the pass and the shop are
// still hidden: their places stay, so that the hand finds no other entry's word under it.
TEST_F(AdventureTest, TheHandOverTheStationsEntryCoversNoOtherEntry) {
  EnterMap(true);
  game.Run(
      "wait-tap Btn_TutorialNext\n wait-tap Btn_TutorialNext\n wait-tap Btn_TutorialNext\n wait-tap Btn_TutorialNext"
      "\n wait-tap Btn_TutorialNext\n wait-tap Btn_TutorialNext\n wait-gone AdventureTutorial");
  game.Run("wait-for PopupMoveGuide\n wait-tap Btn_Close\n wait-gone PopupMoveGuide");
  FlyTo(*Map().FirstTargetObject());
  for (int step = 0; step < 200; ++step) {
    const Node* target = TutorialManager::Instance().GetTarget();
    if (target && target->name == "Btn_Station") break;
    if (target && game.CanTap(target->name)) {
      game.Tap(target->name);
    } else if (game.CanTap("Btn_TutorialNext")) {
      game.Tap("Btn_TutorialNext");
    } else if (game.CanTap("PopupRewardReceive/Btn_Close")) {
      game.Tap("PopupRewardReceive/Btn_Close");
    }
    game.Wait(0.3f);
  }
  ASSERT_NE(TutorialManager::Instance().GetTarget(), nullptr);
  ASSERT_EQ(TutorialManager::Instance().GetTarget()->name, "Btn_Station");
  game.Run("wait 1\n check-texts");
}

// An object's plate on the map goes while its popup is open, where the camera's turn would carry it under the
// banners at the top, and comes back with the popup's close.
TEST_F(AdventureTest, AnObjectsPlateGoesWhileItsPopupIsOpen) {
  EnterMap();
  FlyTo(ObjectOf(E_AdventureObjectType::Capsule));
  const Node& plate = *Screen().objInfo->clickArea;
  ASSERT_TRUE(plate.IsActive());
  OpenLabel();
  EXPECT_FALSE(plate.IsActive());
  game.Run("back\n wait-gone PopupSpaceAdventure_View\n wait 0.5");
  EXPECT_TRUE(plate.IsActive());
}

}  // namespace
}  // namespace velkaro
