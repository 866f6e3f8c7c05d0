/*
 * Gives crabs their shared behaviour and builds their moving parts. EntryBoss walks one down the
 * left wall and round the corner to the middle; from then on CheckUpdate drops it when the nearest
 * row lies too far below, and keeps a pointer on the active bubble nearest to the board. StartFall
 * sets isFalling, and ApplyDmg lets no damage through while it is set. BlowBubbles fills the list
 * of bubbles that the pointer reads, and OnDisable empties it.
 */
#include "game/run/bosses/Boss_Crab.h"

#include "engine/render/SortingGroup.h"
#include "game/run/GameManager.h"
#include "game/run/PoolManager.h"
#include "game/run/board/Board.h"
#include "game/run/bosses/BossLook.h"
#include "game/run/bubbles/BubbleRoot.h"
#include "game/run/ground/GroundComponent.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

constexpr std::string_view kBubbling = "sfx_boss_crab_attack_bubble";
/// The size of the corner that it rounds from the wall to the ground.
constexpr float kCorner = 2.25f;

// The result can be null, so callers test it before use.
Ground* NearestRow() { return GameManager::Instance().GetGc().GetNearstGround(); }

void BuildPointer(Node& root) {
  Node& arrow = AddPart(root, "Boss/Pointer", order::kNumber, {0, -1.1f});
  arrow.SetLocalRotation(180);
  AddLoop(root, 0.5f).MoveY(arrow, {{0, 0}, {0.25f, -0.45f, Ease::OutQuad}, {0.5f, 0, Ease::InQuad}});
}

const Template kPointer{"Arrow_Pointer_For_InGame", BuildPointer};

}  // namespace

void Boss_Crab::Awake() {
  Boss::Awake();
  SetKillGroundWhenCollide(false);
}

Task<> Boss_Crab::EntryBoss() {
  const float ground = GameManager::Instance().GetGc().GetNearstGroundY();
  // This is the left wall. The turn of -90 degrees puts the crab's feet to it and its up towards
  // the middle.
  const float wall = PlayWidth() / -2;
  node.SetPosition({wall, ground + 26});
  node.SetLocalRotation(-90);
  animator->speed = 2;
  PlayAnimSafe("Move");
  // The 10 is a speed, not a time: 26 - 2.25 = 23.75 units take about 2.4 seconds.
  co_await tween::MoveY(node, ground + kCorner, 10).SpeedBased().Eased(Ease::Linear);

  animator->speed = 1.75f;
  // Move and turn both take half a second, so the crab is level just as it reaches the ground.
  co_await tween::Sequence(*this)
      .Then(tween::Move(node, {wall + kCorner, ground}, 0.5f).Eased(Ease::Linear))
      .With(tween::Rotate(node, 0, 0.5f).Eased(Ease::Linear));
  co_await tween::MoveX(node, 0, 0.75f).Eased(Ease::Linear);

  // Die stops this sound, so a crab killed during its entry must not start it afterwards.
  if (!IsDie()) SoundManager::Instance().PlaySfx(kBubbling, 0.25f, 0, true);
  animator->speed = 1;
  PlayAnimSafe("Idle");
  look->Roar();
}

void Boss_Crab::ApplyDmg(BigNumber dmg) {
  if (isFalling) return;
  // The row takes the same damage as the crab. Without a row only the crab is hurt.
  if (Ground* row = NearestRow()) row->ApplyDmg(dmg);
  Boss::ApplyDmg(dmg);
}

void Boss_Crab::Hit() {
  Boss::Hit();
  // Hits that come faster than the shake lasts leave the running one alone instead of stacking a
  // second on it.
  if (!shake.IsActive()) Shake();
}

// Only the picture shakes: a shake of the crab itself would fight with its fall.
void Boss_Crab::Shake() { shake = tween::Shake(look->node, {0, 0.15f}, 0.15f, 10).InFixedStep(); }

void Boss_Crab::Die() {
  SoundManager::Instance().StopSfx(kBubbling);
  Boss::Die();
}

void Boss_Crab::OnDisable() {
  // GetInstance can give null here, unlike the plain Instance calls elsewhere, so the sound is
  // stopped only if its manager still exists.
  if (auto* sound = SoundManager::GetInstance()) sound->StopSfx(kBubbling);
  if (pointerObj) pointerObj->SetActive(false);
  bubbles.clear();
}

void Boss_Crab::CheckUpdate() {
  Boss::CheckUpdate();
  // During its entry the crab is high above the ground on purpose. Without this return a fall
  // would start and fight with the entry's tweens.
  if (!IsBossReady()) return;
  const Ground* row = NearestRow();
  // Gaps of up to 0.5 are ignored. With the crab at 10, a row top at 9.6 changes nothing, while
  // one at 7 starts a fall of 3 units, which takes 0.4 seconds.
  if (row && !isFalling && node.Y() - row->GetTop() > 0.5f) StartFall(row->GetTop());
  CheckBubbleTutorial();
}

