#pragma once

#include <functional>
#include <string>

#include "base/OrderedMap.h"

namespace velkaro {

/// Ties a player's events and ad revenue to the campaign that brought them.
class Attribution {
 public:
  using Texts = OrderedMap<std::string, std::string>;

  struct AdRevenue {
    std::string network;
    std::string mediation;
    std::string currency;
    double revenue = 0;
  };

  virtual ~Attribution() = default;

  /// The service takes events once `onResponse` has been called.
  virtual void Start(const std::string& developerKey, const std::string& appId,
                     std::function<void(int status)> onResponse) = 0;
  virtual void SetCustomerUserId(const std::string& id) = 0;
  virtual void SendEvent(const std::string& name, const Texts& parameters) = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue, const Texts& parameters) = 0;
};

}  // namespace velkaro
