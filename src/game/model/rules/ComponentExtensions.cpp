/*
 * Interprets table rows and identifiers for the current player: shop products, gear and skill
 * unlocks, settings, card values and durations. The functions read the player's records, the cloud
 * settings and the tables through shared accessors and keep no player state of their own. Many
 * links between enums go by member name or by order, so renaming or reordering members changes
 * results here without a compile error. Shop checks build on one another: GetStockCount decides
 * whether a product is on sale, and that feeds the checks for free offers and for visibility.
 */
#include "game/model/rules/ComponentExtensions.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "base/Text.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Balancing.h"
#include "game/model/rules/Conditions.h"
#include "game/model/rules/Const.h"
#include "game/model/tables/RewardData.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

// These products wait for the adventure's opening point from the cloud settings instead of the
// unlock point in their own rows.
constexpr std::array kProductsOpeningWithAdventure{104001, 104002, 105001};
constexpr int kFirstStageIndex = 1;
constexpr int kFirstStageGoal = 100;

/// The member of `E` that the item is named after: Chip_Saw is "Chip_" and Saw.
template <class E>
std::optional<E> NamedAfter(E_ItemType item, std::initializer_list<std::string_view> prefixes) {
  const std::string name = EnumName(item);
  for (std::string_view prefix : prefixes) {
    // The first matching prefix decides. If the rest of the name is no member of `E`, the result
    // is empty and the later prefixes are not tried.
    if (name.starts_with(prefix)) return ParseEnum<E>(std::string_view(name).substr(prefix.size()));
  }
  return std::nullopt;
}

/// Each gear's skill of one suffix. Matched by name once, because every hit asks.
class SkillsByGear {
 public:
  explicit SkillsByGear(const std::string& suffix) {
    for (std::size_t gear = 0; gear < skills.size(); ++gear) {
      // For the gear Saw and the suffix "_Add" the name looked up is "Saw_Add". A gear without
      // such a skill leaves its place empty.
      skills[gear] = ParseEnum<E_SkillType>(EnumName(static_cast<E_GearType>(gear)) + suffix);
    }
  }

  std::optional<E_SkillType> Of(E_GearType gear) const {
    const auto position = static_cast<std::size_t>(gear);
    // The array ends at BM_Heaven, so a gear placed after it in the enum would get no skill until
    // the array's size is changed. A negative value turns into a huge position and is refused as
    // well.
    return position < skills.size() ? skills[position] : std::nullopt;
  }

 private:
  std::array<std::optional<E_SkillType>, static_cast<int>(E_GearType::BM_Heaven) + 1> skills;
};

bool GrantsHeldGear(const StoreData& product) {
  return std::ranges::any_of(product.reward_list, [](int rewardIdx) {
    const E_ItemType item = RewardData::RewardDataMap.at(rewardIdx).type;
    return item >= E_ItemType::Gear_Start && item < E_ItemType::Gear_End && GameRoot::UDS().HaveGear(GetGearType(item));
  });
}

template <class Row>
int UnlockPoint(const Row& row) {
  return Const::GetStagePoint(row.unlock_chapter, row.unlock_stage, row.unlock_level);
}

int AdventureOpeningPoint() {
  const AdventureOpenInfo info = GameRoot::Cloud().GetAdventureOpenInfo();
  // The cloud settings give only a stage and a level, so the point is always counted in chapter 0.
  return Const::GetStagePoint(0, static_cast<int>(info.open_stage), static_cast<int>(info.open_level));
}

template <class T>
T Converted(std::optional<T> value, std::string_view text, std::string_view typeName) {
  // Shared by the setting readers, so text that cannot be read stops with its value and the wanted
  // type in the message instead of passing on as a default.
  if (!value) throw std::invalid_argument(fmt::format("Cannot convert value '{}' to type {}", text, typeName));
  return *value;
}

}  // namespace

