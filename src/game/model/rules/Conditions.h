#pragma once

#include <span>
#include <vector>

#include "game/model/enums/GearEnums.h"
#include "game/model/enums/ProgressEnums.h"

/// What the player may see and use. Every rule reads the current state afresh.
namespace velkaro::Conditions {

bool Menu_IsEquipmentOpen();
bool Menu_IsSloMachineOpen();
bool Menu_IsDungeonOpen();
bool Menu_IsShopOpen();
bool Menu_IsDiggerOpen();
bool Menu_IsBoardOpen();
bool Menu_IsAdventureOpen();
/// The adventure's button shows, though it cannot be entered yet.
bool Menu_IsAdventurePreOpen();

bool IsOpenFeverTime();
bool IsGuideQuestOpen();
bool IsGearUnlock(E_GearType type);

bool IsOpenOneTimeEvent();
bool IsCanReceiveOneTimeEventTicket();

bool IsCanReceiveOfflineReward();
bool IsAvailableSlotMachineJackpot();

bool IsAvailableFreeItem();
/// The player started on the first ad-skip ladder, and stays on it.
bool IsLegacyAdSkipUser();
std::span<const int> GetCurrentAdSkipPackageList();
int GetCurrentAdSkipFinalRewardIdx();
bool IsAvailableAdSkipPackage();
bool IsAvailableFreeCash();
bool IsAvailableFreeCashDailyReward();

/// What clearing that level opens. Nothing opens after the first chapter.
std::vector<E_ContentsOpenType> GetOpenContentsList(int stage, int stageLevel);

}  // namespace velkaro::Conditions
