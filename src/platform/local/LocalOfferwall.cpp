/*
 * Keeps a currency balance and answers the game's calls with events to the listener. The
 * constructor loads the counts, or sets an unreadable file aside and starts from zero. Connect has
 * to succeed before content, balance and spends are granted, and the connection then lasts as long
 * as the object. RequestContent marks a placement as ready, and ShowContent uses up that mark and
 * lets the surface pay through earn. Earning and spending both change the counts in memory, call
 * Store and then report.
 */
#include "platform/local/LocalOfferwall.h"

#include <limits>
#include <utility>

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
  std::optional<Json> object;
  try {
    // Only the offerwall writes it, each key once.
    object = ReadJsonObject(file, RepeatedKeys::Refused);
    if (!object) return;
    // A count that is no count, or one past what the offerwall can hold, leaves what the player is owed unknown:
    // holding it to a count would pay what was never earned.
    for (auto [count, field] : {std::pair{"balance", &balance}, std::pair{"earned", &earned}}) {
      // A missing count reads as 0, while 1.5, -1 or 2147483648 is refused.
      const Json& value = object->value(count, Json(0));
      if (!value.is_number_integer() || value < 0 || value > std::numeric_limits<int>::max()) {
        throw std::runtime_error(fmt::format("its {} is no count", count));
      }
      *field = value.get<int>();
    }
    for (const Json& id : object->value("spent", Json::array())) spent.insert(id.get<std::string>());
  } catch (const std::exception& error) {
    // The failure may come after some fields were filled, as when the balance is good and a spend
    // is not a string, so all of them are cleared.
    balance = earned = 0;
    spent.clear();
    SetAside(error.what());
  }
}

void LocalOfferwall::SetAside(const std::string& reason) {
  try {
    setAside = SafeFile::SetAside(file, context.io);
    isStuck = false;
    Log::Warning("{} cannot be read ({}), and was set aside as {}; the offerwall starts empty", file.string(), reason,
                 setAside->string());
  } catch (const std::exception& error) {
    isStuck = true;
    // The record to report is then the file itself, since it still lies in its old place.
    setAside = file;
    Log::Warning("{} cannot be read ({}), nor set aside ({}); the offerwall starts empty", file.string(), reason,
                 error.what());
  }
}

void LocalOfferwall::Store() {
  // The unreadable file is moved before anything is written. If it still cannot be, the counts
  // live only in memory, and the next Store tries again.
  if (isStuck) {
    try {
      Log::Warning("An unreadable {} was set aside as {}", file.string(),
                   SafeFile::SetAside(file, context.io).string());
      isStuck = false;
    } catch (const std::exception& error) {
      return Log::Warning("The offerwall is not written, since an unreadable {} is in the way: {}", file.string(),
                          error.what());
    }
  }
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
  // Availability is tested first, so a call without content does not set isShowing and block later
  // ones.
  if (!IsContentAvailable(placement) || std::exchange(isShowing, true)) return;
  // One request is good for one showing; the placement has to be requested again after it.
  requested.erase(placement);
  Emit({.kind = Kind::PlacementContentShow, .placement = placement});
  const auto earn = [this](int amount) {
    // Held at the largest int instead of overflowing: 2147483600 and 100 more give 2147483647.
    balance = SaturatingAdd(balance, amount);
    earned = SaturatingAdd(earned, amount);
    Store();
    Emit({.kind = Kind::EarnedCurrency, .amount = amount});
  };
  surface->ShowOffers(earn, [this, placement] {
    // Cleared before the event, so a listener may show the next placement from within it.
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
    // A spend that is sent again under a remembered id is confirmed but not charged twice. From a
    // balance of 100, a spend of 30 leaves 70, and its repeat also answers 70.
    if (!spent.contains(spendId)) {
      // The refused id is not remembered, so the same spend can go through once the balance has
      // grown.
      if (amount > balance) return fail("The balance is too small");
      balance -= amount;
      if (spent.size() >= kSpendsKept) spent.erase(spent.begin());
      spent.insert(spendId);
      Store();
    }
    // On success the amount is the balance that is left, while a failure carries the amount asked
    // for.
    Emit({.kind = Kind::SpendCurrencyResponse, .amount = balance, .spendId = spendId});
  });
}

void LocalOfferwall::Emit(OfferwallEvent event) const {
  if (listener) listener(event);
}

}  // namespace velkaro
