/*
 * Sets up a run, starts it, and hands out taps and targets while it plays. Start brings up the
 * hidden UI, builds the board with its modules, skills and weapons through PrepareGame, and stays
 * at Ready until the transition is gone; BeginPlaying then moves to Playing and shows the UI.
 * Enemies and projectiles are held by references that can turn empty, so readers check them first.
 * A timer marks the two target caches stale, and the next query works each out again. Depth runs
 * down the Y axis: a goal of 100 lies at -100.
 */
#include "game/run/GameManager.h"

#include "base/ScopeGuard.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/task/Wait.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/online/ads/AdManager.h"
#include "game/run/NumberFontComponent.h"
#include "game/run/UIManager.h"
#include "game/run/board/Board.h"
#include "game/run/bosses/Boss.h"
#include "game/run/bosses/Snake.h"
#include "game/run/ground/GroundComponent.h"
#include "game/run/hud/InGame_MeterInfo.h"
#include "game/run/hud/UI_InGame.h"
#include "game/run/weapons/BM_GearRoot.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

constexpr float kTargetRefreshSeconds = 0.1f;
constexpr float kFinishLineAboveGoal = 2.5f;
constexpr float kEarlyBossDelay = 2.5f;
constexpr float kBonusStartSpeed = 0.25f;

// Only Stage mode has a selectable stage and level; every other mode looks for its row at stage 1,
// level 1. The result is null if no row matches, which the port passes on and
// GameManager::GetStageData turns into an exception.
const StageData* FindStageData() {
  const E_GameMode mode = RunMode();
  const bool isStage = mode == E_GameMode::Stage;
  const int stage = isStage ? GameRoot::Instance().currGameStage : 1;
  const int level = isStage ? GameRoot::UDS().GetGameLevel(mode) : 1;
  return StageData::StageDataList.Find(
      [&](const StageData& row) { return row.mode == mode && row.stage == stage && row.level == level; });
}

/// Answers the model from the current run. Between runs it gives the port's defaults.
class CurrentRun final : public RunPort {
 public:
  int GetSkillLevel(E_SkillType type) const override { return Run() ? Run()->GetSkillLevel(type) : 0; }
  float GetSkillValue(E_SkillType type) const override { return Run() ? Run()->GetSkillValue(type) : 0; }
  int GetGearUpgradeCount(E_GearType type) const override { return Run() ? Run()->GetGearUpgradeCount(type) : 0; }
  std::vector<E_GearType> GetUpgradedGears() const override {
    return Run() ? Run()->GetUpgradedGears() : RunPort::GetUpgradedGears();
  }
  bool IsMaxSkillSlot() const override { return Run() && Run()->IsMaxSkillSlot(); }
  const StageData* GetStageData() const override { return Run() ? FindStageData() : nullptr; }
  float GetBoardY() const override { return Run() ? Run()->GetBoardY() : 0; }
  int GetFeverPoint() const override { return Run() ? Run()->GetFeverPoint() : 0; }
  std::optional<float> GetBossHpRatio() const override {
    // An empty answer means that there is no boss, which keeps it apart from a ratio of 0.
    const Boss* boss = Run() ? Run()->GetBoss() : nullptr;
    return boss ? std::optional(boss->GetHpRatio()) : std::nullopt;
  }
  void OnClickExit() override {
    if (Run() && Run()->HasBoard()) GameUI().OnClickExit();
  }

  void HideUI() override {
    if (HasDisplay()) UIManager::Instance().HideUI(false, false);
  }
  void ShowUI() override {
    if (HasDisplay()) UIManager::Instance().ShowUI();
  }
  bool IsActiveUI() const override { return HasDisplay() && UIManager::Instance().IsActiveUI(); }
  void SetGameUIActive(bool active) override {
    if (HasDisplay()) GameUI().node.SetActive(active);
  }

 private:
  static GameManager* Run() { return GameManager::GetInstance(); }
  // The UI manager can exist before its game UI does, so both are checked before GameUI() is used.
  static bool HasDisplay() { return UIManager::GetInstance() && UIManager::Instance().GetGameUI(); }
};

