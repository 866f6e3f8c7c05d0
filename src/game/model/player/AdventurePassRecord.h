#pragma once

#include <vector>

#include "game/model/enums/Enums.h"
#include "game/model/player/SeasonRecord.h"

namespace velkaro {

/// One season of the adventure pass: the level reached, the track bought and the rewards claimed.
struct AdventurePassRecord : SeasonRecord {
  static constexpr int kExpPerLevel = 100;

  /// Starts a new season on the free track.
  void Init();
  /// Raises the level, up to the last one of the table.
  void AddExp(int point);
  int GetLevel() const { return Level; }
  E_PassPurchaseType GetPassPurchaseType() const { return PassPurchaseType; }
  bool operator==(const AdventurePassRecord&) const = default;

  E_PassPurchaseType PassPurchaseType = E_PassPurchaseType::Free;
  /// The group of pass rows in use.
  int Season = 0;
  int Level = 0;
  int Exp = 0;
  /// The levels claimed on the free, the Elite and the Master track.
  std::vector<int> RecievedRewards_N;
  std::vector<int> RecievedRewards_E;
  std::vector<int> RecievedRewards_M;
};

}  // namespace velkaro
