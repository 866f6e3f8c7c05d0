#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/Enum.h"

namespace velkaro {

VELKARO_ENUM(OfferwallEventKind, ConnectSuccess, ConnectFailure, ConnectWarning, PlacementRequestSuccess,
             PlacementRequestFailure, PlacementContentReady, PlacementContentShow, PlacementContentDismiss,
             PurchaseRequest, RewardRequest, AwardCurrencyResponse, AwardCurrencyResponseFailure, SpendCurrencyResponse,
             SpendCurrencyResponseFailure, GetCurrencyBalanceResponse, GetCurrencyBalanceResponseFailure,
             EarnedCurrency);

struct OfferwallEvent {
  OfferwallEventKind kind;
  std::string placement;
  /// The balance, or the amount spent or earned.
  int amount = 0;
  /// Of a spend answer: the spend it answers.
  std::string spendId;
  /// Of a purchase or reward request from an offer: what the game completes it by.
  std::string requestId;
  std::string message;
};

/// Where the offerwall's own screen is drawn.
class OfferwallSurface {
 public:
  virtual ~OfferwallSurface() = default;

  /// `earn` adds to the player's balance at the service; `onClosed` runs once, when the player leaves.
  virtual void ShowOffers(std::function<void(int amount)> earn, std::function<void()> onClosed) = 0;
};

/// A service whose offers pay the player in a currency of its own, which it keeps until the game spends it. Every
/// answer arrives as an event, on a later frame, and any of them may fail, come twice or never come.
class Offerwall {
 public:
  virtual ~Offerwall() = default;

  virtual void SetSurface(OfferwallSurface* surface) = 0;
  virtual void SetListener(std::function<void(const OfferwallEvent&)> listener) = 0;

  /// `logging` asks the service for its own log lines.
  virtual void Connect(const std::string& sdkKey, bool logging) = 0;
  virtual void RequestContent(const std::string& placement) = 0;
  virtual bool IsContentAvailable(const std::string& placement) const = 0;
  virtual void ShowContent(const std::string& placement) = 0;
  virtual void GetCurrencyBalance() = 0;
  /// A spend of an id that the service has already taken is answered as done, and takes nothing more.
  virtual void SpendCurrency(int amount, const std::string& spendId) = 0;
  /// Tells an offer that asked for a purchase or a reward that the game has dealt with it.
  virtual void CompleteActionRequest(const std::string& requestId) = 0;
  /// Where a record of the service's own that it could not read was kept, for the player to be told once; empty
  /// after that, and for a service that keeps its books elsewhere.
  virtual std::optional<std::filesystem::path> TakeSetAsideRecord() { return std::nullopt; }
};

}  // namespace velkaro