const BoardModuleRecord* FindEquippedModule(E_BoardModulePartsType part) {
  return GameRoot::UDS().GetBoardModule(GameRoot::UDS().GetEquippedBoardModule(part));
}

/// `side` is -1 on the left and 1 on the right.
void FitWeaponModule(Board& board, const BoardModuleRecord& record, float side) {
  const BoardModuleData& module = BoardModuleData::BoardModuleDataMap.at(record.Index);
  const E_GearType type = GearData::GearDataMap.at(module.gear_index).gear_type;
  // The art of these two faces as the right side needs, that of the others as the left side needs.
  // The weapon is mirrored when it hangs on the other side: a BM_Speaker at side -1 compares true
  // with true and is flipped, while at side 1 it is left alone. Multiplying the scale keeps the
  // weapon's own size.
  const bool isDrawnForRight = type == E_GearType::BM_Speaker || type == E_GearType::BM_Heaven;

  Node& weapon = board.AddBoardModuleWeapon(type);
  weapon.SetLocalPosition({3.5f * side, 0.9f});
  if (isDrawnForRight == (side < 0)) weapon.SetScale(weapon.Scale() * Vec2{-1, 1});
  // The gear gets its uid before OnMounted, so that the call finds the gear already tied to its
  // record.
  auto& gear = weapon.Get<BM_GearRoot>();
  gear.SetUid(record.Uid);
  gear.OnMounted();
}

std::string MusicOfRun() {
  // Tested before the mode itself, so a planet run gets its own track. Stage 3 of Stage mode gives
  // "bgm_stage_3".
  if (Const::IsAdventurePlanetMode()) return "bgm_adventure_planet";
  if (RunMode() == E_GameMode::Stage) return fmt::format("bgm_stage_{}", GameManager::GetStageData().stage);
  return fmt::format("bgm_{}", RunMode());
}

bool OpensWithBoss() { return RunMode() == E_GameMode::Dungeon_A || Const::IsAdventureBossMode(); }

}  // namespace

E_GameMode RunMode() { return GameRoot::Instance().currGameMode; }

Wait UntilPlaying() {
  return Until([] { return GameManager::Instance().IsPlaying(); });
}

const StageData& GameManager::GetStageData() {
  const StageData* row = FindStageData();
  if (!row) ThrowMissingRow(StageData::kSheetName, "for this run of " + EnumName(RunMode()));
  return *row;
}

Camera& GameManager::GetDefaultCamera() const { return *scene.defaultCamera; }
Board& GameManager::GetBoard() const { return *myBoard; }
float GameManager::GetBoardY() const { return myBoard ? myBoard->node.Y() : 0; }
NumberFontComponent& GameManager::GetNf() const { return *nf; }
GroundComponent& GameManager::GetGc() const { return *gc; }
Boss* GameManager::GetBoss() const { return boss.Get(); }
Snake* GameManager::GetSnake() const { return snake.Get(); }

void GameManager::Start() {
  // A run that cannot be set up must not leave the player behind the transition.
  ScopeGuard backToLobby([] { SceneStackManager::Instance().PushScene(kLobbyScene); });

  // Installed before PrepareGame, so that rules which ask the port during the setup are answered
  // from this run.
  GameRoot::Install<CurrentRun>();
  Time::SetTargetFrameRate(60);
  Time::SetScale(GameRoot::UDS().GetGameSpeed());
  Input::Get().onPress.Add(*this, &GameManager::OnPress);
  isFirstGame = DecideFirstGame();
  gameState = E_GameState::Ready;
  feverPoint = GameRoot::UDS().GetGameRecord(E_GameMode::Stage).SavedFeverPoint;

  // PrepareGame already writes to the score and meter displays, so the UI must exist by then. It
  // stays hidden until BeginPlaying.
  UIManager::Instance().InitUI();
  UIManager::Instance().HideUI(true, true);
  // Both flags are raised together but cleared apart, each by its own getter, so one query does
  // not use up the other's refresh.
  Every(kTargetRefreshSeconds, [this] { needCheckTarget = needCheckPosition = true; });
  PrepareGame();

  // The setup has succeeded, so leaving Start no longer sends the player to the lobby.
  backToLobby.Dismiss();
  PopupManager::Instance().HideTransition(Bind(*this, &GameManager::BeginPlaying));
}

