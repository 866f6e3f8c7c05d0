/*
 * Wraps the backend's callback answer in a task that can be awaited, and judges the status that
 * comes back.
 */
#include "game/online/cloud/CheckDependencies.h"

#include "base/Log.h"
#include "engine/task/Wait.h"
#include "platform/Services.h"

namespace velkaro {

Task<DependencyStatus> CheckDependencies() {
  // The callback sets its own copy of this, so both copies must share one state.
  const Completion<DependencyStatus> answer;
  Online().backend->CheckDependencies([answer](DependencyStatus status) { answer.Set(status); });
  return answer.Result();
}

bool RequireAvailable(DependencyStatus status) {
  if (status != DependencyStatus::Available) Log::Error("Could not resolve all Firebase dependencies: {}", status);
  return status == DependencyStatus::Available;
}

}  // namespace velkaro
