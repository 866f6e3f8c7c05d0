#include "playtest/RunThreats.h"

#include "engine/render/LineRenderer.h"
#include "game/model/tables/EnemyData.h"
#include "game/run/GameManager.h"
#include "game/run/RunParts.h"
#include "game/run/board/Board.h"
#include "game/run/bosses/Adventure_Boss.h"
#include "game/run/bosses/BossAttackLines.h"

namespace velkaro {
namespace {

constexpr float kJumpHeight = 4.75f;
constexpr float kReactionSeconds = 0.25f;
constexpr float kSafetyGap = 0.5f;
constexpr float kLaneGap = 1.5f;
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
  // A boss winds up for long enough to jump twice.
  const int jumps = dynamic_cast<const Boss*>(&enemy) ? std::min(board.GetLeftJumpCount(), 2) : 1;
  return ReachOf(enemy) > 0 && height <= ReachOf(enemy) + kSafetyGap && height + jumps * kJumpHeight > ReachOf(enemy);
}

/// Out of the lane that a boss has marked, if one move will do that.
Move DodgeLane(const Boss* boss, const Board& board) {
  const BossAttackRange* range = boss ? boss->GetAttackRange() : nullptr;
  if (!range || !range->node.IsActive()) return Move::Stay;
  const Rect lane = range->lane->Bounds();
  const float y = board.node.Y();
  if (y < lane.min.y || y > lane.max.y + kLaneGap) return Move::Stay;
  if (lane.max.y > y + kViewHeight / 2) return Move::Down;
  return y + kJumpHeight > lane.max.y ? Move::Jump : Move::Stay;
}

/// It dives out of the lane, and otherwise only so as not to waste a full gauge.
Move FleeSpider(const Boss* spider, const Board& board) {
  const BossAttackRange* range = spider ? spider->GetAttackRange() : nullptr;
  const bool isInLane = range && range->node.IsActive() && range->lane->Bounds().min.y < board.node.Y();
  return isInLane || board.GetLeftJumpCount() == Board::kMaxJumpCount ? Move::Down : Move::Stay;
}

/// Holds the board above the first leg of the zigzag, where that leaves the shaft; the tongue takes one jump or two.
bool JumpsFromFrog(const Boss& frog, float y) {
  if (const LineRenderer* leg = frog.node.Get<BossAttackLines>().FindShown(0)) {
    const Vec2 way = leg->points.back() - leg->points.front();
    return way.x != 0 && y < leg->points.front().y + way.y * PlayWidth() / 2 / std::abs(way.x) + kLaneGap;
  }
  const BossAttackRange* tongue = frog.GetAttackRange();
  return tongue && tongue->node.IsActive() && y < tongue->lane->Bounds().max.y;
}

/// Keeps to the middle between the two arms, and leaves the grab as the kraken arrives.
bool JumpsFromKraken(const Boss& kraken, float y) {
  if (kraken.GetState() == E_UnitState::Attack) return y - kraken.node.Y() < 3.5f;
  const auto& lines = kraken.node.Get<BossAttackLines>();
  const LineRenderer* upper = lines.FindShown(0);
  const LineRenderer* lower = lines.FindShown(1);
  return upper && lower && y < (upper->points.front().y + lower->points.front().y) / 2 - kLaneGap;
}

bool JumpsFromAdventureBoss(const Boss& boss, const Board& board) {
  const float nextY = board.node.Y() - board.GetSpeed() * kReactionSeconds;
  if (RunMode() == E_GameMode::Adventure_Boss_A) return JumpsFromFrog(boss, nextY);
  if (RunMode() == E_GameMode::Adventure_Boss_B) return JumpsFromKraken(boss, nextY);
  // The narwhal shows the buttons only for a breach, which takes all the height there is.
  return boss.GetState() == E_UnitState::Attack;
}

}  // namespace

Move ChooseMove() {
  const GameManager& run = GameManager::Instance();
  const Board& board = run.GetBoard();
  if (run.IsFeverTime() || board.IsKnockBack() || board.GetLeftJumpCount() == 0) return Move::Stay;
  if (RunMode() == E_GameMode::Dungeon_A) return FleeSpider(run.GetBoss(), board);
  if (const auto* boss = dynamic_cast<const Adventure_Boss*>(run.GetBoss())) {
    const bool isAtRisk = boss->GetState() == E_UnitState::Idle && IsAboutToLand(board);
    return isAtRisk || JumpsFromAdventureBoss(*boss, board) ? Move::Jump : Move::Stay;
  }
  if (const Move move = DodgeLane(run.GetBoss(), board); move != Move::Stay) return move;

  const auto threatens = [&](const Ref<Enemy>& enemy) { return CanOutjump(*enemy, board); };
  return IsAboutToLand(board) || std::ranges::any_of(run.GetEnemyList(), threatens) ? Move::Jump : Move::Stay;
}

}  // namespace velkaro
