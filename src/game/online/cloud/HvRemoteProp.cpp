/*
 * Lays the remote configuration over the DefineData table, in a fixed order: check the
 * dependencies, hand over the table's values as defaults, fetch, then activate. Activate also
 * notes for each applied key whether its value differed from the table's, and IsTargetB answers
 * from those notes.
 */
#include "game/online/cloud/HvRemoteProp.h"

#include <stdexcept>

#include "base/Log.h"
#include "game/model/tables/DefineData.h"
#include "game/online/cloud/CheckDependencies.h"
#include "platform/Services.h"
#include "platform/services/RemoteConfig.h"

namespace velkaro {
namespace {

std::map<std::string, std::string> TableDefaults() {
  std::map<std::string, std::string> defaults;
  for (const DefineData& row : DefineData::DefineDataList) {
    // emplace leaves an existing key alone and returns false, so a repeated key stops the fetch
    // instead of losing a value unnoticed.
    if (!defaults.emplace(row.key, row.value).second) throw std::runtime_error("DefineData repeats the key " + row.key);
  }
  return defaults;
}

}  // namespace

Task<> HvRemoteProp::FetchRemote() {
  const DependencyStatus status = co_await CheckDependencies();
  Instance().dependencyStatus = status;
  if (!RequireAvailable(status)) co_return;

  Online().remoteConfig->SetDefaults(TableDefaults());
  const Completion<RemoteConfig::FetchStatus> answer;
  Online().remoteConfig->Fetch([answer](RemoteConfig::FetchStatus fetched) { answer.Set(fetched); });
  if (const auto fetched = co_await answer.Result(); fetched == RemoteConfig::FetchStatus::Success) {
    Instance().Activate();
  } else {
    Log::Info("Remote LastFetchStatus:{}", fetched);
  }
}

bool HvRemoteProp::IsTargetB(std::string_view key) {
  return Instance().AbTestCheckMap.value_or(std::string(key), false);
}

void HvRemoteProp::Activate() {
  AbTestCheckMap.clear();
  for (const auto& [key, value] : Online().remoteConfig->Activate()) {
    const DefineData* row = DefineData::DefineDataList.Find(&DefineData::key, key);
    // A skipped key gets no entry in the map, so IsTargetB falls back to false for it.
    if (!row || !row->enable || value.isDefault) continue;
    // The comparison must come before the overwrite: a row holding "10" that is sent "12" gives
    // true, and then holds "12".
    AbTestCheckMap[key] = row->value != value.text;
    row->value = value.text;
  }
}

}  // namespace velkaro
