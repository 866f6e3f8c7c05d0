#pragma once

#include <optional>
#include <vector>

#include "base/Random.h"
#include "engine/assets/Art.h"
#include "engine/render/Graphic.h"

namespace velkaro {

/// One value, or two that each particle picks between: `.life = 0.5f` or `.life = {0.3f, 0.6f}`.
struct Between {
  constexpr Between(float value = 0) : min(value), max(value) {}
  constexpr Between(float min, float max) : min(min), max(max) {}

  float min, max;
};

/// Lengths are in reference pixels, in the world too, so one definition serves there and under a canvas.
struct ParticleDef {
  /// Each particle takes one of the sprites and one of the colours.
  std::vector<Sprite> sprites;
  std::vector<Color> colors;

  /// Seconds before anything is emitted.
  float delay = 0;
  /// Particles at the start.
  int burst = 0;
  /// Particles a second after that, for `duration` seconds or, when that is 0, until stopped.
  float rate = 0;
  float duration = 0;
  /// Starts as though it had been running for a lifetime.
  bool prewarm = false;

  Between life = 0.5f;
  /// They appear anywhere in a box of this size around the node, and then `radius` along their way.
  Vec2 area;
  Between radius;
  Between speed;
  /// In degrees, as the node is turned: they leave within half the spread of the direction.
  float direction = 90;
  float spread = 360;
  /// Downward acceleration; negative rises.
  float gravity = 0;
  /// How quickly they slow down, a second.
  float drag = 0;

  Between rotation;
  /// Degrees a second.
  Between spin;
  /// Points the sprite's right along its flight.
  bool alignToVelocity = false;

  /// A multiple of the sprite's own size, which is in turn multiplied by `endSize` by the end of its life.
  Between size = 1;
  float endSize = 1;
  /// Multiplies its colour by the end of its life.
  Color endTint;
  /// The shares of its life spent appearing and vanishing.
  float fadeIn = 0;
  float fadeOut = 0.4f;
  bool additive = false;

  /// Whether they move with the node after birth, instead of being left behind.
  bool local = false;
  TimeBase base = TimeBase::Game;
};

/// Plays a `ParticleDef`, from the start whenever its node is activated. Nothing is emitted before the frame's
/// animation pass, so the node may be placed after it is switched on. It never touches the game's random numbers.
class ParticleEmitter : public Graphic {
 public:
  explicit ParticleEmitter(ParticleDef def, int sortingOrder = 0);

  ParticleDef def;

  /// Switches `root` off once this emitter and all the others below `root` are done.
  void DeactivateWhenDone(Node& root) { effectRoot = root; }

  /// Starts the definition over; the particles in flight stay.
  void Play();
  /// Emits no more; the particles in flight stay.
  void Stop() { playing = false; }
  /// Emits that many now, playing or not.
  void Emit(int count);
  void Clear();

  bool IsDone() const { return !playing && Count() == 0; }
  int Count() const { return static_cast<int>(ages.size()) - spent; }

  void Draw(Painter& painter) override;

 private:
  /// What a particle keeps from its birth. What moves is kept apart, a list for each quantity, so that a frame moves
  /// them all in one sweep.
  struct Look {
    Sprite sprite;
    Color color;
    /// Where the node was at its birth; `offsets` count from there, in reference pixels.
    Vec2 birthplace;
    float size;
  };

  void OnEnable() override;
  void Animate() override;

  void Advance(float seconds);
  /// Ages and moves every particle, and drops those that have run their course once they are a good share.
  void Move(float seconds);
  void EmitDue(float seconds);
  void Add(const Affine& frame, float scale);
  float Pick(Between range) { return rng.Range(range.min, range.max); }

  std::vector<Look> looks;
  std::vector<float> offsetX, offsetY, velocityX, velocityY, rotations, spins, ages, lives;
  /// Particles past their life that are still in the lists. Nothing draws them.
  int spent = 0;
  Ref<Node> effectRoot;
  Rng rng;
  float elapsed = 0;
  float owed = 0;
  bool playing = true;
  bool begun = false;
};

}  // namespace velkaro