// The goal is fixed when the fall starts. If that row goes too, the next CheckUpdate after landing
// starts another fall.
void Boss_Crab::StartFall(float groundY) {
  isFalling = true;
  tween::MoveY(node, groundY, 7.5f).SpeedBased().Eased(Ease::InCubic).OnComplete([this] {
    isFalling = false;
    PlaySfx("sfx_land");
  });
}

void Boss_Crab::CheckBubbleTutorial() {
  if (!pointerObj) LoadArrowPointer();
  const Vec2 board = GetBoard().node.Position();
  const Node* nearest = nullptr;
  for (const Ref<Node>& bubble : bubbles) {
    // Popped bubbles are not removed from the list, so empty and inactive entries are passed over.
    if (!bubble || !bubble->IsActive()) continue;
    if (!nearest || Distance(bubble->Position(), board) < Distance(nearest->Position(), board)) nearest = bubble.Get();
  }
  if (nearest) pointerObj->SetPosition(nearest->Position());
  pointerObj->SetActive(nearest != nullptr);
}

void Boss_Crab::LoadArrowPointer() { pointerObj = Instantiate("Arrow_Pointer_For_InGame"); }

void Boss_Crab::BeforeAttack() { SoundManager::Instance().PlaySfx("sfx_boss_crab_attack_start", 0.5f); }

// The points are taken by value, since a reference could dangle while the coroutine is suspended.
// They must not be empty, because the index is taken modulo their number: 8 bubbles from 4 points
// go round twice.
Task<> Boss_Crab::BlowBubbles(int count, std::vector<Ref<Node>> spawnPoints) {
  for (int i = 0; i < count; ++i) {
    const Node& point = *spawnPoints.at(i % spawnPoints.size());
    Node& bubble = PoolManager::Instance().Spawn("Bubble_Crab", point.Position());
    if (auto* body = bubble.TryGet<Body>()) body->AddImpulse(point.Up() * Random::Range(0.0f, 2.5f));
    AddBubble(bubble);
    // The pause also follows the last bubble, so whoever awaits this goes on a moment after it has
    // appeared.
    co_await Delay(Random::Range(25, 50) / 1000.0f);
  }
}

void Boss_Crab::AddBubble(Node& bubble) {
  // A pool can hand out a node that is already listed, so each node is entered once.
  if (std::ranges::find(bubbles, &bubble, &Ref<Node>::Get) == bubbles.end()) bubbles.emplace_back(bubble);
}

void AddCrabLegs(const BossRig& rig, const std::vector<PartDef>& hips) {
  Clip& move = rig.animator.AddClip("Move", 0.5f)
                   .Loop()
                   .MoveY(rig.body, {{0, 0}, {0.125f, 0.12f}, {0.25f, 0}, {0.375f, 0.12f}, {0.5f, 0}})
                   .Rotate(rig.body, {{0, -2}, {0.25f, 2}, {0.5f, -2}});
  float stride = 16;
  // The sign flips after each leg and once more after each pair. The first leg swings from 24 to
  // -8 degrees and its partner from -8 to 24; the next pair starts the other way round.
  for (const PartDef& hip : hips) {
    for (Node* leg : rig.Pair(rig.body, "Leg", hip)) {
      move.Rotate(*leg, {{0, 8 + stride}, {0.25f, 8 - stride}, {0.5f, 8 + stride}});
      stride = -stride;
    }
    stride = -stride;
  }
}

Node& AddCrabClaw(const BossRig& rig, const PartDef& arm, Vec2 hinge) {
  Node& claw = rig.Part(rig.body, "Claw", arm);
  Node& pincer = rig.Part(claw, "Pincer", {.at = hinge});
  pincer.Add<SortingGroup>(-1);
  claw.Add<SortingGroup>();
  // The mirrored claw snaps half a second later in the same loop, so the two take turns. For 0.8
  // the pincer opens by 0.55, shuts at 0.6, half opens by 0.75 and shuts at 0.8.
  const float snap = arm.mirrored ? 1.3f : 0.8f;
  AddLoop(pincer, 1.8f)
      .Rotate(pincer, {{0, -6}, {snap - 0.25f, 28}, {snap - 0.2f, -6}, {snap - 0.05f, 20}, {snap, -6}});
  return claw;
}

void AddCrabFoam(Clip& attack, Node& mouth, float from, float until) {
  Node& foam = BossRig::Emitter(mouth, {},
                                {.sprites = {Art("Run/Bubble")},
                                 .colors = {kWhite, Color::Hex(0xffb0c8)},
                                 .rate = 45,
                                 .duration = until - from,
                                 .life = {0.3f, 0.55f},
                                 .area = {90, 20},
                                 .speed = {40, 170},
                                 .spread = 200,
                                 .size = {0.12f, 0.3f},
                                 .endSize = 1.4f,
                                 .fadeOut = 0.15f});
  foam.SetActive(false);
  // The key at 0 switches the foam off again for each new attack. Its duration is the span between
  // the two times, so emission needs no key to end it.
  attack.Active(foam, {{0, false}, {from, true}});
}

}  // namespace velkaro
