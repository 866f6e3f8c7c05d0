/*
 * Checks an address, has the subclass launch it, and records it and notes the visit only when the
 * launch succeeded.
 */
#include "platform/LinkOpener.h"

#include <algorithm>

#include "base/Log.h"

namespace velkaro {

bool LinkOpener::Open(const std::string& address) {
  const bool hasSafeScheme = address.starts_with("https://") || address.starts_with("market://");
  // Refuses spaces and control characters. As unsigned values, bytes above 127 still pass.
  const bool isOneWord = std::ranges::all_of(address, [](unsigned char c) { return c > ' '; });
  if (!hasSafeScheme || !isOneWord) {
    Log::Warning("Refused to open the address '{}'", address);
    return false;
  }
  if (!Launch(address)) return false;
  record(address);
  hasVisited = true;
  return true;
}

}  // namespace velkaro
