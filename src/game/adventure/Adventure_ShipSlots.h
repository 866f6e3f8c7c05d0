#pragma once

#include "engine/task/Task.h"
#include "engine/ui/Image.h"

namespace velkaro {

/// A digger bay of the ship. Its cover slides away once the ship's level opens it.
class Adventure_DiggerSlot final : public Component {
 public:
  int slotIndex = 0;
  Ref<Node> activeContainer;
  Ref<Node> lockedContainer;
  Ref<Image> diggerIcon;
  Ref<Node> addIcon;
  Ref<Node> lockIcon;

  void Init();
  void UpdateUI();
  void SetOnRefresh(Action action) { refreshAction = std::move(action); }
  Task<> ShowUnlockAnim(bool immediate);
  Task<> OnClickAdd();
  bool IsUsable() const;
  bool IsUnlockAnimPlayed() const { return isUnLockAnimPlay; }

 private:
  bool isUnLockAnimPlay = false;
  Action refreshAction;
};

/// A planet-weapon mount of the ship.
class Adventure_PlanetWeaponSlot final : public Component {
 public:
  int slotIndex = 0;
  Ref<Node> activeContainer;
  Ref<Node> lockedContainer;
  Ref<Image> planetWeaponIcon;
  Ref<Node> addIcon;
  Ref<Node> glowObj;

  void Init() { UpdateUI(); }
  void UpdateUI();
  void SetOnRefresh(Action action) { refreshAction = std::move(action); }
  Task<> OnClickAdd();

 private:
  Action refreshAction;
};

}  // namespace velkaro
