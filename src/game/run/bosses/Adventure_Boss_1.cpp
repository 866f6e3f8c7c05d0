/*
 * Builds a frog boss and drives its two attacks from animation clips. Attack picks one and plays
 * its clip, whose events call BeforeAttack to show the danger and then ProcessAttack to strike.
 * The tongue's clip also closes the attack through AfterAttack. The bounce's clip ends in
 * ProcessAttack instead: a coroutine then moves the node along the path that was drawn as a
 * warning, and calls AfterAttack itself. The choice in isSkill and the points in currentAttackPath
 * are handed on between these calls, so their order matters.
 */
#include "game/run/bosses/Adventure_Boss.h"
#include "game/run/bosses/BossAttackLines.h"
#include "game/run/bosses/BossLook.h"
#include "game/run/bosses/BossRig.h"

namespace velkaro {
namespace {

constexpr Color kGreen = Color::Hex(0x8fe03c);
constexpr float kRestScale = 2.25f;
// The same 12 as Adventure_Boss::kDepth. The warning, the strike and the drawn length of the
// tongue all take it from here, so they change together.
constexpr float kReach = 12;
/// In its own space, as it sits and when it is rolled up.
constexpr ColliderDef kSitting{.size = Vec2{8, 5.6f} / kRestScale, .offset = Vec2{0, 2.4f} / kRestScale};
constexpr float kBallRadius = 1 / kRestScale;

/// The frog king. It shoots its tongue straight up, or rolls up and bounces from wall to wall; then the board is safe
/// only in the gap between the first two legs of its path.
class Adventure_Boss_1 final : public Adventure_Boss {
 public:
  void Attack() override {
    if (IsDie()) return;
    // Set before PlayAnim, because the events of the clip lead to ShowAttackRange and
    // ProcessAttack, which both branch on it.
    isSkill = Random::Range(0, 2) == 0;
    SetState(E_UnitState::Attack);
    PlayAnim(isSkill ? "Skill" : "Attack");
  }

  void BeforeAttack() override { ShowAttackRange(); }

  void ShowAttackRange() override {
    if (isSkill) {
      HideAttackRange();
      ShowZigzagAttackRange();
    } else {
      GrowAttackRange(node.Position(), 6, kReach, 0.25f);
    }
  }

  void ProcessAttack() override {
    if (!isSkill) return StrikeWithin(kReach);
    if (currentAttackPath.size() >= 2) bounce = BounceThroughPath(currentAttackPath);
  }

  void AfterAttack() override {
    Adventure_Boss::AfterAttack();
    if (std::exchange(isSkill, false)) elapsedAttackDelayTime = 0;
  }

  void Die() override {
    // It falls where it was hit, or its death would play beyond the walls.
    drawing.Cancel();
    // The coroutine and its current tween are stopped one by one. The scale is then set back,
    // since a hop may be cut off while the node is shrunk, and the lines are hidden here because
    // the cancelled drawing no longer reaches its own HideAll.
    bounce.Cancel();
    move.Kill();
    node.SetScale(kRestScale);
    segmentLineRenderers->HideAll();
    Adventure_Boss::Die();
  }

 private:
  void Awake() override {
    Adventure_Boss::Awake();
    LoadAttackRange();
    segmentLineRenderers = node.Add<BossAttackLines>("ZigzagSegment_");
  }

  // The path turns at 0.9 of the play width from the middle, but a rolled-up frog keeps its
  // collider only within 0.5. With a width of 10 the ball travels out to 9 and can touch only
  // inside 5.
  void CheckUpdate() override {
    Adventure_Boss::CheckUpdate();
    // The board's collider reaches past the walls, and would leave no gap in the path.
    if (IsRolledUp()) boxCollider2D->SetEnabled(std::abs(node.X()) < PlayWidth() / 2);
  }

  void ShowZigzagAttackRange() {
    const Vec2 start = node.Position();
    const float x = PlayWidth() * (Random::Value() > 0.5f ? -0.9f : 0.9f);
    // From a start at height 0 the turns fall at 8 to 12, 18 to 27 and 30 to 45. The sides
    // alternate, so the second and third legs cross the whole play width.
    const float first = start.y + Random::Range(8.0f, 12.0f);
    const float second = first + Random::Range(10.0f, 15.0f);
    const float third = second + Random::Range(12.0f, 18.0f);
    currentAttackPath = {start, {x, first}, {-x, second}, {x, third}};
    drawing = AnimateZigzagLine(currentAttackPath);
  }

  // Takes the points by value, so the coroutine keeps its own copy through its waits. Three legs
  // of 0.75 s with pauses of 0.1 s take 2.55 s, and the hold of 1.5 s makes 4.05 s: the whole path
  // is visible before the leap at 2.9 s.
  Task<> AnimateZigzagLine(std::vector<Vec2> points) {
    for (int i = 0; i + 1 < std::ssize(points); ++i) {
      co_await segmentLineRenderers->Draw(i, {.from = points[i], .to = points[i + 1], .width = 1.5f, .seconds = 0.75f});
      co_await Delay(0.1f);
    }
    co_await Delay(1.5f);
    segmentLineRenderers->HideAll();
  }

