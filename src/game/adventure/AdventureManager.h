#pragma once

#include "engine/render/Camera.h"
#include "engine/task/Task.h"
#include "game/adventure/AdventureMap.h"
#include "game/adventure/SpaceShip.h"

namespace velkaro {

class UI_Adventure;

/// The root of the adventure scene. It builds the galaxy from the player's record and is how the scene's parts reach
/// the ship, the map and the screen.
class AdventureManager final : public Component {
 public:
  /// The manager of the adventure scene that is loaded, or null: it reads empty once the scene is gone.
  static AdventureManager* Instance() { return instance.Get(); }

  Ref<UI_Adventure> ui;
  Ref<Node> mapBgContainer;
  Ref<Camera> camera;
  Ref<SpaceShip> ship;
  Ref<AdventureMap> adventureMap;

  SpaceShip* GetShip() const { return ship.Get(); }
  AdventureMap* GetAdventureMap() const { return adventureMap.Get(); }
  UI_Adventure* GetUI() const { return ui.Get(); }
  /// Into the record, which the next save writes.
  void SaveShipPosition();
  void SaveBossPosition();
  /// Whether the galaxy has been built.
  bool IsPrepared() const { return prepared; }

 private:
  void Awake() override;
  void Start() override;
  Task<> PrepareAdventure();

  static inline Ref<AdventureManager> instance;
  bool prepared = false;
};

}  // namespace velkaro
