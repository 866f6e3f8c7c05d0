// The Board tab, as GameBot uses it: it draws modules with its space coins, fits the strongest set it can, levels the
// fitted modules with its upgrade cores and merges four alike that sit idle. Each chore makes one tap at most.

#include "game/board/BoardFragment_Gacha.h"
#include "game/board/BoardFragment_Manage.h"
#include "game/board/BoardFragment_ModuleList.h"
#include "game/board/BoardMergePopup.h"
#include "game/board/BoardModuleInfoPopup.h"
#include "game/board/Fragment_Board.h"
#include "game/board/Item_BoardModule.h"
#include "game/lobby/LobbyMenus.h"
#include "game/lobby/UI_Lobby.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/model/tables/BoardModuleData.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/GameBot.h"

namespace velkaro {
namespace {

using enum E_BoardModulePartsType;

constexpr std::array kParts{Machine, Floor, Weapon_L, Weapon_R};
/// A merge takes the main module and three more.
constexpr int kMergeCount = 4;
constexpr int kTopGrade = 3;
/// Taps on the tab that change nothing, after which the bot lets the board be until its next run.
constexpr int kPatience = 30;

UserDataSystem& Player() { return GameRoot::UDS(); }

const BoardModuleData& RowOf(const BoardModuleRecord& module) {
  return BoardModuleData::BoardModuleDataMap.at(module.Index);
}

/// Stronger first: the grade, then the level.
bool IsStronger(const BoardModuleRecord& a, const BoardModuleRecord& b) {
  if (RowOf(a).grade != RowOf(b).grade) return RowOf(a).grade > RowOf(b).grade;
  return a.Level != b.Level ? a.Level > b.Level : a.Uid < b.Uid;
}

std::vector<const BoardModuleRecord*> Owned(E_BoardModuleType type, int set = 0) {
  std::vector<const BoardModuleRecord*> modules;
  for (const BoardModuleRecord& module : Player().GetUD().BoardModuleList) {
    if (RowOf(module).type == type && (set == 0 || RowOf(module).set == set)) modules.push_back(&module);
  }
  std::ranges::sort(modules, [](const auto* a, const auto* b) { return IsStronger(*a, *b); });
  return modules;
}

/// The uid each part ought to hold: the pieces of the highest set owned whole, unless a single piece of a higher grade
/// beats its part; otherwise the strongest pieces.
std::map<E_BoardModulePartsType, std::string> BestFit() {
  int bestSet = 0;
  for (const BoardModuleData& row : BoardModuleData::BoardModuleDataList) {
    const bool isWhole = !Owned(E_BoardModuleType::Machine, row.set).empty() &&
                         !Owned(E_BoardModuleType::Floor, row.set).empty() &&
                         Owned(E_BoardModuleType::Weapon, row.set).size() >= 2;
    if (isWhole && (bestSet == 0 || row.grade >= BoardModuleData::BoardModuleDataList
                                                     .Find([&](const auto& other) { return other.set == bestSet; })
                                                     ->grade)) {
      bestSet = row.set;
    }
  }
  std::map<E_BoardModulePartsType, std::string> fit;
  for (const E_BoardModuleType type :
       {E_BoardModuleType::Machine, E_BoardModuleType::Floor, E_BoardModuleType::Weapon}) {
    std::vector<const BoardModuleRecord*> any = Owned(type);
    if (bestSet != 0) {
      std::vector<const BoardModuleRecord*> set = Owned(type, bestSet);
      // A set piece goes first among pieces of its own grade.
      std::erase_if(any, [&](const auto* module) { return RowOf(*module).grade <= RowOf(*set[0]).grade; });
      any.insert(any.end(), set.begin(), set.end());
    }
    if (type == E_BoardModuleType::Weapon) {
      if (!any.empty()) fit[Weapon_L] = any[0]->Uid;
      if (any.size() > 1) fit[Weapon_R] = any[1]->Uid;
    } else if (!any.empty()) {
      fit[type == E_BoardModuleType::Machine ? Machine : Floor] = any[0]->Uid;
    }
  }
  return fit;
}

/// A fitted module that ought to be elsewhere or gone, or a wanted one not yet fitted. The two weapons fire alike
/// from either side, so a wanted weapon on the other side is fitted: its info popup offers no equip button.
std::optional<std::string> ModuleToFit() {
  const auto isFitted = [](E_BoardModulePartsType parts, const std::string& uid) {
    if (parts != Weapon_L && parts != Weapon_R) return Player().GetEquippedBoardModule(parts) == uid;
    return Player().GetEquippedBoardModule(Weapon_L) == uid || Player().GetEquippedBoardModule(Weapon_R) == uid;
  };
  for (const auto& [parts, uid] : BestFit()) {
    if (!isFitted(parts, uid)) return uid;
  }
  return std::nullopt;
}

std::optional<std::string> ModuleToLevel() {
  const BigNumber cores = Player().GetItemCount(E_ItemType::Upgrade_Core);
  const BoardModuleRecord* cheapest = nullptr;
  for (const E_BoardModulePartsType parts : kParts) {
    const BoardModuleRecord* module = Player().GetBoardModule(Player().GetEquippedBoardModule(parts));
    if (module && (!cheapest || module->Level < cheapest->Level)) cheapest = module;
  }
  if (!cheapest || Balancing::GetBoardModuleLevelUpCost(cheapest->Level) > cores) return std::nullopt;
  return cheapest->Uid;
}

/// The idle modules that could go into a merge, when four alike sit idle and it can be paid.
bool IsMergeable(const BoardModuleRecord& module) {
  const BoardModuleData& row = RowOf(module);
  if (row.grade >= kTopGrade || Player().IsEquipBoardModule(module.Uid)) return false;
  if (Player().GetItemCount(E_ItemType::Coin_B) < BigNumber(Balancing::GetBoardMergeCost(row.grade))) return false;
  return std::ranges::count_if(Player().GetUD().BoardModuleList, [&](const BoardModuleRecord& other) {
           return RowOf(other).type == row.type && RowOf(other).grade == row.grade &&
                  !Player().IsEquipBoardModule(other.Uid);
         }) >= kMergeCount;
}

std::optional<E_BoardModuleType> KindToMerge() {
  for (const BoardModuleRecord& module : Player().GetUD().BoardModuleList) {
    if (IsMergeable(module)) return RowOf(module).type;
  }
  return std::nullopt;
}

bool CanDraw() { return Player().GetItemCount(E_ItemType::Coin_C) >= BigNumber(Const::BOARD_GACHA_COST); }

template <typename Popup>
Popup* Front() {
  RootPopup* front = PopupManager::Instance().GetFrontPopup();
  return front && !front->IsClosing() ? dynamic_cast<Popup*>(front) : nullptr;
}

std::string FrontPopup() {
  const RootPopup* front = PopupManager::Instance().GetFrontPopup();
  return front && !front->IsClosing() ? front->node.name : "";
}

/// What the board's state comes to, for seeing taps that change nothing.
std::string Fingerprint() {
  std::string print = Player().GetItemCount(E_ItemType::Coin_C).ToString();
  for (const BoardModuleRecord& module : Player().GetUD().BoardModuleList) {
    print += fmt::format(" {}:{}:{}", module.Uid, module.Index, module.Level);
  }
  for (const E_BoardModulePartsType parts : kParts) print += " " + Player().GetEquippedBoardModule(parts);
  return print;
}

}  // namespace

Node* GameBot::FindModuleCell(const std::function<bool(const BoardModuleRecord&)>& wanted) {
  for (Node* button : game.TappableButtons()) {
    const Item_BoardModule* cell = button->TryGet<Item_BoardModule>();
    const BoardModuleRecord* module = cell ? Player().GetBoardModule(cell->GetUid()) : nullptr;
    if (module && wanted(*module)) return button;
  }
  return nullptr;
}

bool GameBot::TapModuleCell(const std::function<bool(const BoardModuleRecord&)>& wanted) {
  if (Node* cell = FindModuleCell(wanted)) {
    game.Tap(*cell);
    return true;
  }
  // Further down the list: the visible cells move up by a row and a half.
  std::vector<Node*> cells = game.TappableButtons();
  std::erase_if(cells, [](const Node* button) { return !button->TryGet<Item_BoardModule>(); });
  if (cells.empty()) return false;
  const Vec2 from = cells.back()->Position();
  game.Drag(from, from - Vec2{0, 280}, 0.5f);
  return true;
}

bool GameBot::FitBoard() {
  if (!Has(Habit::Board) || !UI_Lobby::Find() || !LobbyMenus::IsOpen(E_LobbyMenu::Board)) return false;
  if (const std::string print = Fingerprint(); print != boardPrint) {
    boardPrint = print;
    boardTaps = 0;
  } else if (boardTaps > kPatience) {
    return false;
  }
  const std::string front = FrontPopup();
  const std::optional<std::string> toFit = ModuleToFit();
  const std::optional<std::string> toLevel = ModuleToLevel();

  if (front == "PageGacha_Board") {
    ++boardTaps;
    return digger.TryTap("Btn_Skip") || digger.TryTap("PageGacha_Board/Btn_Close") || true;
  }
  if (const BoardModuleInfoPopup* info = Front<BoardModuleInfoPopup>()) {
    ++boardTaps;
    const BoardModuleRecord* module = Player().GetBoardModule(info->GetUid());
    if (module && toFit == module->Uid) {
      digger.TryTap("Btn_Board_Equip");
    } else if (module && toLevel == module->Uid) {
      digger.TryTap("Btn_Board_Upgrade");
    } else if (module && !toFit && IsMergeable(*module)) {
      digger.TryTap("Btn_Board_Merge");
    } else {
      digger.TryTap("PopupBoardInfo/Btn_Close");
    }
    return true;
  }
  if (const BoardMergePopup* merge = Front<BoardMergePopup>()) {
    // Watching the reveal costs no patience.
    if (merge->IsMerging()) return true;
    ++boardTaps;
    if (merge->GetSelected().size() < kMergeCount - 1 && FindModuleCell([](const auto&) { return true; })) {
      game.Tap(*FindModuleCell([](const auto&) { return true; }));
    } else if (merge->GetSelected().size() < kMergeCount - 1 || !digger.TryTap("Btn_Board_Merge_Go")) {
      digger.TryTap("PopupBoardMerge/Btn_Close");
    }
    return true;
  }
  // A merge's warning for levelled pieces, and the end of its reveal.
  if (front == "PopupAlert" && PopupManager::Instance().IsShowDialog("PopupBoardMerge")) {
    ++boardTaps;
    return digger.TryTap("Btn_Positive") || true;
  }
  if (!front.empty()) return false;

  const Fragment_Board* board = Fragment_Board::Find();
  if (board && board->node.IsActive() && board->IsChoosingWeapon()) {
    ++boardTaps;
    const std::map<E_BoardModulePartsType, std::string> fit = BestFit();
    const bool isLeft = fit.contains(Weapon_L) && Player().GetEquippedBoardModule(Weapon_L) != fit.at(Weapon_L);
    return digger.TryTap(isLeft ? "Btn_Board_Slot_Weapon_L" : "Btn_Board_Slot_Weapon_R") || true;
  }
  const std::optional<E_BoardModuleType> toMerge = KindToMerge();
  if (!CanDraw() && !toFit && !toLevel && !toMerge) return false;
  ++boardTaps;
  if (!IsOnTab(E_LobbyMenu::Board) || !board) return true;

  if (CanDraw()) {
    if (!board->gachaFragment->node.IsActive()) return digger.TryTap("Btn_Board_Tab_Draw") || true;
    const bool isTen = Player().GetItemCount(E_ItemType::Coin_C) >= BigNumber(10 * Const::BOARD_GACHA_COST);
    return digger.TryTap(isTen ? "Btn_Board_Summon_10" : "Btn_Board_Summon_1") || true;
  }
  if (!board->manageFragment->node.IsActive()) return digger.TryTap("Btn_Board_Tab_Modules") || true;
  const std::optional<std::string> wanted = toFit ? toFit : toLevel;
  const E_BoardModuleType kind =
      wanted ? RowOf(*Player().GetBoardModule(*wanted)).type : toMerge.value_or(E_BoardModuleType::Weapon);
  if (!Player().GetUD().BoardModuleList.empty() && board->manageFragment->moduleList->typeFilter != kind) {
    return digger.TryTap(fmt::format("Btn_Kind_{}", kind)) || true;
  }
  if (wanted) return TapModuleCell([&](const BoardModuleRecord& module) { return module.Uid == *wanted; }) || true;
  return TapModuleCell(IsMergeable) || true;
}

}  // namespace velkaro
