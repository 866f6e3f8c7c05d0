/*
 * Brings up the online services during start-up without letting a slow one hold the game. Waits on
 * a service are cut off by `kWaitSeconds`, while the work behind them goes on. The update popup is
 * the exception, since it waits for the player. `StartPlayerServices` has to come before
 * `WaitForAppEvents`, which only watches the initialization begun there.
 */
#include "game/online/OnlineStartUp.h"

#include "base/Log.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/ComponentExtensions.h"
#include "game/online/ads/AdManager.h"
#include "game/online/ads/HouseAdSurface.h"
#include "game/online/cloud/FirebaseManager.h"
#include "game/online/cloud/HvRemoteProp.h"
#include "game/shell/popups/PopupManager.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/services/AppEvents.h"
#include "platform/services/Offerwall.h"
#include "platform/services/Store.h"

namespace velkaro::OnlineStartUp {
namespace {

constexpr float kWaitSeconds = 1;

template <class T>
Task<bool> FinishesInTime(Task<T> task) {
  // True says only that the task no longer runs, not that it succeeded. The limit ends the waiting
  // and not the task.
  return UntilOrTimeout([task] { return !task.IsRunning(); }, kWaitSeconds);
}

Task<> StartAppEvents() {
  if (!Online().appEvents->IsInitialized()) {
    const Completion<bool> completed;
    // The second callback stops game time while the service covers the game. Afterwards it
    // restores the speed from the save, read at that moment, and not simply 1.
    Online().appEvents->Init([completed] { completed.Set(true); },
                             [](bool isShown) { Time::SetScale(isShown ? GameRoot::UDS().GetGameSpeed() : 0); });
    co_await completed.Result();
  }
  // Asked again, because a completed `Init` need not mean that it succeeded.
  if (Online().appEvents->IsInitialized()) Online().appEvents->ActivateApp();
}

void DeclareProducts() {
  for (const StoreData& row : StoreData::StoreDataList) {
    // `at` throws for a row whose price is missing from the map. Rows with another price type are
    // not declared to the store.
    const PriceData& price = PriceData::PriceDataMap.at(row.price_idx);
    if (price.price_type == E_PriceType::RealMoney) Online().store->AddProduct(GetSku(row), price.price);
  }
}

}  // namespace

void StartBackend() try {
  // The dependency check takes as long as it takes: the listeners start when it answers, and start-up goes on.
  FirebaseManager::Instance().InitFirebase();
} catch (const std::exception& error) {
  Log::Error("Firebase initialization failed: {}", error.what());
}

Task<> FetchRemoteConfig() {
  if (!co_await FinishesInTime(HvRemoteProp::FetchRemote())) {
    Log::Warning("Remote config fetch timed out after 2 seconds");
  }
}

void StartPlayerServices() {
  // Told with the save's own notices, once the lobby is quiet.
  if (const auto kept = Online().offerwall->TakeSetAsideRecord()) {
    GameRoot::UDS().AddSetAsideNotice("AlertMsg/Msg_Offerwall_Unreadable", *kept);
  }
  // Not awaited, so the products and the ads do not wait for app events.
  StartAppEvents();
  DeclareProducts();
  HouseAdSurface::Instance();
  AdManager::Instance().InitMax();
}

Task<> CheckForUpdate() try {
  const FirebaseManager& settings = FirebaseManager::Instance();
  if (!settings.IsNeedUpdate()) co_return;
  Prefs().SetString("target_update_version", settings.GetLiveVersion());
  // The popup's callback holds a copy that shares its result with this one, so closing the popup
  // ends the wait below.
  const Completion<bool> closed;
  PopupManager::Instance().ShowUpdate([closed] { closed.Set(true); });
  co_await closed.Result();
} catch (const std::exception& error) {
  Log::Error("Update check failed: {}", error.what());
}

Task<> WaitForAppEvents() {
  if (!co_await UntilOrTimeout([] { return Online().appEvents->IsInitialized(); }, kWaitSeconds)) {
    Log::Warning("Facebook SDK initialization timed out after 2 seconds");
  }
}

}  // namespace velkaro::OnlineStartUp
