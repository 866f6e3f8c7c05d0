#pragma once

#include "base/Enum.h"

namespace velkaro {

/// The kind of an open popup. The back key leaves Loading and DoNotClose popups alone.
VELKARO_ENUM(E_PopupType, Default = 0, Loading, DoNotClose);

}  // namespace velkaro
