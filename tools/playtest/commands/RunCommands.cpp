#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/run/GameManager.h"
#include "game/run/PoolManager.h"
#include "game/run/board/Board.h"
#include "game/run/enemies/Enemy.h"
#include "game/run/ground/GroundComponent.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/Command.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

/// Starts a run for nothing, and waits until it plays. The stage is the one that the player has reached.
void Enter(Driver& game, Arguments& arguments) {
  const auto mode = arguments.Member<E_GameMode>();
  if (!GameRoot::Instance().IsInit() || Scene::Name() == kSplashScene) game.WaitForLobby();

  const bool isStage = mode == E_GameMode::Stage;
  const int stage = isStage ? GameRoot::UDS().GetGameStage(mode) : 1;
  PopupManager::Instance().CloseAllPopup();
  GameRoot::UDS().EnterGame(mode, stage, true);
  AtlasManager::Instance().LoadAtlas(isStage ? fmt::format("Atlas_Stage_{}", stage) : fmt::format("Atlas_{}", mode));

  const Ref previous = GameManager::GetInstance();
  PopupManager::Instance().ShowTransition([] { SceneStackManager::Instance().PushScene(kInGameScene); });
  game.WaitUntil([&] { return !previous && GameManager::GetInstance() && GameManager::Instance().IsPlaying(); },
                 "the run to start");
}

void Skill(Driver&, Arguments& arguments) {
  const auto skill = arguments.Member<E_SkillType>();
  GameManager::Instance().AddSkill(SkillData::SkillDataList.Get(&SkillData::skill_type, skill), false);
}

void FillFever(Driver&, Arguments&) { GameManager::Instance().AddFeverPoint(GameManager::kMaxFeverPoint); }

void Wreck(Driver&, Arguments&) {
  Board& board = GameManager::Instance().GetBoard();
  while (board.GetLives() > 1) board.DecLife();
  board.SetInvincible(false);
  board.ApplyDmg(BigNumber(1));
}

/// Brings on the common enemy of that template at the nearest row.
void ReleaseEnemy(Driver&, Arguments& arguments) {
  const EnemyData& enemy = EnemyData::EnemyDataList.Get(&EnemyData::addr_key, arguments.Word());
  const Ref row = GameManager::Instance().GetGc().GetNearstGround();
  if (enemy.is_on_ground) {
    row->Init(E_GroundType::Polluted);
    row->SetEnemyOnGroundData(enemy);
  } else {
    PoolManager::Instance().Spawn<Enemy>(enemy.addr_key, row->node.Position()).Init(enemy);
  }
}

Json DescribeRun() {
  const GameManager* run = GameManager::GetInstance();
  if (!run || !run->HasBoard()) return nullptr;
  const std::optional<float> bossHp = GameRoot::Run().GetBossHpRatio();
  return {{"state", EnumName(run->GetGameState())},
          {"depth", static_cast<int>(-run->GetBoardY())},
          {"goal", GetGoal(run->GetStageData())},
          {"lives", run->GetBoard().GetLives()},
          {"level", run->GetLevel()},
          {"boss_hp", bossHp ? Json(*bossHp) : Json()},
          {"jumps", run->GetBoard().GetLeftJumpCount()},
          {"fever", run->IsFeverTime()}};
}

const Command kEnter{"enter", Enter};
const Command kSkill{"skill", Skill};
const Command kFillFever{"fill-fever", FillFever};
const Command kWreck{"wreck", Wreck};
const Command kEnemy{"enemy", ReleaseEnemy};
const DumpSection kRun{"run", DescribeRun};

}  // namespace

}  // namespace velkaro
