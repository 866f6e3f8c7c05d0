/*
 * Drops seeds from a flower that leans out from the deck. An attack merely starts the clip; an
 * event in the clip calls Fire, which launches the seeds from where the head is drawn. A seed
 * flies and bursts through its base class, and leaves a sprout where it ends.
 */
#include "engine/render/TrailRenderer.h"
#include "game/run/GameManager.h"
#include "game/run/RunParts.h"
#include "game/run/weapons/BM_GearRoot.h"
#include "game/run/weapons/BurstingProjectile.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

/// How far the flower leans out from the middle of the deck.
constexpr float kLean = 0.5f;

/// Spits a seed straight down, or two with its set.
class BM_Flower final : public BM_GearRoot {
 public:
  Task<> Fire() {
    // Play can stop between the attack and the clip's event. It is tested once, so a second seed
    // follows the first regardless.
    if (!GameManager::Instance().IsPlaying()) co_return;
    // The set is looked up once, before the first seed, and the second comes 0.15 seconds later.
    for (int left = HasSetEffect() ? 2 : 1; left > 0; --left) {
      Launch("P_Seed", E_ProjectileIndex::BM_Seed, *this).node.Translate({IsLeft() ? -kLean : kLean, 0});
      SoundManager::Instance().PlaySfx("sfx_seed_spit");
      co_await Delay(0.15f);
    }
  }

 private:
  // Without the clip and its event at 0.32 seconds no seed would be launched.
  void Attack() override { PlayAnim("Attack"); }
};

/// Passes through one unit and ends on the next.
class BM_Seed final : public BurstingProjectile {
 public:
  BM_Seed() : BurstingProjectile("FX_Seed_Ground", kSurface) { SetPiercing(true); }
};

void BuildFlower(Node& root) {
  auto& flower = root.Add<BM_Flower>();
  Node& plant = AddPart(root, "Weapons/BM_Forest_Pot", order::kModule);
  // The same distance that Fire shifts a seed on the left side, so picture and seed have to change
  // together.
  Node& neck = plant.AddChild("Neck", {-kLean, Px(22)});
  AddLoop(neck, 2.2f).Rotate(neck, {{0, -5}, {1.1f, 5}, {2.2f, -5}});
  Node& head = AddPart(neck, "Weapons/BM_Forest_Head", order::kModule);

  root.Add<Animator>()
      .AddClip("Attack", 0.8f)
      .Squash(head, {{0, {1, 1}}, {0.28f, {1.3f, 1.1f}}, {0.34f, {0.8f, 1.25f}}, {0.8f, {1, 1}, Ease::OutElastic}})
      .MoveY(head, {{0, 0}, {0.28f, Px(12)}, {0.34f, Px(-14)}, {0.7f, 0}})
      .Event(0.32f, flower, &BM_Flower::Fire);
}

void BuildSeed(Node& root) {
  root.Add<Collider>(ColliderDef{.radius = Px(13), .listensTo = layer::kTargets});
  root.Add<BM_Seed>();
  root.Add<TrailRenderer>(TrailDef{.seconds = 0.18f, .width = 20, .color = Color::Hex(0x5fdd6b)},
                          order::kProjectile - 1);
  Node& seed = AddPart(root, "Weapons/BM_Forest_Seed", order::kProjectile);
  // Wiggles just the picture. The root, which holds the collider and the trail, is not turned.
  AddLoop(seed, 0.2f).Rotate(seed, {{0, -12}, {0.1f, 12}, {0.2f, -12}});
}

// The sprout is up after 0.25 seconds, stands until 0.6 and is gone at 0.8, when the effect ends.
// The leaves live 0.75 at most, so they are gone by then too.
void BuildSprout(Node& root) {
  Node& sprout = AddPart(root, "Weapons/BM_Forest_Sprout", order::kEffectPicture, {0, -0.5f});
  Effect(root, 0.8f)
      .Flare({.color = Color::Hex(0x5fdd6b), .size = 3})
      .Particles({.sprites = {Art("Weapons/BM_Forest_Leaf")},
                  .burst = 5,
                  .life = {0.5f, 0.75f},
                  .speed = {200, 380},
                  .spread = 140,
                  .gravity = 500,
                  .drag = 3,
                  .rotation = {0, 360},
                  .spin = {-300, 300},
                  .size = {0.55f, 0.85f}})
      .clip.Scale(sprout, {{0, 0}, {0.25f, 1.2f, Ease::OutBack}, {0.6f, 1.2f}, {0.8f, 0, Ease::InBack}});
}

// The key differs from the class name BM_Flower. The two keys below must match the strings in Fire
// and in the constructor of BM_Seed.
const Template kFlower{"BM_Forest", BuildFlower};
const Template kSeed{"P_Seed", BuildSeed};
const Template kSprout{"FX_Seed_Ground", BuildSprout};

}  // namespace
}  // namespace velkaro
