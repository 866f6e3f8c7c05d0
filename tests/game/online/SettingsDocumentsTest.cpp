/*
 * Checks how the settings documents and remote values are read and what the manager decides from
 * them: updates, timed events, test groups and numbers out of range. A test feeds its data in by
 * publishing a file before connecting, by writing into the manager's documents, or by parsing JSON
 * straight into a settings struct. Device version, region and clock are then set to ask the same
 * question under different conditions.
 */
#include <cfloat>
#include <cstdint>

#include "game/model/tables/TableLoader.h"
#include "game/online/OnlineTest.h"
#include "game/online/cloud/FirebaseManager.h"
#include "game/online/cloud/HvRemoteProp.h"

namespace velkaro {
namespace {

class SettingsDocumentsTest : public OnlineTest {
 protected:
  // A test that needs its own document publishes it before this call. The two ticks let work that
  // is left for the next frames run before the checks.
  void Connect() {
    Finish(manager.InitFirebase());
    Tick(2);
  }

  FirebaseManager& manager = FirebaseManager::Instance();
};

TEST_F(SettingsDocumentsTest, VersionsCompareByComponent) {
  struct Case {
    const char* installed;
    FirebaseVersion live;
    bool isNeeded;
    bool isForced;
  };
  // Components compare as numbers, so 1.9 is older than 1.10. An extra component counts even when
  // it is zero: 1.2 is older than 1.2.0, but not the reverse. The last row pairs a one-component
  // version with a list entry that is no version, and then nothing is asked for, although 1.9 is
  // on the force list.
  const Case cases[] = {
      {"1.2.0", {.version = "1.2"}, false, false},
      {"1.2", {.version = "1.2.0"}, true, false},
      {"1.9", {.version = "1.10", .force_update_version = {"1.8", "1.9"}}, true, true},
      {"1.9", {.version = "2", .force_update_version = {"word", "1.9"}}, false, false},
  };
  for (const Case& c : cases) {
    platform->GetDevice().appVersion = c.installed;
    manager.documents.versionInfo.update_info_aos = c.live;
    // Until the slot machine has been used once, no update is asked for, whatever the document
    // says.
    Record().SlotMachineUseCount = 0;
    EXPECT_FALSE(manager.IsNeedUpdate());
    Record().SlotMachineUseCount = 1;
    EXPECT_EQ(manager.IsNeedUpdate(), c.isNeeded) << c.live.version;
    EXPECT_EQ(manager.NeedForceUpdate(), c.isForced) << c.live.version;
  }
}

TEST_F(SettingsDocumentsTest, TheShippedDocumentsAskForNoUpdateAndRunTheEvents) {
  Connect();
  // Without this use the next check would pass whatever the documents held.
  Record().SlotMachineUseCount = 1;
  EXPECT_FALSE(manager.IsNeedUpdate());
  EXPECT_FALSE(Conditions::Menu_IsAdventureOpen());
  EXPECT_GT(manager.GetEventOfferwallBonusRatio(), 0);
  EXPECT_EQ(manager.GetCrystalPriceMult(), 0.2f);
  EXPECT_THAT(log.warnings, testing::IsEmpty());

  Player().AddItem(E_ItemType::Ticket_SKip_Ads, 1);
  EXPECT_FALSE(manager.IsCrystalEventEnabled());
}

TEST_F(SettingsDocumentsTest, TheOfferwallEventKeepsToItsPeriodAndCountries) {
  // BE stands in both lists to show that exclusion wins, and the lists differ in letter case from
  // the regions below to show that case is ignored.
  Publish("settings/offerwall.json", R"({"event_offerwall": {
    "period": {"_1_date_start": "2026-01-06 00:00:00", "_2_date_end": "2026-01-06 23:59:00", "_3_enable_period": true},
    "target": {"_1_includeList": ["nl", "BE"], "_2_excludeList": ["be"], "_3_enable_target": true}}})");
  Connect();
  // The period's times lie nine hours behind the game clock used here: 00:00 on the 6th opens it
  // at 09:00, and 23:59 closes it at 08:59 on the 7th. US fails because it is not on the include
  // list.
  const std::tuple<DateTime, const char*, bool> cases[] = {
      {{2026, 1, 6, 8, 59, 59}, "NL", false}, {{2026, 1, 6, 9, 0, 1}, "NL", true},   {{2026, 1, 6, 10}, "BE", false},
      {{2026, 1, 6, 11}, "US", false},        {{2026, 1, 7, 8, 58, 59}, "NL", true}, {{2026, 1, 7, 9}, "NL", false},
  };
  for (const auto& [time, region, isOn] : cases) {
    SkipTo(time);
    platform->GetDevice().region = region;
    EXPECT_EQ(manager.IsEventOfferwallEnable(), isOn) << time.Format();
  }
}

TEST_F(SettingsDocumentsTest, OnlyEnabledRowsThatWereSentAValueJoinATest) {
  ReplaceRows<DefineData>({{1, "same", "0", "", true},
                           {2, "other", "0", "", true},
                           {3, "off", "0", "", false},
                           {4, "unsent", "0", "", true}});
  // One value is text and one a number, and both end up as text in the table. "unknown" has no row
  // and "off" is disabled, so neither joins. "same" joins although its value does not change, but
  // stays out of group B.
  Publish("remote_config.json", R"({"same": "0", "other": 1, "off": "1", "unknown": "1"})");
  Finish(HvRemoteProp::FetchRemote());
  EXPECT_THAT(GameRoot::Cloud().GetAbTestKeys(), testing::UnorderedElementsAre("same", "other"));
  EXPECT_FALSE(HvRemoteProp::IsTargetB("same"));
  EXPECT_TRUE(HvRemoteProp::IsTargetB("other"));
  EXPECT_EQ(DefineData::DefineDataMap.at(2).value, "1");
  EXPECT_EQ(DefineData::DefineDataMap.at(3).value, "0");
  // The rows replaced above live in static tables, so the regular ones are loaded again for
  // whatever runs next.
  TableLoader::LoadAllNow();
}

TEST_F(SettingsDocumentsTest, ANumberBeyondItsFieldIsHeldAtTheFieldsEnd) {
  const struct {
    const char* number;
    int64_t count;
    float multiplier;
  } cases[] = {
      {"-1e300", INT64_MIN, -FLT_MAX},
      {"1e300", INT64_MAX, FLT_MAX},
      {"18446744073709551615", INT64_MAX, 1.8446744e19f},
      {"-9223372036854775808", INT64_MIN, -9.223372e18f},
      {"12.7", 12, 12.7f},
  };
  for (const auto& c : cases) {
    // The number goes in unquoted and unchanged, so the JSON parser meets it as written. Doubled
    // braces are fmt's escape for a single one.
    const Json document = Json::parse(fmt::format(
        R"({{"adventure": {{"open_level": {0}}}, "crystal_event": {{"max_mining_count": {0}, "target_country": {{"NL": {0}}}}}}})",
        c.number));
    ContentsInfo info;
    ReadSettingsDocument(document, info);
    EXPECT_EQ(info.crystal_event.max_mining_count, c.count) << c.number;
    EXPECT_EQ(info.adventure.open_level, c.count) << c.number;
    EXPECT_FLOAT_EQ(info.crystal_event.target_country.at("NL"), c.multiplier) << c.number;
  }
}

}  // namespace
}  // namespace velkaro
