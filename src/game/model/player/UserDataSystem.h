#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "base/BigNumber.h"
#include "engine/task/Task.h"
#include "game/model/enums/Enums.h"
#include "game/model/player/ItemChangedActionManager.h"
#include "game/model/player/UserData.h"

namespace velkaro {

struct BoardModuleData;
struct DiggerData;
struct QuestData;
struct RewardData;
struct StoreData;

/// How a purchase reports back. None of these is called when the purchase is refused or abandoned.
struct PurchaseOptions {
  std::function<void(bool success)> purchaseResultCallback;
  bool showPurchaseRewardPopup = true;
  std::function<void()> rewardPopupCloseCallback;
  /// Given by package cards: asks a crystal user to confirm the package, and calls `buy` if they do.
  std::function<void(std::function<void()> buy)> confirmPackage;
};

/// What one event ticket did. Both are false when none could be used.
struct TicketUse {
  bool operator==(const TicketUse&) const = default;

  /// It went into a floor that needs more.
  bool isFilling = false;
  bool isFloorComplete = false;
};

/// Owns the save record, and is how the game reads and changes it; reached as `GameRoot::UDS()`.
///
/// Operations change the record in memory and check neither prices nor limits: the caller checks, pays, calls and then
/// saves, unless a comment here says otherwise. Pointers and references into the record last only until it next
/// changes, so keep ids. A null pointer means that the player has no such thing.
class UserDataSystem {
 public:
  static constexpr float kFastGameSpeed = 1.35f;
  static constexpr int kFreePlanetCoins = 500;
  static constexpr double kBonusEnterSeconds = 600;

  // Loading and saving

  /// Replaces the record with the saved one. Failing that it takes the previous save or starts a new player, and
  /// leaves a notice for `TakeLoadNotice`.
  void Load();
  /// The term of what the player must be told, once, about the last load or about saving: oldest first.
  std::optional<std::string> TakeLoadNotice();
  /// Takes the same notice as its text, which names the data folder and the cause.
  std::optional<std::string> TakeNoticeText();
  /// Leaves a notice, told like those of the save, of another file of the player's that could not be read and was kept
  /// under the name `kept`.
  void AddSetAsideNotice(std::string term, std::filesystem::path kept);
  /// Hears of every write of the save file. The first that fails is told to the player, and so is the first that
  /// succeeds after it; each save point tries again.
  void OnSaveWritten(std::error_code failure);
  /// Hears of a write that held without keeping the save before it, which is told to the player once.
  void OnPreviousSaveNotKept(std::error_code failure);
  /// Saves to the store's cache and, if asked, to the device. Further calls in one frame become one save in the next.
  void Save(bool withFile);
  /// Saves to the device whatever else this frame has saved: for quitting, pausing and uploading, and for a sale paid
  /// from outside the record, whose goods are shown only once the record that holds them is on the disk. False if the
  /// write failed or saving is off.
  bool SaveNow();
  /// Puts the record in the store's cache, for a caller that writes the file itself. False if saving is off.
  bool SaveToCache();
  void AutoSaveEnable(bool enable) { saveEnable = enable; }
  /// False while the next start would find whatever is bought or earned now gone: while the save that could not be
  /// read at start is left alone, so that nothing is saved until the next start, and while the last write of the file
  /// failed, until one holds again.
  bool KeepsPurchases() const { return !isSaveUnreadable && !saveFailure; }
  /// Refuses, telling the player why, what is paid for from outside the record (money, an ad, the offerwall) while it
  /// would be lost. After a failed write it first tries the file again. True if it was refused.
  bool RefuseLostPurchase();
  UserData& GetUD() { return userData; }

  // Items

  /// Energy and keys read as full on a new day. Only Coin_A keeps fractions.
  BigNumber GetItemCount(E_ItemType type);
  void AddItem(E_ItemType type, BigNumber count);
  /// Coin_A is multiplied by the earning rate.
  void AddItem(E_ItemType type, int count);
  void AddItem(const RewardData& data);
  void AddItem(int rewardIdx);
  /// The count may go below zero.
  void SubItem(E_ItemType type, BigNumber count);
  /// Coin_A is multiplied by the earning rate.
  void SubItem(E_ItemType type, int count);
  /// Tells no listener.
  void ClearItem(E_ItemType type);
  bool IsSkipAds();
  int GetRecordCount(E_RecordCountKeys key) const;
  void AddRecordCount(E_RecordCountKeys key, int count);

  // Progress

