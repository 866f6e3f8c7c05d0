#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/Enum.h"

namespace velkaro {

/// Values that the service may set differently for each player.
class RemoteConfig {
 public:
  VELKARO_MEMBER_ENUM(FetchStatus, Success, Failure);

  struct Value {
    std::string text;
    bool isDefault = true;
  };

  virtual ~RemoteConfig() = default;

  virtual void SetDefaults(const std::map<std::string, std::string>& defaults) = 0;
  virtual void Fetch(std::function<void(FetchStatus)> done) = 0;
  /// Puts what was fetched in force, and returns every value.
  virtual std::map<std::string, Value> Activate() = 0;
};

}  // namespace velkaro
