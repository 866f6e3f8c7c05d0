/*
 * Runs an eel that hides at the side and lunges across. Its position has two layers: the node
 * holds the height and the side it comes from, while Update slides the body along the node's local
 * x. The attack's clip does not move the body itself but writes two shares, withdrawal and lunge,
 * which Update blends with the eel's shyness. CheckUpdate then brings the collider after the body.
 */
#include "game/run/bosses/BossLook.h"
#include "game/run/bosses/BossRig.h"

namespace velkaro {
namespace {

VELKARO_ENUM(E_AttackDirection, Left = 0, Right = 1);

constexpr Color kSpark = Color::Hex(0xffe95a);
constexpr float kLength = 26;
/// Where its nose is while it lurks, and when it is clear of the board at any width.
constexpr float kLurkingX = -2.5f;
constexpr float kWithdrawnX = kMaxViewWidth / 2 + 0.5f;
/// It withdraws from a board that is nearer than this, so that only its lunge, of which it warns, can hurt.
constexpr float kShyDistance = 3.8f;

/// Lurks in a wall, and lunges across the shaft at a height near the board's.
class Boss_Eel final : public Boss {
 public:
  explicit Boss_Eel(E_AttackDirection direction) : direction(direction) {}

  Task<> EntryBoss() override {
    PlaySfx("sfx_zap");
    // The slide is not awaited. It ends, with a roar, halfway through the one-second delay below.
    tween::LocalMoveX(node, 0, 0.5f).Eased(Ease::OutBack).OnComplete([this] { look->Roar(); });
    co_await Delay(1);
    // Four fifths of the wait count as done, so the first attack comes early: with a delay of 5
    // seconds the count starts at 4.
    elapsedAttackDelayTime = attackDelay * 0.8f;
  }

  // The collider stays off until ProcessAttack, so the eel can touch nothing while it withdraws
  // and changes height.
  void BeforeAttack() override { boxCollider2D->SetEnabled(false); }

  void ShowAttackRange() override {
    // By now the clip has withdrawn the body, so the change of height is not seen. It is chosen
    // once for each attack: with the board at -30 the eel ends up between -44 and about -26.
    node.SetY(GetBoardY() + Random::Range(-14, 4));
    GrowAttackRange(body->Position(), 4.5f, Heading() * (PlayWidth() + originColliderOffsetX), 1);
  }

  void ProcessAttack() override {
    boxCollider2D->SetEnabled(true);
    HideAttackRange();
  }

  /// Its origin is the tip of the nose.
  Ref<Node> body;
  /// The attack's clip moves the body through these, from 0 to 1, since the distances depend on the screen.
  float withdrawal = 0;
  // At 1 this overrides withdrawal and shyness, and the nose is half a unit short of half the play
  // width on the far side.
  float lunge = 0;

 private:
  float Heading() const { return direction == E_AttackDirection::Right ? 1 : -1; }

  void Awake() override {
    Boss::Awake();
    // CheckUpdate overwrites the offset again and again, so the first value is kept to count from.
    originColliderOffsetX = boxCollider2D->offset.x;
    // The eel starts 12 units back on the side it comes from: for Left that is 12 to the right.
    // EntryBoss slides it to a local x of 0.
    node.SetPosition({node.X() - 12 * Heading(), GetBoardY() - 8});
    LoadAttackRange();
    attackRange->node.SetRotation(-90);
  }

  void AfterInit() override {
    Boss::AfterInit();
    // The art faces left. Left keeps a scale of 1, and Right mirrors the eel with -1.
    node.SetScale({-Heading(), 1});
  }

  void Update() override {
    if (IsDie()) return;
    const bool isShy = IsBossReady() && DistanceToBoard() < kShyDistance;
    // At a rate of 3 a second, it hides or comes back out in a third of a second.
    shyness = MoveTowards(shyness, isShy ? 1.0f : 0.0f, 3 * Time::Delta());
    // The larger of the two shares wins instead of their sum, so an eel that is already shy does
    // not overshoot when its attack withdraws it too.
    const float waitingX = Lerp(kLurkingX, kWithdrawnX, std::max(Evaluate(Ease::InOutSine, shyness), withdrawal));
    body->SetLocalX(Lerp(waitingX, PlayWidth() / -2 + 0.5f, lunge));
  }

  void CheckUpdate() override {
    Boss::CheckUpdate();
    // The collider belongs to the node and would stay behind when the body slides. With the first
    // offset at 13 and the body at -2.5, it moves to 10.5.
    if (!IsDie()) boxCollider2D->offset = {originColliderOffsetX + body->LocalPosition().x, 0};
  }

