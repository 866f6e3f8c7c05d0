#include <stdexcept>

#include "base/Log.h"
#include "game/online/cloud/FirebaseManager.h"
#include "platform/Services.h"
#include "platform/services/Backend.h"
#include "platform/services/Documents.h"

namespace velkaro {
namespace {

/// Reads records out of a document. A field that is absent keeps its value; one of the wrong type throws.
class Reader {
 public:
  explicit Reader(const Json& object) : object(object) {}

  void Read(FirebaseVersionInfo& info) const {
    Field("ios_review_version", info.ios_review_version);
    Field("update_info_aos", info.update_info_aos);
    Field("update_info_ios", info.update_info_ios);
  }

  void Read(FirebaseVersion& info) const {
    Field("url", info.url);
    Field("version", info.version);
    Field("force_update_version", info.force_update_version);
  }

  void Read(ContentsInfo& info) const {
    Field("enable_interstitial_ads", info.enable_interstitial_ads);
    Field("adventure", info.adventure);
    Field("crystal_event", info.crystal_event);
  }

  void Read(AdventureOpenInfo& info) const {
    Field("open_level", info.open_level);
    Field("open_stage", info.open_stage);
    Field("pre_open_level", info.pre_open_level);
    Field("pre_open_stage", info.pre_open_stage);
  }

  void Read(CrystalEvent& event) const {
    Field("max_mining_count", event.max_mining_count);
    Field("max_ad_pick_count", event.max_ad_pick_count);
    Field("need_pick_count", event.need_pick_count);
    Field("reward_pick_count", event.reward_pick_count);
    Field("enable_event", event.enable_event);
    Field("target_country", event.target_country);
  }

  void Read(OfferwallInfo& info) const {
    Field("event_rank_enable", info.event_rank_enable);
    Field("event_offerwall", info.event_offerwall);
  }

  void Read(EventOfferwall& event) const {
    Field("enable_event", event.enable_event);
    Field("bonus_ratio", event.bonus_ratio);
    Field("target", event.target);
    Field("period", event.period);
  }

  void Read(EventOfferwallTarget& target) const {
    Field("_1_includeList", target._1_includeList);
    Field("_2_excludeList", target._2_excludeList);
    Field("_3_enable_target", target._3_enable_target);
  }

  void Read(EventOfferwallPeriod& period) const {
    Field("_1_date_start", period._1_date_start);
    Field("_2_date_end", period._2_date_end);
    Field("_3_enable_period", period._3_enable_period);
  }

  void Read(DateTime& time) const {
    const std::optional<DateTime> parsed = DateTime::Parse(object.get<std::string>());
    if (!parsed) throw std::runtime_error("not of the form 2026-01-31 23:59:59");
    time = *parsed;
  }

  void Read(auto& plain) const { object.get_to(plain); }

 private:
  template <class T>
  void Field(const char* name, T& field) const try {
    if (object.contains(name)) Reader(object[name]).Read(field);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
  }

  const Json& object;
};

template <class Record>
void Listen(FirebaseManager& manager, const char* id, Record& copy) {
  const auto replaceCopy = [id, &copy](const Json& document) {
    try {
      Record record;
      Reader(document).Read(record);
      copy = std::move(record);
    } catch (const std::exception& error) {
      Log::Warning("The settings document \"{}\" is ignored: {}", id, error.what());
    }
  };
  Online().documents->Listen({"settings", id}, Bind(manager, replaceCopy));
}

}  // namespace

void FirebaseManager::StartListenFirebase() {
  Listen(*this, "version", documents.versionInfo);
  Listen(*this, "contents", documents.contentsInfo);
  Listen(*this, "offerwall", documents.offerwallInfo);
  Online().backend->ListenForMessagingToken(Bind(*this, [this](const std::string& token) { fcmToken = token; }));
}

}  // namespace velkaro
