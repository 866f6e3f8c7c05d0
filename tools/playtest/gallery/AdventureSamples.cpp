/*
 * Brings the game to the states of the space adventure that the gallery shows, each under a key
 * with an opener that takes a Driver. Most openers begin with Map, which writes the season record
 * and then enters the scene, and they add jobs, a parked ship or popups to the live map
 * afterwards. Explore, Park and OpenObject look objects up in AdventureManager, so they need Map
 * to have returned. What a view reads as it is built, such as the pass or the purchases, is
 * written before the tap that opens it.
 */
#include "engine/input/Input.h"
#include "game/adventure/AdventureManager.h"
#include "game/adventure/AdventureObjectInfoPopup.h"
#include "game/adventure/AdventureTransitionPopup.h"
#include "game/adventure/UI_Adventure.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/tables/DiggerData.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/Command.h"

namespace velkaro {
namespace {

using enum E_AdventureObjectType;

// The slots of the season take a row index of the digger table and not the type itself.
int DiggerRow(E_DiggerType type) { return DiggerData::DiggerDataList.Get(&DiggerData::digger_type, type).index; }

/// A season under way on that galaxy, with the ship loaded and a job or two running.
void Map(Driver& game, int galaxy, bool firstVisit = false) {
  // Run before the season is touched, since the progress command waits for the save to load. Its
  // numbers are chapter 0, stage 5 and level 1.
  game.Run(
      "progress 0 5 1\n equip Digger_Saw_A 2\n equip Digger_Ball_A 1\n equip Hive\n equip Volcano\n give Coin_C 850\n"
      " give Stella_Energy 240\n give Ticket_SKip_Adventure 6");
  AdventureRecord& season = *GameRoot::UDS().GetAdventureRecord();
  season.IsStartAdventure = true;
  // Both fields move together, so that the galaxy on show is also one the record counts as
  // unlocked.
  season.CurrentMapIdx = season.UnlockedSpace = galaxy;
  season.EquipDigger(0, DiggerRow(E_DiggerType::Saw_A));
  season.EquipDigger(1, DiggerRow(E_DiggerType::Ball_A));
  season.EquipePlanetWeapon(0, E_GearType::Hive);
  season.EquipePlanetWeapon(1, E_GearType::Volcano);
  // Stored the other way round: a first visit is one whose first reward has not been received, so
  // firstVisit = true writes false.
  GameRoot::UDS().GetUD().IsRecieveFirstAdventureReward = !firstVisit;
  season.CheckDailyReset();
  SceneStackManager::Instance().PushScene(kAdventureScene, true);
  // The instance is tested first, because polling begins right after the push, when the manager
  // may not exist yet.
  game.WaitUntil([] { return AdventureManager::Instance() && AdventureManager::Instance()->IsPrepared(); }, "the map");
  game.Wait(1);
}

// Gives the first active object of the type in the order of the map's list. Later calls therefore
// find the same object as long as it stays active and the list keeps its order, which lets a
// sample explore an object and then open its card. Throws if the map has no such object.
AdventureObject& Find(E_AdventureObjectType type) {
  for (const Ref<AdventureObject>& obj : AdventureManager::Instance()->adventureMap->objects) {
    if (obj->type == type && obj->node.IsActive()) return *obj;
  }
  throw std::runtime_error("no such object");
}

/// Parks beside an object and starts a job on it, as if some time ago.
void Explore(Driver& game, E_AdventureObjectType type, double secondsAgo) {
  AdventureObject& obj = Find(type);
  AdventureRecord& season = *GameRoot::UDS().GetAdventureRecord();
  // Entered before the lookup, whose result is used without a check.
  season.Enter(obj.Info());
  AdventureObjectRecord& entry = *season.GetAdventureObjectRecord(obj.objIdx);
  // Both dates move back by the same span, so the job keeps its length and just the time left
  // shrinks. A job of 60 seconds begun 20 seconds ago has 40 left; with 200 it would be long
  // finished.
  entry.StartDate = entry.StartDate.AddSeconds(-secondsAgo);
  entry.EndDate = entry.EndDate.AddSeconds(-secondsAgo);
  // The dates were changed directly in the record, so the interface is told to look at the
  // progress again.
  AdventureManager::Instance()->ui->CheckObjectProgress();
  game.Wait(0.2f);
}

// Sets the ship's position outright, with no flight in between, then lets the scene run on. The
// two 1.2 are unrelated: the first is a distance along y, the second a time in seconds.
void Park(Driver& game, E_AdventureObjectType type) {
  AdventureManager::Instance()->ship->node.SetPosition(Find(type).node.Position() + Vec2{0, -1.2f});
  game.Wait(1.2f);
}

// Adds the card through the PopupManager, so the ship need not be parked at the object first.
void OpenObject(Driver& game, E_AdventureObjectType type) {
  AdventureObject& obj = Find(type);
  PopupManager::Instance().Add<AdventureObjectInfoPopup>("PopupSpaceAdventure_View").SetTargetObj(obj);
  game.Wait(1);
}

/// Mid-flight, the keys held and the dashed line running to a planet.
void Flight(Driver& game, int galaxy) {
  Map(game, galaxy);
  SpaceShip& ship = *AdventureManager::Instance()->ship;
  ship.DrawMoveLine(&Find(Planet).node);
  game.Run("key up 0.6\n key right 0.4");
  // Nothing here lets go of these two keys, so they are still down when the opener returns.
  Input::Get().KeyDown(Input::Key::Up);
  Input::Get().KeyDown(Input::Key::Right);
  game.Wait(0.5f);
}

// Captures the pointer and not the text. The script has to outlive the opener, as the literals
// passed below do; a string built on the spot would be gone by the time it runs.
GallerySample::Opener OnMap(const char* script) {
  return [script](Driver& game) {
    Map(game, 1);
    game.Run(script);
  };
}

/// The guide over the first run, on the map here, turned on by that many taps.
void Guide(Driver& game, int taps) {
  Map(game, 1);
  PopupManager::Instance().Add("PopupSpaceAdventure_Guide", E_PopupType::DoNotClose);
  game.Wait(1);
  // With 0 taps the loop is skipped and the guide stays on its opening page. The pause after each
  // tap gives the page time to turn before the next.
  for (int tap = 0; tap < taps; ++tap) game.Run("tap Btn_Close\n wait 0.6");
}

/// The warp that covers the way into the adventure, once it has faded in.
GallerySample::Opener Warp(const char* key) {
  return [key](Driver& game) {
    PopupManager::Instance().Add<AdventureTransitionPopup>(key, E_PopupType::DoNotClose);
    // Uses the popup's own constant, so the wait follows if the fade is made longer or shorter.
    game.Wait(AdventureTransitionPopup::kShowSeconds);
  };
}

const GallerySample kSamples[] = {
    {"PageTransitionAdventure", Warp("PageTransitionAdventure")},
    {"PageTransitionAdventureStage", Warp("PageTransitionAdventureStage")},
    {kAdventureScene,
     [](Driver& game) {
       Map(game, 1);
       // The two jobs stand at different points, 20 and 200 seconds in, while the ship ends up at
       // a third object.
       Explore(game, Asteroid, 20);
       Explore(game, Capsule, 200);
       Park(game, Satellite);
     }},
    {"AdventureScene_Exploring",
     [](Driver& game) {
       Map(game, 1);
       Explore(game, Capsule, 20);
       Park(game, Capsule);
     }},
    {"AdventureScene_Galaxy2", [](Driver& game) { Map(game, 2); }},
    {"AdventureScene_Galaxy3", [](Driver& game) { Map(game, 3); }},
    {"AdventureScene_Flight1", [](Driver& game) { Flight(game, 1); }},
    {"AdventureScene_Flight2", [](Driver& game) { Flight(game, 2); }},
    {"AdventureScene_Flight3", [](Driver& game) { Flight(game, 3); }},
    {"AdventureScene_FirstVisit",
     [](Driver& game) {
       Map(game, 1, true);
       // Until the first line has typed itself out, which the longest language's does in about three seconds.
       game.Wait(3.5f);
     }},
    {"PopupSpaceAdventure_View",
     [](Driver& game) {
       Map(game, 1);
       Explore(game, Asteroid, 20);
       OpenObject(game, Asteroid);
     }},
    // An exploration that is done while its card is open, which turns to CLEAR in sight.
    {"PopupSpaceAdventure_View_Clear",
     [](Driver& game) {
       Map(game, 1);
       Explore(game, Asteroid, 0);
       // Comes after Explore, which makes the entry. The job now ends 1.5 seconds from here:
       // OpenObject spends 1 second with the card open, so the end falls about half a second into
       // the wait of 2 below.
       GameRoot::UDS().GetAdventureRecord()->GetAdventureObjectRecord(Find(Asteroid).objIdx)->EndDate =
           TimeSystem::GetCurTime().AddSeconds(1.5);
       OpenObject(game, Asteroid);
       game.Wait(2);
     }},
    {"PopupSpaceAdventure_View_Planet",
     [](Driver& game) {
       Map(game, 1);
       OpenObject(game, Planet);
     }},
    {"PopupSpaceAdventure_View_Boss",
     [](Driver& game) {
       Map(game, 1);
       OpenObject(game, Boss);
     }},
    {"PopupSpaceAdventure_Equip", OnMap("tap Btn_Station\n wait 1.5")},
    {"PopupSpaceAdventure_EqDiggerList", OnMap("tap Btn_Station\n wait 1.5\n tap Btn_DiggerSlot_0\n wait 1")},
    {"PopupSpaceAdventure_EqPlanetWeaponList", OnMap("tap Btn_Station\n wait 1.5\n tap Btn_WeaponSlot_0\n wait 1")},
    {"PopupSpaceAdventure_SkillList", OnMap("tap Btn_Station\n wait 1.5\n tap Btn_SkillInfo\n wait 1")},
    {"PopupSpaceAdventure_Pass", OnMap("tap Btn_Pass\n wait 1")},
    {"PopupSpaceAdventure_Pass_Quests", OnMap("tap Btn_Pass\n wait 1\n tap Btn_PassTab_Quest\n wait 0.5")},
    // Each list dragged along, so that rows are cut at both edges of its view.
    {"PopupSpaceAdventure_Pass_Scrolled",
     OnMap("tap Btn_Pass\n wait 1\n drag 270 800 270 200 0.2\n drag 270 800 270 200 0.2\n"
           " drag 270 800 270 200 0.2\n drag 270 800 270 200 0.2\n wait 1.5")},
    {"PopupSpaceAdventure_Pass_Quests_Scrolled",
     OnMap("tap Btn_Pass\n wait 1\n tap Btn_PassTab_Quest\n wait 0.5\n drag 270 800 270 200 0.2\n"
           " drag 270 800 270 200 0.2\n wait 1.5")},
    {"PopupSpaceAdventure_Pass_Buy", OnMap("tap Btn_Pass\n wait 1\n tap Btn_ShowBuyPass\n wait 0.5")},
    {"PopupSpaceAdventure_Pass_Buy_Upgrade",
     [](Driver& game) {
       Map(game, 1);
       // Written before the pass is opened, so that the offer is drawn for a player who already
       // holds Elite.
       GameRoot::UDS().GetAdventurePassRecord()->PassPurchaseType = E_PassPurchaseType::Elite;
       game.Run("tap Btn_Pass\n wait 1\n tap Btn_ShowBuyPass\n wait 0.5");
     }},
    {"PopupSpaceAdventure_Pass_Quests_Done",
     [](Driver& game) {
       Map(game, 1);
       GameRoot::UDS().GetAdventureRecord()->CheckAdventureQuest(E_AdventureQuestType::Adventure_Visit_Today, 1);
       game.Run("wait 3\n tap Btn_Pass\n wait 1\n tap Btn_PassTab_Quest\n wait 0.5");
     }},
    {"PopupSpaceAdventure_Pass_Bought",
     OnMap("tap Btn_Pass\n wait 1\n tap Btn_ShowBuyPass\n wait 0.5\n tap Btn_BuyElite\n wait 1")},
    {"PopupSpaceAdventure_Pass_Elite",
     OnMap("tap Btn_Pass\n wait 1\n tap Btn_ShowBuyPass\n wait 0.5\n tap Btn_BuyElite\n wait 1\n tap Btn_Positive\n"
           " wait 1")},
    {"PopupSpaceAdventure_QuestList", OnMap("tap Btn_SpaceQuest\n wait 1")},
    {"PopupSpaceAdventure_Shop", OnMap("tap Btn_Shop\n wait 1")},
    {"PopupSpaceAdventure_Shop_SoldOut",
     [](Driver& game) {
       Map(game, 1);
       // Both purchases are recorded before the shop opens, so that it finds them when it builds
       // its rows.
       GameRoot::UDS().AddPurchaseRecord(903101);
       GameRoot::UDS().AddPurchaseRecord(903105);
       game.Run("tap Btn_Shop\n wait 1");
     }},
    {"PopupSpaceAdventure_Shop_Buy", OnMap("tap Btn_Shop\n wait 1\n tap Btn_ShopItem_903103\n wait 1")},
    {"PopupSpaceAdventure_Guide", [](Driver& game) { Guide(game, 0); }},
    {"PopupSpaceAdventure_Guide_Weapons", [](Driver& game) { Guide(game, 1); }},
    {"PopupSpaceAdventure_Equip_First",
     [](Driver& game) {
       // Goes in by the lobby's button instead of Map, which would mark the season as started and
       // fill its slots by hand.
       game.Run("progress 0 5 1\n equip Digger_Saw_A 2\n equip Hive\n wait 1\n tap Btn_Adventure\n wait 1.5");
     }},
};

}  // namespace
}  // namespace velkaro