inline namespace ComponentExtensions {

const PriceData& GetPriceData(const StoreData& data) {
  // The two price columns are alternatives: a crystal user is never given the ordinary price row.
  return PriceData::PriceDataMap.at(GameRoot::UDS().IsCrystalUser() ? data.price_idx_crystal : data.price_idx);
}

int GetStockCount(const StoreData& data) {
  // A limit of 0 means no limit, so it must be handled before the subtraction, which would
  // otherwise make such a product sold out.
  if (data.purchase_limit == 0) return std::numeric_limits<int>::max();
  const PurchaseRecord* record = GameRoot::UDS().GetPurchaseRecord(data.index);
  if (!record) return data.purchase_limit;
  // A periodic product has its full limit back once the last purchase no longer falls in the
  // current period. With a limit of 3 and 2 bought, 1 is left until then and 3 afterwards.
  const bool isRestocked =
      Const::IsPeriodic(data.reset_type) && !Const::IsAlreadyDo(data.reset_type, record->PurchaseTime);
  // The record may hold more purchases than the limit allows, for example after the limit was
  // lowered, so the result stops at 0.
  return std::max(0, data.purchase_limit - (isRestocked ? 0 : record->PurchaseCount));
}

bool IsSale(const StoreData& data) { return GetStockCount(data) > 0; }
bool IsSoldOut(const StoreData& data) { return !IsSale(data); }

bool IsAvailableFree(const StoreData& data) {
  const E_PriceType type = GetPriceData(data).price_type;
  return (type == E_PriceType::Free || type == E_PriceType::Ad) && IsSale(data);
}

bool IsUnLock(const StoreData& data) {
  using enum E_StoreCategory;
  // A product that contains a gear the player already holds is hidden only while it is in stock.
  // Once sold out it goes on to the other checks and can still be shown.
  if (!data.enable || (IsSale(data) && GrantsHeldGear(data))) return false;
  if (data.category >= Adventure_Space_1 && data.category <= Adventure_Space_3) {
    // The three space categories must stay next to each other in the enum: Adventure_Space_2 gives
    // 2 and needs at least two unlocked spaces. Without an adventure record they remain locked.
    const int space = static_cast<int>(data.category) - static_cast<int>(Adventure_Space_1) + 1;
    const AdventureRecord* adventure = GameRoot::UDS().GetAdventureRecord();
    return adventure && adventure->UnlockedSpace >= space;
  }
  const bool opensWithAdventure = std::ranges::count(kProductsOpeningWithAdventure, data.index) > 0;
  return Const::GetStagePoint() >= (opensWithAdventure ? AdventureOpeningPoint() : UnlockPoint(data));
}

std::string GetSku(const StoreData& data) {
#ifdef __ANDROID__
  // The choice is made when compiling, so a build for any platform but Android uses the iOS
  // identifier.
  return data.aos_sku;
#else
  return data.ios_sku;
#endif
}

E_GearType GetGearType(E_ItemType itemType) {
  return NamedAfter<E_GearType>(itemType, {"Chip_", "Gear_", "PlanetWeapon_"}).value_or(E_GearType::None);
}

E_DiggerType GetDiggerType(E_ItemType itemType) {
  if (const auto type = NamedAfter<E_DiggerType>(itemType, {"Digger_"})) return *type;
  throw std::out_of_range(fmt::format("Cannot convert to E_DiggerType (itemType: {})", itemType));
}

E_ContentsOpenType GetOpenType(const GearData& data) {
  const char* prefix = IsPlanetWeapon(data.gear_type) ? "New_PlanetWeapon_" : "New_Gear_";
  // A gear with no notice of that name gives None, so a new gear needs a matching enum member
  // before its notice can appear.
  return ParseEnum<E_ContentsOpenType>(prefix + EnumName(data.gear_type)).value_or(E_ContentsOpenType::None);
}

int GetPlanetWeaponStage(E_GearType type) {
  const auto found = std::ranges::find(Const::kPlanetWeapons, type);
  // Numbers follow the order of Const::kPlanetWeapons and start at 1, which leaves 0 free to mean
  // that the gear is not among them.
  return found == Const::kPlanetWeapons.end() ? 0 : static_cast<int>(found - Const::kPlanetWeapons.begin()) + 1;
}

bool IsPlanetWeapon(E_GearType type) { return GetPlanetWeaponStage(type) > 0; }

std::optional<E_SkillType> GetAddSkillType(E_GearType type) {
  // Being static, the table is built on the first call and then kept, so later calls cost only an
  // array access.
  static const SkillsByGear kSkills("_Add");
  return kSkills.Of(type);
}

std::optional<E_SkillType> GetPowerUpSkillType(E_GearType type) {
  static const SkillsByGear kSkills("_Power_Up");
  return kSkills.Of(type);
}

E_ItemType GetEnterItemType(E_GameMode mode) {
  using enum E_GameMode;
  if (mode == Stage) return E_ItemType::Energy;
  if (mode < Dungeon_A || mode > Dungeon_E) return E_ItemType::None;
  const int dungeon = static_cast<int>(mode) - static_cast<int>(Dungeon_A);
  // Dungeons and keys are paired by position, so both enums must keep the same order: Dungeon_C is
  // two after Dungeon_A and takes the key two after Key_A.
  return static_cast<E_ItemType>(static_cast<int>(E_ItemType::Key_A) + dungeon);
}

// Modes without an enter item also get 1, so the cost means something only together with
// GetEnterItemType.
int GetEnterItemCost(E_GameMode mode) { return mode == E_GameMode::Stage ? Const::STAGE_ENERGY_COST : 1; }

bool IsUnlock(const GearData& data) {
  const GameRecord& record = GameRoot::UDS().GetGameRecord(E_GameMode::Stage);
  return IsUnlock(data, record.Stage, record.Level);
}

bool IsUnlock(const GearData& data, int stage, int stageLevel) {
  const UserDataSystem& player = GameRoot::UDS();
  // A held gear counts as unlocked however far the player has come. Otherwise the given stage and
  // level are placed in the player's present chapter, not in one that the caller chooses.
  return player.HaveGear(data.gear_type) ||
         Const::GetStagePoint(player.GetChapter(), stage, stageLevel) >= UnlockPoint(data);
}

bool IsUnlock(const SkillData& data) { return Conditions::IsGearUnlock(data.gear_type); }

std::string GetAbTestType(const DefineData& data) {
  const DateTime startUtc = Converted(DateTime::Parse(data.created_at, "yyyy-MM-dd"), data.created_at, "DateTime");
  // The start date is taken as UTC midnight and moved to local time before the comparison. A
  // player created exactly then still gets "0"; only later ones are divided into groups.
  if (GameRoot::UDS().GetUD().CreatedAt <= Platform::Get().GetClock().ToLocal(startUtc)) return "0";
  return GameRoot::Cloud().IsTargetB(data.key) ? "B" : "A";
}

template <>
int GetValue<int>(const DefineData& data) {
  return Converted(Text::ParseInt(data.value), data.value, "int");
}

template <>
float GetValue<float>(const DefineData& data) {
  return Converted(Text::ParseFloat(data.value), data.value, "float");
}

template <>
bool GetValue<bool>(const DefineData& data) {
  // Case and surrounding spaces do not matter, so " TRUE " is true, but "1" or "yes" throws.
  const std::string text = Text::ToLower(Text::Trim(data.value));
  const bool isBool = text == "true" || text == "false";
  return Converted(isBool ? std::optional(text == "true") : std::nullopt, data.value, "bool");
}

template <>
std::string GetValue<std::string>(const DefineData& data) {
  return data.value;
}

float GetValue(const SkillData& data) {
  // The card's level plays no part: taking the last one must not halve those taken before.
  const bool isDoubled = GameRoot::Instance().GetSelectedGameMode() == E_GameMode::Event_A && Const::IsInGameScene() &&
                         data.gear_type != E_GearType::Worker && data.gear_type != E_GearType::None &&
                         Const::IsPowerUpOfHeldGear(data);
  // Outside the game scene the same card gives its plain value, so a strength of 0.25 reads as
  // 0.25 there and as 0.5 during the run.
  return isDoubled ? data.value * 2 : data.value;
}

int GetDuration(const AdventueObjectData& data) {
  int duration = data.duration;
  const AdventurePassRecord* pass = GameRoot::UDS().GetAdventurePassRecord();
  if (pass && pass->PassPurchaseType == E_PassPurchaseType::Master) {
    // The pass applies first and the ship then saves a share of what is left, so the savings do
    // not add up: 3600 becomes 2880 with the pass, and a ship saving of 0.25 makes it 2160. Each
    // saving is truncated, which leaves the fraction in the waiting time.
    duration -= static_cast<int>(duration * kMasterPassTimeSaving);
  }
  const float shipSaving = Balancing::GetSpaceShipLevelValue(E_AdventureSkillType::ReduceAdventureDur);
  return duration - static_cast<int>(shipSaving * duration);
}

// The first stage has a fixed goal, so changing its row in the table has no effect on the value
// returned here.
int GetGoal(const StageData& data) { return data.index == kFirstStageIndex ? kFirstStageGoal : data.goal; }

std::string ToPercent(float ratio) {
  const float percent = ratio * 100;
  // The decimal appears only when the number has a fraction, and never more than one digit: 0.3333
  // gives "33.3%".
  return Text::Fixed(percent, Text::Contains(Text::General(percent), ".") ? 1 : 0) + "%";
}

}  // namespace ComponentExtensions
}  // namespace velkaro
