/*
 * Assembles a boss's node tree and its clips. The constructor makes `look`, `body` below it and a
 * separate centre for effects, then adds "Idle" and the whole death; parts, eyes and attacks are
 * added by the caller afterwards. Each part gets a joint that loops its small movements, leaving
 * the part itself to the clips. The death clip sets off the methods of `BossLook` at fixed times
 * and ends by calling `onDead`.
 */
#include "game/run/bosses/BossRig.h"

#include "engine/render/SortingGroup.h"
#include "game/run/bosses/BossLook.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

constexpr Color kGold = Color::Hex(0xffd23f);
/// When, in the clip "Die", the boss bursts.
constexpr float kBurst = 1.15f;

Vec2 FromPixels(Vec2 pixels) { return Px(pixels.x, pixels.y); }

void Stir(Node& joint, const PartDef& part) {
  const float side = part.mirrored ? -1 : 1;
  // `part` is copied into the closure because the loop goes on calling it long after the caller's
  // definition is gone. With a sway of 8 and no phase, a quarter of the period gives a wave of 1
  // and turns the joint by 8 degrees, or by -8 if it is mirrored.
  const auto pose = [&joint, part, side](float cycle) {
    const float wave = std::sin(2 * kPi * (cycle + part.phase));
    joint.SetLocalPosition(FromPixels(part.at + kUp * part.bob * wave));
    joint.SetLocalRotation(side * (part.angle + part.sway * wave + 360 * part.spin * cycle));
    joint.SetScale(Vec2{side, 1} * part.scale * (1 + part.pulse * wave));
  };
  // Sets the rest pose, which is all that a part without any movement gets. `spin` is a whole
  // number so that the joint ends each round at the angle where it began.
  pose(0);
  if (part.sway != 0 || part.bob != 0 || part.pulse != 0 || part.spin != 0) {
    AddLoop(joint, part.period).Value({{0, 0}, {part.period, 1, Ease::Linear}}, pose);
  }
}

// Stopped at once, so that nothing shows until `BossLook` asks for particles.
ParticleEmitter& AddIdleEmitter(Node& center, ParticleDef particles) {
  auto& emitter = center.Add<ParticleEmitter>(std::move(particles), 1);
  emitter.Stop();
  return emitter;
}

// `force` stretches life, speed and size together: 1 gives speeds of 300 to 520, and the last
// blast's 1.9 gives 570 to 988.
ParticleDef Chips(Color color, int burst, float force) {
  return {.sprites = {Art("Fx/Chip"), Art("Fx/Star")},
          .colors = {color, color, kGold},
          .burst = burst,
          .life = {0.5f * force, 0.7f * force},
          .radius = {40, 110},
          .speed = {300 * force, 520 * force},
          .gravity = 1100,
          .drag = 1,
          .rotation = {0, 360},
          .spin = {-400, 400},
          .size = {0.4f * force, 0.7f * force}};
}

ParticleDef Shockwaves(Color color) {
  return {.sprites = {Art("Fx/Ring")},
          .colors = {color},
          .burst = 1,
          .rate = 7,
          .duration = 0.3f,
          .life = 0.55f,
          .size = 1.6f,
          .endSize = 4.5f,
          .fadeOut = 0.9f,
          .additive = true};
}

// Lasts until `kBurst`, so the small blasts give way to the last one.
Node& AddFireworks(Node& center) {
  return BossRig::Emitter(center, {},
                          {.sprites = {Art("Boss/Blast")},
                           .burst = 2,
                           .rate = 13,
                           .duration = kBurst,
                           .life = 0.3f,
                           .area = {300, 230},
                           .rotation = {0, 360},
                           .size = {0.3f, 0.5f},
                           .endSize = 2.6f});
}

