#pragma once

#include <utility>

#include "game/model/enums/ItemEnums.h"
#include "game/model/rules/Balancing.h"
#include "game/model/rules/Conditions.h"

namespace velkaro {

/// What the player gets for sitting through an interstitial.
inline std::pair<E_ItemType, BigNumber> AdBreakGift() {
  if (Conditions::Menu_IsDiggerOpen()) return {E_ItemType::Warp_Card, BigNumber(5)};
  return {E_ItemType::Coin_A, Balancing::GetEarningCoinAmount() * 200};
}

}  // namespace velkaro
