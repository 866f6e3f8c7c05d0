#pragma once

#include "engine/task/Task.h"

/// The online steps of start-up, in their order. None waits more than a second for its service, which may finish later.
namespace velkaro::OnlineStartUp {

/// Never fails, and returns at once. The settings documents and the cloud save come up whenever the backend answers.
void StartBackend();
/// Needs the tables.
Task<> FetchRemoteConfig();
/// App events, the store and the ads. Needs the save.
void StartPlayerServices();
/// Never fails. When there is a newer version, waits for the player to close the update popup.
Task<> CheckForUpdate();
Task<> WaitForAppEvents();

}  // namespace velkaro::OnlineStartUp
