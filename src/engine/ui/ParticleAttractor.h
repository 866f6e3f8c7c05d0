#pragma once

#include <deque>

#include "engine/assets/Sprite.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Signal.h"

namespace velkaro {

/// Throws a burst of sprites from its node, under a canvas, which then fly to `target` one after another.
/// It stands still while inactive and goes on afterwards, so every particle is reported however it is interrupted.
class ParticleAttractor : public Graphic {
 public:
  Sprite sprite;
  int burstCount = 5;
  /// If it is destroyed, the particles fly to where it was.
  Ref<Node> target;
  TimeBase base = TimeBase::Game;

  /// The longer side of a particle.
  float size = 56;
  /// How far the burst scatters.
  float radius = 90;
  float flightSeconds = 0.75f;
  /// Between one arrival and the next. A big burst shortens it, to last no longer than a second in all.
  float stagger = 0.07f;

  Signal<> onParticleFinished;
  /// After the last `onParticleFinished`; for an empty burst, on the next frame.
  Signal<> onLastParticleFinished;

  /// Adds a burst to whatever is still in flight.
  void Play();
  bool IsPlaying() const { return playing; }

  void Draw(Painter& painter) override;

 private:
  struct Particle {
    Vec2 start;
    Vec2 scatter;
    float lifetime;
    float age = 0;
  };

  void Animate() override;

  std::deque<Particle> particles;
  Vec2 destination;
  bool playing = false;
};

}  // namespace velkaro