  Task<> BounceThroughPath(std::vector<Vec2> path) {
    const Vec2 origin = node.Position();
    RollUp(true);
    // Starts at 1, as point 0 is where the frog sits already. The node shrinks to 1.2 in 0.15 s
    // and grows back in 0.35 s, which together fill the 0.5 s move, so it lands at rest scale.
    for (size_t i = 1; i < path.size(); ++i) {
      PlaySfx("sfx_boss_frog_bounce");
      move = tween::Sequence(*this)
                 .Then(tween::Move(node, path[i], 0.5f))
                 .With(tween::Scale(node, 1.2f, 0.15f))
                 .At(0.15f, tween::Scale(node, kRestScale, 0.35f).Eased(Ease::InQuad));
      co_await move;
      ShakeCamera(kBossShake);
      co_await Delay(0.2f);
    }
    co_await Delay(0.5f);

    // Unrolling has to come before the collider is switched off: while the frog is rolled up,
    // CheckUpdate sets the collider itself and would turn it on again between the walls. Now it
    // stays off until the way back is done.
    RollUp(false);
    boxCollider2D->SetEnabled(false);
    PlaySfx("sfx_whoosh");
    move = tween::Move(node, origin + kDown * 2.5f, 1).Eased(Ease::OutBack);
    co_await move;
    boxCollider2D->SetEnabled(true);
    AfterAttack();
  }

  bool IsRolledUp() const { return boxCollider2D->radius > 0; }
  void RollUp(bool roll) {
    boxCollider2D->radius = roll ? kBallRadius : 0;
    boxCollider2D->offset = roll ? Vec2{} : kSitting.offset;
    PlayAnim(roll ? "Roll" : "Idle");
  }

