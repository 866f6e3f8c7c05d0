/*
 * Carries currency earned at the offerwall service into the save as crystals. Service events enter
 * through `Handle`, which passes each to its handler. `UpdateReward`, or the closing of the
 * offerwall, asks for the balance; its answer books a spend, adds the crystals, saves, and only
 * then asks the service to take the currency. The answers to the spends clear the booked records.
 * `updateState` runs from Ready through UpdateBalance to SpendBalance and back, and keeps two
 * payouts from overlapping.
 */
#include "game/online/HvTapjoyProp.h"

#include <numeric>

#include "base/Log.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/SendLog.h"
#include "game/online/OfferwallScreen.h"
#include "game/shell/popups/PopupManager.h"
#include "platform/Platform.h"
#include "platform/Services.h"

namespace velkaro {
namespace {

using Kind = OfferwallEventKind;
using State = HvTapjoyProp::E_OfferwallUpdateState;

Offerwall& Service() { return *Online().offerwall; }

#ifdef NDEBUG
constexpr bool kServiceLogging = false;
#else
constexpr bool kServiceLogging = true;
#endif

}  // namespace

HvTapjoyProp::HvTapjoyProp() = default;

// The listener captures `this` and the surface is this object, so both are withdrawn before it
// goes. Without a registration the service is not touched at all.
HvTapjoyProp::~HvTapjoyProp() {
  if (!isListenerRegistered) return;
  Service().SetListener({});
  Service().SetSurface(nullptr);
}

// May be called again after a failed connection: the listener and the surface are set the first
// time only, while `Connect` is asked again until a success has been reported. The listener goes
// in before `Connect`, so that an early answer finds it.
void HvTapjoyProp::InitConnect() {
  if (isConnected) return;
  if (!std::exchange(isListenerRegistered, true)) {
    Service().SetListener([this](const OfferwallEvent& event) { Handle(event); });
    Service().SetSurface(this);
  }
  offerwallPlacementName = "offerwall_aos";
  Service().Connect(Platform::Get().GetSettings().Key("offerwall_sdk_key"), kServiceLogging);
}

void HvTapjoyProp::InitOfferwall() { offerwallPlacement = true; }

// `cb` runs once the placement request is answered, whether it succeeded or failed, and not when
// the offerwall closes. A callback still waiting from an earlier call is replaced and never runs.
void HvTapjoyProp::ShowOfferwall(int fromType, std::function<void()> cb) {
  _offerwallCB = std::move(cb);
  from = fromType;
  if (!offerwallPlacement) InitOfferwall();
  Service().RequestContent(offerwallPlacementName);
}

void HvTapjoyProp::UpdateReward() {
  // The service keeps the balance until it can be paid for good.
  if (updateState != State::Ready || !isConnected || !GameRoot::UDS().KeepsPurchases()) return;
  // Set before the call: if the answer came during it, setting the state afterwards would
  // overwrite the handler's Ready, and later calls would be turned away.
  updateState = State::UpdateBalance;
  Service().GetCurrencyBalance();
}

void HvTapjoyProp::Handle(const OfferwallEvent& event) {
  Attempt("HvTapjoyProp", [&] {
    switch (event.kind) {
      case Kind::ConnectSuccess:
        return HandleConnectSuccess();
      case Kind::ConnectFailure:
        return HandleConnectFailure(event);
      case Kind::ConnectWarning:
        return HandleConnectWarning(event);
      case Kind::PlacementRequestSuccess:
        return HandlePlacementRequestSuccess(event);
      case Kind::PlacementRequestFailure:
        return HandlePlacementRequestFailure(event);
      case Kind::PlacementContentReady:
        return HandlePlacementContentReady(event);
      case Kind::PlacementContentShow:
        return HandlePlacementContentShow();
      case Kind::PlacementContentDismiss:
        return HandlePlacementContentDismiss();
      case Kind::PurchaseRequest:
        return HandleOnPurchaseRequest(event);
      case Kind::RewardRequest:
        return HandleOnRewardRequest(event);
      case Kind::AwardCurrencyResponse:
        return HandleAwardCurrencyResponse(event);
      case Kind::AwardCurrencyResponseFailure:
        return HandleAwardCurrencyResponseFailure(event);
      case Kind::EarnedCurrency:
        return HandleEarnedCurrency(event);
      case Kind::GetCurrencyBalanceResponse:
        return HandleGetCurrencyBalanceResponse(event.amount);
      case Kind::GetCurrencyBalanceResponseFailure:
        return HandleGetCurrencyBalanceResponseFailure(event);
      case Kind::SpendCurrencyResponse:
        return HandleSpendCurrencyResponse(event);
      case Kind::SpendCurrencyResponseFailure:
        return HandleSpendCurrencyResponseFailure(event);
    }
  });
}

void HvTapjoyProp::HandleConnectSuccess() {
  isConnected = true;
  InitOfferwall();
}

void HvTapjoyProp::HandleConnectFailure(const OfferwallEvent& event) {
  Log::Info("The offerwall did not connect: {}", event.message);
}

void HvTapjoyProp::HandleConnectWarning(const OfferwallEvent& event) {
  Log::Info("The offerwall warned on connecting: {}", event.message);
}

void HvTapjoyProp::HandlePlacementRequestSuccess(const OfferwallEvent& event) {
  // Comes before the content check, so that a caller who waits is released even when there is
  // nothing to show.
  RunCallback();
  if (!Service().IsContentAvailable(event.placement)) return Log::Info("The offerwall has no content");
  if (event.placement == offerwallPlacementName) Service().ShowContent(event.placement);
}

void HvTapjoyProp::HandlePlacementRequestFailure(const OfferwallEvent& event) {
  Log::Info("The offerwall placement {} failed: {}", event.placement, event.message);
  RunCallback();
}

void HvTapjoyProp::HandlePlacementContentReady(const OfferwallEvent& event) {
  Log::Info("The offerwall placement {} is ready", event.placement);
  if (!Service().IsContentAvailable(event.placement)) Log::Info("The offerwall has no content");
}

void HvTapjoyProp::HandleOnPurchaseRequest(const OfferwallEvent& event) {
  Service().CompleteActionRequest(event.requestId);
}

void HvTapjoyProp::HandleOnRewardRequest(const OfferwallEvent& event) {
  Service().CompleteActionRequest(event.requestId);
}

void HvTapjoyProp::HandleAwardCurrencyResponse(const OfferwallEvent& event) {
  Log::Info("The offerwall awarded {}", event.amount);
}

void HvTapjoyProp::HandleAwardCurrencyResponseFailure(const OfferwallEvent& event) {
  Log::Info("The offerwall's award failed: {}", event.message);
}

void HvTapjoyProp::HandleEarnedCurrency(const OfferwallEvent& event) {
  Log::Info("The offerwall reports {} earned", event.amount);
}

void HvTapjoyProp::RunCallback() {
  // The member is emptied before the call, so the callback runs once, and one that calls
  // `ShowOfferwall` again does not have its new callback wiped.
  if (auto cb = std::exchange(_offerwallCB, {})) cb();
}

void HvTapjoyProp::HandlePlacementContentShow() {
  Const::SendLog("m_offer_page", {{"types", int64_t{from}}}, true, false);
}

// Asks whatever `updateState` is and leaves it unchanged. The balance handler makes its own
// checks: it ignores the answer while spends are under way, and pays nothing if the save does not
// keep purchases.
void HvTapjoyProp::HandlePlacementContentDismiss() { Service().GetCurrencyBalance(); }

void HvTapjoyProp::HandleGetCurrencyBalanceResponse(int balance) {
  // A spend under way is already part of what was paid.
  if (updateState == State::SpendBalance) return;
  UserDataSystem& player = GameRoot::UDS();
  if (!player.KeepsPurchases()) {
    updateState = State::Ready;
    return;
  }
  std::vector<OfferwallSpend>& unspent = player.GetUD().OfferwallUnspent;
  // Summed wide, since a save may hold many spends.
  const int64_t owed = std::accumulate(unspent.begin(), unspent.end(), int64_t{0},
                                       [](int64_t sum, const OfferwallSpend& spend) { return sum + spend.Amount; });
  // Only what no booked spend covers is new. With a balance of 100 and spends of 40 and 20 booked,
  // 60 is owed and 40 is paid; with a balance of 50 the difference is -10, which counts as 0.
  const auto excess = static_cast<int>(std::max<int64_t>(balance - owed, 0));
  // With nothing new but spends still booked, the method goes on, so that those are asked for
  // again below.
  if (excess <= 0 && unspent.empty()) {
    updateState = State::Ready;
    return;
  }
  // A record loaded from before its spends were taken still owes them, so what they hold back may be new currency.
  // Once they are settled, the balance is asked for again.
  isOwedHeldBack = balance > 0 && owed > 0;
  // From here until the last spend is answered, further balance answers are dropped. Otherwise one
  // that arrived in between could be paid against a half-settled record.
  updateState = State::SpendBalance;
  if (excess > 0) {
    // The count comes round again once an older record is loaded, such as a cloud copy, and the clock may read as it
    // did before; bits that no record or clock holds keep the id from being one that the service has already taken.
    const std::string id = fmt::format("{}-{}-{:016x}", player.GetUD().UUID, ++player.GetUD().OfferwallSpendCount,
                                       Platform::Get().GetEntropy().NextBits());
    // The spend and its crystals change the same record and so reach the disk in one save. A
    // record holding just one of them would lose the crystals or pay them again.
    unspent.push_back({.Id = id, .Amount = excess});
    player.AddItem(E_ItemType::Crystal, BigNumber(excess));
    // On the disk before the spend is asked for and the crystals are shown, so that neither a failure nor a kill can
    // take them back or pay them twice. A record that cannot be written gives them back to the service, which keeps
    // them until a write holds.
    if (!player.SaveNow()) {
      // The new spend is the last entry, so this removes it alone. Older spends are not sent on
      // this path either; they wait for the next balance answer. The raised count stays, which
      // merely skips a number.
      unspent.pop_back();
      player.SubItem(E_ItemType::Crystal, BigNumber(excess));
      updateState = State::Ready;
      return;
    }
    PopupManager::Instance().ShowRewardPopup(std::vector<std::pair<E_ItemType, int>>{{E_ItemType::Crystal, excess}});
    Const::SendLog("m_offer_gem", {{"amt", int64_t{excess}}}, true, false);
  }
  // Runs over a copy, since the answer to a spend erases from `unspent` and would invalidate the
  // iterators if it came during the loop. It sends the older spends along with the new one, under
  // the ids they were booked with.
  for (const OfferwallSpend& spend : std::vector(unspent)) {
    // Noted before the request, so that the answer finds the id to remove.
    spending.insert(spend.Id);
    Service().SpendCurrency(spend.Amount, spend.Id);
  }
}

void HvTapjoyProp::HandleGetCurrencyBalanceResponseFailure(const OfferwallEvent& event) {
  Log::Info("The offerwall balance failed: {}", event.message);
  // A balance request made on closing the offerwall can fail while spends are under way. The state
  // then belongs to those spends, and their last answer sets it to Ready.
  if (updateState != State::SpendBalance) updateState = State::Ready;
}

// Removes the booked spend by its id, and saves only if there was one. With two spends sent, the
// first answer leaves one id in `spending` and the state as it is; the second makes it Ready.
void HvTapjoyProp::HandleSpendCurrencyResponse(const OfferwallEvent& event) {
  UserDataSystem& player = GameRoot::UDS();
  if (std::erase_if(player.GetUD().OfferwallUnspent,
                    [&](const OfferwallSpend& spend) { return spend.Id == event.spendId; }) > 0) {
    player.Save(true);
  }
  spending.erase(event.spendId);
  if (!spending.empty()) return;
  updateState = State::Ready;
  // Say the balance is 50 and a loaded record owes 50 that the service took long ago: nothing is
  // paid at first. Once the old spend is settled, 50 is still there with 0 owed, and this second
  // look pays it. The flag is cleared first, so the look is repeated only if the next balance is
  // held back too.
  if (std::exchange(isOwedHeldBack, false)) UpdateReward();
}

// The spend stays booked in the save, so the next balance answer subtracts it and asks for it
// again. When the last answer is a failure, no new balance is requested from here, which keeps a
// failing service from being asked in a loop.
void HvTapjoyProp::HandleSpendCurrencyResponseFailure(const OfferwallEvent& event) {
  Log::Info("The offerwall spend failed: {}", event.message);
  spending.erase(event.spendId);
  if (!spending.empty()) return;
  updateState = State::Ready;
  isOwedHeldBack = false;
}

void HvTapjoyProp::ShowOffers(std::function<void(int)> earn, std::function<void()> onClosed) {
  PopupManager::Instance()
      .Add<OfferwallScreen>(kScreen, E_PopupType::DoNotClose)
      .Show(std::move(earn), std::move(onClosed));
}

}  // namespace velkaro
