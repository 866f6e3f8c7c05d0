#pragma once

#include "base/Enum.h"

namespace velkaro {

/// The two ad formats.
VELKARO_ENUM(E_AdType, Reward = 0, Interstitial);

/// What a rewarded ad is for. The numbers key the save record and the names go out with analytics events.
VELKARO_ENUM(E_AdReward, None = 0, RefreshSkill, BonusWorker, RechargeEnergy, Reward_x5, InGame_Reborn, OffineReward_x5,
             RefreshSkillTicket, SlotMachineJackpot, Store_Cash_A, Key_Dungeon_A, Store_WarpCard, Guide_Quest,
             SkipAdventureTicket, RechargeAdventureEnergy, AdventurePassFree, CrystalEventPick, CrystalEventGet,
             AdventureRetryBoss, AdventureRetryPlanet, Ad_Worker);

}  // namespace velkaro
