/*
 * Builds the gift bubble and draws its reward when it pops. `GetRewardType` tries the rationed
 * kinds before it settles for a common one, and `DropReward` hands the result to a pooled
 * particle. The draw waits for the pop, so a bubble that drifts away uses up no ration.
 */
#include "game/run/bubbles/Bubble_Reward.h"

#include "base/Random.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/run/GameManager.h"
#include "game/run/PoolManager.h"
#include "game/run/RunParts.h"
#include "game/run/UIManager.h"
#include "game/run/board/Board.h"
#include "game/run/hud/InGame_BubbleRewardParticle.h"
#include "game/run/hud/UI_InGame.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

/// One life at most in a run, and for sure in the first game.
bool DrawLife(GameManager& run) {
  if (run.GetBoard().GetLives() >= Board::kMaxLives || run.IsLifeDropped()) return false;
  // The first game skips the draw; later ones pass one time in four.
  if (!run.IsFirstGame() && Random::Value() > 0.25f) return false;
  run.LifeDropped();
  return true;
}

/// The player's very first is certain; after that, the first of a run is likelier on the day's first few runs.
bool DrawPlanetCoin(GameManager& run) {
  if (!Conditions::Menu_IsEquipmentOpen()) return false;
  UserDataSystem& player = GameRoot::UDS();
  // Reads and clears the flag in one go, so the certain coin comes once. It is not counted as the
  // run's bonus.
  if (std::exchange(player.GetUD().IsFirstDropPlanetCoin, false)) {
    player.Save(false);
    return true;
  }
  const bool isBoosted = !run.IsBonusDroppedCoinB() && player.IsAvailableDropBonusCoinB();
  if (Random::Value() > (isBoosted ? 0.375f : 0.125f)) return false;
  player.SaveDropBonusCoinB();
  run.BonusDroppedCoinB();
  return true;
}

void BuildRewardBubble(Node& root) {
  Node& look =
      BuildBubble(root.Add<Bubble_Reward>(), {.radius = 1.35f, .riseSpeed = 1.3f, .color = Color::Hex(0x9fe8ff)});
  // A glow and a ripple, to say that it wants a tap.
  const Color gold = Color::Hex(0xffd23f);
  AddGlow(look, gold.WithAlpha(0.55f), 4);
  SpriteRenderer& ripple = AddSprite(look, "Fx/Ring", order::kEffect);
  ripple.color = gold;
  AddLoop(ripple.node, 1)
      .Scale(ripple.node, {{0, 0.8f}, {0.7f, 1.35f, Ease::OutQuad}})
      .Fade(ripple.node, {{0, 0.9f}, {0.7f, 0}});

  AddPart(look, "Run/Bubble", order::kBubble);
  Node& gift = AddPart(look, "Run/Bubble_Gift", order::kBubble);
  AddLoop(gift, 1).Rotate(gift, {{0, -10}, {0.5f, 10}, {1, -10}});
}

const Template kRewardBubble{"Bubble_Reward", BuildRewardBubble};

}  // namespace

// Not a plain getter: a call may use up the run's life or a coin bonus. In a later game with a
// life still to be had and equipment open, Life has 0.25, Coin_B at the unboosted rate 0.75 *
// 0.125 = 0.094, and the other two about 0.328 each.
E_BubbleRewardType Bubble_Reward::GetRewardType() {
  using enum E_BubbleRewardType;
  GameManager& run = GameManager::Instance();
  if (Const::IsOneTimeEventMode()) return Exp;
  if (DrawLife(run)) return Life;
  const E_BubbleRewardType common = Random::Value() <= 0.5f ? Coin_A : Exp;
  return DrawPlanetCoin(run) ? Coin_B : common;
}

void Bubble_Reward::Pop() {
  BubbleRoot::Pop();
  Attempt("Paying a bubble", [this] { DropReward(); });
  SoundManager::Instance().PlaySfxOneTime("sfx_item_bubble_pop", 0.65f);
}

void Bubble_Reward::DropReward() const {
  PoolManager::Instance()
      .Get<InGame_BubbleRewardParticle>("Particle_BubbleReward", &GameUI().node)
      .Show(GetRewardType(), node.Position());
}

}  // namespace velkaro