  bool isSkill = false;
  std::vector<Vec2> currentAttackPath;
  Ref<BossAttackLines> segmentLineRenderers;
  Task<> drawing;
  Task<> bounce;
  Tween move;
};

struct FrogParts {
  std::array<Node*, 2> legs;
  std::array<Node*, 2> cheeks;
  Node& crown;
  Node& head;
};

FrogParts AddFrog(const BossRig& rig) {
  rig.Part(rig.body, "Cape", {.at = {0, 100}, .scale = 1.08f, .sway = 1.5f, .period = 2.6f});
  const auto legs = rig.Pair(rig.body, "Leg", {.at = {126, 24}, .sway = 2.5f});
  rig.Part(rig.body, "Belly", {.at = {0, 40}, .pulse = 0.03f, .period = 1});
  rig.Pair(rig.body, "Arm", {.at = {96, 44}, .sway = 3, .phase = 0.4f});
  const auto cheeks = rig.Pair(rig.body, "Cheek", {.at = {146, 128}, .bob = 4, .pulse = 0.14f, .period = 1});
  Node& crown = rig.Part(rig.body, "Crown", {.at = {0, 230}, .angle = -4, .sway = 5, .bob = 7, .phase = -0.1f});
  Node& head = rig.Part(rig.body, "Head", {.at = {0, 160}, .bob = 4});
  rig.Eyes(head, {.at = {86, 62}, .reach = 8, .brow = 10});
  rig.Part(head, "Mouth", {.at = {0, -26}});
  for (const float side : {-1.0f, 1.0f}) {
    Node& orbit = rig.body.AddChild("Orbit", Px(196 * side, 240));
    AddSpin(orbit, 170 * side);
    rig.Part(orbit, "Fly", {.at = {30, 0}, .bob = 8, .pulse = 0.15f, .period = 0.3f});
  }
  return {legs, cheeks, crown, head};
}

void AddStrike(const BossRig& rig, Adventure_Boss_1& frog, const FrogParts& parts) {
  constexpr float kMouthY = 108;
  Node& maw = rig.Part(parts.head, "Maw", {.at = {0, -30}});
  Node& tongue = rig.body.AddChild("Tongue", Px(0, kMouthY));
  SpriteRenderer& stem = AddSprite(tongue, "Boss_Frog/Tongue", 0);
  stem.style.mode = DrawMode::Tiled;
  Node& tip = tongue.AddChild("Tip");
  rig.Part(tip, "Tongue_Tip", {.spin = 1, .period = 0.8f});
  // One length sets both the end of the stem and the place of the tip, so they stay joined. The
  // clip calls this long after AddStrike has returned, so it may hold on to nodes but not to
  // locals.
  const auto stretch = [&stem, &tip](float share) {
    const float length = share * (kReach - Px(kMouthY) - 1.4f);
    stem.SetSize({stem.Size().x, length});
    tip.SetLocalY(length);
  };
  for (Node* hidden : {&maw, &tongue}) hidden->SetActive(false);

  // Time enough for two jumps, which a fast board needs.
  constexpr float kLash = 1.5f;
  // The mouth opens at 1.36 s, the tongue is fully out at 1.5 s, just as ProcessAttack strikes, it
  // is gone at 2.1 s, and the clip ends at 2.4 s. Moving kLash moves them all.
  constexpr float kOpen = kLash - 0.14f;
  constexpr float kShut = kLash + 0.6f;
  constexpr float kEnd = kShut + 0.3f;
  Clip& attack = rig.AddAttack(kEnd)
                     .Event(0.05f, frog, &Boss::BeforeAttack)
                     .Event(0.1f, Sound("sfx_boss_frog_croak"))
                     .Event(kOpen, Sound("sfx_boss_lash"))
                     .Event(kLash, frog, &Boss::ProcessAttack)
                     .Event(kLash, [] { ShakeCamera(kStopShake); })
                     .AtEnd(frog, &Boss::AfterAttack)
                     .Active(maw, {{0, false}, {kOpen, true}, {kShut, false}})
                     .Active(tongue, {{0, false}, {kOpen, true}, {kShut, false}})
                     .Value({{kOpen, 0}, {kLash, 1, Ease::OutQuad}, {kLash + 0.25f, 0.95f}, {kShut, 0}}, stretch)
                     .MoveY(parts.head, {{0, 0}, {kOpen, Px(-22)}, {kLash, Px(14), Ease::OutBack}, {kEnd, 0}})
                     .MoveY(parts.crown, {{0, 0}, {kOpen, Px(-22)}, {kLash + 0.15f, Px(70), Ease::OutQuad}, {kEnd, 0}});
  for (Node* cheek : parts.cheeks) {
    attack.Scale(*cheek, {{0, 1}, {0.5f, 1.6f}, {0.7f, 1.4f}, {kOpen, 2.1f}, {kLash, 0.7f}, {kEnd, 1}})
        .Tint(*cheek, {{0, kWhite}, {kOpen, Color::Hex(0xff8a8a)}, {kLash, kWhite}});
  }
  rig.Tremble(attack, 0.6f, kOpen);
}

void AddBounce(const BossRig& rig, Adventure_Boss_1& frog, const FrogParts& parts) {
  // By then a board that is left alone at its first speed has sunk into the gap.
  constexpr float kLeap = 2.9f;
  Clip& skill =
      rig.animator.AddClip("Skill", kLeap)
          .Event(0.05f, frog, &Boss::BeforeAttack)
          .Event(kLeap - 1, Sound("sfx_boss_frog_croak"))
          .Squash(rig.body, {{0, {1, 1}}, {kLeap - 0.3f, {1.14f, 0.74f}}, {kLeap, {0.55f, 0.5f}, Ease::InBack}})
          .Flash(rig.body, {{kLeap - 0.5f, 0}, {kLeap, 0.7f}})
          .AtEnd(frog, &Boss::ProcessAttack);
  for (Node* leg : parts.legs) skill.Rotate(*leg, {{0, 0}, {kLeap - 0.3f, 24}});
  rig.Tremble(skill, 1.2f, kLeap);

  // Hung from rig.look and not from the body, because the Roll clip hides the body while it shows
  // the ball.
  Node& ball = rig.Part(rig.look, "Ball", {.spin = 1, .period = 0.35f});
  Node& trail = BossRig::Emitter(ball, {},
                                 {.sprites = {Art("Fx/Puff"), Art("Fx/Star")},
                                  .colors = {kGreen, Color::Hex(0xffd23f)},
                                  .rate = 110,
                                  .life = 0.45f,
                                  .radius = {0, 40},
                                  .speed = {20, 90},
                                  .size = {0.7f, 1.3f},
                                  .endSize = 0.1f});
  trail.Get<ParticleEmitter>().order = -1;
  ball.SetActive(false);
  rig.animator.AddClip("Roll", 1).Active(rig.body, {{0, false}}).Active(ball, {{0, true}});
}

void BuildFrog(Node& root) {
  auto& frog = root.Add<Adventure_Boss_1>();
  const BossRig rig(frog, {.art = "Boss_Frog/", .collider = kSitting, .color = kGreen, .center = {0, 130}});
  root.SetScale(kRestScale);
  // Cancels the root's scale for the drawing: 2.25 times 1 / 2.25 is 1. The art thus shows at its
  // own size at rest, and shrinks only during a hop.
  rig.look.SetScale(1 / kRestScale);
  const FrogParts parts = AddFrog(rig);
  AddStrike(rig, frog, parts);
  AddBounce(rig, frog, parts);
}

const Template kFrog{"Boss_Adventure_1", BuildFrog};

}  // namespace
}  // namespace velkaro
