/*
 * Runs a boss that hangs above the board and lunges down at it. The attack clip drives it: one
 * event shows the lane, the next starts `Lunge`, which holds the clip for half a second, and the
 * clip's end calls `AfterAttack`. That shortens the delay before the next attack, the more so when
 * the boss has fallen behind.
 */
#include "game/model/tables/GameData.h"
#include "game/run/GameManager.h"
#include "game/run/UIManager.h"
#include "game/run/bosses/BossLook.h"
#include "game/run/bosses/BossRig.h"
#include "game/run/hud/UI_InGame.h"

namespace velkaro {
namespace {

/// How far its fangs are below it.
constexpr float kFangs = 3.5f;

/// Cannot be hurt. It chases the board down the dungeon in lunges, which come sooner and sooner.
class Boss_Spider final : public Boss {
 public:
  Task<> EntryBoss() override {
    node.SetPosition({0, GetBoardY() + 20});
    co_await tween::MoveY(node, GetBoardY() + 7.6f, 1.5f).Eased(Ease::InQuad).Unscaled();
    look->Roar();
    co_await Delay(0.5f);
    // Since it is not ready, this is only a threat.
    PlayAnim("Attack");
    co_await Delay(2.5f);
    SetState(E_UnitState::Idle);
  }

  void ApplyDmg(BigNumber) override {}

  void ShowAttackRange() override {
    // The entry plays the same clip as a threat, so its events arrive here and in `ProcessAttack`
    // before the boss is ready, and must do nothing then.
    if (IsBossReady()) GrowAttackRange(node.Position(), 6, -maxDistance, 0.5f);
  }

  void ProcessAttack() override {
    if (IsBossReady()) Lunge();
  }

  void AfterAttack() override {
    SetState(E_UnitState::Idle);
    // Each attack cuts the delay by 2.5%, down to half the value in the table: 4 seconds become
    // 3.9, then about 3.8, and stop at 2.
    attackDelay = std::max(attackDelay * 0.975f, GetData().delay * 0.5f);
    // The clip ends 0.65 seconds after `Lunge` releases it and the move takes 0.5, so this
    // measures from where the lunge has landed. The larger distance is tested first, as 20 would
    // pass both tests. At 14 or less, the elapsed time is left as it is.
    if (Lag() > 18) {
      elapsedAttackDelayTime = attackDelay * 0.75f;
    } else if (Lag() > 14) {
      elapsedAttackDelayTime = attackDelay * 0.5f;
    }
  }

 private:
  /// How far it is above the board.
  float Lag() const { return -DistanceToBoard(); }

  void Awake() override {
    Boss::Awake();
    LoadAttackRange();
  }

  void AfterInit() override {
    Boss::AfterInit();
    elapsedAttackDelayTime = attackDelay * 0.25f;
  }

  Task<> Lunge() {
    HoldClip(true);
    co_await Delay(0.25f);
    if (GameManager::Instance().IsFirstGame()) GameUI().CheckStopButtonTutorial(true);
    co_await Delay(0.25f);
    HoldClip(false);

    // The fangs, not the node, must reach the end of the lane. The node drops 16 - 3.5 = 12.5,
    // which puts the fangs 16 below the start.
    co_await tween::MoveY(node, node.Y() - (maxDistance - kFangs), 0.5f).Eased(Ease::OutBack, 0.5f);
    co_await Delay(0.5f);
    HideAttackRange();
    // Backs off if it has landed too near the board, to about the height at which its entry ended.
    // Nothing waits for this move.
    if (Lag() < 4) tween::MoveY(node, GetBoardY() + 7.5f, 1.5f);
  }

  float maxDistance = 16;
};

void BuildSpider(Node& root) {
  auto& spider = root.Add<Boss_Spider>();
  // The collider is 5.5 high around -0.75, so it spans from 2 above the node down to the fangs at
  // -3.5.
  const BossRig rig(spider, {.art = "Boss_Spider/",
                             .collider = {.size = {6, kFangs + 2}, .offset = {0, (2 - kFangs) / 2}},
                             .color = Color::Hex(0xff3d7a),
                             .center = {0, -50}});
  SpriteRenderer& thread = AddSprite(rig.look, "Boss_Spider/Thread", -1, Px(0, 150));
  thread.SetSize({thread.Size().x, 2 * kViewHeight});

  // The bar is full when the clip holds for half a second, and the lunge begins as it runs on.
  constexpr float kPounce = 0.75f;
  constexpr float kBite = kPounce + 0.3f;
  Clip& attack =
      rig.AddAttack(1.4f)
          .Event(0.15f, spider, &Boss::ShowAttackRange)
          .Event(kPounce, spider, &Boss::ProcessAttack)
          .Event(kPounce + 0.05f, Sound("sfx_whoosh"))
          .Event(kBite, Sound("sfx_enemy_attack"))
          .AtEnd(spider, &Boss::AfterAttack)
          .MoveY(rig.body, {{0, 0}, {kPounce, 0.9f}, {kBite, 0, Ease::OutQuad}})
          .Squash(rig.body, {{0, {1, 1}}, {kPounce, {1.08f, 0.9f}}, {kPounce + 0.12f, {0.9f, 1.14f}}, {1.4f, {1, 1}}});

  for (PartDef hip : {PartDef{.at = {70, 20}, .angle = 38},
                      {.at = {76, -10}, .angle = 10, .scale = 1.12f, .phase = 0.3f},
                      {.at = {74, -36}, .angle = -18, .scale = 1.05f, .phase = 0.6f},
                      {.at = {60, -56}, .angle = -48, .scale = 0.85f, .phase = 0.9f}}) {
    hip.sway = 6;
    hip.period = 1.1f;
    for (Node* leg : rig.Pair(rig.body, "Leg", hip)) {
      attack.Rotate(*leg, {{0, 0}, {kPounce, 36}, {kBite - 0.1f, 42}, {kBite, -16, Ease::OutBack}, {1.4f, 0}});
    }
  }
  rig.Part(rig.body, "Abdomen", {.at = {0, -20}, .sway = 2, .pulse = 0.025f, .period = 1.6f});
  for (Node* fang : rig.Pair(rig.body, "Fang", {.at = {40, -100}, .sway = 8, .period = 0.45f})) {
    attack.Rotate(*fang, {{0, 0}, {kPounce, 42}, {kBite - 0.08f, 42}, {kBite, -14}, {1.4f, 0}});
  }
  Node& head = rig.Part(rig.body, "Head", {.at = {0, -56}, .sway = 3, .period = 2.2f});
  rig.Eyes(head, {.at = {35, 0}, .brow = 6});
}

const Template kSpider{"Boss_Spider", BuildSpider};

}  // namespace
}  // namespace velkaro