// Answers true at most once for each mode while the stored key lasts, because that answer sets the
// key. Calling it again in the same run would give false, so Start keeps the result in
// isFirstGame. The earlier exits leave the key untouched.
bool GameManager::DecideFirstGame() const {
  const E_GameMode mode = RunMode();
  UserDataSystem& player = GameRoot::UDS();
  if (Const::IsOneTimeEventMode() || Const::IsAdventureMode()) return false;
  if (mode == E_GameMode::Stage && player.GetStageWithChapter() >= 2) return false;

  const std::string key = fmt::format("is_first_game_{}", mode);
  if (player.GetGameLevel(mode) >= 2 || Prefs().GetInt(key) != 0) return false;
  Prefs().SetInt(key, 1);
  return true;
}

// The order matters: the modules, skills and weapons are mounted on the board, and the camera
// follows it, so the board is made and initialised before them. The number font and the ground
// come earlier still.
void GameManager::PrepareGame() {
  InitEnemySpawnPoint();
  // With a goal of 100 the line stands at 2.5 - 100 = -97.5, a little above the goal itself.
  scene.finishLine->SetPosition({0, kFinishLineAboveGoal - GetGoal(GetStageData())});
  nf = node.Add<NumberFontComponent>();
  nf->Init();
  gc = node.Add<GroundComponent>();
  gc->Init();
  myBoard = Instantiate<Board>("Board", *scene.objectArea);
  myBoard->Init();

  InitBoardModule();
  for (const DiggerData* digger : GameRoot::UDS().GetEquipDiggerListOnlyS()) {
    AddStartingSkill(Const::GetDefaultSkillData(digger->equip_s), true);
  }
  if (Const::IsAdventureMode()) {
    InitWorkerAndWeaponsForAdventure();
  } else {
    InitWorkerAndWeapons();
  }
  if (Const::IsAdventurePlanetMode()) Attempt("Making the planet snake", [this] { InitPlanetSnake(); });

  // Skipping the first part of an event run starts it with a score. An explicit score above 0 wins
  // over the computed one, which also needs the balancing rule to allow it. CloseRun clears both
  // settings, so they count for one run.
  if (Const::IsOneTimeEventMode()) {
    const GameRoot& root = GameRoot::Instance();
    if (root.SkipFrontStepOneTimeEvent && root.SkipScoreOneTimeEvent > 0) {
      scoreForEvent += root.SkipScoreOneTimeEvent;
    } else if (root.SkipFrontStepOneTimeEvent && Balancing::IsCanSkipFrontStepOneTimeEvent()) {
      scoreForEvent += Balancing::GetScoreWhenSkipOneTimeEvent();
    }
    GameUI().UpdateScoreForEvent();
  }

  Camera& camera = GetDefaultCamera();
  camera.target = myBoard->node;
  camera.offset = {0, RunMode() == E_GameMode::Dungeon_A ? -1.0f : -4.0f};
  camera.SnapToTarget();

  GameUI().GetMeterInfo().Init();
  SoundManager::Instance().PlayBgm(MusicOfRun());
  if (OpensWithBoss()) CheckBossDelay(kEarlyBossDelay);
}

// The four slots are independent. One with nothing equipped yields null and leaves that part of
// the board as it was made.
void GameManager::InitBoardModule() {
  using enum E_BoardModulePartsType;
  if (const auto* record = FindEquippedModule(Machine)) myBoard->ReplaceMachine(*record);
  if (const auto* record = FindEquippedModule(Floor)) myBoard->ReplaceBoard(*record);
  if (const auto* record = FindEquippedModule(Weapon_L)) FitWeaponModule(*myBoard, *record, -1);
  if (const auto* record = FindEquippedModule(Weapon_R)) FitWeaponModule(*myBoard, *record, 1);
}

