#include "game/model/player/SaveFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "base/Log.h"
#include "base/ScopeGuard.h"
#include "base/Text.h"
#include "game/model/player/Lookup.h"
#include "game/model/player/SaveRepair.h"
#include "game/model/rules/Constants.h"
#include "platform/Json.h"

namespace velkaro {
namespace {

/// Matches a record whether it is being written (const) or read.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// Each record's saved fields. The names and the enumerations' numbers are the file format: never change one.
#define FIELD(name) visit(#name, record.name)
#define FIELDS(Record) void VisitFields(Is<Record> auto& record, const auto& visit)

FIELDS(Vec2) { FIELD(x), FIELD(y); }
FIELDS(ChipRecord) { FIELD(GearType), FIELD(Level), FIELD(ChipCount); }
FIELDS(DiggerRecord) { FIELD(Index), FIELD(Level), FIELD(Grade), FIELD(Count), FIELD(IsUnlock), FIELD(IsEquip); }
FIELDS(BoardModuleRecord) { FIELD(Uid), FIELD(Index), FIELD(Level), FIELD(IsNew); }
FIELDS(PlanetWeaponRecord) { FIELD(GearType), FIELD(Level), FIELD(Grade); }
FIELDS(AdRewardRecord) { FIELD(count), FIELD(type), FIELD(rewardDate); }
FIELDS(PurchaseRecord) { FIELD(Index), FIELD(PurchaseCount), FIELD(PurchaseTime); }
FIELDS(OfferwallSpend) { FIELD(Id), FIELD(Amount); }
FIELDS(QuestRecord) { FIELD(Index), FIELD(Count), FIELD(IsRewardReceived), FIELD(ClaimedClearRewards); }
FIELDS(RankUser) { FIELD(Nickname), FIELD(Score), FIELD(IsMe); }
FIELDS(SpaceShipRecord) { FIELD(Level), FIELD(DiggerSlot), FIELD(PlanetWeaponSlot), FIELD(LastPosition); }

FIELDS(AdWatchRecord) {
  FIELD(rewardAdCount), FIELD(interstitialAdCount), FIELD(watchDate), FIELD(nextInterstitalAdTime);
}

FIELDS(GameRecord) {
  FIELD(Stage), FIELD(Level), FIELD(BestRecord), FIELD(LastRecord), FIELD(SavedBonusPoint), FIELD(BonusPointSaveDate);
  FIELD(SavedFeverPoint), FIELD(RecievedClearRewardList), FIELD(EnterDate);
}

void VisitSeason(auto& record, const auto& visit) { FIELD(StartDate), FIELD(EndDate), FIELD(IsInit); }

void VisitScaledSeason(auto& record, const auto& visit) {
  VisitSeason(record, visit);
  FIELD(Season), FIELD(ChapterWhenStarted), FIELD(StageWhenStarted), FIELD(LevelWhenStarted);
}

void VisitMapObject(auto& record, const auto& visit) {
  FIELD(ObjectIdx), FIELD(ObjectType), FIELD(StartDate), FIELD(EnterDate);
}

FIELDS(AdventurePlanetRecord) { VisitMapObject(record, visit), FIELD(Level), FIELD(IsClear); }
FIELDS(AdventureObjectRecord) { VisitMapObject(record, visit), FIELD(LastPosition), FIELD(EndDate); }

FIELDS(AdventureBossRecord) {
  VisitMapObject(record, visit), FIELD(Level), FIELD(IsClear), FIELD(HpRatio), FIELD(LastPosition);
}

FIELDS(CrystalEventRecord) {
  VisitSeason(record, visit), FIELD(FreeRewardDate), FIELD(MiningCount), FIELD(SavedCrystal);
}

FIELDS(AdventurePassRecord) {
  VisitSeason(record, visit), FIELD(PassPurchaseType), FIELD(Season), FIELD(Level), FIELD(Exp);
  FIELD(RecievedRewards_N), FIELD(RecievedRewards_E), FIELD(RecievedRewards_M);
}

FIELDS(EventOneTimeRecord) {
  VisitScaledSeason(record, visit), FIELD(CheckDate), FIELD(EnterDate), FIELD(EnterCount);
  FIELD(RankGradeRewardReceivedList), FIELD(UseCount), FIELD(UseCountTotal), FIELD(TicketCount), FIELD(CurrentFloor);
  FIELD(RewardReceivedFloorList), FIELD(PurchasedFloorList), FIELD(RankList), FIELD(MyLastRank), FIELD(MyLastScore);
  FIELD(IsRankRewardReceived), FIELD(EventGroupWhenStarted), FIELD(OneTimeMiniGameEnterCount);
}

FIELDS(AdventureRecord) {
  VisitScaledSeason(record, visit), FIELD(UnlockedSpace), FIELD(EnterDate), FIELD(CurrentMapIdx);
  FIELD(IsStartAdventure), FIELD(SpaceShip), FIELD(ClearRecords), FIELD(DailySpecialObjectList);
  FIELD(AdventureInventory), FIELD(AdventureBossRecords), FIELD(AdventurePlanetRecords), FIELD(AdventureObjectRecords);
  FIELD(QuestUpdateDate), FIELD(QuestMap), FIELD(CompleteQuestList), FIELD(currentEnterObjIdx);
}

FIELDS(UserData) {
  FIELD(CreatedVersion), FIELD(CreatedAt), FIELD(UUID);
  FIELD(Chapter), FIELD(GameRecordMap), FIELD(GuideQuestRecord), FIELD(CountRecordMap), FIELD(GameSpeed);
  FIELD(Inventory), FIELD(Gears), FIELD(NewGearList), FIELD(DiggerList), FIELD(DiggerSlotCount);
  FIELD(PlanetWeapons), FIELD(equipedPlanetWeapon), FIELD(PlanetWeaponQuestLevel);
  FIELD(BoardModuleList), FIELD(EquippedBoardModule), FIELD(RandomSeeds), FIELD(SlotMachineUseCount);
  FIELD(OfflineRewardDate), FIELD(DropDateCoinB), FIELD(DropCountCoinB), FIELD(OfferwallEnterDate),
      FIELD(OfferwallUnspent), FIELD(OfferwallSpendCount);
  FIELD(FreeCashRewardDate), FIELD(InhouseRewardList);
  FIELD(PurchaseList), FIELD(PackageOpenDateMap), FIELD(IsAdSkipPackageShown), FIELD(IsClaimedFirstPurchaseReward);
  FIELD(AdRewardRecordMap), FIELD(AdWatchRecord), FIELD(IsFirstSetNextInterstitialAdTime);
  FIELD(Ad_SlotMachineJackpotShownDate), FIELD(HighestAdRevenue), FIELD(HighestAdRevenueAllTime);
  FIELD(IsFirstEcpmEventSent);
  FIELD(EventOneTimeRecord), FIELD(AdventureRecord), FIELD(AdventurePassRecord), FIELD(CrystalEventRecord);
  FIELD(EventRankingUserTag), FIELD(IsChangeRankingUserTag);
  FIELD(IsRecieveFreePlanetCoin), FIELD(IsFirstDropPlanetCoin), FIELD(IsRecieveFreeReborn);
  FIELD(IsRecieveFreeWarpCard), FIELD(IsFirstPullDigger), FIELD(IsRecieveFirstAdventureReward);
  FIELD(StageStartDate), FIELD(StageStartDateBefroeClear), FIELD(StageTryCount), FIELD(TotalStageClearSecond);
  FIELD(LevelStartDate), FIELD(LevelStartDateBefroeClear), FIELD(LevelTryCount), FIELD(TotalLevelClearSecond);
}

#undef FIELDS
#undef FIELD

template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Plain = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

constexpr std::string_view kDatePattern = "yyyy-MM-dd'T'HH:mm:ss";
constexpr int kTickDigits = 7;

std::string DateText(DateTime date) {
  const std::int64_t ticks = date.Ticks() % TimeSpan::kTicksPerSecond;
  return date.Format(kDatePattern) + (ticks == 0 ? "" : '.' + Text::Padded(ticks, kTickDigits));
}

std::optional<DateTime> ParseDate(const std::string& text) {
  const std::vector<std::string> parts = Text::Split(text, '.');
  const std::optional<DateTime> date = DateTime::Parse(parts[0], kDatePattern);
  if (!date || parts.size() == 1) return date;
  const std::optional<int> ticks = Text::ParseInt(parts[1]);
  if (!ticks || parts[1].size() != kTickDigits) return std::nullopt;
  return *date + TimeSpan::FromTicks(*ticks);
}

/// Text that JSON holds as it stands, between its quotes.
bool IsPlainText(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
}

void WriteText(std::string_view text, std::string& out) {
  if (!IsPlainText(text)) {
    // Escapes, and text that is not UTF-8, are the library's to write.
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

/// The number's decimal digits, written into `room`.
std::string_view Digits(std::array<char, 24>& room, auto number) {
  return {room.data(), std::to_chars(room.data(), room.data() + room.size(), number).ptr};
}

/// Appends the value in the library's own compact form, without building the library's tree of the whole record:
/// that tree took most of a save's frame.
template <class T>
void Write(const T& value, std::string& out) {
  std::array<char, 24> room;
  const auto key = [&out](const char*& separator, std::string_view name) {
    out += std::exchange(separator, ",");
    out += '"';
    out += name;
    out += "\":";
  };
  if constexpr (std::same_as<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_floating_point_v<T>) {
    // The shortest digits that read back to the same number, as the library writes them.
    out += Json(value).dump();
  } else if constexpr (std::is_arithmetic_v<T>) {
    out += Digits(room, value);
  } else if constexpr (std::same_as<T, std::string>) {
    WriteText(value, out);
  } else if constexpr (std::is_enum_v<T>) {
    out += Digits(room, static_cast<int>(value));
  } else if constexpr (std::same_as<T, DateTime>) {
    WriteText(DateText(value), out);
  } else if constexpr (std::same_as<T, BigNumber>) {
    if (value == value.ToInt64()) {
      out += Digits(room, value.ToInt64());
    } else {
      WriteText(value.ToString(), out);
    }
  } else if constexpr (Optional<T>) {
    if (value) {
      Write(*value, out);
    } else {
      out += "null";
    }
  } else if constexpr (Map<T>) {
    out += '{';
    for (const char* separator = ""; const auto& [number, item] : value) {
      key(separator, Digits(room, static_cast<int>(number)));
      Write(item, out);
    }
    out += '}';
  } else if constexpr (std::ranges::range<T>) {
    out += '[';
    for (const char* separator = ""; const auto& item : value) {
      out += std::exchange(separator, ",");
      Write(item, out);
    }
    out += ']';
  } else {
    out += '{';
    const char* separator = "";
    VisitFields(value, [&](const char* name, const auto& field) {
      key(separator, name);
      Write(field, out);
    });
    out += '}';
  }
}

// Far past what play produces. A longer text is cut there; a longer list or map is damage, since no save of ours
// holds one, and cutting it could leave out every real entry behind what the list begins with.
constexpr std::size_t kMaxTextBytes = 1024;
constexpr std::size_t kMaxListEntries = 10'000;
// The longest list that play makes; it must load whole.
static_assert(kMaxListEntries >= Const::MAX_BOARD_MODULE_COUNT);

/// Throws for a list or map longer than any save holds, as it is stored: before anything is dropped from it.
void RequireSavedLength(const Json& json) {
  if (json.size() > kMaxListEntries) {
    throw std::runtime_error(fmt::format("{} entries, past the {} that a save holds", json.size(), kMaxListEntries));
  }
}

/// The field being read, and what was left out of the record as it was read, for the log.
thread_local const char* fieldBeingRead = "";
thread_local std::vector<std::string> leftOut;

template <class... Args>
void LeaveOut(fmt::format_string<Args...> format, Args&&... args) {
  leftOut.push_back(fmt::format("{}: {}", fieldBeingRead, fmt::format(format, std::forward<Args>(args)...)));
}

/// Thrown for a member that its enumeration does not name, which a list or a map leaves out.
struct UnknownMember : std::runtime_error {
  explicit UnknownMember(int number) : std::runtime_error(fmt::format("{} names nothing", number)) {}
};

template <class T>
concept Enumeration = std::is_enum_v<T> && requires(T value) { IsDefined(value); };

template <class T>
bool IsKnownKey(T key) {
  if constexpr (Enumeration<T>) {
    return IsDefined(key);
  } else {
    return true;
  }
}

void Require(bool isValid, std::string_view expected) {
  if (!isValid) throw std::runtime_error(fmt::format("expected {}", expected));
}

template <class T>
T Required(std::optional<T> value, std::string_view expected) {
  Require(value.has_value(), expected);
  return *value;
}

template <class T>
void Read(const Json& json, T& value);

template <class T>
void ReadField(const Json& object, const char* name, T& field) {
  const auto found = object.find(name);
  if (found == object.end()) return;
  // Null is how JSON writes a number that is not finite, and how the record writes an absent part; no other field
  // is ever written so, and taking it for the default would pass off damage as a new player.
  if (found->is_null()) {
    if (Optional<T> || std::floating_point<T>) return;
    throw std::runtime_error(fmt::format("{}: expected a value, not null", name));
  }
  const char* outer = std::exchange(fieldBeingRead, name);
  const ScopeGuard restore{[outer] { fieldBeingRead = outer; }};
  try {
    Read(*found, field);
  } catch (const UnknownMember& unknown) {
    LeaveOut("{}, so the default holds", unknown.what());
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
  }
}

template <class T>
void Read(const Json& json, T& value) {
  if constexpr (std::same_as<T, bool>) {
    json.get_to(value);
  } else if constexpr (std::same_as<T, std::string>) {
    json.get_to(value);
    if (value.size() > kMaxTextBytes) {
      LeaveOut("a text of {} bytes was cut to {}", value.size(), kMaxTextBytes);
      value.resize(kMaxTextBytes);
    }
  } else if constexpr (std::integral<T>) {
    // A number past 2^63 reads as unsigned, and as a signed one it would turn negative.
    Require(json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                      : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>()),
            "a whole number");
    json.get_to(value);
  } else if constexpr (std::floating_point<T>) {
    Require(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max(), "a number");
    json.get_to(value);
  } else if constexpr (std::is_enum_v<T>) {
    int number = 0;
    Read(json, number);
    if (!IsKnownKey(static_cast<T>(number))) throw UnknownMember(number);
    value = static_cast<T>(number);
  } else if constexpr (std::same_as<T, DateTime>) {
    value = Required(ParseDate(json.get<std::string>()), "a date");
  } else if constexpr (std::same_as<T, BigNumber>) {
    value = json.is_number() ? BigNumber(json.get<double>())
                             : Required(BigNumber::Parse(json.get<std::string>()), "an amount");
  } else if constexpr (Optional<T>) {
    Read(json, value.emplace());
  } else if constexpr (Map<T>) {
    Require(json.is_object(), "a map");
    RequireSavedLength(json);
    using Key = typename T::key_type;
    std::set<Key> seen;
    for (const auto& [text, item] : json.get_ref<const Json::object_t&>()) {
      const Key key = static_cast<Key>(Required(Text::ParseInt(text), "a number as key"));
      if (!IsKnownKey(key)) {
        LeaveOut("the key {} names nothing, and was dropped", text);
      } else if (!seen.insert(key).second) {
        // Written once by every save, in its plainest digits: which of the two is the player's cannot be told.
        throw std::runtime_error(fmt::format("the key {} came twice", text));
      } else {
        try {
          Read(item, value[key]);
        } catch (const UnknownMember& unknown) {
          value.erase(key);
          LeaveOut("{}, so the key {} was dropped", unknown.what(), text);
        }
      }
    }
  } else if constexpr (std::ranges::range<T>) {
    Require(json.is_array(), "a list");
    if constexpr (requires { value.resize(0); }) {
      RequireSavedLength(json);
      // A list of records may hold more than one unknown member: only whole entries are dropped.
      value.clear();
      for (std::size_t i = 0; i < json.size(); ++i) {
        try {
          Read(json[i], value.emplace_back());
        } catch (const UnknownMember& unknown) {
          value.pop_back();
          LeaveOut("{}, so its entry was dropped", unknown.what());
        }
      }
    } else {
      Require(json.size() == value.size(), "a list of another length");
      // Each element is a slot of its own: an unknown one empties that slot alone.
      for (std::size_t i = 0; i < value.size(); ++i) {
        try {
          Read(json[i], value[i]);
        } catch (const UnknownMember& unknown) {
          LeaveOut("{}, so the element {} keeps its default", unknown.what(), i);
        }
      }
    }
  } else {
    Require(json.is_object(), "a record");
    VisitFields(value, [&](const char* name, auto& field) { ReadField(json, name, field); });
  }
}

/// Parts of the record that came after the first version of the game, whose saves lack them. Every other part has
/// been written by every version, so that a record without one is damage, not a new player or an older save.
constexpr std::array<std::string_view, 2> kPartsAddedSince{"OfferwallUnspent", "OfferwallSpendCount"};

/// Each part that the record writes, but those added since the first version.
const std::vector<const char*>& PartsEverySaveHas() {
  static const std::vector<const char*> parts = [] {
    std::vector<const char*> names;
    const UserData record;
    VisitFields(record, [&names](const char* name, const auto&) {
      if (!IsListed(kPartsAddedSince, std::string_view(name))) names.push_back(name);
    });
    return names;
  }();
  return parts;
}

Json ParseRecord(std::string_view text) {
  // No save writes a key twice, so a second one is damage: taking it would drop the first, perhaps the player's.
  Json json = ParseJson(text, RepeatedKeys::Refused);
  Require(json.is_object(), "a record");
  for (const char* part : PartsEverySaveHas()) {
    if (!json.contains(part)) throw std::runtime_error(fmt::format("the record has no {}", part));
  }
  return json;
}

/// Takes what the progress needs, and the names of the record's parts, as the text goes by: measuring a file needs
/// no tree of the whole record, which would cost as much as loading it.
class ProgressReader {
 public:
  using Sax = nlohmann::json_sax<Json>;

  bool null() { return Scalar(std::nullopt); }
  bool boolean(bool) { return Scalar(std::nullopt); }
  bool number_integer(Sax::number_integer_t number) { return Scalar(number); }
  bool number_unsigned(Sax::number_unsigned_t number) {
    return Scalar(std::in_range<std::int64_t>(number) ? std::optional<std::int64_t>(number) : std::nullopt);
  }
  bool number_float(Sax::number_float_t, const Sax::string_t&) { return Scalar(std::nullopt); }
  bool string(Sax::string_t&) { return Scalar(std::nullopt); }
  bool binary(Sax::binary_t&) { return Scalar(std::nullopt); }
  bool start_object(std::size_t) { return Open(true); }
  bool start_array(std::size_t) { return Open(false); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(Sax::string_t& name) {
    keys.back() = name;
    if (keys.size() == 1) parts.insert(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    throw std::runtime_error(error.what());
  }

  std::set<std::string> parts;
  UserData record;

 private:
  static constexpr std::string_view kInArray = "[";

  bool Open(bool isObject) {
    if (keys.empty()) Require(isObject, "a record");
    if (IsAt({"GameRecordMap"})) Require(isObject, "a map in GameRecordMap");
    Require(std::ssize(keys) < kMaxJsonDepth, "a record less deeply nested");
    keys.emplace_back(isObject ? "" : kInArray);
    return true;
  }

  bool Close() {
    keys.pop_back();
    return true;
  }

  bool Scalar(std::optional<std::int64_t> whole) {
    int* field = nullptr;
    if (IsAt({"Chapter"})) field = &record.Chapter;
    if (IsAt({"GameRecordMap"})) throw std::runtime_error("GameRecordMap: expected a map");
    if (IsAt({"GameRecordMap", kStageKey, "Stage"})) field = &StageRecord().Stage;
    if (IsAt({"GameRecordMap", kStageKey, "Level"})) field = &StageRecord().Level;
    if (field) {
      Require(whole && std::in_range<int>(*whole), "a whole number in Chapter and the stage's record");
      *field = static_cast<int>(*whole);
    }
    return true;
  }

  GameRecord& StageRecord() { return record.GameRecordMap[E_GameMode::Stage]; }

  bool IsAt(std::initializer_list<std::string_view> path) const {
    return std::ranges::equal(keys, path, [](const std::string& key, std::string_view name) { return key == name; });
  }

  static constexpr std::string_view kStageKey = "1";
  static_assert(static_cast<int>(E_GameMode::Stage) == 1);
  /// The key of each object being read, innermost last; an array's stands for none.
  std::vector<std::string> keys;
};

}  // namespace

std::string SerializeUserData(const UserData& record) {
  std::string text;
  // About what a late game's record takes, so that the text seldom moves as it grows.
  text.reserve(64 << 10);
  Write(record, text);
  return text;
}

UserData ParseUserData(std::string_view text) {
  UserData record;
  leftOut.clear();
  Read(ParseRecord(text), record);
  for (const std::string& what : leftOut) Log::Warning("The save was repaired: {}", what);
  leftOut.clear();
  RepairUserData(record);
  return record;
}

std::int64_t SavedProgress(std::string_view text) {
  Require(text.size() <= kMaxJsonBytes, "a record of fewer bytes");
  ProgressReader reader;
  Json::sax_parse(text, &reader);
  for (const char* part : PartsEverySaveHas()) {
    if (!reader.parts.contains(part)) throw std::runtime_error(fmt::format("the record has no {}", part));
  }
  return RecordProgress(reader.record);
}

std::int64_t RecordProgress(const UserData& record) {
  const auto found = record.GameRecordMap.find(E_GameMode::Stage);
  const GameRecord& stage = found != record.GameRecordMap.end() ? found->second : GameRecord{};
  // Perhaps unrepaired, so held apart where the count could overflow.
  const auto bounded = [](int value) { return std::clamp<std::int64_t>(value, 0, 1 << 20); };
  return (bounded(record.Chapter) * Const::MAX_STAGE + bounded(stage.Stage)) * Const::MAX_STAGE_LEVEL +
         bounded(stage.Level);
}

}  // namespace velkaro
