/*
 * Subscribes to three settings documents and to the messaging token, and turns each document that
 * arrives into a typed record. The struct overloads of Reader::Read name their fields; Field looks
 * each one up and hands it to a nested Reader, where the field's type picks the next overload.
 * Listen reads into a fresh record and replaces the manager's copy only when the whole document
 * could be read.
 */
#include <stdexcept>

#include "base/Log.h"
#include "base/Numbers.h"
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
    // get throws by itself when the value is not a text, so only the form needs a check here.
    const std::optional<DateTime> parsed = DateTime::Parse(object.get<std::string>());
    if (!parsed) throw std::runtime_error("not of the form 2026-01-31 23:59:59");
    time = *parsed;
  }

  void Read(bool& flag) const { flag = object.get<bool>(); }
  void Read(std::string& text) const { text = object.get<std::string>(); }

  /// A number beyond the field's range is held at its end, since converting it would be undefined.
  template <std::signed_integral T>
  void Read(T& number) const {
    using Limits = std::numeric_limits<T>;
    // Tested first, because is_number_integer is also true for unsigned numbers, and one above the
    // signed 64-bit range would turn negative if read as signed. For a 32-bit field, 3000000000 is
    // held at 2147483647.
    if (object.is_number_unsigned()) {
      number = static_cast<T>(std::min<std::uint64_t>(object.get<std::uint64_t>(), Limits::max()));
    } else if (object.is_number_integer()) {
      number = static_cast<T>(std::clamp<std::int64_t>(object.get<std::int64_t>(), Limits::min(), Limits::max()));
    } else if (object.is_number_float()) {
      // Fractions are accepted for whole-number fields too, and SaturateCast brings them into
      // range.
      number = SaturateCast<T>(object.get<double>());
    } else {
      throw std::runtime_error("not a number");
    }
  }

  template <std::floating_point T>
  void Read(T& number) const {
    if (!object.is_number()) throw std::runtime_error("not a number");
    const double most = std::numeric_limits<T>::max();
    // Clamped as a double before the cast: for a float field, 1e300 becomes the largest float.
    number = static_cast<T>(std::clamp(object.get<double>(), -most, most));
  }

  template <class T>
  void Read(std::vector<T>& list) const {
    if (!object.is_array()) throw std::runtime_error("not a list");
    // A list in the document replaces the old contents and does not add to them, so an empty list
    // empties the field.
    list.clear();
    for (const Json& item : object) Reader(item).Read(list.emplace_back());
  }

  template <class T>
  void Read(std::map<std::string, T>& map) const {
    if (!object.is_object()) throw std::runtime_error("not an object");
    map.clear();
    // map[key] creates the entry with its defaults, and the nested Reader fills it in place. As
    // with lists, earlier entries are gone.
    for (const auto& [key, item] : object.items()) Reader(item).Read(map[key]);
  }

 private:
  template <class T>
  void Field(const char* name, T& field) const try {
    // The test must come first, since operator[] on a const object may not be given a missing key.
    // Skipping the read is what lets an absent field keep its value.
    if (object.contains(name)) Reader(object[name]).Read(field);
  } catch (const std::exception& error) {
    // Each level puts its name in front, so an error deep down arrives with its path, such as
    // "event_offerwall: period: _1_date_start: ...". Positions in lists and keys of maps are not
    // added.
    throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
  }

  // Not a copy: the JSON must outlive the Reader. Each Reader here is a temporary that is used up
  // within its own statement.
  const Json& object;
};

}  // namespace

// These throw on a field of the wrong type, and the fields read before it have then already
// changed. A caller that must keep its old record intact should read into a new one, as Listen
// does.
void ReadSettingsDocument(const Json& document, FirebaseVersionInfo& info) { Reader(document).Read(info); }
void ReadSettingsDocument(const Json& document, ContentsInfo& info) { Reader(document).Read(info); }
void ReadSettingsDocument(const Json& document, OfferwallInfo& info) { Reader(document).Read(info); }

namespace {

template <class Record>
void Listen(FirebaseManager& manager, const char* id, Record& copy) {
  // `copy` is a reference into the manager's own documents, so the callback is bound to the
  // manager.
  const auto replaceCopy = [id, &copy](const Json& document) {
    try {
      // Starting from defaults means that a field removed from the document returns to its default
      // and does not keep the value of the previous version.
      Record record;
      ReadSettingsDocument(document, record);
      // Reached only if nothing threw, so a bad document leaves the last good copy in use.
      copy = std::move(record);
    } catch (const std::exception& error) {
      Log::Warning("The settings document \"{}\" is ignored: {}", id, error.what());
    }
  };
  Online().documents->Listen({"settings", id}, Bind(manager, replaceCopy));
}

}  // namespace

// InitFirebase calls this once, after the backend was found available. Each document has its own
// listener, so one that cannot be read does not hold up the others.
void FirebaseManager::StartListenFirebase() {
  Listen(*this, "version", documents.versionInfo);
  Listen(*this, "contents", documents.contentsInfo);
  Listen(*this, "offerwall", documents.offerwallInfo);
  Online().backend->ListenForMessagingToken(Bind(*this, [this](const std::string& token) { fcmToken = token; }));
}

}  // namespace velkaro
