#pragma once

#include <vector>

#include "game/model/enums/ProgressEnums.h"
#include "game/model/rules/Balancing.h"
#include "game/model/tables/StageData.h"

namespace velkaro {

/// The chest that one level of the current galaxy gives, once, after it has been cleared.
struct ClearReward {
  enum class Chest {
    /// It has been claimed.
    None,
    Normal,
    /// It holds planet coins.
    Special,
    /// The level opens something new.
    Legend,
  };

  int stage = 1;
  int level = 1;

  /// Throws when the table has no such level.
  const StageData& Row() const;
  bool IsCleared() const;
  bool IsBeingPlayed() const;
  bool IsClaimed() const;
  bool IsWaiting() const { return IsCleared() && !IsClaimed(); }
  Chest GetChest() const;
  std::vector<ItemAmount> Items() const;
  /// What clearing the level opens, leaving out whatever the game has no page for.
  std::vector<E_ContentsOpenType> Contents() const;

  /// Marks it as claimed and grants its items, which it returns for showing. Saving is up to the caller.
  std::vector<ItemAmount> Claim() const;

 private:
  std::string Key() const;
};

}  // namespace velkaro