Node& AddLastBlast(Node& center, Color color) {
  Node& blast = BossRig::Emitter(center, {},
                                 {.sprites = {Art("Boss/Blast")},
                                  .burst = 14,
                                  .life = {0.4f, 0.7f},
                                  .radius = {10, 70},
                                  .speed = {250, 900},
                                  .drag = 5,
                                  .rotation = {0, 360},
                                  .size = {1.1f, 1.8f},
                                  .endSize = 0.1f,
                                  .fadeOut = 0.15f});
  // The other effects hang below `blast`, so switching on that one node sets off all of them
  // together.
  BossRig::Emitter(blast, {}, Chips(color, 44, 1.9f));
  BossRig::Emitter(blast, {}, Shockwaves(kWhite));
  BossRig::Emitter(blast, {},
                   {.sprites = {Art("Fx/Glow")},
                    .colors = {kGold},
                    .burst = 1,
                    .life = 0.35f,
                    .size = 8,
                    .fadeOut = 1,
                    .additive = true});
  return blast;
}

}  // namespace

Action Sound(std::string name, float ratio) {
  return [name = std::move(name), ratio] { SoundManager::Instance().PlaySfxOneTime(name, ratio); };
}

// Lets a boss hide itself through `HideAfterDie` when its death clip has played.
BossRig::BossRig(Boss& boss, BossDef def) : BossRig(boss.node, std::move(def), Bind(boss, &Boss::HideAfterDie)) {}

BossRig::BossRig(Node& root, BossDef definition, Action onDead)
    : animator(root.Add<Animator>()),
      look(root.AddChild("Look")),
      body(look.AddChild("Body")),
      def(std::move(definition)) {
  // `definition` has been moved from by now, so from here on only `def` may be read.
  root.Add<Collider>(def.collider);
  root.Add<SortingGroup>(order::kBoss);
  body.SetScale(def.scale);

  // The centre lies beside `body`, not in it, so that it stays put when the pieces fly off. It
  // therefore misses the body's scale, which has to be multiplied in: 100 pixels at a scale of 1.5
  // become 150.
  Node& center = look.AddChild("Center", FromPixels(def.center) * def.scale);
  look.Add<BossLook>(BossLook::Parts{.body = body,
                                     .chips = AddIdleEmitter(center, Chips(def.color, 0, 1)),
                                     .shockwave = AddIdleEmitter(center, Shockwaves(def.color))});
  animator.AddClip("Idle", 1.8f)
      .Loop()
      .AsDefault()
      .Squash(body, {{0, {1, 1}}, {0.9f, {1.02f, 0.975f}}, {1.8f, {1, 1}}});
  AddDeath(center, std::move(onDead));
}

void BossRig::AddDeath(Node& center, Action onDead) const {
  auto& life = look.Get<BossLook>();
  SpriteRenderer& rays = AddSprite(center, "Fx/Rays", -1);
  rays.color = Lerp(def.color, kWhite, 0.4f);
  rays.style.additive = true;
  Node& fireworks = AddFireworks(center);
  Node& blast = AddLastBlast(center, def.color);
  // Off from the start, or they would play as soon as the boss appears; the clip switches them on.
  for (Node* effect : {&rays.node, &fireworks, &blast}) effect->SetActive(false);

  // At 0 the eyes are knocked out and the rays and small blasts begin. At 1.15 s the last blast
  // comes, in step with the white flash, and the body falls apart. That leaves 0.75 s for the
  // pieces to fly before `onDead` at 1.9 s.
  Clip& die = animator.AddClip("Die", 1.9f)
                  .Event(0, life, &BossLook::KnockOut)
                  .Event(0, Sound("sfx_boss_die"))
                  .Active(fireworks, {{0, true}})
                  .Active(rays.node, {{0, true}})
                  .Scale(rays.node, {{0, 0.2f}, {kBurst, 1.8f, Ease::OutCubic}, {kBurst + 0.3f, 3, Ease::OutQuad}})
                  .Rotate(rays.node, {{0, 0}, {1.9f, 90, Ease::Linear}})
                  .Fade(rays.node, {{kBurst, 1}, {kBurst + 0.3f, 0}})
                  .Flash(body, {{0, 0.9f}, {0.2f, 0}, {kBurst - 0.35f, 0}, {kBurst, 1}, {kBurst + 0.2f, 0}})
                  .Active(blast, {{0, false}, {kBurst, true}})
                  .Event(kBurst, Sound("sfx_explosion"))
                  .Event(kBurst, [&life, &center] { life.FallApart(center.Position()); })
                  .AtEnd(std::move(onDead));
  for (const float quake : {0.0f, kBurst}) die.Event(quake, [] { ShakeCamera(kBossShake); });
  Tremble(die, 0, kBurst);
}

