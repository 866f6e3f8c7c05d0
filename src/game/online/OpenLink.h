#pragma once

#include <string>

namespace velkaro {

/// Opens an address in the browser or the store, and tells the player when that cannot be done.
void OpenLink(const std::string& address);

}  // namespace velkaro
