#pragma once

#include <cstdint>
#include <string>

namespace velkaro {

/// One line of the event leaderboard.
struct RankUser {
  bool operator==(const RankUser&) const = default;

  std::string Nickname;
  std::int64_t Score = 0;
  bool IsMe = false;
};

}  // namespace velkaro