  GameRecord& GetGameRecord(E_GameMode mode);
  int GetGameStage(E_GameMode mode) { return GetGameRecord(mode).Stage; }
  int GetGameLevel(E_GameMode mode) { return GetGameRecord(mode).Level; }
  int GetChapter() const { return userData.Chapter; }
  /// The chapter of the stage table that the player's chapter repeats.
  int GetChapterLoop() const;
  /// The stage counted through all chapters, from 1.
  int GetStageWithChapter();
  /// Pays the entry, selects the mode and saves.
  void EnterGame(E_GameMode mode, int stage, bool isFree);
  /// Records the end of the run being played. True when it finished the last level of a stage.
  bool CheckClearGame(bool isClear);
  /// Starts the next chapter and saves.
  void NextGalaxy();
  /// A run that ended in the last ten minutes left the bonus gauge full.
  bool IsBonusEnterAvailable();
  bool IsAvailableDropBonusCoinB();
  void SaveDropBonusCoinB();

  // Guide quests

  QuestRecord& GetGuideQuestRecord() { return userData.GuideQuestRecord; }
  /// The last quest once all are done.
  const QuestData& GetCurrentGuideQuestData() const;
  /// Counts only towards the current quest.
  void CheckGuideQuest(E_QuestType type, int count);
  bool GuideQuestRewardAvailable() const;

  // Gears and seeds

  bool HaveGear(E_GearType type) const;
  int GetGearLevel(E_GearType type) const;
  int GetGearChipCount(E_GearType type) const;
  /// True when the chip raised the gear's level.
  bool AddGearChip(E_GearType type);
  /// Pays with the gear's chips; does nothing if they are too few.
  void LevelUpGear(E_GearType type);
  bool IsFirstSpin() const { return userData.SlotMachineUseCount == 0; }
  /// The chip items that wait for the slot machine to feed them to their gears.
  std::map<E_ItemType, int> GetHeldGearChips();
  /// Tops up the stored seeds.
  void CheckRandomSeed();
  /// The next stored seed, or a fresh one.
  /// Makes sure that the next `count` seeds come from the saved queue.
  void ReserveRandomSeeds(int count);
  int GetRandomSeed();

  // Diggers

  /// Adds copies. A new digger starts locked.
  void AddDigger(int diggerIndex, int amount);
  void AddDigger(E_DiggerType diggerType, int amount);
  DiggerRecord* GetDigger(int diggerIndex);
  DiggerRecord* GetDigger(E_DiggerType diggerType);
  int GetDiggerCount(E_DiggerType diggerType);
  bool IsDiggerUnlocked(int diggerIndex);
  std::span<DiggerRecord> GetDiggerList() { return userData.DiggerList; }
  std::vector<DiggerRecord> GetEquipDiggerList() const;
  /// The rows of the equipped diggers of the top grade.
  std::vector<const DiggerData*> GetEquipDiggerListOnlyS() const;
  bool IsEquipDigger(int diggerIndex);
  bool IsLeftDiggerSlot() const;
  /// These three pay with the digger's copies.
  void UnlockDigger(int diggerIndex);
  void LevelUpDigger(int diggerIndex);
  void GradeUpDigger(int diggerIndex);

  // Board modules

  bool HasRoomForBoardModules(int count) const;
  /// Throws, adding nothing, once the player holds as many modules as there is room for.
  void AddBoardModule(int moduleIndex);
  std::string GenerateUniqueUid();
  /// By uid, in constant time however many the player holds.
  BoardModuleRecord* GetBoardModule(std::string_view uid);
  /// The uid in the part, or the empty text.
  std::string GetEquippedBoardModule(E_BoardModulePartsType parts) const;
  void EquipBoardModule(E_BoardModulePartsType parts, std::string uid);
  void UnEquipBoardModule(std::string_view uid);
  bool IsEquipBoardModule(std::string_view uid) const;
  bool IsEquipBoardModuleParts(E_BoardModulePartsType parts, const BoardModuleData& data);
  /// All four parts hold the pieces of the row's set.
  bool IsBoardModuleSetEffectEnabled(const BoardModuleData& data);
  /// Uses up the sub pieces for a chance to raise the main piece's grade; true if it rose. Throws, with nothing used
  /// up, if the main piece has no higher grade.
  bool MergeBoardModule(std::string mainUid, std::vector<std::string> subUids);
  void LevelUpBoardModule(std::string_view uid);

  // Planet weapons

