/*
 * Checks signing in and the player's cloud copy: uploading, dating, downloading and protecting it.
 * The fixture starts Firebase, signs in and works out from the user id where the copy lies on
 * disk, so that tests can read, spoil or swap that JSON document between calls. Its binary_str
 * carries the raw bytes of a save in Base64. Finish runs a cloud task to its end, after which the
 * local file, the crystals and saveEnable show what the call did to the player.
 */
#include "base/SafeFile.h"
#include "base/ScopeGuard.h"
#include "base/Text.h"
#include "game/model/player/SaveFormat.h"
#include "game/model/player/ShopSystem.h"
#include "game/online/OnlineTest.h"
#include "game/online/cloud/FirebaseManager.h"
#include "game/online/cloud/HvPlatformLoginProp.h"

namespace velkaro {
namespace {

class CloudSaveTest : public OnlineTest {
 protected:
  CloudSaveTest() {
    Finish(Cloud().InitFirebase());
    Finish(LogIn());
    // Needs the sign-in above: without a user, value() throws.
    copy = folder.Path() / "cloud/user_data" / (HvPlatformLoginProp::Get().fUser.value().userId + ".json");
  }

  static FirebaseManager& Cloud() { return FirebaseManager::Instance(); }
  static Task<bool> LogIn(
      HvPlatformLoginProp::LoginPlatformType type = HvPlatformLoginProp::LoginPlatformType::Google) {
    const Completion<bool> signedIn;
    // The callback settles the task. For a platform whose login does nothing it is never called
    // and the task would not end, so the test of those platforms counts calls instead.
    HvPlatformLoginProp::Get().Login(type, [signedIn](bool isSignedIn) { signedIn.Set(isSignedIn); });
    return signedIn.Result();
  }
  static void Earn(int crystals) { Player().AddItem(E_ItemType::Crystal, crystals); }

