#pragma once

#include <functional>

#include "game/online/popups/AdRechargePopup.h"

namespace velkaro {

/// "PopupSelect_Reload" and "PopupSelect_Skip": tickets for an ad, once a day. The opener checks that limit.
class SelectTicketPopup final : public AdRechargePopup {
 public:
  using AdRechargePopup::AdRechargePopup;

  /// Called with true after the ad, before the tickets are granted.
  void SetOnAdWatchedCallback(std::function<void(bool)> callback) { adWatchedCallback = std::move(callback); }

 private:
  void OnAdWatched() override {
    if (adWatchedCallback) adWatchedCallback(true);
  }

  std::function<void(bool)> adWatchedCallback;
};

}  // namespace velkaro
