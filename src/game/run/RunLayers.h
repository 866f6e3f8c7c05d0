#pragma once

#include "engine/physics/Collider.h"

namespace velkaro {

/// The physics layers of a run. A collider hears only of the layers in its `listensTo`.
namespace layer {

/// Touches nothing: dead enemies, and a boss that is still entering.
inline constexpr Layer kDefault = 0;
inline constexpr Layer kBoard = 1;
inline constexpr Layer kGround = 2;
inline constexpr Layer kEnemy = 3;
inline constexpr Layer kBoss = 4;
inline constexpr Layer kBubble = 5;
inline constexpr Layer kAd = 6;

/// What weapons hit, and what hurts the board.
inline constexpr LayerMask kTargets = MaskOf(kGround, kEnemy, kBoss);

}  // namespace layer

/// The drawing orders of a run, back to front. Every change of atlas along the way costs a draw call, so the parts of
/// one object share one order and are layered by their place in the tree.
namespace order {

inline constexpr int kFarBackdrop = -110;
inline constexpr int kBackdrop = -100;
inline constexpr int kWall = -90;
inline constexpr int kScenery = -80;
inline constexpr int kGround = -70;
inline constexpr int kGroundDetail = -65;
inline constexpr int kRubble = -55;
inline constexpr int kWarning = -50;
inline constexpr int kEnemy = -40;
inline constexpr int kBoss = -35;
inline constexpr int kProjectile = -30;
/// Behind the deck, from which most gears hang.
inline constexpr int kGear = -20;
inline constexpr int kMachine = -10;
inline constexpr int kDeck = 0;
/// Gears and modules that stand on the deck or fly about.
inline constexpr int kModule = 10;
inline constexpr int kDigger = 15;
inline constexpr int kWorker = 20;
/// For the atlas Fx; the next is for whatever else an effect shows.
inline constexpr int kEffect = 30;
inline constexpr int kEffectPicture = 35;
inline constexpr int kCoin = 40;
inline constexpr int kBubble = 50;
inline constexpr int kNumber = 60;
inline constexpr int kGroundLabel = 70;

}  // namespace order

}  // namespace velkaro
