#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace velkaro {

class ParticleEmitter;
class SpriteRenderer;

/// The life in a boss's pictures that goes on whatever clip is playing: eyes that watch the board and blink, the flinch
/// and the roar. It is on the node above all of them, and changes nothing in the fight.
class BossLook final : public Component {
 public:
  struct Parts {
    /// Its children are the pieces into which the boss falls apart.
    Ref<Node> body;
    Ref<ParticleEmitter> chips;
    Ref<ParticleEmitter> shockwave;
  };
  explicit BossLook(Parts parts);

  /// `pupil` is a child of the eye, and strays from its centre by `reach`.
  void AddEye(SpriteRenderer& pupil, float reach);

  /// Does nothing too soon after the last time, so that a hail of shots does not keep its eyes shut.
  void Flinch();
  void Roar();
  void KnockOut();
  /// Throws the pieces away from a point of the world.
  void FallApart(Vec2 center);

 private:
  struct Eye {
    Ref<SpriteRenderer> pupil;
    float reach;
  };

  void Update() override;
  void Punch(float strength, float seconds);

  Parts parts;
  std::vector<Eye> eyes;
  Tween punch;
  float age = 0;
  float flinchedAt = -1;
  bool isKnockedOut = false;
};

}  // namespace velkaro