Node& BossRig::Part(Node& parent, std::string_view name, const PartDef& part) const {
  Node& joint = parent.AddChild("Joint");
  Stir(joint, part);
  // With the art "Boss_Owl/", "Head" becomes "Boss_Owl/Head", while a name such as
  // "Boss_Kraken/Lash" is used as it is.
  return AddPart(joint, name.find('/') == name.npos ? def.art + std::string(name) : std::string(name), 0);
}

// `part` is a copy, changed only after the right one is built: a place of {90, 30} gives the left
// one {-90, 30}. The result holds the right one first.
std::array<Node*, 2> BossRig::Pair(Node& parent, std::string_view name, PartDef part) const {
  Node& right = Part(parent, name, part);
  part.at.x = -part.at.x;
  part.mirrored = !part.mirrored;
  return {&right, &Part(parent, name, part)};
}

void BossRig::Eye(Node& head, const EyeDef& eye) const {
  Node& ball = Part(head, "Eye", {.at = eye.at, .scale = eye.scale});
  // The pupil has to sit directly on the eye's picture, since `BossLook` scales the pupil's parent
  // to close the eye.
  look.Get<BossLook>().AddEye(AddSprite(ball, def.art + "Pupil", 0), Px(eye.reach));
}

void BossRig::Eyes(Node& head, const EyeDef& eye) const {
  for (Node* ball : Pair(head, "Eye", {.at = eye.at, .scale = eye.scale})) {
    look.Get<BossLook>().AddEye(AddSprite(*ball, def.art + "Pupil", 0), Px(eye.reach));
  }
  // Added after the eyes, so the brows lie in front of them. `brow` is not multiplied by the eye's
  // scale: an eye at {40, 10} with the default 8 has its brow at {40, 18}.
  Pair(head, "Brow", {.at = eye.at + kUp * eye.brow, .scale = eye.scale, .sway = 3, .bob = 1.5f, .period = 1.8f});
}

Node& BossRig::Emitter(Node& parent, Vec2 at, ParticleDef particles) {
  return parent.AddChild("Particles", FromPixels(at)).Add<ParticleEmitter>(std::move(particles), 1).node;
}

Clip& BossRig::AddAttack(float seconds, std::string name) const {
  return animator.AddClip(std::move(name), seconds).Then("Idle");
}

// Swings to alternate sides every 0.04 s, growing from about 2 to 7 pixels. From 0 to 1.15 this
// gives 28 swings, the first to the right and the last, at 1.12 s, to the left. A span of 0.04 s
// or less has no swing at all.
void BossRig::Tremble(Clip& clip, float from, float until) const {
  constexpr float kSwing = 0.04f;
  Keys<float> offsets{{from, 0}};
  for (int i = 1; from + i * kSwing < until; ++i) {
    const float time = from + i * kSwing;
    offsets.push_back({time, Px(Lerp(2.0f, 7.0f, InverseLerp(from, until, time))) * (i % 2 ? 1 : -1)});
  }
  // Brings the body back to the middle, so that it does not stay at its last swing.
  offsets.push_back({until, 0});
  clip.MoveX(body, std::move(offsets));
}

}  // namespace velkaro
