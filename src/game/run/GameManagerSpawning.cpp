/*
 * Decides when enemies and the boss enter a run, and sequences the boss's arrival and defeat.
 * InitEnemySpawnPoint draws the depths, and CheckEnemyRespawn uses up the front one once the
 * ground there is reached. CheckBossRespawn starts EnterBoss, a task that halts gears, workers and
 * board, warns, creates the boss and then releases them through EndBossEntry. isBossRespawn keeps
 * a second entry from starting, while isBossEnterEvent marks one in progress. OnBossDie ends the
 * battle, and RestoreAfterBoss gives back the speed and music that a stage's boss took over.
 */
#include "base/Random.h"
#include "engine/task/Wait.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/run/GameManager.h"
#include "game/run/PoolManager.h"
#include "game/run/RunParts.h"
#include "game/run/UIManager.h"
#include "game/run/board/Board.h"
#include "game/run/bosses/Boss.h"
#include "game/run/ground/GroundComponent.h"
#include "game/run/hud/InGame_FeverTimeButton.h"
#include "game/run/hud/InGame_SpeedButton.h"
#include "game/run/hud/InGame_StopButton.h"
#include "game/run/hud/UI_InGame.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

constexpr int kFirstStageEnemyDepth = 64;
constexpr int kBossClearance = 20;
/// A flying enemy starts this far below its spawn point, and swims up through the ground.
constexpr float kFlyerHeadStart = 20;
constexpr float kBossWaitAfterFever = 3;
constexpr float kMusicFade = 0.5f;

std::vector<int> DrawEventSpawnPoints() {
  const bool isEventA = RunMode() == E_GameMode::Event_A;
  std::vector<int> points{35};
  // Evenly spaced points, each moved by up to 5: in Event_A near 100, 150 and so on to 5000,
  // otherwise near 150, 225 and so on to 7500.
  for (int i = 0; i < 99; ++i) points.push_back(Random::Range(-5, 5) + (isEventA ? 100 + 50 * i : 150 + 75 * i));
  return points;
}

std::vector<int> DrawStageSpawnPoints(const StageData& stage) {
  if (stage.stage == 1 && stage.level == 1) return {kFirstStageEnemyDepth};

  const auto goal = static_cast<float>(GetGoal(stage));
  const int count = Random::Range(0, std::min(stage.level / 2, 4)) + 2;
  const float first = Random::Range(0.15f * goal, 0.25f * goal);
  std::vector<int> points;
  for (int i = 0; i < count; ++i) {
    // The gap is drawn anew for each point and multiplied by i, so depths can come out of order,
    // and InitEnemySpawnPoint has to sort them: from 80, draws of 90 and 42 give 170 and then 164.
    const auto depth = static_cast<int>(first + Random::Range(40.0f, 0.25f * goal) * i);
    if (depth > 0.75f * goal) break;
    // A point too near the boss is dropped, not redrawn, so fewer than count may remain. With the
    // boss at 300, the depths 280 to 320 stay clear.
    if (stage.boss == 0 || std::abs(depth - stage.boss_spawn_point) > kBossClearance) points.push_back(depth);
  }
  return points;
}

int DrawEventAEnemy() {
  const float draw = Random::Value();
  if (draw < 0.1f) return 200004;
  if (draw < 0.3f) return 200003;
  return draw < 0.6f ? 200002 : 200001;
}

void HideActionButtons() {
  GameUI().GetJumpButton().node.SetActive(false);
  GameUI().GetFeverTimeButton().node.SetActive(false);
}

void SwitchToBossMusic(std::string_view music) {
  SoundManager& sound = SoundManager::Instance();
  sound.SaveBgm();
  sound.StopBgm(kMusicFade);
  sound.PlayBgm(music, kMusicFade);
}

void Quake() {
  ShakeCamera(kBossShake);
  SoundManager::Instance().PlaySfx("sfx_boss_vibe");
}

}  // namespace

