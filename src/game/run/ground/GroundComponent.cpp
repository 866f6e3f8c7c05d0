/*
 * Keeps a column of rows going beneath the board. `Init` lays the first twenty, and
 * `CheckGroundRespawn`, called when a row dies, puts away rows above the board, adds new ones at
 * the bottom, and then sees to enemies, bosses and the web. `currentY` moves down with each new
 * row, and `addedGroundHp` carries the growing toughness from one row to the next.
 */
#include "game/run/ground/GroundComponent.h"

#include "base/Random.h"
#include "game/model/rules/Rules.h"
#include "game/run/GameManager.h"
#include "game/run/PoolManager.h"
#include "game/run/RunParts.h"

namespace velkaro {
namespace {

constexpr int kActiveRows = 20;
/// No row is begun nearer to the goal than this.
constexpr float kGoalClearance = 4;
constexpr float kFirstStarY = -20;
constexpr float kStarChance = 0.1f;

/// The share of its own hit points by which each added row toughens all later ones.
float HpGrowth() {
  constexpr float kBase = 0.055f;
  if (!Const::IsOneTimeEventMode()) return kBase;
  // A score of 200000 adds 0.03 and makes the growth 0.085.
  return kBase + 0.015f * static_cast<float>(GameManager::Instance().GetScoreForEvent()) / 100000;
}

/// The spider's silk, which lies on the nearest row of its den.
void BuildWeb(Node& root) {
  SpriteRenderer& silk = AddSprite(root, "Dungeon_A_1/Net", order::kGroundDetail);
  silk.style.mode = DrawMode::Tiled;
  silk.SetSize({kMaxViewWidth, silk.Size().y});
  AddLoop(root, 2).Squash(silk.node, {{0, {1, 1}}, {1, {1, 1.12f}}, {2, {1, 1}}});
}

const Template kWeb{"Dungeon_A_01_Net", BuildWeb};

}  // namespace

void GroundComponent::Init() {
  for (int i = 0; i < kActiveRows; ++i) GenerateGround(false);
  if (RunMode() == E_GameMode::Dungeon_A) Attempt("Spinning the web", [this] { LoadWeb(); });
  PoolManager::Instance().Load(Ground::SmokeKey());
}

void GroundComponent::GenerateGround(bool addHp) {
  GameManager& run = GameManager::Instance();
  const bool isEndless = run.IsFeverTime() || run.IsBossBattle();
  // With a goal of 100, no row is begun once `currentY` is below -96, so the column runs out near
  // the goal. Fever and boss battles go on without an end.
  if (!isEndless && currentY < kGoalClearance - GetGoal(run.GetStageData())) return;

  auto& row = PoolManager::Instance().Spawn<Ground>("Ground_1", {0, currentY - Ground::kHeight}, &run.GetObjectArea());
  // Lowered before the type is drawn, so that `DrawGroundType` judges the row by its own y.
  currentY -= Ground::kHeight;
  row.Init(DrawGroundType());
  if (addHp) {
    // The sum is cumulative: at a growth of 0.055, two rows of 100 end up with 105.5 and 111. Rows
    // made during fever get the toughness reached so far but do not raise it.
    if (!run.IsFeverTime()) addedGroundHp += row.GetMaxHp() * HpGrowth();
    row.SetMaxHp(row.GetMaxHp() + addedGroundHp);
  }
  // The pool can hand back a row that is already listed; a second entry would count it twice.
  if (std::ranges::find(groundList, Ref(row)) == groundList.end()) groundList.emplace_back(row);
  ++groundCount;
}

E_GroundType GroundComponent::DrawGroundType() const {
  const bool hasStars = RunMode() == E_GameMode::Stage || Const::IsOneTimeEventMode();
  const bool mayBeStar = hasStars && !GameManager::Instance().IsFirstGame() && currentY <= kFirstStarY;
  return mayBeStar && Random::Value() <= kStarChance ? E_GroundType::Star : E_GroundType::Normal;
}

void GroundComponent::CheckGroundRespawn() {
  GameManager& run = GameManager::Instance();
  int activeRows = 0;
  for (const Ref<Ground>& row : groundList) {
    if (row->node.Y() > run.GetBoardY()) row->node.SetActive(false);
    if (row->node.IsActiveSelf()) ++activeRows;
  }
  // Rows are made only after the loop above, because adding to `groundList` during it would
  // invalidate its iterators.
  for (int i = activeRows; i < kActiveRows; ++i) GenerateGround(true);

  Attempt("Releasing an enemy", [&] { run.CheckEnemyRespawn(); });
  if (!Const::IsOneTimeEventMode()) run.CheckBossRespawn();
  // Done after the refill, when the nearest row is settled.
  MoveWeb();
}

void GroundComponent::LoadWeb() {
  web = PoolManager::Instance().Spawn("Dungeon_A_01_Net", {});
  MoveWeb();
}

void GroundComponent::MoveWeb() {
  Ground* nearest = web ? GetNearstGround() : nullptr;
  if (!nearest) return;
  // As a child of the row, the web vanishes with it, so it has to be moved on whenever the nearest
  // row changes.
  web->SetParent(nearest->node);
  web->SetLocalPosition({0, 1});
}

Ground* GroundComponent::GetNearstGround() const {
  Ground* nearest = nullptr;
  for (const Ref<Ground>& row : groundList) {
    // The board digs downwards, so the nearest row is the active one with the greatest y.
    if (row->node.IsActiveSelf() && (!nearest || row->node.Y() > nearest->node.Y())) nearest = row.Get();
  }
  return nearest;
}

float GroundComponent::GetNearstGroundY() const {
  const Ground* nearest = GetNearstGround();
  return nearest ? nearest->GetTop() : kNoGroundY;
}

}  // namespace velkaro
