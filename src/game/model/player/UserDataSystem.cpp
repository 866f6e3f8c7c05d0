/*
 * Loads the player's record, keeps it in memory and writes it back. Load takes the record from the
 * store or creates a new player, then sends the launch events. Save puts the record in the store's
 * cache and may ask for a write of the file, and the store reports the outcome through listeners
 * that set saveFailure and queue notices. That failure, together with isSaveUnreadable, decides
 * whether purchases are refused.
 */
#include "game/model/player/UserDataSystem.h"

#include <fmt/ranges.h>

#include "base/Log.h"
#include "base/Text.h"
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

/// The cause of a failed read or write, as the player is told it.
std::string ReasonText(std::error_code failure) {
  using std::errc;
  // Comparing with std::errc matches by meaning, so the platform's own error codes count too. A
  // cause in none of the three groups is told in the system's words.
  for (const errc full : {errc::no_space_on_device, errc::file_too_large}) {
    if (failure == full) return Term("AlertMsg/Save_Reason_Full");
  }
  for (const errc denied : {errc::permission_denied, errc::operation_not_permitted, errc::read_only_file_system}) {
    if (failure == denied) return Term("AlertMsg/Save_Reason_Denied");
  }
  for (const errc inTheWay :
       {errc::is_a_directory, errc::not_a_directory, errc::directory_not_empty, errc::file_exists}) {
    if (failure == inTheWay) return Term("AlertMsg/Save_Reason_InTheWay");
  }
  return failure.message();
}

/// Of the record in the store's values; it runs on the worker thread too.
std::int64_t ProgressOfValues(const SaveStore::Values& values) { return SavedProgress(values.at(kSaveKey)); }

// Drops the report when there is no root, and so no system to receive it.
void HearWrites(std::error_code failure) {
  if (GameRoot::GetInstance()) GameRoot::UDS().OnSaveWritten(failure);
}

void HearSpareLost(std::error_code failure) {
  if (GameRoot::GetInstance()) GameRoot::UDS().OnPreviousSaveNotKept(failure);
}

bool WriteSaveFile() {
  return Attempt("Failed to write the save", [] { Store().WriteFile(); });
}

void SendLaunchLog(UserDataSystem& player, bool isNewUser) {
  HvParameters parameters{{"ads_count", player.GetRecordCount(E_RecordCountKeys::AdWatchCount)},
                          {"inapp_count", player.GetRecordCount(E_RecordCountKeys::BuyInAppCountTotal)}};
  // A new player sends "install" before "launch", and the launch carries the starting chapter,
  // stage and level.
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

// The order matters: CheckAddedData must fill in a missing UUID before the id is reported, and the
// launch log reads counts from the finished record. A save that was put off before the load is
// dropped.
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
  // Starts as Lost, so that a load which fails before giving a result still leaves a notice for
  // the player.
  auto result = SaveStore::LoadResult::Lost;
  const auto parse = [&](const SaveStore::Values& values) {
    saved = ParseUserData(values.at(kSaveKey));
    return RecordProgress(*saved);
  };
  // The store gets its progress function and both listeners before Load, so that they are in place
  // for whatever the load does.
  Store().SetProgress(ProgressOfValues);
  Store().SetWriteListener(HearWrites);
  Store().SetSpareListener(HearSpareLost);
  saveFailure = {};
  isSaveUnreadable = !Attempt("Failed to read the save", [&] { result = Store().Load(parse); });
  if (isSaveUnreadable) saveEnable = false;

  if (result == SaveStore::LoadResult::Recovered) notices.push_back({"AlertMsg/Msg_Save_Recovered"});
  if (result == SaveStore::LoadResult::Lost) notices.push_back({"AlertMsg/Msg_Save_Lost"});
  if (result == SaveStore::LoadResult::Unreadable) {
    // Writing would take the place of a save that may hold more than what was loaded.
    saveEnable = false;
    isSaveUnreadable = true;
    notices.push_back({"AlertMsg/Msg_Save_Unreadable", Store().ReadFailure()});
  }
  // Without a parsed record userData is left alone, and the false result makes Load create a new
  // player.
  if (saved) userData = std::move(*saved);
  return saved.has_value();
}

void UserDataSystem::CreateNewPlayer() {
  // Assigns a whole new record, so every field not named here returns to its default.
  userData = {.CreatedVersion = Platform::Get().GetDevice().appVersion,
              .CreatedAt = TimeSystem::GetCurTime(),
              .UUID = Const::GetUUID()};
  AddItem(E_ItemType::Coin_A, Const::SLOTMACHINE_SPIN_COST * 0.5);
  // With saving off the new player lives in memory only, and the save that could not be read is
  // not overwritten.
  if (!saveEnable) return;
  // Not through Save, which refuses until the root is initialised.
  Store().Set(kSaveKey, SerializeUserData(userData));
  WriteSaveFile();
}

