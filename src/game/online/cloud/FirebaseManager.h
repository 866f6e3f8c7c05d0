#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/scene/Singleton.h"
#include "game/online/cloud/SettingsDocuments.h"

namespace velkaro {

/// The game's client of the document service: it keeps the settings documents, and the player's cloud save.
///
/// Answers about the settings never wait. While the game's clock is the device's, and so is not to be trusted, they
/// ignore the documents: no update, no event, and the adventure's usual opening.
class FirebaseManager : public Singleton<FirebaseManager> {
 public:
  /// Returns at once. Until it has succeeded the documents stay empty and every cloud-save request fails.
  Task<> InitFirebase();

  std::string GetLiveVersion() const;
  std::string GetUpdateUrl() const { return documents.versionInfo.Info().url; }
  /// Never before the player's first spin.
  bool IsNeedUpdate() const;
  bool NeedForceUpdate() const;
  bool IsIosReviewVersion() const { return false; }

  bool IsAvailableInterAds() const { return documents.contentsInfo.enable_interstitial_ads; }
  AdventureOpenInfo GetAdventureOpenInfo() const;

  CrystalEvent GetCrystalEvent() const;
  /// Not for a player who holds a skip-ad ticket or has bought from the ad-skip ladder.
  bool IsCrystalEventEnabled() const;
  float GetCrystalPriceMult() const;

  bool IsEventOfferwallEnable() const;
  /// The first and last moment, on the game's clock.
  std::pair<DateTime, DateTime> GetEventOfferwallPeriod() const;
  /// -1 while the event is off.
  float GetEventOfferwallBonusRatio() const;

  const std::string& GetFcmToken() const { return fcmToken; }

  // The cloud save. Each of these ends, with a failure if the service stays silent or nobody is signed in.

  /// `Always` only once the player has been asked: an upload that the game makes by itself replaces no copy that
  /// holds more progress than the record.
  enum class Replace { UnlessAhead, Always };
  /// Sends the record as it is now. Unless `Always`, a copy that holds more progress, or one that could not be looked
  /// at, is kept for the player to load or replace in the popup, and the upload fails.
  Task<bool> UploadUserData(Replace replace = Replace::UnlessAhead);
  /// In ticks of the game's clock; 0 when there is no copy, and nothing when that could not be found out.
  Task<std::optional<int64_t>> GetSaveDate();
  /// The same for a copy about to be offered: one that the game could not load reads kDamagedCopy.
  Task<std::optional<int64_t>> GetLoadableSaveDate();
  static constexpr int64_t kDamagedCopy = -1;
  /// On success the copy is the device's save and the loaded record, and saving is off for the caller to switch back
  /// on. On failure nothing has changed.
  Task<bool> DownLoadData();
  Task<bool> DeleteData();

  SettingsDocuments documents;

 private:
  void StartListenFirebase();
  /// Empty unless there is a service and a user.
  std::optional<std::string> CloudUserId() const;

  bool isInit = false;
  bool hasDocumentService = false;
  std::string fcmToken;
};

}  // namespace velkaro
