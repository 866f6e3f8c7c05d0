/*
 * Builds a speaker that tosses a burst of notes, the notes and the effect of their impact. An
 * attack starts a coroutine that launches one note a beat; each note picks its own look and toss
 * once it is launched, and from then on its Body moves it. Notes name "FX_Music_Ground" as their
 * burst effect, the template at the end.
 */
#include "engine/physics/Body.h"
#include "game/run/RunParts.h"
#include "game/run/weapons/BM_GearRoot.h"
#include "game/run/weapons/BurstingProjectile.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

constexpr Color kPink = Color::Hex(0xff7ad9);
// Both the gap between notes and the length of the "Attack" clip, so the clip is just done when
// the next note restarts it.
constexpr float kBeatSeconds = 0.2f;

/// A note of any size, tossed towards the middle of the board.
class BM_SpeakerMusic final : public BurstingProjectile {
 public:
  BM_SpeakerMusic(Body& rb, SpriteRenderer& glyph) : BurstingProjectile("FX_Music_Ground"), rb(rb), glyph(glyph) {}

 private:
  // Look, size and toss are drawn here, so the sprite that BuildNote passes in is a mere
  // placeholder.
  void AfterInit() override {
    glyph->sprite = Art(fmt::format("Weapons/BM_Speaker_Note_{}", Random::Range(1, 4)));
    node.SetScale(Random::Range(0.5f, 1.0f));
    // A launcher mirrored by a negative x scale tosses to the right, any other to the left.
    const float inwards = launcher->node.Scale().x < 0 ? 1 : -1;
    rb->velocity = {inwards * Random::Range(2.5f, 6.0f), Random::Range(8.0f, 10.0f)};
    rb->angularVelocity = Random::Range(-360.0f, 360.0f);
  }

  // Left empty so that gravity and the velocity set above shape the arc alone.
  void Move() override {}

  Ref<Body> rb;
  Ref<SpriteRenderer> glyph;
};

/// Plays a burst of notes, one a beat. With its set, some bursts are three times as long.
class BM_Speaker final : public BM_GearRoot {
  static constexpr int kNotes = 5;
  static constexpr float kEncoreChance = 0.3f;

  // The chance is drawn only when the set is complete. A normal burst is 5 notes in 1 second, a
  // long one 15 in 3. Nothing waits for the burst here, so it plays on after the attack has
  // returned.
  void Attack() override { PlayBurst(HasSetEffect() && Random::Value() <= kEncoreChance ? 3 * kNotes : kNotes); }

  Task<> PlayBurst(int count) {
    for (int i = 0; i < count; ++i) {
      PlayAnim("Attack");
      SoundManager::Instance().PlaySfx("sfx_note", 0.6f);
      Launch("P_Music", E_ProjectileIndex::BM_SpeakerMusic, *this)
          .node.Translate({Random::Range(-0.5f, 0.5f), Random::Range(-0.2f, 0.2f)});
      co_await Delay(kBeatSeconds);
    }
  }
};

void BuildSpeaker(Node& root) {
  root.Add<BM_Speaker>();
  Node& cabinet = AddPart(root, "Weapons/BM_Speaker_Cabinet", order::kModule);
  Node& cone = AddPart(cabinet, "Weapons/BM_Speaker_Cone", order::kModule);
  SpriteRenderer& wave = AddSprite(root, "Fx/Ring", order::kEffect);
  wave.color = kPink;
  // Hidden until the clip's first key shows it; the last key hides it again.
  wave.node.SetActive(false);

  root.Add<Animator>()
      .AddClip("Attack", kBeatSeconds)
      .Squash(cabinet, {{0, {1.14f, 0.92f}}, {kBeatSeconds, {1, 1}, Ease::OutBack}})
      .Rotate(cabinet, {{0, -7}, {kBeatSeconds, 0}})
      .Scale(cone, {{0, 1.45f}, {kBeatSeconds, 1, Ease::OutQuad}})
      .Active(wave.node, {{0, true}, {kBeatSeconds, false}})
      .Scale(wave.node, {{0, 0.35f}, {kBeatSeconds, 1.2f, Ease::OutQuad}})
      .Fade(wave.node, {{0, 1}, {kBeatSeconds, 0, Ease::InQuad}});
}

void BuildNote(Node& root) {
  root.Add<Collider>(ColliderDef{.radius = Px(22), .listensTo = layer::kTargets});
  AddGlow(root, kPink.WithAlpha(0.5f), 2.6f, order::kEffect);
  Body& body = root.Add<Body>(BodyDef{.gravityScale = 2});
  // The note takes references to its body and its sprite, so both have to exist first.
  root.Add<BM_SpeakerMusic>(body, AddSprite(root, "Weapons/BM_Speaker_Note_1", order::kEffectPicture));
}

void BuildChord(Node& root) {
  Effect(root, 0.5f)
      .Flare({.color = kPink, .size = 4.5f})
      .Flare({.art = "Fx/Ring", .color = kPink, .size = 4, .seconds = 0.4f, .additive = false})
      .Flare({.art = "Fx/Ring", .color = Color::Hex(0x7df0ff), .size = 2.4f, .seconds = 0.3f, .additive = false})
      .Sparks(5, kPink);
}

const Template kSpeaker{"BM_Speaker", BuildSpeaker};
const Template kNote{"P_Music", BuildNote};
const Template kChord{"FX_Music_Ground", BuildChord};

}  // namespace
}  // namespace velkaro
