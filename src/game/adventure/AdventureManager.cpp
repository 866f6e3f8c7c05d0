/*
 * Builds the galaxy of the player's current map when the scene starts: background, map, ship, then
 * the screen. Awake settles which manager is the one instance, and Start builds for that one
 * alone. The save methods copy positions from the scene into the record, where the next build
 * finds them.
 */
#include "game/adventure/AdventureManager.h"

#include "base/Log.h"
#include "engine/scene/Template.h"
#include "game/adventure/SpaceBackground.h"
#include "game/adventure/UI_Adventure.h"
#include "game/model/GameRoot.h"

namespace velkaro {

void AdventureManager::Awake() {
  if (instance && instance.Get() != this) {
    node.Destroy();
    return;
  }
  instance = this;
}

void AdventureManager::Start() {
  if (instance.Get() == this) PrepareAdventure();
}

Task<> AdventureManager::PrepareAdventure() {
  Attempt("AdventureManager - The galaxy could not be built", [this] {
    AdventureRecord* record = GameRoot::UDS().GetAdventureRecord();
    if (!record) throw std::runtime_error("The adventure is closed");
    // An index outside the three maps is pulled in: 0 builds map 1, 5 builds map 3.
    const int mapIdx = std::clamp(record->CurrentMapIdx, 1, 3);

    const std::string bgKey = fmt::format("Map_Bg_{}", mapIdx);
    Node& background = Instantiate(bgKey, *mapBgContainer);
    background.SetPosition({});
    if (auto* scrolling = background.TryGet<SpaceBackground>()) scrolling->SetCamera(*camera);

    Node& map = Instantiate(fmt::format("Map_{}", mapIdx), *node.Parent());
    adventureMap = map.Get<AdventureMap>();
    ship = Instantiate<SpaceShip>("SpaceShip", map);
    ship->node.SetPosition(record->SpaceShip.LastPosition);
    // Set before the screen's Init, so that Init finds the map and ship in place and IsPrepared
    // true. A throw earlier leaves it false.
    prepared = true;
    ui->Init();
  });
  co_return;
}

void AdventureManager::SaveShipPosition() {
  AdventureRecord* record = GameRoot::UDS().GetAdventureRecord();
  if (record && ship) record->SpaceShip.LastPosition = ship->node.Position();
}

void AdventureManager::SaveBossPosition() {
  AdventureRecord* record = GameRoot::UDS().GetAdventureRecord();
  if (!record || !adventureMap) return;
  for (const Ref<AdventureObject>& obj : adventureMap->objects) {
    if (!obj || obj->type != E_AdventureObjectType::Boss) continue;
    if (AdventureBossRecord* boss = record->GetAdventureBossRecord(obj->objIdx))
      boss->LastPosition = obj->node.Position();
  }
}

}  // namespace velkaro
