/*
 * Moves the player's save between the device and one cloud document per user. An upload takes the
 * store's raw bytes, compares progress with the copy already there and then writes; a download
 * decodes and checks the copy, replaces the device's save and loads it. Fetch reports a missing
 * user as a failed snapshot, so callers handle both alike. RequireRecord is the common test of a
 * copy, both when it is offered and when it is installed.
 */
#include "base/Log.h"
#include "base/Text.h"
#include "game/model/GameRoot.h"
#include "game/model/player/SaveFormat.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Constants.h"
#include "game/online/AwaitAnswer.h"
#include "game/online/cloud/FirebaseManager.h"
#include "game/online/cloud/HvPlatformLoginProp.h"
#include "platform/Platform.h"
#include "platform/Services.h"
#include "platform/services/Documents.h"

namespace velkaro {
namespace {

DocumentPath PathOf(const std::string& userId) { return {"user_data", userId}; }

// The bytes go in twice, raw and as Base64; ContentOf prefers the Base64 text.
Json FirebaseUserData(const std::string& userId, const std::string& bytes) {
  return {{"binary", bytes},
          {"saveDate", TimeSystem::GetCurTime().Ticks()},
          {"userid", userId},
          {"binary_str", Text::ToBase64(bytes)}};
}

std::string ContentOf(const Json& document) {
  const std::string encoded = document.value("binary_str", "");
  // Without a Base64 text the raw field is used, and at() throws if that is absent too.
  if (encoded.empty()) return document.at("binary");
  const std::optional<std::string> bytes = Text::FromBase64(encoded);
  if (!bytes) throw std::runtime_error("binary_str is not Base64");
  return *bytes;
}

// The id is taken by value, so that the coroutine owns it while it waits.
Task<Documents::Snapshot> Fetch(std::optional<std::string> userId) {
  const Documents::Snapshot failure{.failed = true};
  if (!userId) co_return failure;
  co_return co_await AwaitAnswer([&](auto reply) { Online().documents->Get(PathOf(*userId), reply); }, failure);
}

// Serves as a check as much as a measure: it throws when the record is absent or cannot be parsed.
std::int64_t RequireRecord(const SaveStore::Values& values) {
  return RecordProgress(ParseUserData(values.at(std::string(Const::kUserDataKey))));
}

/// The copy's progress, by the measure that the device's files are kept by; nothing when it holds no record.
std::optional<std::int64_t> ProgressOfCopy(const Json& document) try {
  return SavedProgress(SaveStore::Decode(ContentOf(document)).at(std::string(Const::kUserDataKey)));
} catch (const std::exception& error) {
  Log::Warning("The cloud save holds no record that can be measured: {}", error.what());
  return std::nullopt;
}

/// Whether the copy there may be replaced without asking: no copy, or one that has come no further than the record.
Task<bool> MayReplace(std::optional<std::string> userId, std::int64_t record) {
  const Documents::Snapshot snapshot = co_await Fetch(userId);
  // A failed look is not the same as finding no copy: only the latter allows replacing.
  if (snapshot.failed) {
    Log::Warning("The cloud save is not replaced, since it could not be looked at");
    co_return false;
  }
  if (!snapshot.document) co_return true;
  const std::optional<std::int64_t> copy = ProgressOfCopy(*snapshot.document);
  // Equal progress may be replaced: with a record at 50, a copy at 50 gives way and one at 51 is
  // kept. A copy that cannot be measured gives way too.
  if (!copy || *copy <= record) co_return true;
  Log::Warning(
      "The cloud save is kept, since it holds more progress ({}) than the record on this device ({}); the "
      "player may load it or replace it in the cloud popup",
      *copy, record);
  co_return false;
}

}  // namespace

// The progress is dropped; returning without an exception is the answer.
void CheckCloudCopy(const Json& document) { RequireRecord(SaveStore::Decode(ContentOf(document))); }

std::optional<std::string> FirebaseManager::CloudUserId() const {
  const std::optional<CloudUser>& user = HvPlatformLoginProp::Get().fUser;
  return hasDocumentService && user ? std::optional(user->userId) : std::nullopt;
}

Task<bool> FirebaseManager::UploadUserData(Replace replace) {
  // Read once and kept, so that the copy examined and the copy written belong to the same user
  // even if the sign-in changes during a wait.
  const std::optional<std::string> userId = CloudUserId();
  if (!userId) co_return false;

  UserDataSystem& player = GameRoot::UDS();
  player.CheckRandomSeed();
  // RawBytes below must hold the current record, so a failure here ends the upload.
  if (!player.SaveToCache()) co_return false;
  // A device that cannot write its own file is all the more reason to go on.
  SaveStore& store = Platform::Get().GetSaveStore();
  store.WriteFileAsync();

  // Built before the first wait, as is the progress passed to MayReplace, so both describe the
  // same moment even if play goes on meanwhile.
  const Json document = FirebaseUserData(*userId, store.RawBytes());
  if (replace == Replace::UnlessAhead && !co_await MayReplace(userId, RecordProgress(player.GetUD()))) co_return false;
  // Capturing by reference works because userId and document live in this coroutine's frame until
  // the answer is in.
  co_return co_await AwaitAnswer<bool>([&](auto reply) { Online().documents->Set(PathOf(*userId), document, reply); });
}

Task<std::optional<int64_t>> FirebaseManager::GetSaveDate() {
  const std::optional<std::string> userId = CloudUserId();
  if (!userId) co_return 0;
  const Documents::Snapshot snapshot = co_await Fetch(userId);
  if (snapshot.failed) co_return std::nullopt;
  if (!snapshot.document) co_return 0;

  const Json date = snapshot.document->value("saveDate", Json());
  // A date that is absent, not whole or not above 0 gives nothing, since 0 already stands for "no
  // copy".
  co_return date.is_number_integer() && date > 0 ? std::optional(date.get<int64_t>()) : std::nullopt;
}

Task<std::optional<int64_t>> FirebaseManager::GetLoadableSaveDate() {
  const Documents::Snapshot snapshot = co_await Fetch(CloudUserId());
  if (snapshot.failed) co_return std::nullopt;
  // Tested before the document, or a damaged copy that comes without one would read as "no copy".
  if (!snapshot.damage.empty()) {
    Log::Warning("The cloud save is not offered: {}", snapshot.damage);
    co_return kDamagedCopy;
  }
  if (!snapshot.document) co_return 0;
  try {
    // Makes the same decoding and parsing as DownLoadData, so a copy that could not be installed
    // is not offered.
    CheckCloudCopy(*snapshot.document);
  } catch (const std::exception& error) {
    Log::Warning("The cloud save is not offered: {}", error.what());
    co_return kDamagedCopy;
  }
  const Json date = snapshot.document->value("saveDate", Json());
  co_return date.is_number_integer() && date > 0 ? std::optional(date.get<int64_t>()) : std::nullopt;
}

Task<bool> FirebaseManager::DownLoadData() {
  const Documents::Snapshot snapshot = co_await Fetch(CloudUserId());
  if (!snapshot.damage.empty()) Log::Warning("The cloud save was not installed: {}", snapshot.damage);
  // Covers a failed fetch as well, since that snapshot carries no document.
  if (!snapshot.document) co_return false;
  try {
    // RequireRecord is handed over as the check on the new contents. If it or the decoding throws,
    // the function returns before the loaded record or saveEnable is touched.
    Platform::Get().GetSaveStore().Replace(ContentOf(*snapshot.document), RequireRecord);
  } catch (const std::exception& error) {
    Log::Warning("The cloud save was not installed: {}", error.what());
    co_return false;
  }
  // Switched off before Load, so that the old record still in memory is not saved over the copy
  // just installed.
  GameRoot::UDS().saveEnable = false;
  GameRoot::UDS().Load();
  co_return true;
}

Task<bool> FirebaseManager::DeleteData() {
  const std::optional<std::string> userId = CloudUserId();
  if (!userId) co_return false;
  co_return co_await AwaitAnswer<bool>([&](auto reply) { Online().documents->Delete(PathOf(*userId), reply); });
}

}  // namespace velkaro
