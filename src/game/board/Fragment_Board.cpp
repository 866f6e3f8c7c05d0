#include "game/board/Fragment_Board.h"

#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Spotlight.h"
#include "game/board/BoardFragment_Gacha.h"
#include "game/board/BoardFragment_Manage.h"
#include "game/board/BoardModuleInfoPopup.h"
#include "game/board/BoardModuleSlot.h"
#include "game/lobby/UI_Lobby.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/Tab.h"
#include "game/widgets/TabGroup.h"

namespace velkaro {
namespace {

using enum E_BoardModulePartsType;

constexpr int kTabClickDelayMs = 350;
constexpr float kSelectorSeconds = 0.5f;
constexpr float kSelectorSoftness = 0.012f;
/// Over the slot, clear of its icon.
constexpr float kArrowRise = 110;

bool IsWeaponPart(E_BoardModulePartsType parts) { return parts == Weapon_L || parts == Weapon_R; }

Sprite BoardSprite(std::string_view name) { return AtlasManager::Instance().GetSprite(E_AtlasType::Board, name); }

}  // namespace

Fragment_Board* Fragment_Board::Find() {
  const UI_Lobby* lobby = UI_Lobby::Find();
  Node* page = lobby ? lobby->GetFragment(E_LobbyMenu::Board) : nullptr;
  return page ? page->TryGet<Fragment_Board>() : nullptr;
}

void Fragment_Board::Awake() {
  tabs->SetOnClickTabListener(Bind(*this, &Fragment_Board::OnClickTabMenu));
  tabs->SetClickDelay(kTabClickDelayMs);
}

void Fragment_Board::Start() {
  tabs->Init();
  tabs->SetCurrentTabIndex(0);
  UpdateSlots();
}

void Fragment_Board::OnEnable() { SoundManager::Instance().PlaySfx("sfx_menu_board", 0.65f); }

void Fragment_Board::OnDisable() {
  tabs->OnClickTab(0);
  gachaFragment->node.SetActive(true);
  manageFragment->node.SetActive(false);
  CloseSideChoice();
  for (BoardModuleRecord& module : GameRoot::UDS().GetUD().BoardModuleList) module.IsNew = false;
}

void Fragment_Board::UpdateSlots() {
  UserDataSystem& player = GameRoot::UDS();
  for (const Ref<BoardModuleSlot>& slot : slots) {
    slot->UpdateUI();
    slot->node.grey = false;
  }
  UpdateSlotTaps();
  const auto equipped = [&player](E_BoardModulePartsType parts) {
    return player.GetBoardModule(player.GetEquippedBoardModule(parts));
  };

  if (player.GetEquippedBoardModule(Machine).empty()) {
    machineImg->sprite = BoardSprite("Default_Machine");
  } else if (const BoardModuleRecord* machine = equipped(Machine)) {
    machineImg->sprite = AtlasManager::Instance().GetBoardModuleSprite(machine->Index);
  }
  if (player.GetEquippedBoardModule(Floor).empty()) {
    boardImg->sprite = BoardSprite("Default_Floor");
  } else if (const BoardModuleRecord* floor = equipped(Floor)) {
    boardImg->sprite = BoardSprite(fmt::format("Floor_{}", floor->Index));
  }
  for (auto [image, parts] : {std::pair{&*leftWeaponImg, Weapon_L}, std::pair{&*rightWeaponImg, Weapon_R}}) {
    const BoardModuleRecord* weapon = equipped(parts);
    image->node.SetActive(weapon != nullptr);
    if (weapon) image->sprite = AtlasManager::Instance().GetBoardModuleSprite(weapon->Index);
  }
}

void Fragment_Board::OnClickTabMenu(int menuIndex) {
  animator->Play(menuIndex == 0 ? "UI_Page_Board_Gacha_Show" : "UI_Page_Board_Equip_Show");
}

void Fragment_Board::ShowEquip(const std::string& uid) {
  equipTargetRecord = uid;
  for (auto [arrow, parts] : {std::pair{&*weaponSelectorArrL, Weapon_L}, std::pair{&*weaponSelectorArrR, Weapon_R}}) {
    arrow->SetActive(false);
    if (BoardModuleSlot* slot = SlotOf(parts)) {
      LayOutNow(slot->node);
      arrow->SetPosition(slot->node.Position() + Vec2{0, kArrowRise});
    }
  }
  for (const Ref<BoardModuleSlot>& slot : slots) slot->node.grey = !IsWeaponPart(slot->PartsType());

  Spotlight& mask = weaponSelector->Get<Spotlight>();
  weaponSelector->SetActive(true);
  UpdateSlotTaps();
  mask.smoothness = 1;
  selectorMotion.Kill();
  selectorMotion = tween::Field(mask, mask.smoothness, kSelectorSoftness, kSelectorSeconds)
                       .Unscaled()
                       .OnComplete(Bind(*this, [this] {
                         weaponSelectorArrL->SetActive(true);
                         weaponSelectorArrR->SetActive(true);
                       }));
}

bool Fragment_Board::IsChoosingWeapon() const { return weaponSelector->IsActiveSelf(); }

void Fragment_Board::CloseSideChoice() {
  // The hands point at the sides only while a side is to be chosen, and the mask that shows them may still be opening.
  selectorMotion.Kill();
  weaponSelector->SetActive(false);
  weaponSelectorArrL->SetActive(false);
  weaponSelectorArrR->SetActive(false);
  UpdateSlotTaps();
}

void Fragment_Board::UpdateSlotTaps() {
  UserDataSystem& player = GameRoot::UDS();
  const bool choosing = IsChoosingWeapon();
  for (const Ref<BoardModuleSlot>& slot : slots) {
    const E_BoardModulePartsType parts = slot->PartsType();
    slot->SetTappable(choosing ? IsWeaponPart(parts)
                               : player.GetBoardModule(player.GetEquippedBoardModule(parts)) != nullptr);
  }
}

void Fragment_Board::UpdateManageList() { manageFragment->UpdateList(); }

BoardModuleSlot* Fragment_Board::SlotOf(E_BoardModulePartsType parts) const {
  for (const Ref<BoardModuleSlot>& slot : slots) {
    if (slot->PartsType() == parts) return &*slot;
  }
  return nullptr;
}

void Fragment_Board::OnClickWeaponWeaponSlot(E_BoardModulePartsType slotParts) {
  Attempt("Fragment_Board::OnClickWeaponWeaponSlot", [this, slotParts] {
    UserDataSystem& player = GameRoot::UDS();
    if (IsChoosingWeapon()) {
      // The mask opens over the whole row, but a weapon goes on a side only.
      if (!IsWeaponPart(slotParts)) return;
      CloseSideChoice();
      const BoardModuleRecord* module = player.GetBoardModule(equipTargetRecord);
      if (!module) return UpdateSlots();
      const int index = module->Index;
      player.EquipBoardModule(slotParts, equipTargetRecord);
      SoundManager::Instance().PlaySfx("sfx_board_equip");
      UpdateSlots();
      manageFragment->UpdateList();
      Const::SendLog("m_board_set", {{"idx", index}, {"slot", slotParts == Weapon_L ? "1" : "2"}}, true, false);
      return;
    }
    const std::string uid = player.GetEquippedBoardModule(slotParts);
    if (uid.empty() || !player.GetBoardModule(uid)) return;
    auto& popup = PopupManager::Instance().Add<BoardModuleInfoPopup>("PopupBoardInfo");
    popup.SetData(uid);
    popup.SetOnWillCloseListener(Bind(*this, &Fragment_Board::UpdateManageList));
  });
}

}  // namespace velkaro
