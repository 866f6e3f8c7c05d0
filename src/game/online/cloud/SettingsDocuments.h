// The documents that steer the game from the service. Fields bear the documents' own names.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "game/model/ports/CloudPort.h"

namespace velkaro {

using Json = nlohmann::ordered_json;

struct FirebaseVersion {
  /// The store page.
  std::string url;
  std::string version;
  /// The installed versions that may not go on playing.
  std::vector<std::string> force_update_version;
};

struct FirebaseVersionInfo {
  std::string ios_review_version;
  FirebaseVersion update_info_aos;
  FirebaseVersion update_info_ios;

  /// A desktop follows the Android release.
  const FirebaseVersion& Info() const { return update_info_aos; }
};

struct CrystalEvent {
  int64_t max_mining_count = 0;
  int64_t max_ad_pick_count = 0;
  int64_t need_pick_count = 0;
  int64_t reward_pick_count = 0;
  bool enable_event = false;
  /// The price multiplier of each country in which the event runs.
  std::map<std::string, float> target_country;
};

struct ContentsInfo {
  bool enable_interstitial_ads = false;
  AdventureOpenInfo adventure{0, 0, 0, 0};
  CrystalEvent crystal_event;
};

struct EventOfferwallTarget {
  std::vector<std::string> _1_includeList;
  std::vector<std::string> _2_excludeList;
  bool _3_enable_target = false;
};

struct EventOfferwallPeriod {
  DateTime _1_date_start;
  DateTime _2_date_end;
  bool _3_enable_period = false;
};

struct EventOfferwall {
  bool enable_event = false;
  float bonus_ratio = 0;
  EventOfferwallTarget target;
  EventOfferwallPeriod period;
};

struct OfferwallInfo {
  bool event_rank_enable = false;
  EventOfferwall event_offerwall;
};

/// The latest copy of each. Each is empty until it first arrives.
struct SettingsDocuments {
  FirebaseVersionInfo versionInfo;
  ContentsInfo contentsInfo;
  OfferwallInfo offerwallInfo;
};

/// Throws unless the cloud's document holds a save that the game could load.
void CheckCloudCopy(const Json& document);

/// Reads a document into its record. A field that is absent keeps its value, a number is held within its field's
/// range, and a field of the wrong type throws, naming it.
void ReadSettingsDocument(const Json& document, FirebaseVersionInfo& info);
void ReadSettingsDocument(const Json& document, ContentsInfo& info);
void ReadSettingsDocument(const Json& document, OfferwallInfo& info);

}  // namespace velkaro
