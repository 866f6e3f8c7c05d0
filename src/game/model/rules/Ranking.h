// The one-time event's leaderboard of simulated rivals, and what its ranks are worth.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/model/player/RankUser.h"

namespace velkaro::Const {

/// Letters and digits (and "-._" if asked for) from a strong random source. Throws unless `length` is positive.
std::string GenerateRandomString(int length, bool withSpecialChar);
/// A tag such as "#KR_4fXa09", of a random country or of the device's.
std::string GenerateUserTag(bool randomLocale);
/// Distinct names mixed with tags; none when the name list is unreadable or too short.
std::vector<std::string> GetRandomNicknames(int nbNames);
/// 99 rivals from the strongest down, then the player; the player alone when no names could be drawn.
std::vector<RankUser> GenerateFakeRankingList();

/// 0 to 7.
int GetRankGrade(std::int64_t score);
/// 0 (the best) to 7, for a rank counted from 1.
int ConvertRankToTier(int rank);
/// The first and the last rank of a tier.
std::pair<int, int> ConvertTierToRankRange(int tier);
/// RewardData indexes.
std::vector<int> GetEventRankReward(int group, int tier);

}  // namespace velkaro::Const
