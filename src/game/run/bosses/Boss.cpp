/*
 * Carries a boss through its fight: entrance, readiness, following the board, holding it, and
 * death. `BossReady` opens the gate that `CheckUpdate` tests, and from then on `MoveWithPlayer`
 * runs for as long as its flag is set. Attacks act on the board through `StrikeWithin` and
 * `SeizeBoard`, while hits and death are passed on to `BossLook` and the in-game UI. Steps of an
 * attack or entrance may still arrive after death, so several methods test `IsDie` or the range
 * bar first.
 */
#include "game/run/bosses/Boss.h"

#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "game/model/rules/Conditions.h"
#include "game/run/GameManager.h"
#include "game/run/RunParts.h"
#include "game/run/UIManager.h"
#include "game/run/board/Board.h"
#include "game/run/bosses/BossLook.h"
#include "game/run/ground/Ground.h"
#include "game/run/hud/InGame_FeverTimeButton.h"
#include "game/run/hud/InGame_MeterInfo.h"
#include "game/run/hud/UI_InGame.h"

namespace velkaro {
namespace {

constexpr int kExtraBubbles = 2;
constexpr float kHurryFactor = 6;
constexpr Color kSilhouette = kBlack.WithAlpha(0.5f);

}  // namespace

// `look` is used without a null check later, so the template needs a `BossLook` at or below this
// node.
void Boss::Awake() {
  Enemy::Awake();
  look = node.FindInChildren<BossLook>();
}

void Boss::AfterInit() { node.SetLayerRecursively(layer::kDefault); }

void Boss::BossReady() {
  if (RunMode() != E_GameMode::Dungeon_A) {
    ShowHpBar(true);
    GameUI().UpdateBossHpBar(GetHpRatio());
  }
  BecomeTarget();
  isReady = true;
}

void Boss::BecomeTarget() {
  // An entrance goes on after death and may still get here; without this test it would undo the
  // cleared collision mask that `Die` leaves behind.
  if (IsDie()) return;
  node.SetLayerRecursively(layer::kBoss);
  boxCollider2D->listensTo = MaskOf(layer::kGround);
}

void Boss::CheckUpdate() {
  if (!isReady) return;
  // Once the board is seen moving the hold is over, so that `Die` does not resume a board that has
  // since been stopped for another reason.
  if (GetBoard().IsMove()) holdsBoard = false;
  Enemy::CheckUpdate();
  if (isMoveWithPlayer) MoveWithPlayer();
}

void Boss::OnTriggerEnter(Collider& other) {
  auto* row = other.node.TryGet<Ground>();
  if (row && isKillGroundWhenCollide) row->Kill();
}

void Boss::Hit() {
  Enemy::Hit();
  if (IsDie()) return;
  look->Flinch();
  GameUI().UpdateBossHpBar(GetHpRatio());
}

void Boss::Die() {
  if (IsDie()) return;
  // The order matters. `FadeIn` does nothing on a dead boss, so it has to start before
  // `Enemy::Die`, or one killed while faded out would die unseen. `HoldClip` sets a held animator
  // running again, and `ComeIntoSight` sets the `sightShift` that `ReleaseBubbles` reads below.
  HoldClip(false);
  FadeIn(0.1f);
  ComeIntoSight();
  Enemy::Die();
  boxCollider2D->listensTo = 0;
  if (holdsBoard) GetBoard().ResumeBoard(false);
  if (bossDieCallback) bossDieCallback();
  ReleaseBubbles(kExtraBubbles);

  UI_InGame& ui = GameUI();
  if (Conditions::IsOpenFeverTime()) ui.GetFeverTimeButton().node.SetActive(true);
  ui.DefeatBossHpBar();
  ui.GetMeterInfo().HideBossMark();
  // The reference is emptied before the bar is destroyed, so attack steps that are still running
  // find no bar and do nothing.
  if (attackRange) std::exchange(attackRange, {})->node.Destroy();
}

// Clamps the middle of the collider, not the node's origin, into the room. With a field from y -10
// to 10 the room runs from -4 to 2, so a middle at -12 gives a shift of 8 upwards. The field has
// to be more than 4 wide and 14 high for the clamp's bounds to stay in order.
void Boss::ComeIntoSight() {
  const Camera* camera = Camera::FindMain();
  if (!camera) return;
  // Under the counters and clear of the buttons, in world units.
  const Rect field = PlayField(*camera);
  const Rect room{field.min + Vec2(2, 6), field.max - Vec2(2, 8)};
  const Vec2 center = boxCollider2D->Bounds().Center();
  const Vec2 inside{std::clamp(center.x, room.min.x, room.max.x), std::clamp(center.y, room.min.y, room.max.y)};
  if ((inside - center).LengthSquared() < 0.01f) return;
  sightShift = inside - center;
  tween::Move(node, node.Position() + sightShift, 0.3f).Eased(Ease::OutCubic).Unscaled();
}

void Boss::ReleaseBubbles(int count) {
  // Around its body as it comes to rest, which for a long boss may lie far from its origin, and well within the edges.
  constexpr float kEdgeRoom = 4;
  // The move into sight has only just begun, so the collider is still at its old place; adding the
  // shift gives where it will come to rest.
  Vec2 spot = boxCollider2D->Bounds().Center() + sightShift;
  if (const Camera* camera = Camera::FindMain(); camera && PlayWidth() > 2 * kEdgeRoom) {
    const Rect field = PlayField(*camera);
    spot.x = std::clamp(spot.x, field.min.x + kEdgeRoom, field.max.x - kEdgeRoom);
  }
  GameManager::Instance().SpawnBubble(count, spot, boxCollider2D);
}

Board& Boss::GetBoard() { return GameManager::Instance().GetBoard(); }
float Boss::GetBoardY() { return GameManager::Instance().GetBoardY(); }

bool Boss::CanFollow() const { return state == E_UnitState::Idle && GetBoard().IsMove(); }

// With `near` 5 and `far` 10, a gap of 4 sinks at six times the board's own speed, a gap of 7 at
// just that speed, and at 11 the boss stands still until the board has come closer.
void Boss::KeepBelowBoard(float near, float far) {
  const float gap = DistanceToBoard();
  if (!CanFollow() || gap > far) return;
  const float speed = GetBoard().GetOriginSpeed() * (gap < near ? kHurryFactor : 1);
  node.Translate(kDown * speed * Time::Delta());
}

// All heights are measured from the board's height at the start, which is read once. The entrance
// takes 1.5 s to fall, 1 s of waiting, 1 s to rise and 0.5 s for the roar, 4 s in all.
Task<> Boss::EnterAsSilhouette(float depth) {
  auto& group = node.Get<SortingGroup>();
  const float boardY = GetBoardY();
  const Vec2 fullSize = node.Scale();

  node.SetScale(0.75f);
  look->node.tint = kSilhouette;
  group.order = order::kScenery;
  node.SetPosition({0, boardY + 20});
  PlaySfx("sfx_whoosh");
  co_await tween::MoveY(node, boardY - 32, 1.5f).Eased(Ease::InQuad).Unscaled();
  co_await RealDelay(1);

  PlayAnim("Idle");
  node.SetScale(fullSize);
  look->node.tint = kWhite;
  group.order = order::kWorker + 1;
  // Comes before the rise, so that the boss already touches the ground on its way up.
  BecomeTarget();
  co_await tween::MoveY(node, boardY - depth, 1).Eased(Ease::OutBack).Unscaled();
  look->Roar();
  co_await RealDelay(0.5f);

  group.order = order::kBoss;
  isMoveWithPlayer = true;
}

void Boss::LoadAttackRange() {
  attackRange = Instantiate<BossAttackRange>("BossAttackRange");
  attackRange->Hide();
}

Tween Boss::GrowAttackRange(Vec2 position, float width, float length, float seconds) {
  return attackRange ? attackRange->Grow(position, width, length, seconds) : Tween();
}

void Boss::HideAttackRange() {
  if (attackRange) attackRange->Hide();
}

void Boss::StrikeWithin(float reach) {
  // A board at exactly `reach` escapes. The bar is hidden whether or not the blow lands.
  if (DistanceToBoard() < reach) GetBoard().ApplyDmg(BigNumber(1));
  HideAttackRange();
}

void Boss::SeizeBoard(int taps, bool ice) {
  holdsBoard = true;
  ShowHpBar(false);
  GameUI().ShowFreezeJumpButton(taps, ice);
  GetBoard().StopBoard(true);
}

bool Boss::IsBoardLoose() {
  // A knocked-back board counts as loose only when the button is no longer covered; a moving one
  // counts either way.
  return GetBoard().IsMove() || (GetBoard().IsKnockBack() && !GameUI().IsFreezeJumpButtonShown());
}

void Boss::FadeOut(float seconds) { FadeTo(kBlack.WithAlpha(0), seconds); }
void Boss::FadeIn(float seconds) { FadeTo(kWhite, seconds); }

void Boss::FadeTo(Color tint, float seconds) {
  if (IsDie()) return;
  // Ends the previous fade, so that two of them never write the same tint.
  fade.Kill();
  fade = tween::Tint(look->node, tint, seconds).Eased(Ease::Linear);
}

// A dead boss's clip is never held, even if a late attack step asks for it; otherwise the death
// clip would freeze before its end.
void Boss::HoldClip(bool hold) { animator->speed = hold && !IsDie() ? 0 : 1; }

void Boss::ShowHpBar(bool show) const { GameUI().ShowBossHpBar(show && !IsDie()); }

}  // namespace velkaro