  std::filesystem::path copy;
};

TEST_F(CloudSaveTest, SigningInWithAnyPlatformButGoogleDoesNothing) {
  HvPlatformLoginProp& login = HvPlatformLoginProp::Get();
  login.Logout();
  int called = 0;
  using enum HvPlatformLoginProp::LoginPlatformType;
  for (const auto type : {Apple, Facebook, None}) login.Login(type, [&called](bool) { ++called; });
  RunFor(5);
  EXPECT_EQ(called, 0);
  EXPECT_FALSE(login.IsLogin || login.IsSignedIn());
  EXPECT_EQ(login.LoginPlatform, None);
}

TEST_F(CloudSaveTest, AnUploadSendsTheCurrentRecordEvenAfterASaveInTheSameFrame) {
  // Zero means that there is no copy yet; a query that fails gives nullopt instead.
  EXPECT_EQ(Finish(Cloud().GetSaveDate()), 0);
  Player().Save(true);
  // Comes after a save in the same frame, when a further save would wait for the next one. The
  // upload must still hold these 7.
  Earn(7);
  const DateTime uploadedAt = TimeSystem::GetCurTime();
  ASSERT_TRUE(Finish(Cloud().UploadUserData()));
  EXPECT_EQ(Finish(Cloud().GetSaveDate()), uploadedAt.Ticks());

  Json document = ReadJsonObject(copy).value();
  document["binary_str"] = "";
  std::ofstream(copy) << document;
  // These 100 are gone after the download, which shows that the 7 came from the copy.
  Earn(100);
  ASSERT_TRUE(Finish(Cloud().DownLoadData()));
  EXPECT_EQ(Count(E_ItemType::Crystal), 7);
  // A successful download turns saving off, while a failed one leaves it on.
  EXPECT_FALSE(Player().saveEnable);
}

// A new device that has not loaded the copy yet buys something: the copy that has come further stays, and only the
// player's own Save, which asked first, replaces it.
TEST_F(CloudSaveTest, APurchaseReplacesNoCopyThatHoldsMoreProgress) {
  SetProgress(4, 5, 3);
  Earn(999);
  ASSERT_TRUE(Finish(Cloud().UploadUserData()));
  const std::optional<std::string> further = SafeFile::Read(copy);
  Json damaged = ReadJsonObject(copy).value();
  // The cut is made in the decoded bytes, which are then encoded again, so the Base64 is valid and
  // only the save inside it is broken.
  damaged["binary_str"] =
      Text::ToBase64(Text::FromBase64(damaged["binary_str"].get<std::string>()).value().substr(0, 200));

  const auto purchase = [this] {
    log.warnings.clear();
    GameRoot::SHS().InappPurchase(StoreData::StoreDataList.front(), {});
    RunFor(2);
  };
  struct Case {
    int chapter, stage, level;
    bool isReplaced;
  };
  // The copy stands at 4-5-3, and chapter weighs more than stage, and stage more than level. At
  // 4-5-2 the player is one level behind and the copy stays; an equal 4-5-3 replaces it, and 5-1-1
  // wins by its chapter alone.
  for (const Case& mine : {Case{1, 2, 1, false}, Case{4, 5, 2, false}, Case{4, 5, 3, true}, Case{5, 1, 1, true}}) {
    SCOPED_TRACE(fmt::format("{}-{}-{}", mine.chapter, mine.stage, mine.level));
    // Puts the further copy back, since an earlier round may have replaced it.
    std::ofstream(copy, std::ios::trunc) << *further;
    SetProgress(mine.chapter, mine.stage, mine.level);
    purchase();
    EXPECT_EQ(SafeFile::Read(copy) != further, mine.isReplaced);
    EXPECT_EQ(std::ranges::count_if(
                  log.warnings,
                  [](const std::string& line) { return line.find("The cloud save is kept") != std::string::npos; }),
              mine.isReplaced ? 0 : 1);
  }
  // One that holds no record to measure is worth nothing to anyone.
  std::ofstream(copy, std::ios::trunc) << damaged;
  // A readable copy at 4-5-3 would beat this progress, so the replacement is due to the damage
  // alone.
  SetProgress(1, 2, 1);
  purchase();
  EXPECT_NE(Finish(Cloud().GetLoadableSaveDate()), FirebaseManager::kDamagedCopy);

  std::ofstream(copy, std::ios::trunc) << *further;
  // The player is still at 1-2-1, behind the copy, so only Replace::Always lets this through.
  ASSERT_TRUE(Finish(Cloud().UploadUserData(FirebaseManager::Replace::Always)));
  EXPECT_NE(SafeFile::Read(copy), further);
}

TEST_F(CloudSaveTest, ACorruptCopyLeavesTheLocalSaveUntouched) {
  ASSERT_TRUE(Finish(Cloud().UploadUserData()));
  SaveStore& store = platform->GetSaveStore();
  const std::string uploaded = store.RawBytes();
  const std::string cut = uploaded.substr(0, 200);
  // Set changes the store and not the player's record. The variants are built this way one after
  // another, and the SaveNow further down writes the real record over the last of them.
  store.Set("UserData", "[\"intact, but no record\"]");
  const std::string noRecord = store.RawBytes();
  // Whole, but with a list that no save holds before the player's diggers.
  Json longList = Json::parse(SerializeUserData(Record()));
  longList["DiggerList"] = Json::array();
  longList["DiggerList"].insert(longList["DiggerList"].end(), 20'000, Json{{"Index", 987654}});
  longList["DiggerList"].push_back(Json{{"Index", DiggerData::DiggerDataList.front().index}, {"IsUnlock", true}});
  store.Set("UserData", longList.dump());
  const std::string tooLong = store.RawBytes();
  // Whole, but with its currencies written once more, empty, after them.
  std::string twice = SerializeUserData(Record());
  // Goes in just before the closing brace, so a reader that lets the last of two equal keys win
  // would load a player without currencies.
  store.Set("UserData", twice.insert(twice.size() - 1, R"(,"Inventory":{})"));
  const std::string inventoryTwice = store.RawBytes();
  // Whole, and richer than the one uploaded, but written into one document beside it.
  UserData richer = Record();
  richer.Inventory[E_ItemType::Crystal] = BigNumber(100);
  store.Set("UserData", SerializeUserData(richer));
  const auto oneDocument = [](const std::string& first, const std::string& second) {
    return fmt::format(R"({{"binary_str":"{}","binary_str":"{}"}})", Text::ToBase64(first), Text::ToBase64(second));
  };
  // Both orders are tried, so that neither taking the first nor taking the last of two equal keys
  // gets through.
  const std::string copiesTwice[] = {oneDocument(uploaded, store.RawBytes()), oneDocument(store.RawBytes(), uploaded)};
  Earn(7);
  Player().SaveNow();
  const auto local = SafeFile::Read(store.File());

  const auto holding = [](const std::string& text) { return JsonText({{"binary_str", text}}); };
  for (const std::string& content :
       {std::string("{\"bin"), std::string("{}"), holding("***"), holding(Text::ToBase64(cut)),
        holding(Text::ToBase64(noRecord)), std::string(R"({"binary_str": 5})"), holding(Text::ToBase64(tooLong)),
        holding(Text::ToBase64(inventoryTwice)), copiesTwice[0], copiesTwice[1]}) {
    std::ofstream(copy) << content;
    // Documents with text under binary_str must be reported as damaged. The cut-off, the empty and
    // the numeric one are only tried as downloads.
    if (content.starts_with(R"({"binary_str":")")) {
      EXPECT_EQ(Finish(Cloud().GetLoadableSaveDate()), FirebaseManager::kDamagedCopy) << content.substr(0, 80);
    }
    EXPECT_FALSE(Finish(Cloud().DownLoadData())) << content.substr(0, 80);
    EXPECT_EQ(SafeFile::Read(store.File()), local);
    EXPECT_EQ(Count(E_ItemType::Crystal), 7);
    EXPECT_TRUE(Player().saveEnable);
  }
}

TEST_F(CloudSaveTest, AFailingOrSilentServiceIsAFailureAndNeverNoCopy) {
  for (ServiceFault fault : {ServiceFault::Fail, ServiceFault::Hang}) {
    // Under Hang no answer comes, so each call below has to end on a time limit of its own.
    platform->SetFault(ServiceId::Cloud, fault);
    EXPECT_EQ(Finish(Cloud().GetSaveDate()), std::nullopt);
    EXPECT_FALSE(Finish(Cloud().UploadUserData()));
    EXPECT_FALSE(Finish(Cloud().DownLoadData()));
    EXPECT_FALSE(Finish(Cloud().DeleteData()));
  }
}

TEST_F(CloudSaveTest, TheNextStartSignsInSilentlyEvenAfterASignOut) {
  HvPlatformLoginProp::Get().Logout();
  EXPECT_FALSE(Finish(Cloud().UploadUserData()));

  Restart();
  InstallOnlinePorts();
  GameRoot::PLP().Init();
  RunFor(1);
  // The copy's file is named after the user id, so its stem is the id from the earlier sign-in.
  EXPECT_EQ(HvPlatformLoginProp::Get().fUser.value().userId, copy.stem());
}

TEST_F(CloudSaveTest, TheSignInTokenIsNeitherStoredNorLogged) {
  Log::SetInfoEnabled(true);
  // A failing ASSERT returns early, and without the guard it would leave info logging on for later
  // tests.
  const ScopeGuard quiet{[] { Log::SetInfoEnabled(false); }};
  HvPlatformLoginProp::Get().Logout();
  ASSERT_TRUE(Finish(LogIn()));
  std::string token;
  Online().accounts->RequestIdentity("", Accounts::Prompt::Interactive,
                                     [&token](const Accounts::Identity& identity) { token = identity.token; });
  RunFor(1);
  // An empty token would be found at the start of any text, and the searches below would fail for
  // the wrong reason.
  ASSERT_FALSE(token.empty());
  ASSERT_TRUE(Finish(Cloud().UploadUserData()));
  Player().Save(true);
  RunFor(1);

  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(content.find(token), std::string::npos) << entry.path();
  }
  for (const std::vector<std::string>* lines : {&log.infos, &log.warnings, &log.errors}) {
    for (const std::string& line : *lines) EXPECT_EQ(line.find(token), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace velkaro
