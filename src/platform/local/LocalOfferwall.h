#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/local/LocalServices.h"
#include "platform/services/Offerwall.h"

namespace velkaro {

/// An offerwall whose offers the game's own surface presents. The balance and the spends it has taken are kept in
/// "offerwall.json" in the data folder, as a service would keep them on its side. A file that cannot be read holds a
/// balance that cannot be told, so it is set aside, never written over, and the offerwall starts empty; so is one
/// whose counts are not whole numbers that an int holds from 0, or that writes a key twice.
class LocalOfferwall : public Offerwall {
 public:
  explicit LocalOfferwall(const LocalContext& context);

  void SetSurface(OfferwallSurface* newSurface) override { surface = newSurface; }
  void SetListener(std::function<void(const OfferwallEvent&)> newListener) override {
    listener = std::move(newListener);
  }

  void Connect(const std::string& sdkKey, bool logging) override;
  void RequestContent(const std::string& placement) override;
  bool IsContentAvailable(const std::string& placement) const override;
  void ShowContent(const std::string& placement) override;
  void GetCurrencyBalance() override;
  void SpendCurrency(int amount, const std::string& spendId) override;
  /// The offers of the game's own surface pay only through the balance, and ask for nothing.
  void CompleteActionRequest(const std::string&) override {}
  std::optional<std::filesystem::path> TakeSetAsideRecord() override { return std::exchange(setAside, std::nullopt); }

 private:
  void Load();
  void SetAside(const std::string& reason);
  void Store();
  void Emit(OfferwallEvent event) const;

  LocalContext context;
  std::filesystem::path file;
  OfferwallSurface* surface = nullptr;
  std::function<void(const OfferwallEvent&)> listener;
  bool isConnected = false;
  std::set<std::string> requested;
  bool isShowing = false;
  int balance = 0;
  /// Ever, for whoever checks the service's books.
  int earned = 0;
  std::set<std::string> spent;
  std::optional<std::filesystem::path> setAside;
  /// The unreadable file could not be moved out of the way, so that no write may take its place.
  bool isStuck = false;
};

}  // namespace velkaro
