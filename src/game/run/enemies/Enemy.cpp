/*
 * Carries an enemy from `Init` to its fade. `Init` must come first, since it sets the row, the hit
 * points and the timer; `CheckUpdate` then attacks when the timer runs full, and clips or derived
 * classes do the rest. `Hit` flashes and feeds the jump gauge, and `Die` takes the enemy out of
 * the run's list.
 */
#include "game/run/enemies/Enemy.h"

#include "game/model/rules/Rules.h"
#include "game/run/GameManager.h"
#include "game/run/RunParts.h"
#include "game/run/board/Board.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

constexpr Color kHitTint = Lerp(kWhite, Color::Hex(0xf19aa6), 0.35f);
constexpr float kFlashSeconds = 0.15f;

}  // namespace

void Enemy::Awake() {
  isMonster = true;
  animator = node.TryGet<Animator>();
  boxCollider2D = node.TryGet<Collider>();
}

void Enemy::Init(const EnemyData& data) {
  enemyData = &data;
  attackDelay = data.delay;
  // With a delay of 4, the first attack comes after 2 seconds and the next ones 4 apart.
  elapsedAttackDelayTime = data.delay * 0.5f;
  SetMaxHp(Balancing::GetEnemyMaxHp(data));
  // A flash or death fade from an earlier life would write over the white.
  tinting.Kill();
  node.tint = kWhite;
  node.SetLayerRecursively(layer::kEnemy);
  GameManager::Instance().AddEnemy(*this);
  AfterInit();
}

const EnemyData& Enemy::GetData() const {
  if (!enemyData) throw std::logic_error(node.name + " was used before Init");
  return *enemyData;
}

void Enemy::CheckUpdate() {
  if (!enemyData || IsDie() || !GameManager::Instance().IsPlaying()) return;
  elapsedAttackDelayTime += Time::Delta();
  if (elapsedAttackDelayTime < attackDelay) return;
  Attack();
  elapsedAttackDelayTime = 0;
}

void Enemy::Attack() {
  SetState(E_UnitState::Attack);
  PlayAnim("Attack");
}

void Enemy::Hit() {
  // For 0.15 s after a hit, further ones neither flash nor fill the gauge, however fast they come.
  if (IsDie() || std::exchange(isFlash, true)) return;
  After(kFlashSeconds, [this] { isFlash = false; });
  tinting.Kill();
  tinting = tween::Tint(node, kHitTint, 0.1f).From(kWhite).Loops(2, LoopMode::Yoyo);
  FlashWhite(node, 0.45f, 0.1f);
  SoundManager::Instance().PlaySfxOneTime("sfx_enemy_hit", 0.5f);
  GameManager::Instance().GetBoard().AddJumpGauge(GetData().index == kSnakeBodyIndex ? 50 : 500, false);
}

void Enemy::Die() {
  if (IsDie()) return;
  UnitRoot::Die();
  GameManager& run = GameManager::Instance();
  run.RemoveEnemyFromList(*this);
  node.SetLayerRecursively(layer::kDefault);
  // Played directly, because `PlayAnim` refuses once the enemy is dead.
  if (animator) animator->Play("Die");
  if (GetData().index != kSnakeBodyIndex) ReleaseBubbles(Const::IsOneTimeEventMode() ? 2 : 3);
}

void Enemy::ReleaseBubbles(int count) { GameManager::Instance().SpawnBubble(count, node.Position()); }

void Enemy::HideAfterDie() {
  tinting.Kill();
  tinting = tween::Tint(node, kBlack.WithAlpha(0), 1).From(kWhite).Eased(Ease::Linear).OnComplete([this] { Hide(); });
}

void Enemy::PlayAnim(std::string_view animName) {
  if (animator && !IsDie()) animator->Play(animName);
}

void Enemy::PlayAnimSafe(std::string_view animName) {
  if (animator && !IsDie()) animator->Ensure(animName);
}

float Enemy::DistanceToBoard() const { return GameManager::Instance().GetBoardY() - node.Y(); }

}  // namespace velkaro
