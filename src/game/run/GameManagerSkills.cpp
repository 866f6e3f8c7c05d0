/*
 * Turns experience into level-ups, level-ups into card popups, and a chosen card into its effect
 * on the board. AddExp raises the level and opens a popup through LevelUp; when that closes,
 * OnCardPopupClose may follow it with a bonus offer. AddSkill records a card in mySkill and
 * gearUpgradeCount and then applies it. The queries at the end read those two records, and the
 * bonus draw in turn relies on GetGearUpgradeCountAll.
 */
#include "base/Random.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/run/GameManager.h"
#include "game/run/UIManager.h"
#include "game/run/board/Board.h"
#include "game/run/hud/UI_InGame.h"
#include "game/run/hud/cards/SkillDraw.h"
#include "game/run/hud/cards/SkillSelectRootPopup.h"
#include "game/run/weapons/GearRoot.h"
#include "game/shell/popups/PopupManager.h"

namespace velkaro {
namespace {

/// The chance of a bonus offer falls by this with each one made.
constexpr float kBonusChanceStep = 0.2f;
/// In an event, while no gear is due an upgrade. Such an offer is not counted against the run's five.
constexpr float kEventBonusChance = 0.2f;

bool IsAnyUpgradeDue() {
  return std::ranges::any_of(Const::GetPowerUpSkills(),
                             [](const SkillData* skill) { return SkillDraw::IsUpgradeAvailable(*skill); });
}

}  // namespace

void GameManager::AddExp(float value) {
  // Read before the level goes up, so the surplus is measured against the level just finished: at
  // 90 of 100, a gain of 30 leaves 20 towards the next. A call grants one level at most.
  const auto max = static_cast<float>(Balancing::GetMaxExp(level));
  exp += value;
  if (exp >= max) {
    ++level;
    exp -= max;
    Attempt("The level-up", [this] { LevelUp(); });
  }
  GameUI().UpdateExpInfo();
}

void GameManager::LevelUp() {
  if (!IsPlaying()) return;
  const bool isEvent = Const::IsOneTimeEventMode();

  const Ref popup =
      PopupManager::Instance().AddHoldingRun<SkillSelectRootPopup>(isEvent ? "PopupEventgameLevelUp" : "PopupLevelUp");
  popup->SetOnWillCloseListener(Bind(*this, [this, popup] { OnCardPopupClose(popup->IsAdWatched()); }));
  if (isEvent) RecordEventScore();
}

void GameManager::OnCardPopupClose(bool isAdWatched) {
  // Cleared whatever follows, so the flag holds for one popup only. DrawBonusPopup must stay last
  // in the condition below, because it counts an offer whenever a counted draw succeeds.
  const bool wasUpgrade = std::exchange(isSelectUpgradeSkill, false);
  if (!isFirstGame && !isAdWatched && !wasUpgrade && DrawBonusPopup()) {
    Attempt("The bonus offer", [this] { ShowBonusPopup(); });
  }
}

bool GameManager::DrawBonusPopup() {
  if (Const::IsOneTimeEventMode()) {
    if (!IsAnyUpgradeDue()) return Random::Value() < kEventBonusChance;
    if (!IsLeftBonusPopupShowCount()) return false;
  } else {
    const int cardsFirst = RunMode() == E_GameMode::Dungeon_A ? 4 : 3;
    if (!IsLeftBonusPopupShowCount() || GetGearUpgradeCountAll() <= cardsFirst) return false;
    // Certain for the first offer, then a chance of 0.8, 0.6, 0.4 and 0.2 as the count goes from 1
    // to 4. A failed draw still passes if an upgrade is due.
    const bool isLucky = bonusWorkerShownCount == 0 || 1 - kBonusChanceStep * bonusWorkerShownCount > Random::Value();
    if (!isLucky && !IsAnyUpgradeDue()) return false;
  }
  ++bonusWorkerShownCount;
  return true;
}

void GameManager::ShowBonusPopup() { PopupManager::Instance().AddHoldingRun("PopupIngameBonus"); }

void GameManager::AddSkill(const SkillData& row, bool showToast) {
  const bool hasGear = row.gear_type != E_GearType::None;
  // The row is kept by address, so it must outlive this record. It goes in before ApplySkill, so
  // that a level or value asked for from there already includes this card.
  mySkill[row.skill_type].push_back(&row);
  if (hasGear) ++gearUpgradeCount[row.gear_type];

  ApplySkill(row);
  if (SkillDraw::IsUpgrade(row)) myBoard->CheckGearTemplateChangeNeeded();
  if (hasGear && showToast) GameUI().ShowUpgradeGearToast(row.gear_type);
}

void GameManager::ApplySkill(const SkillData& row) {
  using enum E_SkillType;
  Board& board = *myBoard;
  switch (row.skill_type) {
    case Worker_Add:
      return board.AddWorker("Worker");
    case Worker_Speed_Up:
      return board.UpdateAllWorkerMvs();
    case Worker_Upgrade_A:
    case Worker_Upgrade_B:
      return board.AddWorkerSpecial(row.skill_type);
    case DiceBuster_Upgrade_A:
      for (const Ref<GearRoot>& gear : board.GetGears(E_GearType::DiceBuster)) gear->CheckUpgrade();
      return;
    case Heart_Inc:
      return board.IncLife();
    case Heart_Dec:
      return board.DecLife();
    case DownSpeed_Dec:
      // A share of the origin speed, not of the current one, so that steps add up instead of
      // compounding: two cards of 0.1 take off 0.2 of it.
      return board.AddBoardSpeed(-board.GetOriginSpeed() * GetValue(row));
    case DownSpeed_Inc:
      return board.AddBoardSpeed(board.GetOriginSpeed() * GetValue(row));
    default:
      return GetAddSkillType(row.gear_type) == row.skill_type ? board.AddGear(row.gear_type)
                                                              : board.UpdateAttackDelays();
  }
}

int GameManager::GetSkillLevel(E_SkillType type) const {
  const auto taken = mySkill.find(type);
  return taken == mySkill.end() ? 0 : static_cast<int>(taken->second.size());
}

float GameManager::GetSkillValue(E_SkillType type) const {
  float sum = 0;
  if (const auto taken = mySkill.find(type); taken != mySkill.end()) {
    for (const SkillData* row : taken->second) sum += GetValue(*row);
  }
  return sum;
}

std::vector<E_SkillType> GameManager::GetSelectedSkillTypes() const {
  std::vector<E_SkillType> types;
  for (const auto& [type, rows] : mySkill) types.push_back(type);
  return types;
}

// Counts rows taken, not distinct gears. Only Worker rows are left out, and a planet weapon takes
// off one in total, however many rows it has: two planet rows and three others give 4.
int GameManager::GetGearUpgradeCountAll() const {
  int count = 0;
  bool hasPlanetWeapon = false;
  for (const auto& [type, rows] : mySkill) {
    for (const SkillData* row : rows) {
      if (row->gear_type != E_GearType::Worker) ++count;
      hasPlanetWeapon |= IsPlanetWeapon(row->gear_type);
    }
  }
  return hasPlanetWeapon ? count - 1 : count;
}

std::vector<E_GearType> GameManager::GetUpgradedGears() const {
  std::vector<E_GearType> gears;
  for (const auto& [gear, count] : gearUpgradeCount) {
    if (gear != E_GearType::Worker && !IsPlanetWeapon(gear)) gears.push_back(gear);
  }
  return gears;
}

bool GameManager::IsMaxSkillSlot() const { return std::ssize(GetUpgradedGears()) >= kGearSlots; }

}  // namespace velkaro
