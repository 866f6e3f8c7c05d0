#pragma once

#include <string>

namespace velkaro {

/// Hands addresses to the browser or the store.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;

  /// Addresses may come from outside, so any that is not https:// or market:// is refused with a warning.
  /// Returns whether the address was passed on.
  bool Open(const std::string& address);

 private:
  virtual bool Launch(const std::string& address) = 0;
};

}  // namespace velkaro
