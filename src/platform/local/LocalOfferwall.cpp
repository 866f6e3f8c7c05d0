#include "platform/local/LocalOfferwall.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/SafeFile.h"
#include "platform/Json.h"

namespace velkaro {
namespace {

using Kind = OfferwallEventKind;

/// The spends remembered, which is far more than can be under way at once.
constexpr size_t kSpendsKept = 64;

}  // namespace

LocalOfferwall::LocalOfferwall(const LocalContext& context)
    : context(context), file(context.platform.DataFolder() / "offerwall.json") {
  Load();
}

void LocalOfferwall::Load() {
  try {
    const Json object = ReadJsonObject(file).value_or(Json::object());
    // Edited by hand as often as not.
    balance = std::max(0, HeldNumber(object.value("balance", Json()), 0));
    earned = std::max(0, HeldNumber(object.value("earned", Json()), 0));
    for (const Json& id : object.value("spent", Json::array())) spent.insert(id.get<std::string>());
  } catch (const std::exception& error) {
    Log::Warning("{}: {}; the offerwall starts empty", file.string(), error.what());
  }
}

void LocalOfferwall::Store() const {
  Json object{{"balance", balance}, {"earned", earned}, {"spent", Json::array()}};
  for (const std::string& id : spent) object["spent"].push_back(id);
  SafeFile::Write(file, JsonText(object, 2), context.io);
}

void LocalOfferwall::Connect(const std::string&, bool logging) {
  context.Answer(ServiceId::Offerwall, [this, logging](bool succeeded) {
    if (!succeeded) return Emit({.kind = Kind::ConnectFailure, .message = "The offerwall cannot be reached"});
    isConnected = true;
    if (logging) Log::Info("The offerwall is connected");
    Emit({.kind = Kind::ConnectSuccess});
  });
}

void LocalOfferwall::RequestContent(const std::string& placement) {
  context.Answer(ServiceId::Offerwall, [this, placement](bool succeeded) {
    if (!succeeded || !isConnected) {
      return Emit({.kind = Kind::PlacementRequestFailure, .placement = placement, .message = "No content"});
    }
    requested.insert(placement);
    Emit({.kind = Kind::PlacementRequestSuccess, .placement = placement});
    Emit({.kind = Kind::PlacementContentReady, .placement = placement});
  });
}

bool LocalOfferwall::IsContentAvailable(const std::string& placement) const {
  return surface && requested.contains(placement);
}

void LocalOfferwall::ShowContent(const std::string& placement) {
  if (!IsContentAvailable(placement) || std::exchange(isShowing, true)) return;
  requested.erase(placement);
  Emit({.kind = Kind::PlacementContentShow, .placement = placement});
  const auto earn = [this](int amount) {
    balance = SaturatingAdd(balance, amount);
    earned = SaturatingAdd(earned, amount);
    Store();
    Emit({.kind = Kind::EarnedCurrency, .amount = amount});
  };
  surface->ShowOffers(earn, [this, placement] {
    isShowing = false;
    Emit({.kind = Kind::PlacementContentDismiss, .placement = placement});
  });
}

void LocalOfferwall::GetCurrencyBalance() {
  context.Answer(ServiceId::Offerwall, [this](bool succeeded) {
    if (!succeeded || !isConnected) {
      return Emit({.kind = Kind::GetCurrencyBalanceResponseFailure, .message = "The balance is not available"});
    }
    Emit({.kind = Kind::GetCurrencyBalanceResponse, .amount = balance});
  });
}

void LocalOfferwall::SpendCurrency(int amount, const std::string& spendId) {
  context.Answer(ServiceId::Offerwall, [this, amount, spendId](bool succeeded) {
    const auto fail = [&](std::string message) {
      Emit({.kind = Kind::SpendCurrencyResponseFailure, .amount = amount, .spendId = spendId, .message = message});
    };
    if (!succeeded || !isConnected) return fail("The spend did not reach the offerwall");
    if (!spent.contains(spendId)) {
      if (amount > balance) return fail("The balance is too small");
      balance -= amount;
      if (spent.size() >= kSpendsKept) spent.erase(spent.begin());
      spent.insert(spendId);
      Store();
    }
    Emit({.kind = Kind::SpendCurrencyResponse, .amount = balance, .spendId = spendId});
  });
}

void LocalOfferwall::Emit(OfferwallEvent event) const {
  if (listener) listener(event);
}

}  // namespace velkaro