void GameManager::InitWorkerAndWeapons() {
  myBoard->LoadEquipDigger();
  AddStartingSkill(Const::GetDefaultSkillData(E_SkillType::MachineGun_Add));
  AddStartingSkill(Const::GetDefaultSkillData(E_SkillType::Worker_Add));
  AddPlanetWeapon(GameRoot::UDS().GetEquipedPlanetWeapon());
}

void GameManager::InitWorkerAndWeaponsForAdventure() {
  if (const AdventureRecord* record = GameRoot::UDS().GetAdventureRecord()) {
    for (const E_GearType type : record->SpaceShip.PlanetWeaponSlot) AddPlanetWeapon(type);
  }
}

void GameManager::AddStartingSkill(const SkillData* row, bool showToast) {
  // A null row is ignored, so callers can pass the result of a table lookup directly.
  if (row) AddSkill(*row, showToast);
}

void GameManager::AddPlanetWeapon(E_GearType type) {
  // A type without a matching add skill mounts nothing, so an empty slot needs no check by the
  // caller.
  if (const auto skill = GetAddSkillType(type)) AddStartingSkill(Const::GetPlanetWeaponSkillData(*skill));
}

void GameManager::InitPlanetSnake() {
  snake = Instantiate<Snake>(fmt::format("Snake_{}", RunMode()), *scene.objectArea);
  snake->node.SetPosition({0, -static_cast<float>(GetStageData().goal)});
}

void GameManager::BeginPlaying() {
  // Only a run that is still Ready may start; a late or repeated call cannot bring an ended one
  // back to Playing.
  if (gameState != E_GameState::Ready) return;
  gameState = E_GameState::Playing;
  UIManager::Instance().ShowUI();
  // This is not awaited: in Stage mode it pauses for a quarter of a second while the banner code
  // below goes on.
  CheckEnterPopup();

  AdManager& ads = AdManager::Instance();
  if (ads.IsBannerAdAvailable() && ads.IsBannerAdsInit()) {
    ads.ShowBannerAd();
    GameUI().ShowBannerAdFrame();
  }
}

Task<> GameManager::CheckEnterPopup() {
  if (RunMode() == E_GameMode::Stage) {
    co_await Delay(0.25f);
    if (!GameRoot::UDS().IsBonusEnterAvailable()) co_return;
    PopupManager::Instance().ShowBonusSelectPopup();
    // The points are cleared as soon as the popup is requested, without waiting for the player's
    // choice.
    GameRoot::UDS().GetGameRecord(E_GameMode::Stage).SavedBonusPoint = 0;
    myBoard->AddBoardSpeed(kBonusStartSpeed);
    Prefs().SetInt("do_not_save_bonus_point", 1);
  } else if (OpensWithBoss()) {
    PopupManager::Instance().ShowPreSelectPopup();
  } else if (Const::IsAdventurePlanetMode()) {
    ShowAdventureGuide();
  }
}

void GameManager::ShowAdventureGuide() {
  constexpr std::string_view kGuide = "PopupSpaceAdventure_Guide";
  // If the template is missing, the key stays unset, so the guide can still appear in a later run.
  if (Prefs().GetInt("ig_tutorial_done") == 1 || !HasTemplate(kGuide)) return;

  AtlasManager::Instance().LoadAtlas("Atlas_Digger");
  PopupManager::Instance().AddHoldingRun(kGuide);
  Prefs().SetInt("ig_tutorial_done", 1);
}

void GameManager::AddOnClickAction(Component& owner, std::function<void(Vec2)> handler) {
  clickAction.Add(owner, std::move(handler));
}

