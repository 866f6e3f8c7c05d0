// The adventure, as GameBot plays it: after each run it flies the ship to what is worth doing on the map, explores and
// fights, claims, hurries explorations with the tickets it holds, takes the pass's free rewards and the galaxy's
// quests, levels the ship and fills its slots, then flies home. Each chore makes one tap or one short drag at most.

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/HitList.h"
#include "game/adventure/AdventureManager.h"
#include "game/adventure/AdventureMap.h"
#include "game/adventure/AdventureObject.h"
#include "game/adventure/AdventureObjectInfoPopup.h"
#include "game/adventure/AdventureQuests.h"
#include "game/adventure/Adventure_ObjectInfo.h"
#include "game/adventure/SpaceShip.h"
#include "game/adventure/UI_Adventure.h"
#include "game/lobby/UI_Lobby.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/model/tables/AdventueObjectData.h"
#include "game/model/tables/DiggerData.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/GameBot.h"

namespace velkaro {
namespace {

using enum E_AdventureObjectType;

/// A drag of the steering stick, long enough to cover a little ground and short enough to turn in time.
constexpr float kSteerSeconds = 0.4f;
/// A touch of the stick, to stop by what the ship is nearly at.
constexpr float kShortestSteer = 0.1f;
/// How far past a find, away from the object whose label is up, the ship is steered.
constexpr float kFarSide = 0.5f;
constexpr float kStickReach = 120;
/// Where a thumb starts the stick: about the middle of the map's lower half.
constexpr std::array<Vec2, 6> kStickPlaces{{{270, 700}, {140, 760}, {400, 760}, {270, 820}, {140, 620}, {400, 620}}};
constexpr int kMostTapsOnAScreen = 12;
constexpr int kOpeningGlances = 8;

UserDataSystem& Player() { return GameRoot::UDS(); }
AdventureRecord& Season() { return *Player().GetAdventureRecord(); }

std::string FrontPopup() {
  const RootPopup* front = PopupManager::Instance().GetFrontPopup();
  return front && !front->IsClosing() ? front->node.name : "";
}

template <typename Popup>
Popup* Front() {
  RootPopup* front = PopupManager::Instance().GetFrontPopup();
  return front && !front->IsClosing() ? dynamic_cast<Popup*>(front) : nullptr;
}

bool IsRun(const AdventureObject& object) { return object.type == Planet || object.type == Boss; }

bool CanPayEnergy(const AdventureObject& object) {
  const AdventueObjectData* row = object.GetObjectData();
  return row && Player().GetItemCount(E_ItemType::Adventure_Energy) >= BigNumber(row->cost);
}

bool AnyPlanetWon() { return std::ranges::any_of(Season().AdventurePlanetRecords, &AdventurePlanetRecord::IsClear); }

/// Whether the object's popup has something for the bot: a claim, a warp with tickets, or a start it can pay.
bool IsWorthAVisit(const AdventureObject& object) {
  AdventureRecord& season = Season();
  if (!object.node.IsActive() || season.IsClear(object.Info())) return false;
  if (IsRun(object)) {
    const AdventureObjectRecordRoot* entry = nullptr;
    bool isWon = false;
    if (object.type == Planet) {
      const AdventurePlanetRecord* planet = season.GetAdventurePlanetRecord(object.objIdx);
      entry = planet;
      isWon = planet && planet->IsClear;
    } else {
      const AdventureBossRecord* boss = season.GetAdventureBossRecord(object.objIdx);
      entry = boss;
      isWon = boss && boss->IsClear;
      if (!isWon && !AnyPlanetWon()) return false;
    }
    if (isWon) return true;
    // A lost run is tried again the next day: the same day's retry asks for an ad.
    return !(entry && Const::IsAlreadyDoToday(entry->EnterDate)) && CanPayEnergy(object);
  }
  if (const AdventureObjectRecord* entry = season.GetAdventureObjectRecord(object.objIdx)) {
    return entry->IsDone() ||
           Player().GetItemCount(E_ItemType::Ticket_SKip_Adventure).ToInt() >= object.GetNeedSkipTicketCount();
  }
  // The warp to the next galaxy waits for every exploration under way: with the galaxy's quests done, none is begun.
  const bool isWarpDue = adventure::IsGalaxyCleared(season) && season.CurrentMapIdx < adventure::kLastGalaxy;
  return !isWarpDue && CanPayEnergy(object) &&
         std::ssize(season.AdventureObjectRecords) < season.GetEquippedDiggerCount();
}

bool HasShipLevelToBuy() {
  const SpaceShipLevelData* next =
      SpaceShipLevelData::SpaceShipLevelDataList.Find(&SpaceShipLevelData::level, Season().SpaceShip.Level + 1);
  return next && Player().GetItemCount(E_ItemType::Stella_Energy) >= BigNumber(next->cost);
}

/// A slot that the ship's level has opened and that stands empty while something could fill it.
std::optional<std::string> EmptySlot() {
  const SpaceShipRecord& ship = Season().SpaceShip;
  int recruited = 0;
  for (const DiggerRecord& recruit : Player().GetDiggerList()) recruited += recruit.IsUnlock;
  for (int slot = 0; slot < ship.GetMaxDiggerSlotCount(); ++slot) {
    if (ship.DiggerSlot.at(slot) == SpaceShipRecord::kNoDigger && Season().GetEquippedDiggerCount() < recruited) {
      return fmt::format("Btn_DiggerSlot_{}", slot);
    }
  }
  const int weapons = static_cast<int>(Player().GetPlanetWeaponList().size());
  for (int slot = 0; slot < ship.GetMaxWeaponSlotCount(); ++slot) {
    if (ship.PlanetWeaponSlot.at(slot) == E_GearType::None && Season().GetEquippedPlanetWeaponCount() < weapons) {
      return fmt::format("Btn_WeaponSlot_{}", slot);
    }
  }
  return std::nullopt;
}

bool IsOnWalkThrough() {
  const AdventureManager* manager = AdventureManager::Instance();
  return manager && manager->GetUI() && manager->GetUI()->IsFirstEnterTutorial();
}

/// Whether the player holds enough to load the ship for its first flight.
bool CanLoadShip() {
  constexpr int kLeastAboard = 2;
  const auto recruits = std::ranges::count_if(Player().GetDiggerList(), &DiggerRecord::IsUnlock);
  return recruits >= kLeastAboard && std::ssize(Player().GetPlanetWeaponList()) >= kLeastAboard;
}

}  // namespace

bool GameBot::FillShipSlot() {
  const std::string front = FrontPopup();
  if (front == "PopupSpaceAdventure_EqDiggerList") {
    for (const DiggerRecord& recruit : Player().GetDiggerList()) {
      const DiggerData& row = DiggerData::DiggerDataMap.at(recruit.Index);
      if (recruit.IsUnlock && !Season().IsDiggerEquipped(recruit.Index) &&
          digger.TryTap(fmt::format("Btn_Digger_{}", row.digger_type))) {
        return true;
      }
    }
    return digger.TryTap(front + "/Btn_Close") || true;
  }
  if (front == "PopupSpaceAdventure_EqPlanetWeaponList") {
    for (const PlanetWeaponRecord& weapon : Player().GetPlanetWeaponList()) {
      if (!Season().IsPlanetWeaponEquipped(weapon.GearType) &&
          digger.TryTap(fmt::format("Btn_PlanetWeapon_{}", weapon.GearType))) {
        return true;
      }
    }
    return digger.TryTap(front + "/Btn_Close") || true;
  }
  if (front != "PopupSpaceAdventure_Equip_First" && front != "PopupSpaceAdventure_Equip") return false;
  if (digger.TryTap("Btn_TutorialNext")) return true;
  // The first visit's walk-through points at the station's buttons a moment after it opens, one after the other, and
  // waits for them: a tap of the bot's own before then would leave it waiting for a station that has closed.
  if (IsOnWalkThrough()) return true;
  if (const std::optional<std::string> slot = EmptySlot(); slot && digger.TryTap(*slot)) return true;
  if (front == "PopupSpaceAdventure_Equip_First") {
    // A ship without two diggers and two planet weapons cannot set off: it waits for more recruits.
    if (Season().IsReady()) return digger.TryTap("Btn_Start") || true;
    isAdventureDue = false;
    return digger.TryTap("Btn_Back") || digger.TryTap(front + "/Btn_Close") || digger.AnswerPopup() || true;
  }
  if (HasShipLevelToBuy() && digger.TryTap("Btn_Upgrade")) return true;
  return digger.TryTap("Btn_Back") || true;
}

bool GameBot::PlayAdventure() {
  if (!Has(Habit::Adventure)) return false;
  if (Scene::Name() == kAdventureScene) return ExploreMap();
  if (!UI_Lobby::Find() || !Player().GetAdventureRecord()) return false;
  if (FillShipSlot()) return true;
  if (!FrontPopup().empty() || !isAdventureDue || !Conditions::Menu_IsAdventureOpen()) return false;
  if (!Season().IsStartAdventure && !CanLoadShip()) return false;
  // The page of a finished galaxy shows only the flight to the next.
  if (Progress::Current().stage > Const::MAX_STAGE) return false;
  return TurnTo(Progress::Current().stage) || digger.TryTap("Btn_Adventure") || true;
}

bool GameBot::ExploreMap() {
  AdventureManager* manager = AdventureManager::Instance();
  if (!manager || !manager->IsPrepared() || !manager->GetUI() || PopupManager::Instance().IsShowTransition()) {
    return true;
  }
  // The first visit's lines, and the pointers of its steps.
  if (digger.TryTap("Btn_TutorialNext")) return true;
  if (FillShipSlot()) return true;

  const std::string front = FrontPopup();
  if (AdventureObjectInfoPopup* view = Front<AdventureObjectInfoPopup>()) {
    const AdventureObject* object = view->GetTargetObj();
    const bool isWorth = object && IsWorthAVisit(*object);
    const int glances = object ? ++popupTaps[fmt::format("{}/{}", front, object->objIdx)] : kMostTapsOnAScreen;
    if (isWorth && glances <= kMostTapsOnAScreen &&
        (digger.TryTap("Btn_Reward") || digger.TryTap("Btn_Skip") || digger.TryTap("Btn_Start"))) {
      return true;
    }
    // Its buttons come a moment after it opens.
    if (isWorth && glances < kOpeningGlances) return true;
    mapVisited.insert(object ? object->objIdx : 0);
    return digger.TryTap("PopupSpaceAdventure_View/Btn_Close") || true;
  }
  // A screen that keeps answering taps, as the pass's locked rewards do, is left after a while.
  if (front.starts_with("PopupSpaceAdventure_") && ++popupTaps[front] > kMostTapsOnAScreen) {
    return digger.TryTap(front + "/Btn_Close") || digger.TryTap(front + "/Btn_Back") || digger.AnswerPopup() || true;
  }
  if (front == "PopupMoveGuide") return digger.TryTap("PopupMoveGuide/Btn_Close") || true;
  if (front == "PopupSpaceAdventure_Pass") {
    if (digger.TryTap("Btn_PassFree")) return true;
    return digger.TryTap("PopupSpaceAdventure_Pass/Btn_Back") || digger.TryTap("PopupSpaceAdventure_Pass/Btn_Close") ||
           true;
  }
  if (front == "PopupSpaceAdventure_QuestList") {
    if (digger.TryTap("Btn_QuestClaim") || digger.TryTap("Btn_MoveNext")) return true;
    return digger.TryTap("PopupSpaceAdventure_QuestList/Btn_Close") ||
           digger.TryTap("PopupSpaceAdventure_QuestList/Btn_Back") || true;
  }
  // A new day, the warp to the next galaxy and the way home each ask first.
  if (front == "PopupAlert") return digger.TryTap("Btn_Positive") || digger.TryTap("Btn_Okay") || true;
  if (!front.empty()) return false;

  UI_Adventure& screen = *manager->GetUI();
  if (screen.IsFirstEnterTutorial()) return FlyTo(manager->GetAdventureMap()->FirstTargetObject());
  // Each of the season's screens is looked at once a visit.
  for (const char* hub : {"Btn_Pass", "Btn_SpaceQuest", "Btn_Station"}) {
    if (!popupTaps.contains(hub) && digger.TryTap(hub)) {
      popupTaps[hub] = 0;
      return true;
    }
  }
  const AdventureObject* inReach = screen.objInfo ? screen.objInfo->GetTargetObj() : nullptr;
  if (inReach && !mapVisited.contains(inReach->objIdx) && IsWorthAVisit(*inReach) && digger.TryTap("ClickArea")) {
    return true;
  }
  // The nearest object worth a visit.
  const Vec2 at = manager->GetShip()->node.Position();
  AdventureObject* nearest = nullptr;
  for (const Ref<AdventureObject>& object : manager->GetAdventureMap()->Objects()) {
    if (!object || mapVisited.contains(object->objIdx) || !IsWorthAVisit(*object)) continue;
    if (!nearest || (object->node.Position() - at).Length() < (nearest->node.Position() - at).Length()) {
      nearest = object.Get();
    }
  }
  if (nearest) return FlyTo(nearest);
  isAdventureDue = false;
  return digger.TryTap("Btn_Exit") || true;
}

bool GameBot::FlyTo(const AdventureObject* target) {
  AdventureManager* manager = AdventureManager::Instance();
  if (!target || !manager) return false;
  const UI_Adventure& screen = *manager->GetUI();
  const AdventureObject* labelled = screen.objInfo ? screen.objInfo->GetTargetObj() : nullptr;
  if (labelled == target) return digger.TryTap("ClickArea") || true;
  // With another object's label up, a player comes at the find from its far side, where the find is the nearer.
  Vec2 aim = target->node.Position();
  if (labelled && labelled->node.IsActive()) {
    const Vec2 away = aim - labelled->node.Position();
    if (away.Length() > 0.01f) aim += away.Normalized() * kFarSide;
  }
  // The map's y runs up, the screen's down.
  const Vec2 offset = aim - manager->GetShip()->node.Position();
  const Vec2 way{offset.x, -offset.y};
  if (way.Length() < 0.01f) return true;
  // The thumb goes down where no button or label is, as the finds' labels move about with the map.
  const HitList hits;
  const auto free = std::ranges::find_if(kStickPlaces, [&](Vec2 place) { return !hits.ButtonAt(place); });
  if (free == kStickPlaces.end()) return true;
  const Vec2 stickAt = *free;
  ++flights;
  // Near it, the thumb gives the stick a touch, so that the ship stops by the find rather than flying past it.
  const float seconds = std::clamp(offset.Length() / SpaceShip::Speed(), kShortestSteer, kSteerSeconds);
  game.Drag(stickAt, stickAt + way * (kStickReach / way.Length()), seconds);
  return true;
}

}  // namespace velkaro
