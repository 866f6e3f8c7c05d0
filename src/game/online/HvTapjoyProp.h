#pragma once

#include <set>
#include <string>

#include "base/Enum.h"
#include "game/model/ports/OfferwallPort.h"
#include "platform/services/Offerwall.h"

namespace velkaro {

/// The bridge to the offerwall: it connects once, opens the offerwall on request, and turns the currency that the
/// player earned there into crystals, which it then spends at the service.
///
/// The currency paid out and not yet spent is kept in the save record, by the id of its spend, and the crystals are
/// saved before the spend is asked for. A balance pays only what lies beyond that, and every spend still owed is asked
/// for again, which the service answers once for each id. No id is made twice, whatever record is loaded. So no unit
/// is paid twice, whatever fails or is cut off.
class HvTapjoyProp final : public OfferwallPort, public OfferwallSurface {
 public:
  VELKARO_MEMBER_ENUM(E_OfferwallUpdateState, None = 0, Ready, UpdateBalance, SpendBalance);

  static constexpr const char* kScreen = "PageOfferwall";

  HvTapjoyProp();
  ~HvTapjoyProp() override;

  void InitConnect() override;
  bool IsConnected() const override { return isConnected; }
  void InitOfferwall();
  void ShowOfferwall(int fromType, std::function<void()> cb) override;
  void UpdateReward() override;
  E_OfferwallUpdateState GetUpdateState() const { return updateState; }

  void ShowOffers(std::function<void(int)> earn, std::function<void()> onClosed) override;

 private:
  void Handle(const OfferwallEvent& event);
  void HandleConnectSuccess();
  void HandleConnectFailure(const OfferwallEvent& event);
  void HandleConnectWarning(const OfferwallEvent& event);
  void HandlePlacementRequestSuccess(const OfferwallEvent& event);
  void HandlePlacementRequestFailure(const OfferwallEvent& event);
  void HandlePlacementContentReady(const OfferwallEvent& event);
  void HandlePlacementContentShow();
  void HandlePlacementContentDismiss();
  /// An offer's purchase or reward request is only acknowledged: what an offer pays comes through the balance.
  void HandleOnPurchaseRequest(const OfferwallEvent& event);
  void HandleOnRewardRequest(const OfferwallEvent& event);
  void HandleAwardCurrencyResponse(const OfferwallEvent& event);
  void HandleAwardCurrencyResponseFailure(const OfferwallEvent& event);
  void HandleEarnedCurrency(const OfferwallEvent& event);
  void HandleGetCurrencyBalanceResponse(int balance);
  void HandleGetCurrencyBalanceResponseFailure(const OfferwallEvent& event);
  void HandleSpendCurrencyResponse(const OfferwallEvent& event);
  void HandleSpendCurrencyResponseFailure(const OfferwallEvent& event);
  void RunCallback();

  bool isListenerRegistered = false;
  bool isConnected = false;
  E_OfferwallUpdateState updateState = E_OfferwallUpdateState::Ready;
  std::string offerwallPlacementName = "offerwall_aos";
  bool offerwallPlacement = false;
  int from = 0;
  std::function<void()> _offerwallCB;
  /// The spends asked for and not yet answered.
  std::set<std::string> spending;
  /// The last balance paid less than it held, for spends carried over that the service may have taken already.
  bool isOwedHeldBack = false;
};

}  // namespace velkaro
