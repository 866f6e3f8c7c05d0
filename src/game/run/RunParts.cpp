/*
 * Supplies the building blocks that run templates are assembled from: sprites, glows, looping
 * clips and one-shot effects. An Effect is built by chaining calls; its constructor adds the
 * "Play" clip to the root, Flare adds tracks to that clip, and Sparks, Debris and Smoke each fill
 * in a ParticleDef for Particles. EffectOrder picks the drawing order for flares and particles
 * alike. The end of the clip deactivates the root, which returns a pooled effect to its pool.
 * GroundColors gives Debris the palette of the current mode and stage.
 */
#include "game/run/RunParts.h"

#include <map>

#include "game/model/GameRoot.h"

namespace velkaro {
namespace {

/// Pictures lie over plain light and smoke, or each of a pile of effects would cost its own draw calls.
int EffectOrder(Sprite sprite) {
  return sprite.Get().page == Art("Fx/Glow").Get().page ? order::kEffect : order::kEffectPicture;
}

}  // namespace

SpriteRenderer& AddSprite(Node& parent, std::string_view art, int order, Vec2 position) {
  // The child is named after what follows the last slash, "Run/Star" giving "Star". Without a
  // slash, rfind returns npos, and adding 1 wraps to 0, which keeps the whole string.
  return parent.AddChild(std::string(art.substr(art.rfind('/') + 1)), position).Add<SpriteRenderer>(art, order);
}

Node& AddHiddenPart(Node& parent, std::string_view art, int order, Vec2 position) {
  Node& part = AddPart(parent, art, order, position);
  part.SetActive(false);
  return part;
}

SpriteRenderer& AddGlow(Node& parent, Color color, float size, int order) {
  SpriteRenderer& glow = AddSprite(parent, "Fx/Glow", order);
  glow.color = color;
  glow.style.additive = true;
  glow.SetSize(Vec2::All(size));
  return glow;
}

Clip& AddLoop(Node& node, float seconds) { return node.Add<Animator>().AddClip("Loop", seconds).Loop().AsDefault(); }

void AddSpin(Node& node, float degrees) {
  // The seconds that a full turn takes, so degrees must not be zero. With -90 the loop lasts 4 s
  // and ends at -360, which looks the same as 0 when it starts over.
  const float turn = 360 / std::abs(degrees);
  AddLoop(node, turn).Rotate(node, {{0, 0}, {turn, std::copysign(360.0f, degrees), Ease::Linear}});
}

void AddFlipbook(SpriteRenderer& renderer, std::string_view art, int frames, float secondsPerFrame) {
  // Each picture holds until the next event, and the last until the loop restarts: four frames of
  // 0.1 s switch at 0, 0.1, 0.2 and 0.3 in a clip of 0.4 s.
  Clip& clip = AddLoop(renderer.node, frames * secondsPerFrame);
  for (int i = 0; i < frames; ++i) {
    clip.Event(i * secondsPerFrame,
               [&renderer, frame = Art(fmt::format("{}{}", art, i + 1))] { renderer.sprite = frame; });
  }
}

Tween FlashWhite(Node& node, float strength, float seconds) {
  // The jump towards white is immediate; only the way back is tweened.
  node.flash = strength;
  return tween::Field(node, node.flash, 0, seconds);
}

Effect::Effect(Node& root, float seconds)
    : root(root), clip(root.Add<Animator>().AddClip("Play", seconds).AsDefault().DeactivateAtEnd(root)) {}

Effect& Effect::Flare(const FlareDef& def) {
  SpriteRenderer& flare = AddSprite(root, def.art, EffectOrder(Art(def.art)));
  flare.color = def.color;
  flare.style.additive = def.additive;
  flare.SetSize(Vec2::All(def.size));
  clip.Scale(flare.node, {{0, 0.35f}, {def.seconds, 1, Ease::OutCubic}})
      .Fade(flare.node, {{0, 1}, {def.seconds, 0, Ease::InQuad}});
  return *this;
}

Effect& Effect::Particles(ParticleDef def) {
  // Worked out before def is moved from below. The first sprite stands for them all, so the list
  // must not be empty.
  const int sortingOrder = EffectOrder(def.sprites.at(0));
  root.Add<ParticleEmitter>(std::move(def), sortingOrder);
  return *this;
}

Effect& Effect::Sparks(int count, Color color, float speed) {
  // Speeds spread around the one asked for: 420 gives 252 to 546.
  return Particles({.sprites = {Art("Fx/Streak")},
                    .colors = {color, kWhite},
                    .burst = count,
                    .life = {0.15f, 0.3f},
                    .speed = {speed * 0.6f, speed * 1.3f},
                    .drag = 3,
                    .alignToVelocity = true,
                    .size = {0.3f, 0.55f},
                    .endSize = 0.3f});
}

Effect& Effect::Debris(int count) {
  return Particles({.sprites = {Art("Fx/Chip")},
                    .colors = GroundColors(),
                    .burst = count,
                    .life = {0.4f, 0.55f},
                    .speed = {260, 470},
                    .spread = 110,
                    .gravity = 1500,
                    .rotation = {0, 360},
                    .spin = {-500, 500},
                    .size = {0.55f, 0.9f},
                    .fadeOut = 0.25f});
}

Effect& Effect::Smoke(int count, float size, Color color) {
  const Sprite puff = Art("Fx/Puff");
  // Radius, speeds and sizes all follow this scale: if the picture is 2 units wide, a size of 3
  // gives 1.5, and so speeds of 135 to 330.
  const float scale = size / Px(puff.Size().x);
  return Particles({.sprites = {puff},
                    .colors = {color},
                    .burst = count,
                    .life = {0.35f, 0.6f},
                    .radius = {0, 25 * scale},
                    .speed = {90 * scale, 220 * scale},
                    .gravity = -120,
                    .drag = 4,
                    .rotation = {0, 360},
                    .size = {0.7f * scale, 1.1f * scale},
                    .endSize = 0.3f});
}

std::vector<Color> GroundColors() {
  using Palette = std::array<uint32_t, 3>;
  constexpr std::array<Palette, 6> kPlanets{{{0xf08a4b, 0xffb86b, 0xcf6240},
                                             {0x6aa84a, 0x96703f, 0x8fdc5a},
                                             {0x8fd8f7, 0xbdeeff, 0xf4fdff},
                                             {0xff9cc0, 0xffe2ab, 0xfff6ea},
                                             {0x756685, 0x5b5070, 0xff7a2b},
                                             {0x4fb0b0, 0x8fa6c0, 0x62759b}}};
  constexpr Palette kDungeon{0x8378a8, 0x6d8496, 0xf2ecff};
  using enum E_GameMode;
  static const std::map<E_GameMode, Palette> kModes{
      {Event_A, {0xff6f9c, 0x4cc3ff, 0x5fdd8b}},          {Event_B, {0xf4f0ff, 0xffd9ec, 0xbfb8ee}},
      {Adventure_A, {0xd9c27e, 0x9fb98a, 0x5fc95a}},      {Adventure_B, {0xa878f0, 0xe08ae0, 0x5fe0e8}},
      {Adventure_C, {0xffc233, 0xf59a2e, 0xffe27a}},      {Adventure_D, {0xb9c4d8, 0x93a8b8, 0xfff4de}},
      {Adventure_Boss_A, {0x8a6a48, 0x5f8a6a, 0x6fbf4a}}, {Adventure_Boss_B, {0xb07a4e, 0x5f9a9a, 0xc99464}},
      {Adventure_Boss_C, {0x38b6e8, 0x3fd4d0, 0xf0fcff}}};

  const GameRoot& root = GameRoot::Instance();
  // Stages count from 1, so stage 1 takes the first planet, and a stage outside 1 to 6 makes at()
  // throw. Another mode without an entry in kModes takes the dungeon's palette.
  const Palette& palette = root.currGameMode == Stage           ? kPlanets.at(root.currGameStage - 1)
                           : kModes.contains(root.currGameMode) ? kModes.at(root.currGameMode)
                                                                : kDungeon;
  return {Color::Hex(palette[0]), Color::Hex(palette[1]), Color::Hex(palette[2])};
}

}  // namespace velkaro
