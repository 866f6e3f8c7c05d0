/*
 * Turns a popped reward bubble into particles that fly to the matching counter and pay on arrival.
 * Show picks the target, picture and number of particles by type and starts the burst. Each
 * arrival then pays its part in OnParticleFinished, and the last one switches the node off. The
 * number of particles is therefore part of the payout, not just of the look.
 */
#include "game/run/hud/InGame_BubbleRewardParticle.h"

#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/ParticleAttractor.h"
#include "game/model/rules/Balancing.h"
#include "game/run/GameManager.h"
#include "game/run/UIManager.h"
#include "game/run/board/Board.h"
#include "game/run/hud/UI_InGame.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

// Also scales the rewards: every type but Life pays five times, once per particle.
constexpr int kBurstCount = 5;
/// An experience bubble is worth this many of a worker's stars.
constexpr float kStarsInBubble = 3;

Node& CounterOf(E_BubbleRewardType type) {
  switch (type) {
    case E_BubbleRewardType::Coin_A:
      return GameUI().GetStarCoinAttractorTargetTransform();
    case E_BubbleRewardType::Coin_B:
      return GameUI().GetPlanetCoinAttractorTargetTransform();
    case E_BubbleRewardType::Exp:
      return GameUI().GetExpAttractorTargetTransform();
    case E_BubbleRewardType::Life:
      return GameUI().GetLifeAttractorTargetTransform();
  }
  throw std::invalid_argument("Unknown bubble reward type");
}

const Template kParticle{"Particle_BubbleReward", [](Node& root) {
                           // The attractor goes on first, as the other component's Awake looks it
                           // up.
                           root.Add<ParticleAttractor>();
                           root.Add<InGame_BubbleRewardParticle>();
                         }};

}  // namespace

void InGame_BubbleRewardParticle::Awake() {
  particle = node.Get<ParticleAttractor>();
  particle->onParticleFinished.Add(*this, &InGame_BubbleRewardParticle::OnParticleFinished);
  particle->onLastParticleFinished.Add(*this, &InGame_BubbleRewardParticle::OnLastParticleFinished);
}

void InGame_BubbleRewardParticle::Show(E_BubbleRewardType type, Vec2 initialPosition) {
  rewardType = type;
  particle->target = CounterOf(type);
  // The enumerator's name is part of the sprite's name, as in "Item_Coin_A", so renaming one means
  // renaming the sprite too.
  particle->sprite = AtlasManager::Instance().GetSprite(E_AtlasType::Item, "Item_" + EnumName(type));
  // Each arriving particle adds a life, so five of them would give five lives for one bubble.
  particle->burstCount = type == E_BubbleRewardType::Life ? 1 : kBurstCount;
  node.SetActive(true);
  // The bubble burst in the world, but the particles fly over the display, so the point is
  // converted to the canvas.
  node.SetPosition(GameManager::Instance().GetDefaultCamera().WorldToCanvas(initialPosition));
  particle->Play();
}

void InGame_BubbleRewardParticle::OnParticleFinished() {
  GameManager& game = GameManager::Instance();
  SoundManager& sound = SoundManager::Instance();
  switch (rewardType) {
    case E_BubbleRewardType::Coin_A:
      // Paid in full by each particle, so a bubble brings five times this amount.
      game.AddCoinA(Balancing::GetEarningCoinAmountByStage());
      sound.PlaySfxOneTime("sfx_coin_move");
      break;
    case E_BubbleRewardType::Coin_B:
      game.AddCoinB(BigNumber(1));
      sound.PlaySfxOneTime("sfx_coin_move");
      break;
    case E_BubbleRewardType::Exp:
      // Here the total is split: each of the five particles brings 3 / 5 = 0.6 of the base amount,
      // and the bubble three times that amount.
      game.AddExp(Balancing::GetEarningExp() * kStarsInBubble / kBurstCount);
      sound.PlaySfxOneTime("sfx_exp_move");
      break;
    case E_BubbleRewardType::Life:
      game.GetBoard().IncLife();
      sound.PlaySfxOneTime("sfx_life_move");
      break;
  }
}

}  // namespace velkaro
