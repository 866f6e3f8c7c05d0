#pragma once

#include <functional>
#include <string>

#include "base/Enum.h"

namespace velkaro {

VELKARO_ENUM(DependencyStatus, Available, UnavailableOther);

/// What the documents, the accounts and the remote configuration stand on.
class Backend {
 public:
  virtual ~Backend() = default;

  virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
  /// The token addresses push messages to this device. It is a secret.
  virtual void ListenForMessagingToken(std::function<void(const std::string&)> onToken) = 0;
};

}  // namespace velkaro
