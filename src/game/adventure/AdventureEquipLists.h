#pragma once

#include <functional>
#include <vector>

#include "engine/render/Label.h"
#include "engine/ui/Image.h"
#include "game/model/enums/GearEnums.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class GradeIcon;
class GradeStar;
struct DiggerData;

/// A digger in the ship's picker.
class Adventure_DiggerListItem final : public Component {
 public:
  Ref<GradeStar> gradeIcon;
  Ref<Image> diggerIcon;
  Ref<Label> nameText;
  Ref<Label> descText;
  Ref<Node> equippedObj;
  /// The mark of a digger aboard says what choosing it does to the bay the list is for: nothing, a move or a swap.
  Ref<Image> equippedBg;
  Ref<Label> equippedText;
  /// The bay the list is for; -1 for none.
  int bay = -1;

  void SetData(const DiggerData& data, Action cb);
  void UpdateUI();
  void OnClick();
  const DiggerData* GetData() const { return diggerData; }

 private:
  const DiggerData* diggerData = nullptr;
  Action updateCb;
};

/// The player's unlocked diggers, for one bay of the ship.
class AdventueDiggerListPopup final : public RootPopup {
 public:
  static void Build(Node& root);
  /// The order of the list: those the player uses first, then those ready to improve.
  static bool Before(const DiggerData& a, const DiggerData& b);

  Ref<Node> diggerContainer;
  /// The bay that a choice goes into; -1 for none.
  int targetSlot = -1;

  void SetOnSelectAction(std::function<void(int)> action) { selectAction = std::move(action); }
  void LoadDiggers();
  void SortList();
  const std::vector<Ref<Adventure_DiggerListItem>>& Items() const { return diggerList; }

 private:
  void Start() override;

  std::vector<Ref<Adventure_DiggerListItem>> diggerList;
  std::function<void(int)> selectAction;
};

/// A planet weapon in the ship's picker.
class Adventure_PlanetWeaponListItem final : public Component {
 public:
  Ref<GradeStar> gradeStar;
  Ref<Image> gearIcon;
  Ref<Label> nameText;
  Ref<Label> descText;
  Ref<Node> equippedObj;
  /// As a digger's: what choosing a weapon already mounted does to the mount the list is for.
  Ref<Image> equippedBg;
  Ref<Label> equippedText;
  int mount = -1;

  void SetPlanetWeapon(E_GearType type, Action cb);
  void UpdateUI();
  void OnClick();
  E_GearType GetPlanetWeaponType() const { return planetWeaponType; }

 private:
  E_GearType planetWeaponType = E_GearType::None;
  Action updateCb;
};

/// The player's planet weapons, for one mount of the ship.
class AdventurePlanetWeaponListPopup final : public RootPopup {
 public:
  static void Build(Node& root);

  Ref<Node> planetWeaponContainer;
  /// The mount that a choice goes into; -1 for none.
  int targetSlot = -1;

  void SetOnSelectAction(std::function<void(E_GearType)> action) { selectAction = std::move(action); }
  void LoadPlanetWeapons();

 private:
  void Start() override;

  std::function<void(E_GearType)> selectAction;
};

}  // namespace velkaro
