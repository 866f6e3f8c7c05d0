#pragma once

#include "base/BigNumber.h"
#include "base/OrderedMap.h"
#include "engine/scene/Signal.h"
#include "engine/task/Task.h"
#include "game/model/enums/GearEnums.h"
#include "game/model/enums/RunEnums.h"
#include "game/model/rules/Constants.h"
#include "game/run/SceneSingleton.h"

namespace velkaro {

class Board;
class Boss;
class Camera;
class Enemy;
class GroundComponent;
class NumberFontComponent;
class Snake;
struct EnemyData;
struct SkillData;
struct StageData;

VELKARO_ENUM(E_GameState, None = 0, Ready, Playing, Pause, End);

/// Drives one run: sets it up, releases its enemies and its boss, tells the weapons what to aim at, counts what the
/// player earns, and ends it. Popups hold a run by time scale 0 and leave it Playing; only the continue offer does not.
class GameManager final : public SceneSingleton<GameManager> {
 public:
  static constexpr int kMaxFeverPoint = Const::FEVER_TIME_MAX_POINT;
  /// For gears other than the workers and the planet weapons.
  static constexpr int kGearSlots = 4;

  /// What the scene provides.
  struct Setup {
    Ref<Camera> defaultCamera;
    Ref<Node> objectArea;
    Ref<Node> finishLine;
    std::vector<Ref<Node>> feverBgList;
  };
  explicit GameManager(Setup setup = {}) : scene(std::move(setup)) {}

  // --- State ---

  E_GameState GetGameState() const { return gameState; }
  bool IsPlaying() const { return gameState == E_GameState::Playing; }
  /// The player's first run of this mode; never an event or adventure run.
  bool IsFirstGame() const { return isFirstGame; }
  /// The row of the selected stage at the player's level, which moves on once a clear is recorded. Throws without one.
  static const StageData& GetStageData();

  Camera& GetDefaultCamera() const;
  /// The parent of the board, the rows and the enemies. It stands at the origin.
  Node& GetObjectArea() const { return *scene.objectArea; }
  bool HasBoard() const { return static_cast<bool>(myBoard); }
  Board& GetBoard() const;
  /// 0 before the board is made.
  float GetBoardY() const;
  NumberFontComponent& GetNf() const;
  GroundComponent& GetGc() const;

  // --- Taps on the world ---

  /// `handler` gets the world point of every press made while the run plays with no popup open.
  void AddOnClickAction(Component& owner, std::function<void(Vec2)> handler);
  void RemoveOnClickAction(const Component& owner) { clickAction.Remove(owner); }

  // --- Targets ---

  void AddEnemy(Enemy& enemy);
  void RemoveEnemyFromList(Enemy& enemy);
  /// A copy, safe to walk while dealing damage. Some of them may be inactive.
  std::vector<Ref<Enemy>> GetEnemyList() const;
  void AddProjectile(Node& projectile);
  const std::vector<Ref<Node>>& GetProjectileList() const { return projectileList; }

  /// The row or flying enemy to attack, or null. Like the next, it is worked out at most ten times a second, so it may
  /// have died since.
  Node* GetNearstEnemy();
  /// The top of the nearest row or enemy.
  float GetNearstEnemyY();

  // --- Enemies and the boss ---

  /// Each releases what is due at the depth reached. They run after every broken row.
  void CheckEnemyRespawn();
  void CheckBossRespawn();
  void CheckBossDelay(float delay);
  Task<> ShowSnakeWarning();

  bool IsBossRespawn() const { return isBossRespawn; }
  bool IsBossEnterEvent() const { return isBossEnterEvent; }
  bool IsBossBattle() const { return isBossBattle; }
  /// Against the adventure boss that brings up the jump and down buttons itself, for each breach.
  static bool IsBreachingBossRun();
  /// Null when there is none.
  Boss* GetBoss() const;
  Snake* GetSnake() const;

  // --- Experience and skills ---

  int GetLevel() const { return level; }
  float GetExp() const { return exp; }
  /// Gains one level at most; the surplus waits for the next call.
  void AddExp(float value);

  /// `row` is a row of the skill table.
  void AddSkill(const SkillData& row, bool showToast);
  /// How often the skill was taken, and the sum of those cards' values.
  int GetSkillLevel(E_SkillType type) const;
  float GetSkillValue(E_SkillType type) const;
  std::vector<E_SkillType> GetSelectedSkillTypes() const;
  int GetGearUpgradeCount(E_GearType type) const { return gearUpgradeCount.value_or(type, 0); }
  /// The cards taken, without the workers' and the one that mounted the planet weapon.
  int GetGearUpgradeCountAll() const;
  /// In the order first taken, without the workers and the planet weapons.
  std::vector<E_GearType> GetUpgradedGears() const;
  bool IsMaxSkillSlot() const;

