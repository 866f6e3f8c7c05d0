#pragma once

#include "engine/scene/Node.h"
#include "game/run/bubbles/Bubble_Reward.h"

namespace velkaro {

class ParticleAttractor;

/// The pooled burst of a reward bubble. Its particles fly to the display and pay as they arrive.
class InGame_BubbleRewardParticle final : public Component {
 public:
  /// Activates it at a point of the world.
  void Show(E_BubbleRewardType type, Vec2 initialPosition);

 private:
  void Awake() override;
  void OnParticleFinished();
  void OnLastParticleFinished() { node.SetActive(false); }

  Ref<ParticleAttractor> particle;
  E_BubbleRewardType rewardType = E_BubbleRewardType::Coin_A;
};

}  // namespace velkaro
