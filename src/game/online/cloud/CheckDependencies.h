#pragma once

#include "engine/task/Task.h"
#include "platform/services/Backend.h"

namespace velkaro {

/// Asks whether the backend can be used, for as long as that takes.
Task<DependencyStatus> CheckDependencies();

/// Logs an error for any status but Available.
bool RequireAvailable(DependencyStatus status);

}  // namespace velkaro
