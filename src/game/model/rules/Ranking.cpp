#include "game/model/rules/Ranking.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/Log.h"
#include "base/Random.h"
#include "base/SafeFile.h"
#include "base/Text.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Const.h"
#include "platform/Entropy.h"
#include "platform/Platform.h"

namespace velkaro::Const {
namespace {

constexpr int kLeaderboardSize = 100;
constexpr float kTagChance = 0.3f;
constexpr std::array<std::string_view, 7> kTagCountries{"KR", "JP", "US", "UK", "VN", "TW", "CN"};

constexpr std::array<std::int64_t, 7> kGradeScores{10'000, 30'000, 60'000, 100'000, 200'000, 350'000, 500'000};
constexpr std::array kLastRankOfTier{3, 6, 10, 30, 60, 80, 100, 999};
constexpr int kLastTier = kLastRankOfTier.size() - 1;

/// The text resource "Texts/NameList".
std::vector<std::string> ReadNamesList() {
  const auto text = SafeFile::Read(Platform::Get().AssetsFolder() / "text" / "NameList.txt");
  return nlohmann::json::parse(text.value()).at("names");
}

/// The leading 70% fall from the top score to half of it; the rest trail far behind.
int RivalScore(int position, int total, int topScore) {
  const int leaders = static_cast<int>(total * 0.7f);
  if (position < leaders) return static_cast<int>(((leaders - position) * 0.5f / leaders + 0.5f) * topScore);
  return std::max(1000, static_cast<int>(static_cast<float>(total - 1 - position) / (total - leaders) * 150'000));
}

/// The leaderboard's own draws. They come from the clock and the player, never from the game's shared source, so that
/// building a leaderboard, whenever a screen first asks for it, changes nothing that a run will draw.
Rng LeaderboardRng() {
  const auto seed =
      static_cast<uint64_t>(TimeSystem::GetCurTime().Ticks()) ^ static_cast<uint64_t>(GameRoot::UDS().GetUD().UUID);
  return Rng(seed);
}

std::string TagOf(std::string_view country) { return fmt::format("#{}_{}", country, GenerateRandomString(6, false)); }

std::vector<std::string> DrawNicknames(int nbNames, Rng& rng) {
  try {
    std::vector<std::string> unused = ReadNamesList();
    std::vector<std::string> names;
    while (std::ssize(names) < nbNames) {
      if (rng.Value() < kTagChance) {
        names.push_back(TagOf(kTagCountries[rng.Range(0, static_cast<int>(kTagCountries.size()))]));
      } else {
        const int position = rng.Range(0, static_cast<int>(unused.size()));
        names.push_back(unused.at(position));
        unused.erase(unused.begin() + position);
      }
    }
    return names;
  } catch (const std::exception& error) {
    Log::Info("No nicknames could be drawn: {}", error.what());
    return {};
  }
}

}  // namespace

std::string GenerateRandomString(int length, bool withSpecialChar) {
  if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
  std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz";
  if (withSpecialChar) alphabet += "-._";

  std::string text;
  while (std::ssize(text) < length) {
    // Dropping the bytes past the alphabet, rather than wrapping them round, keeps the characters equally likely.
    for (const unsigned char byte : Platform::Get().GetEntropy().Bytes(16)) {
      if (byte < alphabet.size()) text += alphabet[byte];
    }
  }
  return text.substr(0, length);
}

std::string GenerateUserTag(bool randomLocale) {
  return randomLocale ? TagOf(Random::Pick(kTagCountries)) : TagOf(GetCountryCode());
}

std::vector<std::string> GetRandomNicknames(int nbNames) {
  Rng rng = LeaderboardRng();
  return DrawNicknames(nbNames, rng);
}

std::vector<RankUser> GenerateFakeRankingList() {
  Rng rng = LeaderboardRng();
  const std::vector<std::string> names = DrawNicknames(kLeaderboardSize, rng);
  const int total = static_cast<int>(names.size());
  const int topScore = 500'000 + rng.Range(0, 100'000);

  std::vector<RankUser> list;
  for (int i = 0; i + 1 < total; ++i) list.push_back({.Nickname = names[i], .Score = RivalScore(i, total, topScore)});

  const std::string& tag = GameRoot::UDS().GetUD().EventRankingUserTag;
  list.push_back({.Nickname = Text::Trim(tag).empty() ? GenerateUserTag(false) : tag, .IsMe = true});
  return list;
}

int GetRankGrade(std::int64_t score) {
  return static_cast<int>(std::ranges::upper_bound(kGradeScores, score) - kGradeScores.begin());
}

int ConvertRankToTier(int rank) {
  return std::min(kLastTier,
                  static_cast<int>(std::ranges::lower_bound(kLastRankOfTier, rank) - kLastRankOfTier.begin()));
}

std::pair<int, int> ConvertTierToRankRange(int tier) {
  if (tier < 0 || tier > kLastTier) tier = kLastTier;
  return {tier == 0 ? 1 : kLastRankOfTier[tier - 1] + 1, kLastRankOfTier[tier]};
}

std::vector<int> GetEventRankReward(int group, int tier) {
  // The rows of a group run through the tiers: two for each of the better ones, one for each of the rest.
  constexpr int kTiersWithTwoRewards = 6;
  const int firstRow = group == 1 ? 202001 : 202101;
  tier = std::clamp(tier, 0, kLastTier);
  if (tier >= kTiersWithTwoRewards) return {firstRow + kTiersWithTwoRewards + tier};
  return {firstRow + 2 * tier, firstRow + 2 * tier + 1};
}

}  // namespace velkaro::Const
