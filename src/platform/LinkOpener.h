#pragma once

#include <functional>
#include <string>
#include <utility>

namespace velkaro {

/// Hands addresses to the browser or the store.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;

  /// Addresses may come from outside, so any that is not https:// or market:// is refused with a warning.
  /// Returns whether the address was passed on.
  bool Open(const std::string& address);
  /// Whether an address has been passed on since the last call, which took the player to another application.
  bool TakeVisit() { return std::exchange(hasVisited, false); }

  /// Told each address that is passed on.
  std::function<void(const std::string&)> record = [](const std::string&) {};

 private:
  virtual bool Launch(const std::string& address) = 0;

  bool hasVisited = false;
};

}  // namespace velkaro
