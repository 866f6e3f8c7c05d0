#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "base/SafeFile.h"

#include "game/model/GameRoot.h"
#include "game/model/player/SaveFormat.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Constants.h"
#include "game/online/HvTapjoyProp.h"
#include "platform/Services.h"
#include "platform/services/Offerwall.h"
#include "platform/testing/TempFolder.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

using Kind = OfferwallEventKind;
using State = HvTapjoyProp::E_OfferwallUpdateState;

/// An offerwall that answers only when the test says, and remembers what it was asked.
class ScriptedOfferwall : public Offerwall {
 public:
  void SetSurface(OfferwallSurface*) override {}
  void SetListener(std::function<void(const OfferwallEvent&)> newListener) override {
    listener = std::move(newListener);
  }
  void Connect(const std::string&, bool) override { ++connects; }
  void RequestContent(const std::string&) override {}
  bool IsContentAvailable(const std::string&) const override { return false; }
  void ShowContent(const std::string&) override {}
  void GetCurrencyBalance() override { ++balanceQueries; }
  void SpendCurrency(int amount, const std::string& id) override { spends.emplace_back(id, amount); }
  void CompleteActionRequest(const std::string& id) override { completed.push_back(id); }

  void Emit(OfferwallEvent event) { listener(event); }

  std::function<void(const OfferwallEvent&)> listener;
  int connects = 0;
  int balanceQueries = 0;
  std::vector<std::pair<std::string, int>> spends;
  std::vector<std::string> completed;
};

struct OfferwallTest : testing::Test {
  OfferwallTest() { Connect(); }

  void Connect() {
    game.WaitForLobby();
    auto scripted = std::make_unique<ScriptedOfferwall>();
    service = scripted.get();
    Online().offerwall = std::move(scripted);
    Bridge().InitConnect();
    service->Emit({.kind = Kind::ConnectSuccess});
  }

  void Balance(int amount) { service->Emit({.kind = Kind::GetCurrencyBalanceResponse, .amount = amount}); }
  void SpendAnswer(const std::string& id) { service->Emit({.kind = Kind::SpendCurrencyResponse, .spendId = id}); }
  void SpendFailure(const std::string& id) {
    service->Emit({.kind = Kind::SpendCurrencyResponseFailure, .spendId = id});
  }
  double Crystals() const { return GameRoot::UDS().GetItemCount(E_ItemType::Crystal).ToDouble(); }
  /// The crystals and the unspent currency as the last save wrote them down for the file, not as they are held.
  std::pair<double, size_t> Saved() {
    const UserData saved = ParseUserData(game.GetPlatform().GetSaveStore().Get(std::string(Const::kUserDataKey)));
    const auto crystals = saved.Inventory.find(E_ItemType::Crystal);
    return {crystals == saved.Inventory.end() ? 0 : crystals->second.ToDouble(), saved.OfferwallUnspent.size()};
  }

  Driver game;
  static HvTapjoyProp& Bridge() { return dynamic_cast<HvTapjoyProp&>(GameRoot::TPJ()); }
  ScriptedOfferwall* service = nullptr;
};

TEST_F(OfferwallTest, ABalanceIsPaidOnceWhileItsSpendIsUnderWay) {
  const double before = Crystals();
  Bridge().UpdateReward();
  Balance(40);
  Balance(40);
  Bridge().UpdateReward();
  EXPECT_EQ(Crystals(), before + 40);
  ASSERT_EQ(service->spends.size(), 1u);
  EXPECT_EQ(service->spends[0].second, 40);
  EXPECT_EQ(Bridge().GetUpdateState(), State::SpendBalance);

  SpendAnswer(service->spends[0].first);
  EXPECT_EQ(Bridge().GetUpdateState(), State::Ready);
  Balance(0);
  EXPECT_EQ(Crystals(), before + 40);
}

TEST_F(OfferwallTest, WhileNothingIsSavedTheBalanceWaitsAtTheService) {
  GameRoot::UDS().SaveNow();
  game.GetPlatform().SetUnreadable(game.GetPlatform().GetSaveStore().File(), true);
  GameRoot::UDS().Load();
  const double before = Crystals();
  Bridge().UpdateReward();
  Balance(40);
  EXPECT_EQ(service->balanceQueries, 0);
  EXPECT_EQ(Crystals(), before);
  EXPECT_TRUE(service->spends.empty());
  EXPECT_EQ(Bridge().GetUpdateState(), State::Ready);
}

