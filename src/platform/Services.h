#pragma once

namespace velkaro {

/// The online services.
struct Services {};

}  // namespace velkaro