std::optional<std::string> UserDataSystem::TakeLoadNotice() {
  if (notices.empty()) return std::nullopt;
  std::string term = std::move(notices.front().term);
  notices.pop_front();
  return term;
}

std::optional<std::string> UserDataSystem::TakeNoticeText() {
  if (notices.empty()) return std::nullopt;
  // The cause and the kept name are copied first, because TakeLoadNotice removes the notice they
  // belong to.
  const std::error_code cause = notices.front().cause;
  const std::string kept = notices.front().kept.filename().string();
  std::string text = Text::ReplaceAll(Term(*TakeLoadNotice()), "{folder}", Platform::Get().DataFolder().string());
  if (!kept.empty()) text = Text::ReplaceAll(text, "{file}", kept);
  return cause ? Text::ReplaceAll(text, "{reason}", ReasonText(cause)) : text;
}

void UserDataSystem::AddSetAsideNotice(std::string term, std::filesystem::path kept) {
  notices.push_back({std::move(term), {}, std::move(kept)});
}

// Tells only the changes: of four writes that hold, fail, fail and hold, the second queues the
// failure notice and the fourth the notice that saving has resumed.
void UserDataSystem::OnSaveWritten(std::error_code failure) {
  const bool wasFailing = static_cast<bool>(saveFailure);
  saveFailure = failure;
  if (failure && !wasFailing) notices.push_back({"AlertMsg/Msg_Save_Failed", failure});
  if (!failure && wasFailing) notices.push_back({"AlertMsg/Msg_Save_Resumed"});
}

void UserDataSystem::OnPreviousSaveNotKept(std::error_code failure) {
  // The exchange sets the flag and gives its old value, so only the first report queues a notice.
  if (!std::exchange(isPreviousLossTold, true)) notices.push_back({"AlertMsg/Msg_Save_NoPrevious", failure});
}

// The first call in a frame saves at once, and later ones only note how deep the next save must
// go. Save(true), Save(false) and Save(true) in one frame make one save now and one, with the
// file, in the next.
void UserDataSystem::Save(bool withFile) {
  if (!CanSave()) return;
  if (isWaitForSave) {
    // Relies on the order None, Cache, File in SaveDepth: a call for the cache alone never weakens
    // an earlier one for the file.
    postponedSave = std::max(postponedSave, withFile ? SaveDepth::File : SaveDepth::Cache);
    return;
  }
  SaveToCache();
  // Waiting for the disk would cost a frame or two.
  if (withFile) Store().WriteFileAsync();
  CheckWaitForSave();
}

// Ignores the hold on saves in this frame and leaves a postponed save standing. When saving is
// off, the file is not written either.
bool UserDataSystem::SaveNow() { return SaveToCache() && WriteSaveFile(); }

bool UserDataSystem::SaveToCache() {
  if (!CanSave()) return false;
  Store().Set(kSaveKey, SerializeUserData(userData), RecordProgress(userData));
  return true;
}

bool UserDataSystem::RefuseLostPurchase() {
  // The player may have made room or put the folder right since: a write that holds now sells again at once.
  if (saveFailure && !isSaveUnreadable) SaveNow();
  // SaveNow's own result is not used: a retry counts once OnSaveWritten has cleared saveFailure,
  // which KeepsPurchases reads here.
  if (KeepsPurchases()) return false;
  GameRoot::Screens().ShowNotice(Term("AlertMsg/Msg_Purchase_Unsaved"));
  return true;
}

bool UserDataSystem::CanSave() const { return saveEnable && GameRoot::Instance().isInit; }

Task<> UserDataSystem::CheckWaitForSave() {
  GameRoot::UDS().isWaitForSave = true;
  co_await NextFrame();
  // Asks the root for the system again after the wait; being static, the task holds no pointer to
  // it across the frame.
  UserDataSystem& system = GameRoot::UDS();
  // The hold must end before Save is called, or Save would only postpone itself again. That Save
  // starts a new hold, so steady calls give one save a frame.
  system.isWaitForSave = false;
  const SaveDepth depth = std::exchange(system.postponedSave, SaveDepth::None);
  if (depth != SaveDepth::None) system.Save(depth == SaveDepth::File);
}

}  // namespace velkaro