TEST_F(OfferwallTest, ABalanceMetByAFailedWriteStaysWithTheServiceUntilAWriteHolds) {
  TestPlatform& platform = game.GetPlatform();
  const double before = Crystals();
  // The first write to fail is the collection's own: what it collected goes back, and nothing is spent.
  Bridge().UpdateReward();
  platform.SetReadOnly(true);
  Balance(40);
  EXPECT_EQ(Crystals(), before);
  EXPECT_TRUE(service->spends.empty());
  EXPECT_EQ(Bridge().GetUpdateState(), State::Ready);

  // After it, the balance is not even asked for.
  Bridge().UpdateReward();
  EXPECT_EQ(service->balanceQueries, 1);

  platform.SetReadOnly(false);
  GameRoot::UDS().SaveNow();
  Bridge().UpdateReward();
  Balance(40);
  EXPECT_EQ(Crystals(), before + 40);
  ASSERT_EQ(service->spends.size(), 1u);
  const UserData onDisk = ParseUserData(
      SaveStore::Decode(*SafeFile::Read(platform.GetSaveStore().File())).at(std::string(Const::kUserDataKey)));
  EXPECT_EQ(onDisk.Inventory.at(E_ItemType::Crystal).ToDouble(), before + 40) << "spent before the disk had it";
  EXPECT_EQ(onDisk.OfferwallUnspent.size(), 1u);
}

TEST_F(OfferwallTest, AFailedSpendIsAskedForAgainAndOnlyWhatWasEarnedSinceIsPaid) {
  const double before = Crystals();
  Bridge().UpdateReward();
  Balance(40);
  const std::string firstSpend = service->spends.at(0).first;
  SpendFailure(firstSpend);
  EXPECT_EQ(Bridge().GetUpdateState(), State::Ready);

  // The service still holds the 40, and 15 more have been earned.
  Bridge().UpdateReward();
  Balance(55);
  EXPECT_EQ(Crystals(), before + 55);
  ASSERT_EQ(service->spends.size(), 3u);
  EXPECT_THAT(service->spends, testing::Contains(std::pair{firstSpend, 40}));
  EXPECT_THAT(service->spends, testing::Contains(testing::Pair(testing::Ne(firstSpend), 15)));
}

TEST_F(OfferwallTest, ABalanceFailureDuringASpendDoesNotPayAgain) {
  const double before = Crystals();
  Bridge().UpdateReward();
  Balance(40);
  service->Emit({.kind = Kind::GetCurrencyBalanceResponseFailure});
  Balance(40);
  Bridge().UpdateReward();
  Balance(40);
  EXPECT_EQ(Crystals(), before + 40);
  EXPECT_EQ(service->spends.size(), 1u);
}

TEST_F(OfferwallTest, TheCrystalsAreSavedBeforeTheSpendIsAskedFor) {
  const double before = Saved().first;
  Bridge().UpdateReward();
  Balance(25);
  ASSERT_EQ(service->spends.size(), 1u);
  EXPECT_EQ(Saved(), std::pair(before + 25, size_t{1}));
  SpendAnswer(service->spends[0].first);
  // A second save in one frame waits for the next.
  game.Tick(2);
  EXPECT_EQ(Saved(), std::pair(before + 25, size_t{0}));
}

TEST_F(OfferwallTest, AnOffersRequestsAreCompletedAndOnlyTheBalancePays) {
  const double before = Crystals();
  service->Emit({.kind = Kind::PurchaseRequest, .requestId = "purchase-7"});
  service->Emit({.kind = Kind::RewardRequest, .amount = 50, .requestId = "reward-8"});
  service->Emit({.kind = Kind::AwardCurrencyResponse, .amount = 50});
  service->Emit({.kind = Kind::EarnedCurrency, .amount = 50});
  EXPECT_THAT(service->completed, testing::ElementsAre("purchase-7", "reward-8"));
  EXPECT_EQ(Crystals(), before);
  EXPECT_TRUE(service->spends.empty());
  EXPECT_EQ(Bridge().GetUpdateState(), State::Ready);

  Bridge().UpdateReward();
  Balance(50);
  EXPECT_EQ(Crystals(), before + 50);
}

