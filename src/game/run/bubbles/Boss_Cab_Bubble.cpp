/*
 * Builds the crab's bubble, which damages the board by 1 without knockback on contact and then
 * pops; its collider listens to the board's layer alone.
 */
#include "game/run/bubbles/Boss_Cab_Bubble.h"

#include "game/run/RunParts.h"
#include "game/run/board/Board.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

void BuildCrabBubble(Node& root) {
  Node& look = BuildBubble(
      root.Add<Boss_Cab_Bubble>(),
      {.radius = 1.2f, .riseSpeed = 1.2f, .color = Color::Hex(0xb6f05a), .listensTo = MaskOf(layer::kBoard)});
  AddPart(look, "Run/Bubble_Crab", order::kBubble);
}

const Template kCrabBubble{"Bubble_Crab", BuildCrabBubble};

}  // namespace

void Boss_Cab_Bubble::OnTriggerEnter(Collider& other) {
  auto* board = other.node.TryGet<Board>();
  // A popped bubble stays active while its clip plays, so this check keeps it from costing a
  // second life.
  if (!board || IsPop()) return;
  board->ApplyDmgWithOutKnockBack(BigNumber(1));
  Pop();
}

void Boss_Cab_Bubble::Pop() {
  BubbleRoot::Pop();
  SoundManager::Instance().PlaySfxOneTime("sfx_boss_crab_bubble_pop", 0.65f);
}

}  // namespace velkaro
