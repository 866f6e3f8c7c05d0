#pragma once

#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Element.h"
#include "game/model/enums/GearEnums.h"

namespace velkaro {

class Animator;
class BoardFragment_Gacha;
class BoardFragment_Manage;
class BoardModuleSlot;
class TabGroup;

/// The lobby's Board tab: the rig with its four parts, and two sub-pages, one to draw modules and one to manage them.
/// A weapon module is put on by choosing a side: while the choice is open, only the two weapon parts take it.
class Fragment_Board final : public Component {
 public:
  static void Build(Node& root);
  /// Null outside the lobby, or before the tab was first opened.
  static Fragment_Board* Find();

  void UpdateSlots();
  void OnClickTabMenu(int menuIndex);
  void ShowEquip(const std::string& uid);
  bool IsChoosingWeapon() const;
  void UpdateManageList();
  void OnClickWeaponWeaponSlot(E_BoardModulePartsType slotParts);

  Ref<TabGroup> tabs;
  Ref<BoardFragment_Gacha> gachaFragment;
  Ref<BoardFragment_Manage> manageFragment;
  std::vector<Ref<BoardModuleSlot>> slots;
  Ref<Node> weaponSelector;
  Ref<Node> weaponSelectorArrL;
  Ref<Node> weaponSelectorArrR;
  Ref<Image> leftWeaponImg;
  Ref<Image> rightWeaponImg;
  Ref<Image> machineImg;
  Ref<Image> boardImg;
  Ref<Animator> animator;
  Ref<Node> slotRowNode;

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  BoardModuleSlot* SlotOf(E_BoardModulePartsType parts) const;
  void CloseSideChoice();
  void UpdateSlotTaps();

  std::string equipTargetRecord;
  Tween selectorMotion;
};

}  // namespace velkaro