  PlanetWeaponRecord* GetPlanetWeapon(E_GearType type);
  /// In the order unlocked.
  std::vector<PlanetWeaponRecord> GetPlanetWeaponList() const;
  void UnlockPlanetWeapon(E_GearType type);
  /// From the last level it evolves to the next grade.
  void LevelUpPlanetWeapon(E_GearType type);
  void EquipPlanetWeapon(E_GearType type) { userData.equipedPlanetWeapon = type; }
  void UnEquipPlanetWeapon() { userData.equipedPlanetWeapon = E_GearType::None; }
  E_GearType GetEquipedPlanetWeapon() const { return userData.equipedPlanetWeapon; }
  bool IsEquipedPlanetWeapon(E_GearType type) const { return userData.equipedPlanetWeapon == type; }
  bool IsRecieveFreePlanetCoin() const { return userData.IsRecieveFreePlanetCoin; }
  /// Pays the gift, fills the mining reward and saves.
  void RecieveFreePlanetCoin();
  int GetPlanetWeaponQuestCount(E_PlanetWeaponQuestType type) const;
  int GetPlanetWeaponQuestLevel() const { return userData.PlanetWeaponQuestLevel; }
  bool IsCompletePlanetWeaponQuest() const;

  // Purchases

  /// The one way to buy a store row: checks its stock, takes its price, grants and shows its rewards, and saves.
  void Purchase(const StoreData& data, PurchaseOptions options = {});
  /// Ends a purchase whose price the caller has taken.
  void SetPurchaseResult(const StoreData& data, bool success, PurchaseOptions options = {});
  /// Such a player sees the store's crystal prices.
  bool IsCrystalUser();
  PurchaseRecord* GetPurchaseRecord(int index);
  void AddPurchaseRecord(int index);
  void ResetPurchaseRecord(int index);
  bool IsPurchasedBefore(int index) { return GetPurchaseRecord(index) != nullptr; }
  /// Real-money purchases only.
  int GetTotalPurchaseCount();

  // Ads and game speed

  AdRewardRecord* GetAdRewardRecord(E_AdReward adType);
  /// Claims in the current period.
  int GetAdRewardCount(E_AdReward type, E_ResetType resetType);
  void AddAdRewardRecord(E_AdReward type, E_ResetType resetType);
  int GetTodayAdWatchCount(E_AdType type) const;
  /// Also puts off the next interstitial.
  void AddAdWatchCount(E_AdType type);
  /// `RefuseLostPurchase` for an ad whose reward is kept in the record; one spent in the run or try at hand is not
  /// lost.
  bool RefuseLostReward(E_AdReward type);
  /// Whether the ad's reward is spent in the run or try at hand, rather than kept in the record.
  static bool IsSpentAtOnce(E_AdReward type);
  /// The chosen speed during a run, and 1 elsewhere.
  float GetGameSpeed() const;
  bool IsGameSpeedUpEnable() const { return GetGameSpeed() > 1; }
  /// Also sets the time scale.
  void SetGameSpeedUp(bool speedUp);
  void ToggleGameSpeed();

  // Seasons. Each getter gives null while its content is closed, and starts a new season when the last has ended.

  EventOneTimeRecord* GetOneTimeRecord();
  AdventureRecord* GetAdventureRecord();
  AdventurePassRecord* GetAdventurePassRecord();
  CrystalEventRecord* GetCrystalEventRecord();
  TicketUse UseOneTimeEventTicket();
  /// Pays the day's gift for visiting the offerwall; false if it is not due.
  bool CheckFreeCashDailyReward();

  ItemChangedActionManager ICAMng;
  /// Off while a downloaded save replaces the file.
  bool saveEnable = true;

 private:
  enum class SaveDepth { None, Cache, File };

  /// Holds further saves back until the next frame, and then makes the one that was put off.
  static Task<> CheckWaitForSave();
  bool CanSave() const;
  bool LoadSavedRecord();
  void CreateNewPlayer();
  void ChangeItemCount(E_ItemType type, BigNumber change);

  UserData userData;
  struct UidHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view uid) const { return std::hash<std::string_view>{}(uid); }
  };
  /// Where each board module stood in the list when last looked up. The list changes, and a load replaces it, behind
  /// its back: so a place is checked against the list before it is trusted, and the whole is read again when one
  /// fails.
  std::unordered_map<std::string, std::size_t, UidHash, std::equal_to<>> boardModuleAt;
  struct Notice {
    std::string term;
    std::error_code cause;
    std::filesystem::path kept;
  };
  std::deque<Notice> notices;
  /// Why the last write of the file failed; empty while saves reach the disk.
  std::error_code saveFailure;
  bool isWaitForSave = false;
  bool isSaveUnreadable = false;
  bool isPreviousLossTold = false;
  SaveDepth postponedSave = SaveDepth::None;
};

}  // namespace velkaro
