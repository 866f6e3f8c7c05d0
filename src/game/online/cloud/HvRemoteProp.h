#pragma once

#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "engine/scene/Singleton.h"
#include "platform/services/Backend.h"

namespace velkaro {

/// Overwrites the enabled DefineData rows with the remote configuration's values. A player who is sent a value other
/// than the table's is in group B of that key's A/B test.
class HvRemoteProp : public Singleton<HvRemoteProp> {
 public:
  /// Needs the tables. When it fails, the table keeps its values and the player is in no test.
  static Task<> FetchRemote();
  static bool IsTargetB(std::string_view key);

  /// For each key that was sent, whether the player is in group B.
  OrderedMap<std::string, bool> AbTestCheckMap;
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

 private:
  void Activate();
};

}  // namespace velkaro