void GameManager::InitEnemySpawnPoint() {
  std::vector<int> points = Const::IsOneTimeEventMode() ? DrawEventSpawnPoints() : DrawStageSpawnPoints(GetStageData());
  std::ranges::sort(points);
  enemySpawnPointList.assign(points.begin(), points.end());
}

const EnemyData* GameManager::PickEnemy() const {
  if (RunMode() == E_GameMode::Event_A) return EnemyData::EnemyDataMap.Find(DrawEventAEnemy());
  if (RunMode() == E_GameMode::Event_B) return EnemyData::EnemyDataMap.Find(200005);
  const std::vector<int>& choices = GetStageData().enemy_list;
  return choices.empty() ? nullptr : EnemyData::EnemyDataMap.Find(Random::Pick(choices));
}

void GameManager::CheckEnemyRespawn() {
  if (!IsPlaying() || enemySpawnPointList.empty()) return;
  // Drawn afresh at every check, so the kind is settled only when a point is used. Null leaves the
  // point in the list.
  const EnemyData* enemy = PickEnemy();
  if (!enemy) return;
  const auto spawnY = -static_cast<float>(enemySpawnPointList.front());

  if (enemy->is_on_ground) {
    const std::vector<Ref<Ground>> rows = gc->GetGroundList();
    const auto row = std::ranges::find_if(
        rows, [&](const Ref<Ground>& each) { return each->node.IsActive() && each->node.Y() <= spawnY; });
    if (row == rows.end()) return;
    enemySpawnPointList.pop_front();
    // The point is already gone, so an enemy due during fever time is skipped rather than held
    // back until it ends.
    if (isFeverTime) return;
    (*row)->Init(E_GroundType::Polluted);
    (*row)->SetEnemyOnGroundData(*enemy);
  } else {
    const Ground* nearest = gc->GetNearstGround();
    if (!nearest || nearest->node.Y() >= spawnY) return;
    enemySpawnPointList.pop_front();
    if (isFeverTime) return;
    PoolManager::Instance().Spawn<Enemy>(enemy->addr_key, {0, spawnY - kFlyerHeadStart}, &GetObjectArea()).Init(*enemy);
  }
}

bool GameManager::IsBreachingBossRun() {
  constexpr int kBreachingBoss = 301003;
  return Const::IsAdventureBossMode() && GetStageData().boss == kBreachingBoss;
}

void GameManager::CheckBossDelay(float delay) {
  After(delay, [this] { CheckBossRespawn(); });
}

void GameManager::CheckBossRespawn() {
  if (isBossRespawn || !IsPlaying()) return;
  const StageData& stage = GetStageData();
  const Ground* nearest = gc->GetNearstGround();
  // Depth grows as Y falls: with boss_spawn_point at 300, the boss enters once the nearest row is
  // at -300 or lower.
  if (stage.boss != 0 && nearest && std::abs(nearest->node.Y()) >= stage.boss_spawn_point) EnterBoss();
}

Task<> GameManager::EnterBoss() {
  // Raised before the first wait, so that a check made meanwhile cannot start a second entry.
  isBossRespawn = isBossEnterEvent = true;
  // Not a scope guard: leaving the scene in mid-entry unwinds this task too, and must touch nothing.
  try {
    if (RunMode() == E_GameMode::Stage) {
      // Kept for RestoreAfterBoss, and read before the next line switches the speed-up off.
      savedGameSpeedState = GameRoot::UDS().IsGameSpeedUpEnable();
      GameRoot::UDS().SetGameSpeedUp(false);
      GameUI().GetSpeedButton().UpdateUI();
    }
    HideActionButtons();
    myBoard->RefillJumps();
    if (isFeverTime) {
      co_await Until([this] { return !isFeverTime; });
      co_await Delay(kBossWaitAfterFever);
      co_await UntilPlaying();
    }
    // Only a boss that has arrived holds up the finish, and none may come once the run is won.
    const auto isPlaying = [this] { return IsPlaying(); };
    co_await Until(isPlaying);

    myBoard->PauseAllGear();
    myBoard->PauseAllWorker();
    myBoard->StopBoard(true);
    ClearProjectiles();
    if (RunMode() == E_GameMode::Stage) SwitchToBossMusic("bgm_boss");
    co_await WarnOfBoss();
    co_await Until(isPlaying);

    co_await UntilPlaying();
    CreateBoss();
    co_await boss->EntryBoss();
    boss->BossReady();
    co_await RealDelay(0.25f);
    co_await UntilPlaying();
  } catch (const std::exception& failure) {
    LogFailure("The boss's entry", failure);
    // CreateBoss may have failed halfway, so the boss may or may not exist. The run goes on
    // without it, and EndBossEntry below still releases whatever was paused.
    if (boss) boss->node.Destroy();
    isBossBattle = false;
    RestoreAfterBoss();
  }
  EndBossEntry();
}

