#pragma once

#include "engine/ui/ParticleAttractor.h"
#include "game/model/tables/RewardData.h"
#include "game/model/tables/StoreData.h"

namespace velkaro {

/// "Particle_ChipReward": granted chips burst out and fly to the lobby's slot machine tab.
class ChipRewardParticle final : public Component {
 public:
  /// `cb` runs once, after the last chip. A product shows the first chips among its rewards.
  void Show(const StoreData& data, Action cb);
  void Show(const RewardData& data, Action cb);

 private:
  void Awake() override;
  void Play(Action cb);
  void OnLastParticleFinished();

  Ref<ParticleAttractor> particle;
  E_ItemType chipType = E_ItemType::Chip_MachineGun;
  int chipAmount = 0;
  Action onParticleFinish;
};

}  // namespace velkaro