  E_AttackDirection direction;
  float originColliderOffsetX = 0;
  float shyness = 0;
};

void AddTail(const BossRig& rig) {
  constexpr int kSegments = 10;
  // The bob grows from 8 by 4 a segment up to 16, and each segment is 0.16 out of phase with the
  // one before, so a wave runs along the tail.
  for (int i = kSegments - 1; i >= 0; --i) {
    rig.Part(rig.body, "Segment",
             {.at = {300.0f + 88 * i, 0}, .bob = std::min(8.0f + 4 * i, 16.0f), .period = 1.1f, .phase = -0.16f * i});
  }
}

void BuildEel(Node& root) {
  auto& eel = root.Add<Boss_Eel>(E_AttackDirection::Left);
  const BossRig rig(eel, {.art = "Boss_Eel/",
                          .collider = {.size = {kLength, 3}, .offset = {kLength / 2, 0}},
                          .color = Color::Hex(0x4fd6f0),
                          .center = {170, 0}});
  // Update and CheckUpdate both go through this reference, so it has to be set before either runs.
  eel.body = rig.look;
  AddTail(rig);

  Node& neck = rig.body.AddChild("Neck", Px(196, 0));
  AddLoop(neck, 2.2f).Rotate(neck, {{0, -3}, {1.1f, 3}, {2.2f, -3}});
  rig.Part(neck, "Throat");
  Node& jaw = rig.Part(neck, "Jaw", {.at = {0, -6}, .angle = 3, .sway = 5, .period = 1.1f});
  Node& skull = neck.AddChild("Skull");
  Node& lure = rig.Part(skull, "Lure", {.at = {-100, 80}, .sway = 10, .period = 1.1f});
  AddGlow(lure, kSpark.WithAlpha(0.7f), 3, 1).node.SetLocalPosition(Px(-92, 30));
  rig.Part(skull, "Head");
  rig.Eye(skull, {.at = {-80, 48}});
  rig.Part(skull, "Brow", {.at = {-80, 56}, .sway = 3});
  rig.Part(rig.body, "Fin", {.at = {250, -36}, .angle = -30, .sway = 18, .period = 0.7f});

  Node& current = BossRig::Emitter(rig.look, {520, 0},
                                   {.sprites = {Art("Boss_Eel/Bolt")},
                                    .colors = {kWhite, kSpark},
                                    .rate = 70,
                                    .life = 0.12f,
                                    .area = {900, 210},
                                    .rotation = {0, 360},
                                    .size = {0.7f, 1.3f}});
  current.SetActive(false);

  constexpr float kWarn = 0.5f;
  constexpr float kLunge = 1.9f;
  constexpr float kBite = kLunge + 0.35f;
  // Jaw and skull share these times and differ only in sign, so they open and shut together: wide
  // at 1.9 seconds, held until 2.17, shut at 2.25.
  const auto gape = [](float degrees) -> Keys<float> {
    return {{kWarn, 0}, {kLunge, degrees}, {kBite - 0.08f, degrees}, {kBite, 0}};
  };
  // Withdrawal is complete at 0.4 seconds, before ShowAttackRange moves the node at 0.5. The lunge
  // lasts from 1.9 to 2.25, holds until 2.55 and is back at 0 by 3. Withdrawal stays at 1 until
  // then, so the eel first leaves the shaft entirely and then creeps out to its lurking place by
  // 3.5.
  rig.AddAttack(3.5f)
      .Event(0, eel, &Boss::BeforeAttack)
      .Event(kWarn, eel, &Boss::ShowAttackRange)
      .Event(kLunge, eel, &Boss::ProcessAttack)
      .Event(kLunge, Sound("sfx_zap"))
      .Event(kLunge, Sound("sfx_whoosh"))
      .Event(kBite, [] { ShakeCamera(kBossShake); })
      .AtEnd(eel, &Boss::AfterAttack)
      .Value({{0, 0}, {kWarn - 0.1f, 1, Ease::InQuad}, {3, 1}, {3.5f, 0}},
             [&eel](float share) { eel.withdrawal = share; })
      .Value({{kLunge, 0}, {kBite, 1, Ease::OutQuad}, {2.55f, 1}, {3, 0}}, [&eel](float share) { eel.lunge = share; })
      .Rotate(jaw, gape(24))
      .Rotate(skull, gape(-14))
      .Active(current, {{0, false}, {kLunge, true}, {2.8f, false}});
}

const Template kEel{"Boss_Eel", BuildEel};

}  // namespace
}  // namespace velkaro