  /// No bonus offer follows the choice of a special upgrade.
  void SetIsSelectUpgradeSkill(bool selected) { isSelectUpgradeSkill = selected; }
  int GetBonusWorkerShownCount() const { return bonusWorkerShownCount; }
  bool IsLeftBonusPopupShowCount() const { return bonusWorkerShownCount < 5; }
  bool IsDecSpecialCardChance() const { return bonusWorkerShownCount < 4; }
  void ShowBonusPopup();

  // --- Earnings ---

  BigNumber GetCoinA() const { return coinA; }
  /// With the diggers' bonus: what is shown and paid.
  BigNumber GetCoinA_ForStageResult() const;
  void AddCoinA(BigNumber value);
  BigNumber GetCoinB() const { return coinB; }
  void AddCoinB(BigNumber value);
  int64_t GetScoreForEvent() const { return scoreForEvent; }
  void AddScoreForEvent(E_GroundType type);
  /// Enters the score in the event's ranking, if it beats the player's best.
  void RecordEventScore() const;

  /// Scatters reward bubbles below `position`, one after another.
  /// Scatters reward bubbles around `position`. With a thrower, they fly there from its body, as a boss's loot does.
  Task<> SpawnBubble(int count, Vec2 position, Ref<Collider> thrower = {});
  bool IsLifeDropped() const { return isLifeDropped; }
  void LifeDropped() { isLifeDropped = true; }
  bool IsBonusDroppedCoinB() const { return isBonusDroppedCoinB; }
  void BonusDroppedCoinB() { isBonusDroppedCoinB = true; }

  // --- Fever ---

  int GetFeverPoint() const { return feverPoint; }
  /// Ignored during fever time.
  void AddFeverPoint(int value);
  void ResetFeverPoint();
  bool IsFeverTime() const { return isFeverTime; }
  Task<> StartFeverTime();

  // --- The end ---

  void CheckGameOver();
  /// A failure may offer the run's one continue instead. It does nothing once the run has ended.
  void EndGame(bool isClear, bool isExit);
  void Reborn();

 private:
  void Start() override;
  void OnPress(Vec2 windowPoint);
  bool DecideFirstGame() const;
  void PrepareGame();
  void InitBoardModule();
  void InitWorkerAndWeapons();
  void InitWorkerAndWeaponsForAdventure();
  void InitPlanetSnake();
  void AddStartingSkill(const SkillData* row, bool showToast = false);
  void AddPlanetWeapon(E_GearType type);
  void BeginPlaying();
  Task<> CheckEnterPopup();
  void ShowAdventureGuide();
  Enemy* FindHighestEnemy() const;
  void ClearProjectiles();

  void InitEnemySpawnPoint();
  const EnemyData* PickEnemy() const;
  /// It goes no further once the run has ended, unless the player continues.
  Task<> EnterBoss();
  Task<> WarnOfBoss();
  void CreateBoss();
  void EndBossEntry();
  void OnBossDie();
  /// Holds the board still while the boss's death plays, so that the player sees it.
  Task<> HoldForBossDefeat();
  void RestoreAfterBoss();

  void LevelUp();
  void OnCardPopupClose(bool isAdWatched);
  bool DrawBonusPopup();
  void ApplySkill(const SkillData& row);

  void GenerateBubble(Vec2 position, const Collider* thrower = nullptr);
  void FadeFeverBackground(bool show);
  void EndFeverTime();

  bool CanOfferContinue() const;
  void ShowContinuePopup();
  Task<> CloseRun(bool isClear);

  Setup scene;
  E_GameState gameState = E_GameState::None;
  bool isFirstGame = false;
  bool isRebron = false;
  Ref<Board> myBoard;
  Ref<NumberFontComponent> nf;
  Ref<GroundComponent> gc;
  Signal<Vec2> clickAction;

  std::vector<Ref<Enemy>> enemyList;
  std::vector<Ref<Node>> projectileList;
  Ref<Node> targetCache;
  float positionCache = 0;
  bool needCheckTarget = true;
  bool needCheckPosition = true;

  /// Depths, ascending.
  std::deque<int> enemySpawnPointList;
  Ref<Boss> boss;
  Ref<Snake> snake;
  bool isBossRespawn = false;
  bool isBossEnterEvent = false;
  bool isBossBattle = false;
  bool savedGameSpeedState = false;

  int level = 1;
  float exp = 0;
  OrderedMap<E_SkillType, std::vector<const SkillData*>> mySkill;
  OrderedMap<E_GearType, int> gearUpgradeCount;
  int bonusWorkerShownCount = 0;
  bool isSelectUpgradeSkill = false;

  BigNumber coinA;
  BigNumber coinB;
  int64_t scoreForEvent = 0;
  bool isLifeDropped = false;
  bool isBonusDroppedCoinB = false;
  int feverPoint = 0;
  bool isFeverTime = false;
};

/// The mode of the current run.
E_GameMode RunMode();

/// Never ends for a run that is over.
Wait UntilPlaying();

}  // namespace velkaro
