#include "base/ScopeGuard.h"
#include "game/model/tables/GameData.h"
#include "game/run/GameManager.h"
#include "game/run/bosses/Boss.h"
#include "game/run/bosses/Snake.h"
#include "game/run/bosses/Snake_Body.h"
#include "playtest/Command.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

/// Brings the boss of that template into the running run, and waits until its entrance begins.
void BringBoss(Driver& game, Arguments& arguments) {
  const EnemyData& row = EnemyData::EnemyDataList.Get(&EnemyData::addr_key, arguments.Word());
  GameManager& run = GameManager::Instance();
  if (run.IsBossRespawn()) throw std::runtime_error("This run has had its boss");

  // The run takes its boss from its stage's row, which is bent for as long as that takes.
  auto& stage = const_cast<StageData&>(run.GetStageData());
  const ScopeGuard restore([&stage, original = stage] { stage = original; });
  stage.boss = row.index;
  stage.boss_spawn_point = 0;
  run.CheckBossRespawn();
  game.WaitUntil([&] { return run.GetBoss() != nullptr; }, "the boss");
}

/// Kills the boss, or all that is left of the planet snake.
void KillBoss(Driver&, Arguments&) {
  const GameManager& run = GameManager::Instance();
  if (const Snake* snake = run.GetSnake()) {
    for (const Ref<Snake_Body>& body : snake->GetBodyList()) body->Kill();
  } else {
    Ref(run.GetBoss())->Kill();
  }
}

const Command kBoss{"boss", BringBoss};
const Command kKillBoss{"kill-boss", KillBoss};

}  // namespace
}  // namespace velkaro
