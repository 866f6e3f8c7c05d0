#include "playtest/RunThreats.h"

#include "game/model/tables/EnemyData.h"
#include "game/run/GameManager.h"
#include "game/run/RunLayers.h"
#include "game/run/board/Board.h"
#include "game/run/bosses/Boss.h"

namespace velkaro {
namespace {

constexpr float kJumpHeight = 4.75f;
constexpr float kReactionSeconds = 0.25f;
constexpr float kSafetyGap = 0.5f;
constexpr float kAnyWidth = 40;

/// How far above itself an enemy's attack hurts, for those that wind up in plain sight.
float ReachOf(const Enemy& enemy) {
  static const std::map<std::string_view, float> kReach{
      {"Enemy_Slime", 9.5f}, {"Enemy_Toaster", 6}, {"Enemy_JellyFish", 6}, {"Boss_CrabViolet", 12}};
  const auto found = kReach.find(enemy.GetData().addr_key);
  return found != kReach.end() ? found->second : 0;
}

bool IsAboutToLand(const Board& board) {
  const float bottom = board.node.Y() + Board::kDeckBottom;
  const float ahead = kSafetyGap + board.GetSpeed() * kReactionSeconds;
  return !physics::OverlapBox({{-kAnyWidth, bottom - ahead}, {kAnyWidth, bottom}}, layer::kTargets).empty();
}

bool CanOutjump(const Enemy& enemy, const Board& board) {
  if (enemy.IsDie() || enemy.GetState() != E_UnitState::Attack) return false;
  const float height = board.node.Y() - enemy.node.Y();
  return height <= ReachOf(enemy) + kSafetyGap && height + kJumpHeight > ReachOf(enemy);
}

}  // namespace

Move ChooseMove() {
  const GameManager& run = GameManager::Instance();
  const Board& board = run.GetBoard();
  if (run.IsFeverTime() || board.IsKnockBack() || board.GetLeftJumpCount() == 0) return Move::Stay;
  if (RunMode() == E_GameMode::Dungeon_A) return Move::Down;

  const auto threatens = [&](const Ref<Enemy>& enemy) { return CanOutjump(*enemy, board); };
  return IsAboutToLand(board) || std::ranges::any_of(run.GetEnemyList(), threatens) ? Move::Jump : Move::Stay;
}

}  // namespace velkaro
