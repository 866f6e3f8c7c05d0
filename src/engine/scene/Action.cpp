/*
 * Logs an exception's message as an error, after its place.
 */
#include "engine/scene/Action.h"

#include "base/Log.h"

namespace velkaro {

void LogFailure(std::string_view where, const std::exception& failure) { Log::Error("{}: {}", where, failure.what()); }

}  // namespace velkaro
