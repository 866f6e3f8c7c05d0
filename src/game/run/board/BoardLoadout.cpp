/*
 * Equips the board for a run: mounts gears, brings on workers, lines up diggers and swaps in the
 * centre machine and floor of a module. A gear is created from the template its skills call for,
 * entered in `activeGears`, placed and then told that it is mounted; placing counts the entries,
 * so the entry has to come first. When a skill unlocks an upgraded template, the gears of that
 * type are hidden and mounted anew along the same path. Workers are kept in `workers`, whose size
 * decides the side of the next one.
 */
#include "base/Log.h"
#include "base/Random.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/run/GameManager.h"
#include "game/run/RunParts.h"
#include "game/run/board/Board.h"
#include "game/run/board/BoardMachine.h"
#include "game/run/board/Worker.h"
#include "game/run/weapons/GearRoot.h"

namespace velkaro {
namespace {

constexpr float kGearRowWidth = 8.4000005f;
constexpr float kDiggerRowWidth = 7.4000005f;
constexpr float kGearY = -0.5f;

/// The gap between `count` things that would like `spacing` and must fit into `width`.
float FitSpacing(int count, float spacing, float width) {
  // With 20 guns at 0.425 the row is 8.075 wide and keeps its spacing; with 21 it would be 8.5, so
  // the gap shrinks to 8.4 / 20 = 0.42. A single thing never exceeds a positive width, which keeps
  // the division away from zero.
  return (count - 1) * spacing > width ? width / (count - 1) : spacing;
}

// Centres the row on x = 0: three things 2.5 apart stand at -2.5, 0 and 2.5.
Vec2 PlaceInGearRow(int index, int count, float spacing) {
  return {FitSpacing(count, spacing, kGearRowWidth) * (index - (count - 1) * 0.5f), kGearY};
}

Vec2 PlaceInShipSlot(E_GearType type) {
  const AdventureRecord* record = GameRoot::UDS().GetAdventureRecord();
  if (!record) return {0, kGearY};
  const auto& slots = record->SpaceShip.PlanetWeaponSlot;
  const auto slot = std::ranges::find(slots, type);
  const int index = slot == slots.end() ? -1 : static_cast<int>(slot - slots.begin());
  return PlaceInGearRow(index, static_cast<int>(slots.size()), 2.5f);
}

/// Gives a newcomer a moment in the spotlight.
void Announce(Node& newcomer) {
  if (GameManager::Instance().IsPlaying()) FlashWhite(newcomer, 1, 0.8f);
}

const std::string& ModuleKey(const BoardModuleRecord& record) {
  return BoardModuleData::BoardModuleDataMap.at(record.Index).addr_key;
}

}  // namespace

void Board::AddGear(E_GearType gearType) {
  const bool isOneOfAKind = gearType == E_GearType::MrDynamite || gearType == E_GearType::RobotFactory;
  if (isOneOfAKind && GetGearCount(gearType) > 0) return;
  Attempt("Mounting a gear", [&] {
    GearRoot& gear = CreateGear(gearType);
    PlaceGear(gear, gearType);
    gear.OnMounted();
    Announce(gear.node);
  });
}

// Enters the gear in the registry, so it counts and is paused with the rest, but leaves its
// placing to the caller: neither `PlaceGear` nor `OnMounted` runs here.
Node& Board::AddBoardModuleWeapon(E_GearType gearType) { return CreateGear(gearType).node; }

GearRoot& Board::CreateGear(E_GearType gearType) {
  auto& gear = Instantiate<GearRoot>(GetGearTemplateKey(gearType), node);
  gear.Init(gearType);
  activeGears[gearType].emplace_back(gear);
  return gear;
}

// A is tried before B, so a gear with both upgrades available takes A's template; with neither, it
// gets the one named after the type itself.
std::string Board::GetGearTemplateKey(E_GearType type) {
  for (const std::string_view upgradeType : {"A", "B"}) {
    if (IsUpgradeGearTemplateExist(type, upgradeType)) return fmt::format("{}_Upgrade_{}", type, upgradeType);
  }
  return EnumName(type);
}

bool Board::IsUpgradeGearTemplateExist(E_GearType gearType, std::string_view upgradeType) {
  const std::string key = fmt::format("{}_Upgrade_{}", gearType, upgradeType);
  const auto skill = ParseEnum<E_SkillType>(key);
  // The skill is tested before the template, so an upgrade that has not been learned is not
  // recorded as missing. A type once recorded is turned away here without another template lookup.
  if (!skill || GameManager::Instance().GetSkillLevel(*skill) == 0 || doesNotExistGears.contains(gearType))
    return false;
  if (HasTemplate(key)) return true;
  doesNotExistGears.insert(gearType);
  return false;
}

void Board::CheckGearTemplateChangeNeeded() {
  for (auto& [type, gears] : activeGears) {
    if (upgradedGears.contains(type) || GetGearTemplateKey(type) == EnumName(type)) continue;
    upgradedGears.insert(type);
    // Hidden, not destroyed: they are still the launchers of what is in flight.
    const std::vector<Ref<GearRoot>> replaced = std::exchange(gears, {});
    for (const Ref<GearRoot>& gear : replaced) gear->node.SetActive(false);
    for (size_t i = 0; i < replaced.size(); ++i) AddGear(type);
  }
}

void Board::PlaceGear(GearRoot& gear, E_GearType gearType) {
  Node& mount = gear.node;
  if (Const::IsAdventureMode()) return mount.SetLocalPosition(PlaceInShipSlot(gearType));

  using enum E_GearType;
  switch (gearType) {
    case MachineGun:
      return ArrangeGuns();
    case Saw:
      // The side comes out of the position, so the mirroring has to follow it: the first saw lands
      // at x = -5 and is flipped.
      mount.SetLocalPosition(CalculatePosition(gearType, 5, 2.5f, -3));
      return mount.SetScale({mount.LocalPosition().x < 0 ? -1.0f : 1.0f, 1});
    case Ball:
      return mount.SetLocalPosition(CalculatePosition(gearType, 3.75f, 2.5f, kGearY));
    case DiceBuster:
      return mount.SetLocalPosition(CalculatePosition(gearType, 3, 0, -0.65f));
    case Missile:
      return mount.SetLocalPosition({4, 1.25f});
    case Hive:
    case Shell:
    case IcicleMaker:
    case GasGun:
    case IronDragon:
      return mount.SetLocalPosition({0, -0.75f});
    case Volcano:
      return mount.SetLocalPosition({0, -0.25f});
    case MrDynamite:
      return mount.SetLocalPosition({0, 0.5f});
    case DoublePang:
      return mount.SetLocalPosition({0, -0.725f});
    case Plasmatron:
      return mount.SetLocalPosition({0, 5.5f});
    case RobotFactory:
      // The factory hangs at the machine's top, so the root of the current centre machine has to
      // carry a `BoardMachine`.
      return mount.SetParent(centerMachine->Get<BoardMachine>().GetRobotFactoryContainer());
    default:
      return mount.SetLocalPosition({});
  }
}

// Fills places in pairs, left then right, each pair `spacingOffset` further in than the last.
// Balls, with 3.75 and 2.5, go to -3.75, 3.75, -1.25 and 1.25. The gear being placed has to be
// counted already.
Vec2 Board::CalculatePosition(E_GearType gearType, float baseX, float spacingOffset, float yOffset) const {
  const int count = GetGearCount(gearType);
  const int pairsBefore = (count - 1) / 2;
  const float x = baseX - pairsBefore * spacingOffset;
  return {count % 2 == 1 ? -x : x, yOffset};
}

// Each new gun changes the centre and perhaps the spacing of the row, so all of them are placed
// again.
void Board::ArrangeGuns() {
  const std::vector<Ref<GearRoot>>& guns = activeGears.at(E_GearType::MachineGun);
  const auto count = static_cast<int>(guns.size());
  for (int i = 0; i < count; ++i) guns[i]->node.SetLocalPosition(PlaceInGearRow(i, count, 0.425f));
}

std::vector<Ref<GearRoot>> Board::GetGears(E_GearType gearType) const { return activeGears.value_or(gearType, {}); }

int Board::GetGearCount(E_GearType gearType) const {
  return activeGears.contains(gearType) ? static_cast<int>(activeGears.at(gearType).size()) : 0;
}

void Board::ForEachGear(void (GearRoot::*action)()) {
  for (const auto& [type, gears] : activeGears) {
    for (const Ref<GearRoot>& gear : gears) std::invoke(action, *gear);
  }
}

void Board::UpdateAttackDelays() { ForEachGear(&GearRoot::UpdateAttackDelay); }
void Board::PauseAllGear() { ForEachGear(&GearRoot::Pause); }
void Board::ResumeAllGear() { ForEachGear(&GearRoot::Resume); }

void Board::LoadWorker() {
  if (!Const::IsAdventureMode()) return AddAdWorker(2);
  const AdventureRecord* record = GameRoot::UDS().GetAdventureRecord();
  if (!record) return;
  for (const int digger : record->SpaceShip.DiggerSlot) {
    if (digger != 0) AddWorker(DiggerData::DiggerDataMap.at(digger).addr_key);
  }
}

void Board::AddAdWorker(int workerCount) {
  for (int i = 0; i < workerCount; ++i) AddWorker("Worker");
}

void Board::AddWorker(std::string_view addrKey) {
  const bool isRight = workers.size() % 2 == 1;
  // The template "Worker" brings this component along; a digger's template lacks it and gets it
  // here.
  auto& worker = Instantiate(addrKey, node).GetOrAdd<Worker>();
  worker.SetDirection(isRight ? E_WorkerDirection::Right : E_WorkerDirection::Left);
  worker.node.SetLocalPosition({FindWorkerX(isRight ? 1 : -1), 0.2f});
  workers.emplace_back(worker);
  Announce(worker.node);
}

float Board::FindWorkerX(float side) const {
  // The gap asked for shrinks by 0.01 a try, from 0.5 down to 0, so a crowded deck yields a
  // tighter place instead of none; the last try accepts any x.
  for (int hundredths = 50; hundredths >= 0; --hundredths) {
    const float x = side * Random::Range(0.0f, 4.0f);
    const auto isClear = [&](const Ref<Worker>& other) {
      return std::abs(other->node.LocalPosition().x - x) >= hundredths / 100.0f;
    };
    if (std::ranges::all_of(workers, isClear)) return x;
  }
  Log::Warning("Failed to find a suitable position for the worker after max attempts.");
  return side * 3;
}

void Board::AddWorkerSpecial(E_SkillType type) {
  if (type != E_SkillType::Worker_Upgrade_A) return Instantiate("Worker_Disco", node).SetLocalPosition({0.05f, 2.45f});

  Instantiate("Worker_Cheer", node).SetLocalPosition({-3.77f, 0.55f});
  Node& mirrored = Instantiate("Worker_Cheer", node);
  mirrored.SetLocalPosition({3.86f, 0.55f});
  mirrored.SetScale({-1, 1});
  if (Balancing::GetDiggerEquipValue_B(E_DiggerOptionType::Worker_Upgrade_A)) AddWorker("Worker");
  // Workers under way have a tween at the old speed; those standing still take the new one when
  // they next set off.
  UpdateAllWorkerMvs();
}

void Board::UpdateAllWorkerMvs() {
  for (const Ref<Worker>& worker : workers) worker->UpdateMoveSpeed();
}

void Board::PauseAllWorker() {
  for (const Ref<Worker>& worker : workers) worker->Pause(true);
}

void Board::ResumeAllWorker() {
  for (const Ref<Worker>& worker : workers) worker->Resume();
}

void Board::LoadEquipDigger() {
  equipDiggers.clear();
  for (const DiggerRecord& record : GameRoot::UDS().GetEquipDiggerList()) {
    Attempt("Making a digger", [&] {
      Node& digger = Instantiate(DiggerData::DiggerDataMap.at(record.Index).addr_key, node);
      equipDiggers.emplace_back(digger);
      digger.Get<Animator>().Play("Idle");
    });
  }

  // They line up on both sides of the machine, facing outwards.
  const auto count = static_cast<int>(equipDiggers.size());
  // With five diggers, two go left and three right, at x = -1.5, -1, 1, 1.5 and 2, so the list
  // runs from left to right.
  const int onLeft = count / 2;
  for (int i = 0; i < count; ++i) {
    const bool isLeft = i < onLeft;
    const float side = isLeft ? -1 : 1;
    const float spacing = FitSpacing(isLeft ? onLeft : count - onLeft, 0.5f, kDiggerRowWidth);
    const int fromMachine = isLeft ? onLeft - 1 - i : i - onLeft;
    Node& digger = *equipDiggers[i];
    digger.SetLocalPosition({side * (1 + spacing * fromMachine), kDeckTop});
    // Unflipped pictures face left. Taking the absolute width first makes the result independent
    // of an earlier flip.
    digger.SetScale({-side * std::abs(digger.Scale().x), digger.Scale().y});
  }
}

void Board::ReplaceMachine(const BoardModuleRecord& record) {
  Attempt("Fitting the machine module", [&] {
    Node& machine = Instantiate(ModuleKey(record), *centerMachine->Parent());
    machine.SetPosition(centerMachine->Position());
    machine.SetSiblingIndex(centerMachine->SiblingIndex());
    centerMachine->SetActive(false);
    // The old machine is read for parent, place and order above, so the reference moves to the new
    // one last.
    centerMachine = machine;
  });
}

void Board::ReplaceBoard(const BoardModuleRecord& record) {
  if (const Sprite floor = FindArt("Modules/" + ModuleKey(record))) deck->sprite = floor;
}

}  // namespace velkaro