Task<> GameManager::WarnOfBoss() {
  Quake();
  co_await RealDelay(0.75f);
  Quake();
  co_await RealDelay(0.35f);
  Quake();
  GameUI().ShowBossWarnScreenEffect();
}

void GameManager::CreateBoss() {
  const EnemyData& row = EnemyData::EnemyDataMap.at(GetStageData().boss);
  boss = Instantiate<Boss>(row.addr_key, GetObjectArea());
  boss->node.SetActive(true);
  boss->Init(row);
  boss->SetOnBossDieCallback(Bind(*this, &GameManager::OnBossDie));
  isBossBattle = true;
}

// Follows a failed entry as well as a good one. HideActionButtons took the jump button away;
// Dungeon_A gets its down button instead, except in a first game, and a breaching boss's run gets
// neither.
void GameManager::EndBossEntry() {
  myBoard->ResumeAllGear();
  myBoard->ResumeAllWorker();
  myBoard->ResumeBoard(true);
  isBossEnterEvent = false;

  if (RunMode() == E_GameMode::Dungeon_A) {
    if (!isFirstGame) GameUI().GetDownButton().node.SetActive(true);
  } else if (!IsBreachingBossRun()) {
    GameUI().GetJumpButton().node.SetActive(true);
  }
}

void GameManager::OnBossDie() {
  isBossBattle = false;
  if (Const::IsAdventureBossMode()) {
    EndGame(true, false);
  } else {
    // Started without being waited for, so RestoreAfterBoss does not have to wait out the 1.4 s
    // hold.
    HoldForBossDefeat();
  }
  RestoreAfterBoss();
}

Task<> GameManager::HoldForBossDefeat() {
  // Most of the clip "Die", up to its burst and a little after.
  constexpr float kDefeatSeconds = 1.4f;
  myBoard->PauseAllWorker();
  myBoard->StopBoard(true);
  co_await RealDelay(kDefeatSeconds);
  myBoard->ResumeAllWorker();
  myBoard->ResumeBoard(true);
}

void GameManager::RestoreAfterBoss() {
  // EnterBoss changes the speed and the music in this mode alone.
  if (RunMode() != E_GameMode::Stage) return;
  GameRoot::UDS().SetGameSpeedUp(savedGameSpeedState);
  GameUI().HideFreezeJumpButton();
  GameUI().GetSpeedButton().UpdateUI();
  SoundManager::Instance().PlaySavedBgm();
}

Task<> GameManager::ShowSnakeWarning() {
  if (!IsPlaying()) co_return;
  // No boss is created here. isBossRespawn stays raised, which stops CheckBossRespawn from
  // starting EnterBoss, while isBossEnterEvent falls again after the delays, about 3.6 s in all.
  isBossRespawn = isBossEnterEvent = true;
  HideActionButtons();
  ClearProjectiles();
  SwitchToBossMusic("bgm_adventure_planet_boss");
  co_await WarnOfBoss();
  co_await RealDelay(2.5f);
  isBossEnterEvent = false;
  GameUI().GetJumpButton().node.SetActive(true);
}

}  // namespace velkaro
