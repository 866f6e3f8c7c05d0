#include "game/model/player/UserDataSystem.h"

#include <fmt/ranges.h>

#include "base/Log.h"
#include "engine/scene/Action.h"
#include "engine/task/Wait.h"
#include "game/model/GameRoot.h"
#include "game/model/player/SaveFormat.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

const std::string kSaveKey(Const::kUserDataKey);

SaveStore& Store() { return Platform::Get().GetSaveStore(); }

bool WriteSaveFile() {
  return Attempt("Failed to write the save", [] { Store().WriteFile(); });
}

void SendLaunchLog(UserDataSystem& player, bool isNewUser) {
  HvParameters parameters{{"ads_count", player.GetRecordCount(E_RecordCountKeys::AdWatchCount)},
                          {"inapp_count", player.GetRecordCount(E_RecordCountKeys::BuyInAppCountTotal)}};
  if (isNewUser) {
    Const::SendLog("install", {}, false, false);
    parameters.insert(parameters.end(), {{"chapter", 0}, {"stage", 1}, {"lv", 1}});
  }
  parameters.emplace_back("no_ads", player.IsSkipAds() ? 1 : 0);
  Const::SendLog("launch", std::move(parameters), !isNewUser, !isNewUser);
}

void SetUserId_ForAttribution(const UserData& record) {
  Attempt("Failed to report the user id", [&] { GameRoot::Attribution().SetUserId(std::to_string(record.UUID)); });
}

void LogAdSkipPackageUserTypeStatus(const UserData& record) {
  Attempt("[AdSkipPackage] Failed to log user type status", [&] {
    Log::Info("[AdSkipPackage] User Type Status - IsLegacyAdSkipUser: {}, IsAdSkipPackageShown: {}",
              Conditions::IsLegacyAdSkipUser(), record.IsAdSkipPackageShown);
    const std::span<const int> packages = Conditions::GetCurrentAdSkipPackageList();
    Log::Info("[AdSkipPackage] Current Package Info - Package Count: {}, Final Reward Index: {}, Package List: [{}]",
              packages.size(), Conditions::GetCurrentAdSkipFinalRewardIdx(), fmt::join(packages, ", "));
  });
}

}  // namespace

void UserDataSystem::Load() {
  postponedSave = SaveDepth::None;
  const bool isNewUser = !LoadSavedRecord();
  if (isNewUser) CreateNewPlayer();
  userData.CheckAddedData();
  GameRoot::Instance().IsNewUser = isNewUser;

  SendLaunchLog(*this, isNewUser);
  SetUserId_ForAttribution(userData);
  LogAdSkipPackageUserTypeStatus(userData);
}

bool UserDataSystem::LoadSavedRecord() {
  std::optional<UserData> saved;
  auto result = SaveStore::LoadResult::Lost;
  const auto parse = [&](const SaveStore::Values& values) { saved = ParseUserData(values.at(kSaveKey)); };
  // A file that could not even be set aside must not be overwritten.
  if (!Attempt("Failed to read the save", [&] { result = Store().Load(parse); })) saveEnable = false;

  if (result == SaveStore::LoadResult::Recovered) loadNotice = "AlertMsg/Msg_Save_Recovered";
  if (result == SaveStore::LoadResult::Lost) loadNotice = "AlertMsg/Msg_Save_Lost";
  if (saved) userData = std::move(*saved);
  return saved.has_value();
}

void UserDataSystem::CreateNewPlayer() {
  userData = {.CreatedVersion = Platform::Get().GetDevice().appVersion,
              .CreatedAt = TimeSystem::GetCurTime(),
              .UUID = Const::GetUUID()};
  AddItem(E_ItemType::Coin_A, Const::SLOTMACHINE_SPIN_COST * 0.5);
  if (!saveEnable) return;
  // Not through Save, which refuses until the root is initialised.
  Store().Set(kSaveKey, SerializeUserData(userData));
  WriteSaveFile();
}

std::optional<std::string> UserDataSystem::TakeLoadNotice() { return std::exchange(loadNotice, std::nullopt); }

void UserDataSystem::Save(bool withFile) {
  if (!CanSave()) return;
  if (isWaitForSave) {
    postponedSave = std::max(postponedSave, withFile ? SaveDepth::File : SaveDepth::Cache);
    return;
  }
  SaveToCache();
  // Waiting for the disk would cost a frame or two.
  if (withFile) Store().WriteFileAsync();
  CheckWaitForSave();
}

bool UserDataSystem::SaveNow() { return SaveToCache() && WriteSaveFile(); }

bool UserDataSystem::SaveToCache() {
  if (!CanSave()) return false;
  Store().Set(kSaveKey, SerializeUserData(userData));
  return true;
}

bool UserDataSystem::CanSave() const { return saveEnable && GameRoot::Instance().isInit; }

Task<> UserDataSystem::CheckWaitForSave() {
  GameRoot::UDS().isWaitForSave = true;
  co_await NextFrame();
  UserDataSystem& system = GameRoot::UDS();
  system.isWaitForSave = false;
  const SaveDepth depth = std::exchange(system.postponedSave, SaveDepth::None);
  if (depth != SaveDepth::None) system.Save(depth == SaveDepth::File);
}

}  // namespace velkaro
