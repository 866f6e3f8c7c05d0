#pragma once

#include "game/model/GameRoot.h"

namespace velkaro::Balancing {

/// The seasons that set the difficulty of event and adventure runs; null before the first. A run goes on when its
/// content closes under it, as the event does when the network drops, and then keeps the season it began in.
inline const EventOneTimeRecord* EventSeason() {
  if (const EventOneTimeRecord* open = GameRoot::UDS().GetOneTimeRecord()) return open;
  const auto& kept = GameRoot::UDS().GetUD().EventOneTimeRecord;
  return kept ? &*kept : nullptr;
}

inline AdventureRecord* AdventureSeason() {
  if (AdventureRecord* open = GameRoot::UDS().GetAdventureRecord()) return open;
  auto& kept = GameRoot::UDS().GetUD().AdventureRecord;
  return kept ? &*kept : nullptr;
}

}  // namespace velkaro::Balancing
