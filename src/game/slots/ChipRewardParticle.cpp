#include "game/slots/ChipRewardParticle.h"

#include "engine/scene/Template.h"
#include "engine/ui/Element.h"
#include "game/model/GameRoot.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/slots/SlotRules.h"

namespace velkaro {
namespace {

constexpr int kMostParticles = 75;

}  // namespace

void ChipRewardParticle::Awake() {
  particle = node.Get<ParticleAttractor>();
  particle->onParticleFinished.Add([] { SoundManager::Instance().PlaySfx("sfx_slotmachine_chip_in"); });
  particle->onLastParticleFinished.Add(*this, &ChipRewardParticle::OnLastParticleFinished);
}

void ChipRewardParticle::Show(const StoreData& data, Action cb) {
  const std::vector<const RewardData*> rewards = SlotRules::ChipRewards(data);
  if (rewards.empty()) return Play(std::move(cb));
  Show(*rewards.front(), std::move(cb));
}

void ChipRewardParticle::Show(const RewardData& data, Action cb) {
  chipType = data.type;
  chipAmount = std::min(data.amount, kMostParticles);
  Play(std::move(cb));
}

void ChipRewardParticle::Play(Action cb) {
  onParticleFinish = std::move(cb);
  node.SetActive(true);
  particle->sprite = AtlasManager::Instance().GetItemSprite(chipType);
  particle->burstCount = chipAmount;
  particle->target = GameRoot::Lobby().GetNavTab(E_LobbyMenu::SlotMachine);
  particle->Play();
}

void ChipRewardParticle::OnLastParticleFinished() {
  node.SetActive(false);
  if (onParticleFinish) onParticleFinish();
}

namespace {

void BuildChipRewardParticle(Node& root) {
  ui::Stack().Anchor(anchor::kCenter).With<ChipRewardParticle>().Into(root);
  auto& burst = root.Add<ParticleAttractor>();
  burst.size = 72;
  burst.radius = 220;
}

const Template kChipRewardParticle{"Particle_ChipReward", BuildChipRewardParticle};

}  // namespace
}  // namespace velkaro