TEST_F(OfferwallTest, ASpendThatWentThroughUnheardIsSettledWithoutPayingAgain) {
  const double before = Crystals();
  Bridge().UpdateReward();
  Balance(30);
  // The answer to the spend is lost; the service has taken the 30.
  const std::string lost = service->spends.at(0).first;
  service->Emit({.kind = Kind::SpendCurrencyResponseFailure, .spendId = lost});
  Bridge().UpdateReward();
  Balance(0);
  EXPECT_EQ(Crystals(), before + 30);
  ASSERT_EQ(service->spends.size(), 2u);
  EXPECT_EQ(service->spends[1].first, lost);
  SpendAnswer(lost);
  Bridge().UpdateReward();
  Balance(12);
  EXPECT_EQ(Crystals(), before + 42);
}

// A spend that takes the id of an earlier one is settled by the service without taking anything, and the currency is
// paid out again at the next balance.
TEST_F(OfferwallTest, ALaunchWhoseClockReadsAsAnEarlierOnesStillSpendsUnderIdsOfItsOwn) {
  const DateTime start = TimeSystem::GetCurTime();
  Bridge().UpdateReward();
  Balance(40);
  const std::string first = service->spends.at(0).first;
  SpendAnswer(first);

  game.Restart([&](TestPlatformOptions& next) { next.clock = start; });
  Connect();
  Bridge().UpdateReward();
  Balance(25);
  ASSERT_EQ(service->spends.size(), 1u);
  EXPECT_NE(service->spends[0].first, first);
}

// Loading a record from before a spend, such as a cloud copy, takes its count of spends back, but not the ids that the
// service has taken: one of those would be settled without taking anything, and the currency paid out once more.
TEST_F(OfferwallTest, ARecordFromBeforeASpendSpendsUnderIdsOfItsOwn) {
  SaveStore& store = game.GetPlatform().GetSaveStore();
  GameRoot::UDS().SaveNow();
  const std::string older = store.RawBytes();
  const double before = Crystals();
  for (int spend = 0; spend < 3; ++spend) {
    Bridge().UpdateReward();
    Balance(15);
    SpendAnswer(service->spends.back().first);
  }

  store.Replace(older);
  GameRoot::UDS().Load();
  ASSERT_EQ(Crystals(), before);
  for (int spend = 0; spend < 3; ++spend) {
    Bridge().UpdateReward();
    Balance(15);
    SpendAnswer(service->spends.back().first);
  }
  EXPECT_EQ(Crystals(), before + 45);
  std::set<std::string> ids;
  for (const auto& [id, amount] : service->spends) EXPECT_TRUE(ids.insert(id).second) << id;
}

// The older record still owes a spend that the service has taken since, which holds back what the next offer earned
// until it is settled; then the balance is asked for again, and the offer pays in full.
TEST_F(OfferwallTest, ARecordThatOwesASpendTakenSincePaysTheNextOfferOnceItIsSettled) {
  SaveStore& store = game.GetPlatform().GetSaveStore();
  const double before = Crystals();
  Bridge().UpdateReward();
  Balance(40);
  const std::string owed = service->spends.at(0).first;
  SpendFailure(owed);
  GameRoot::UDS().SaveNow();
  const std::string older = store.RawBytes();
  Bridge().UpdateReward();
  Balance(0);
  SpendAnswer(owed);

  store.Replace(older);
  GameRoot::UDS().Load();
  Bridge().UpdateReward();
  Balance(15);
  EXPECT_EQ(Crystals(), before + 40);
  const int queries = service->balanceQueries;
  SpendAnswer(owed);
  EXPECT_EQ(service->balanceQueries, queries + 1);
  Balance(15);
  EXPECT_EQ(Crystals(), before + 55);
  SpendAnswer(service->spends.back().first);
  EXPECT_EQ(service->balanceQueries, queries + 1);
  EXPECT_EQ(Bridge().GetUpdateState(), State::Ready);
}

TEST(OfferwallRecordTest, OneThatCannotBeReadIsKeptAndTheLobbyTellsOfItOnce) {
  const TempFolder folder;
  const std::string damaged = R"({"balance": null, "earned": 40, "spent": []})";
  std::ofstream(folder.Path() / "offerwall.json") << damaged;
  const auto told = [](Driver& game) {
    return game.Dump(false)["texts"].dump().find("offerwall.json.damaged-1") != std::string::npos;
  };
  Driver game({.dataFolder = folder.Path()});
  game.WaitUntil([&] { return told(game); }, "the lobby's notice");
  EXPECT_EQ(SafeFile::Read(folder.Path() / "offerwall.json.damaged-1"), damaged);

  game.Restart();
  game.WaitForLobby();
  game.Wait(2);
  EXPECT_FALSE(told(game));
}

}  // namespace
}  // namespace velkaro
