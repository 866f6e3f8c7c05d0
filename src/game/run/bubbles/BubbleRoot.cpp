/*
 * Moves a pooled bubble and ends it by a tap, a timer or its height above the board. `OnEnable`
 * resets what the last use left and starts the sway, `FixedUpdate` lifts and steers the body, and
 * `OnDisable` cancels the tasks and the tap listener. `Pop` marks the bubble and starts the clip,
 * whose end calls `PopEnd` to turn the node off. `BuildBubble` must give the node the parts that
 * `Awake` looks up.
 */
#include "game/run/bubbles/BubbleRoot.h"

#include "base/Random.h"
#include "engine/task/Wait.h"
#include "engine/tween/Tween.h"
#include "game/model/GameRoot.h"
#include "game/run/GameManager.h"
#include "game/run/RunParts.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

constexpr float kMaxSpin = 50;
constexpr float kWallGap = 1.2f;
/// Above the board; no jump can bring a bubble back into view from there.
constexpr float kLostHeight = 30;

}  // namespace

void BubbleRoot::Awake() {
  rb = node.Get<Body>();
  look = node.Find("Look");
}

void BubbleRoot::OnEnable() {
  isPop = false;
  node.SetLocalRotation(0);
  // A flight begun by `ComeFrom` in an earlier use would otherwise go on moving the picture.
  tween::KillAll(*look);
  look->SetLocalPosition({});
  sway = Sway();
  if (isAutoPopWhenGameSpeedUp && GameRoot::UDS().IsGameSpeedUpEnable()) {
    autoPop = After(0.25f, [this] { Pop(); });
  } else {
    GameManager::Instance().AddOnClickAction(*this, [this](Vec2 point) { OnClick(point); });
  }
  SoundManager::Instance().PlaySfxOneTime("sfx_bubble_reveal", 0.75f);
}

void BubbleRoot::OnDisable() {
  sway.Cancel();
  autoPop.Cancel();
  // The run may already be gone when the node is turned off, hence the null check instead of
  // `Instance`.
  if (GameManager* run = GameManager::GetInstance()) run->RemoveOnClickAction(*this);
}

void BubbleRoot::FixedUpdate() {
  if (isPop) return;
  // Lost bubbles go without `Pop`, so they pay no reward.
  if (node.Y() > GameManager::Instance().GetBoardY() + kLostHeight) return node.SetActive(false);
  // `BuildBubble` divided by the step, so what is left is `riseSpeed * drag`: with 1.2 and 1, a
  // force of 1.2, which the drag on a unit mass cancels at a speed of 1.2.
  rb->AddForce({0, upwardForce * Time::kFixedStep});
  rb->velocity.x = std::clamp(rb->velocity.x, -maxHorizontalSpeed, maxHorizontalSpeed);
  // The walls turn it back, so that it stays where it can be tapped.
  if (std::abs(node.X()) > PlayWidth() / 2 - kWallGap) rb->velocity.x = std::copysign(randomForceRange, -node.X());
  rb->AddTorque(rb->velocity.x * 10 * Time::kFixedStep);
  rb->angularVelocity = std::clamp(rb->angularVelocity, -kMaxSpin, kMaxSpin);
}

Task<> BubbleRoot::Sway() {
  while (true) {
    co_await NextFixedStep();
    // Part of the present speed is taken off, so the drift leans back to rest: at a speed of 1 and
    // the default range, the push lies between -0.8 and 0.2.
    rb->AddImpulse({Random::Range(-randomForceRange, randomForceRange) - 0.3f * rb->velocity.x, 0});
    co_await Delay(Random::Range(directionChangeIntervalMin, directionChangeIntervalMax));
  }
}

void BubbleRoot::OnClick(Vec2 point) {
  // Each listening bubble gets the click, so it pops only if the collider picked is its own.
  const Collider* picked = physics::Pick(point, MaskOf(layer::kBubble));
  if (!isPop && picked && &picked->node == &node) Pop();
}

void BubbleRoot::Pop() {
  isPop = true;
  node.Get<Animator>().Play("Pop");
}

void BubbleRoot::PopEnd() { node.SetActive(false); }

void BubbleRoot::ComeFrom(Vec2 point) {
  constexpr float kFlightSeconds = 0.4f;
  // The body is already in its place, and only the picture starts away from it. Call this after
  // the node is enabled, since `OnEnable` sets the offset to zero.
  look->SetLocalPosition(point - node.Position());
  tween::LocalMove(*look, {}, kFlightSeconds).Eased(Ease::OutCubic);
}

Node& BuildBubble(BubbleRoot& bubble, const BubbleDef& def) {
  Node& root = bubble.node;
  root.SetLayer(layer::kBubble);
  root.Add<Body>(BodyDef{.gravityScale = 0, .drag = def.drag, .angularDrag = 1});
  root.Add<Collider>(ColliderDef{.radius = def.radius, .listensTo = def.listensTo});
  // The lift that holds the bubble at its rising speed against the drag.
  bubble.upwardForce = def.riseSpeed * def.drag / Time::kFixedStep;

  Node& look = root.AddChild("Look");
  SpriteRenderer& ring = AddSprite(root, "Fx/Ring", order::kEffect);
  ring.color = def.color;
  ring.node.SetActive(false);
  auto& drops = root.Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Dot"), Art("Fx/Spark")},
                                                      .colors = {def.color, kWhite},
                                                      .life = {0.2f, 0.3f},
                                                      .radius = 40,
                                                      .speed = {150, 320},
                                                      .drag = 4,
                                                      .size = {0.35f, 0.6f}},
                                          order::kEffect);

  Animator& animator = root.Add<Animator>();
  animator.AddClip("Show", 0.3f).AsDefault().Scale(look, {{0, 0}, {0.3f, 1, Ease::OutBack}}).Then("Float");
  animator.AddClip("Float", 1.2f)
      .Loop()
      .Squash(look, {{0, {1, 1}}, {0.3f, {1.06f, 0.95f}}, {0.9f, {0.95f, 1.06f}}, {1.2f, {1, 1}}});
  animator.AddClip("Pop", 0.3f)
      .Scale(look, {{0, 1}, {0.08f, 1.35f, Ease::OutQuad}})
      .Fade(look, {{0, 1}, {0.08f, 0}})
      .Active(ring.node, {{0, true}})
      .Scale(ring.node, {{0, 0.7f}, {0.3f, 1.5f, Ease::OutCubic}})
      .Fade(ring.node, {{0, 1}, {0.3f, 0}})
      .Event(0, [&drops] { drops.Emit(10); })
      .AtEnd(bubble, &BubbleRoot::PopEnd);
  return look;
}

}  // namespace velkaro
