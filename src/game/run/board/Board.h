#pragma once

#include "base/OrderedMap.h"
#include "engine/tween/Tween.h"
#include "game/model/enums/GearEnums.h"
#include "game/model/rules/Constants.h"
#include "game/run/UnitRoot.h"

namespace velkaro {

class AdWorkerAdder;
class GearRoot;
class SpriteRenderer;
class Worker;
struct BoardModuleRecord;

/// The player's digging platform. It sinks by itself, carries the gears and the crew, and its hit points are its lives.
class Board final : public UnitRoot {
 public:
  static constexpr int kMaxLives = Const::MAX_LIFE_COUNT;
  static constexpr int kMaxJumpCount = Const::MAX_JUMP_COUNT;
  /// The gauge points of one jump charge.
  static constexpr int kFullJumpGauge = Const::JUMP_REFILL_MAX_GAUGE;
  /// The deck's upper and lower faces, from the board's position.
  static constexpr float kDeckTop = 0.25f;
  static constexpr float kDeckBottom = -0.6f;

  struct Parts {
    Ref<SpriteRenderer> deck;
    Ref<Node> centerMachine;
    Ref<AdWorkerAdder> adWorkerAdder;
  };
  explicit Board(Parts parts);

  void Init();

  // --- Movement ---

  /// Whether it has speed and is not being pushed.
  bool IsMove() const { return !isKnockBack && speed > 0; }
  bool IsKnockBack() const { return isKnockBack; }
  bool IsAccelerationEnabled() const { return isAccelerationEnabled; }
  /// `originSpeed` is the speed to which it returns after a stop.
  float GetSpeed() const { return speed; }
  float GetOriginSpeed() const { return originSpeed; }
  void SetBoardSpeed(float newSpeed);
  void AddBoardSpeed(float value) { SetBoardSpeed(originSpeed + value); }
  bool IsMoveEnabled() const { return isMove; }
  void SetMoveEnable(bool enable) { isMove = enable; }
  /// A fixed speed, without acceleration.
  void SetForceMove(float newSpeed);
  void CancelForceMove();
  void StopBoard(bool immidiately);
  void ResumeBoard(bool immidiately);
  /// Pushes it by `length`; the descent waits meanwhile.
  Task<> KnockBack(Vec2 direction, float length, float overTime);

  // --- Lives ---

  int GetLives() const { return leftHp.ToInt(); }
  void ApplyDmgWithOutKnockBack(BigNumber dmg);
  void IncLife();
  /// Never ends the run.
  void DecLife();
  void Reborn();
  Task<> ShowFailMotion();
  void ShowClearMotion();

  // --- Jump and down. Each spends a charge; the caller sees to it that there is one. ---

  Task<> Jump();
  Task<> Down();
  int GetLeftJumpCount() const { return leftJumpCount; }
  int GetJumpRefillGaugeCount() const { return jumpRefillGaugeCount; }
  /// Unless `ignoreDelay`, points that come within 100 ms of the last are lost.
  void AddJumpGauge(int amount, bool ignoreDelay);
  void RefillJumps();

  // --- Gears ---

  /// Its template is named after the type, with "_Upgrade_A" or "_Upgrade_B" once that skill is taken, if there is one.
  void AddGear(E_GearType gearType);
  /// The caller places it.
  Node& AddBoardModuleWeapon(E_GearType gearType);
  /// Swaps the gears that have just gained an upgraded look. A type is swapped once in a run.
  void CheckGearTemplateChangeNeeded();
  std::vector<Ref<GearRoot>> GetGears(E_GearType gearType) const;
  int GetGearCount(E_GearType gearType) const;
  void UpdateAttackDelays();
  void PauseAllGear();
  void ResumeAllGear();

  // --- Crew and looks ---

  void AddWorker(std::string_view addrKey);
  void AddAdWorker(int workerCount);
  void AddWorkerSpecial(E_SkillType type);
  const std::vector<Ref<Worker>>& GetWorkers() const { return workers; }
  void UpdateAllWorkerMvs();
  void PauseAllWorker();
  void ResumeAllWorker();
  void LoadEquipDigger();

  Node& GetMachine() const { return *centerMachine; }
  /// The module's `addr_key` names a template whose root has a `BoardMachine`.
  void ReplaceMachine(const BoardModuleRecord& record);
  /// The deck becomes the sprite "Modules/<addr_key>", sliced like "Run/Deck", if there is one.
  void ReplaceBoard(const BoardModuleRecord& record);

  // --- Fever ---

  /// Winds up and dives. It ends with the dive, while the return to normal runs on.
  Task<> SwitchToFeverMode();

 private:
  void LateUpdate() override;
  void Accelerate();

  void OnTriggerEnter(Collider& other) override;
  void Hit() override;
  void ShowHit();

  void WaitAddJumpGauge();
  void SpendJump();
  void UpdateJumpButtons();
  void ShowDrill(float seconds);

  bool IsUpgradeGearTemplateExist(E_GearType gearType, std::string_view upgradeType);
  std::string GetGearTemplateKey(E_GearType type);
  GearRoot& CreateGear(E_GearType gearType);
  void PlaceGear(GearRoot& gear, E_GearType gearType);
  Vec2 CalculatePosition(E_GearType gearType, float baseX, float spacingOffset, float yOffset) const;
  void ArrangeGuns();
  void ForEachGear(void (GearRoot::*action)());
  void LoadWorker();
  float FindWorkerX(float side) const;

  Task<> Dive();
  void SwitchToNormalMode();
  void ShowMachineGuns(bool show);

  Ref<SpriteRenderer> deck;
  Ref<Node> centerMachine;
  Ref<AdWorkerAdder> adWorkerAdder;
  Ref<Node> feverModeDrill;
  Ref<Node> feverFx;

  float originSpeed = 1;
  float speed = 1;
  /// Towards the next step of acceleration.
  float elapsedTime = 0;
  bool isMove = false;
  bool isForceMove = false;
  bool isKnockBack = false;
  bool isAccelerationEnabled = false;
  /// From the wind-up to the end of the dive, only fever sets the speed.
  bool isFeverMode = false;
  Tween stopTween;
  Tween resumeTween;

  int leftJumpCount = kMaxJumpCount;
  int jumpRefillGaugeCount = 0;
  bool isJumpGaugeDelay = false;

  OrderedMap<E_GearType, std::vector<Ref<GearRoot>>> activeGears;
  std::set<E_GearType> upgradedGears;
  std::set<E_GearType> doesNotExistGears;
  std::vector<Ref<Worker>> workers;
  std::vector<Ref<Node>> equipDiggers;
};

}  // namespace velkaro
