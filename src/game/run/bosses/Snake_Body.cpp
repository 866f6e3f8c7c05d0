/*
 * Builds a segment and runs it from its first place to its burst. `InitializeBody` dresses it and
 * hides its number; after that a new target starts a damped glide, which `CheckUpdate` carries on
 * until it arrives. A hit shows the hit points once the segment is no longer invincible, and `Die`
 * signals the loss before hiding the node.
 */
#include "game/run/bosses/Snake_Body.h"

#include "engine/render/Label.h"
#include "game/model/rules/Rules.h"
#include "game/run/PoolManager.h"
#include "game/run/RunParts.h"
#include "game/run/bosses/Snake.h"

namespace velkaro {
namespace {

constexpr float kGlideSeconds = 0.1f;

void BuildBody(Node& root) {
  root.Add<Collider>(ColliderDef{.radius = 1.2f});
  auto& label = root.AddChild("Hp").Add<Label>("", TextStyle{.size = 30});
  label.order = order::kNumber - 1;
  root.Add<Snake_Body>(label);
}

/// White, to be tinted in the snake's colour.
void BuildBurst(Node& root) {
  Effect(root, 0.7f)
      .Flare({.art = "Fx/Ring", .size = 7, .seconds = 0.35f})
      .Smoke(7, 2.2f)
      .Sparks(10, kWhite, 700)
      .Particles({.sprites = {Art("Fx/Rock"), Art("Fx/Star")},
                  .burst = 14,
                  .life = {0.45f, 0.7f},
                  .speed = {250, 600},
                  .gravity = 1300,
                  .spin = {-400, 400},
                  .size = {0.5f, 1}});
}

const Template kBody{"Snake_Body", BuildBody};
const Template kBurst{"FX_Snake_Burst", BuildBurst};

}  // namespace

Snake_Body::Snake_Body(Label& hpText) : hpText(hpText) {}

// The index must be set before `Dress`, which copies it for the ripple; a later `SetBodyIndex`
// leaves the ripple as it was.
void Snake_Body::InitializeBody(Snake& snake, int index, Vec2 position) {
  parentSnake = snake;
  bodyIndex = index;
  PlaceAt(position);
  SetInvincible(true);
  hpText->node.SetActive(false);
  Dress(snake.GetDef().art);
}

void Snake_Body::Dress(const std::string& art) {
  Node& look = node.AddChild("Look");
  tail = AddHiddenPart(look, art + "Tail", order::kEnemy, Px(0, -40));
  std::vector<Node*> limbs{tail.Get()};
  for (const float side : {-1.0f, 1.0f}) {
    Node& flank = look.AddChild("Flank", Px(42 * side, 0));
    flank.SetScale({side, 1});
    limbs.push_back(&AddPart(flank, art + "Limb", order::kEnemy));
  }
  AddPart(look, art + "Segment", order::kEnemy);

  // Each lags behind the one before it, so that a ripple runs down the chain.
  constexpr float kPeriod = 0.9f;
  AddLoop(look, kPeriod)
      .Value({{0, 0}, {kPeriod, 2 * kPi, Ease::Linear}}, [&look, limbs, lag = bodyIndex](float angle) {
        // One radian per segment is about 0.14 s of the 0.9 s period: at angle 0, segment 0 has a
        // wave of 0 and segment 1 of -0.84.
        const float wave = std::sin(angle - static_cast<float>(lag));
        look.SetScale({1 + 0.05f * wave, 1});
        for (Node* limb : limbs) limb->SetLocalRotation(18 * wave);
      });
}

void Snake_Body::SetTargetPosition(Vec2 position) {
  targetPosition = position;
  isMoving = true;
}

void Snake_Body::PlaceAt(Vec2 position) {
  node.SetPosition(position);
  // Without this, a glide still running would pull it back to the old target.
  targetPosition = position;
}

void Snake_Body::CheckUpdate() {
  // The base returns early while the run is not playing, yet the glide below still goes on.
  Enemy::CheckUpdate();
  if (isMoving) MoveToTarget();
}

void Snake_Body::MoveToTarget() {
  node.SetPosition(SmoothDamp(node.Position(), targetPosition, velocity, kGlideSeconds, Time::Delta()));
  // Damping creeps ever closer, so the last hundredth is a snap; clearing the velocity lets the
  // next glide start from rest.
  if (Distance(node.Position(), targetPosition) >= 0.01f) return;
  node.SetPosition(targetPosition);
  isMoving = false;
  velocity = {};
}

void Snake_Body::LateUpdate() { hpText->node.SetRotation(0); }

void Snake_Body::Hit() {
  Enemy::Hit();
  UpdateHpDisplay();
}

void Snake_Body::UpdateHpDisplay() {
  if (isInvincible) return;
  hpText->node.SetActive(true);
  hpText->SetText(ToAlphabet(leftHp));
}

void Snake_Body::Die() {
  // `Enemy::Die` has the same guard, but without this one a second call would repeat the burst and
  // the signal.
  if (IsDie()) return;
  Enemy::Die();
  PlayEffect("FX_Snake_Burst", node.Position()).tint = parentSnake->GetDef().color;
  PlaySfx("sfx_enemy_die");
  ShakeCamera(kStopShake);
  OnBodyDestroyed.Emit(*this);
  Hide();
}

}  // namespace velkaro