void GameManager::OnPress(Vec2 windowPoint) {
  // An open popup leaves the state at Playing, so the popup stack and the time scale are checked
  // as well. Without that, taps meant for a popup would reach the world.
  if (!IsPlaying() || !PopupManager::Instance().IsEmpty() || Time::Scale() == 0) return;
  clickAction.Emit(GetDefaultCamera().CanvasToWorld(Screen::WindowToCanvas(windowPoint)));
}

void GameManager::AddEnemy(Enemy& enemy) {
  // A second registration of the same enemy is ignored, so nobody walking the list meets it twice.
  if (std::ranges::find(enemyList, Ref(enemy)) == enemyList.end()) enemyList.emplace_back(enemy);
}

void GameManager::RemoveEnemyFromList(Enemy& enemy) {
  // References that have turned empty are swept out along with the given enemy.
  std::erase_if(enemyList, [&](const Ref<Enemy>& listed) { return !listed || listed == &enemy; });
}

std::vector<Ref<Enemy>> GameManager::GetEnemyList() const {
  std::vector<Ref<Enemy>> enemies = enemyList;
  std::erase(enemies, Ref<Enemy>());
  return enemies;
}

void GameManager::AddProjectile(Node& projectile) {
  if (std::ranges::find(projectileList, Ref(projectile)) == projectileList.end()) {
    projectileList.emplace_back(projectile);
  }
}

void GameManager::ClearProjectiles() {
  // Walks a copy, because switching a projectile off may run code that changes the list. The
  // projectiles stay listed, so AddProjectile does not enter one twice if it is used again.
  for (const Ref<Node>& projectile : std::vector(projectileList)) {
    if (projectile) projectile->SetActive(false);
  }
}

// The highest enemy below the board is the nearest one to it. With the board at -10 and enemies at
// -9, -12 and -15, the first is skipped as already passed and the one at -12 is returned.
Enemy* GameManager::FindHighestEnemy() const {
  const float boardY = GetBoardY();
  Enemy* highest = nullptr;
  for (const Ref<Enemy>& enemy : enemyList) {
    if (!enemy || !enemy->node.IsActive() || enemy->node.Y() >= boardY) continue;
    if (!highest || enemy->node.Y() > highest->node.Y()) highest = enemy.Get();
  }
  return highest;
}

// Picks between the nearest row and the highest enemy. An enemy wins if it is not marked
// is_on_ground and stands no lower than the row: an enemy at -11 beats a row at -12, but one at
// -13 does not. In all other cases the row is the target, or null if there is none.
Node* GameManager::GetNearstEnemy() {
  if (!std::exchange(needCheckTarget, false)) return targetCache.Get();

  Ground* row = gc->GetNearstGround();
  const bool isOnEnemy = targetCache && targetCache->IsActive() && !targetCache->TryGet<Ground>();
  // With no row left, an active enemy stays the target until it goes, so the aim does not jump
  // between enemies. With no enemies listed either, the old target is returned, which may be
  // inactive.
  if (!row && (isOnEnemy || enemyList.empty())) return targetCache.Get();

  Enemy* enemy = FindHighestEnemy();
  if (enemy && !enemy->GetData().is_on_ground && (!row || row->node.Y() <= enemy->node.Y())) {
    targetCache = enemy->node;
  } else {
    targetCache = row ? &row->node : nullptr;
  }
  return targetCache.Get();
}

// Takes the higher of the row's top and the top of the highest enemy. A row top of -20 and an
// enemy at -19.5 with a collider 1.5 high give -18; an enemy without a collider counts as a point.
// With neither row nor target, the last value stands.
float GameManager::GetNearstEnemyY() {
  if (!std::exchange(needCheckPosition, false)) return positionCache;

  if (const Ground* row = gc->GetNearstGround()) {
    positionCache = row->GetTop();
    if (const Enemy* enemy = FindHighestEnemy()) {
      const Collider* box = enemy->node.TryGet<Collider>();
      positionCache = std::max(positionCache, enemy->node.Y() + (box ? box->size.y : 0));
    }
  } else if (const Node* target = GetNearstEnemy()) {
    positionCache = target->Y();
  }
  return positionCache;
}

}  // namespace velkaro
