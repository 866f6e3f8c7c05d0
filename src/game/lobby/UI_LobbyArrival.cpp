// What arrives in the lobby: the player, back from a run, and granted chips.

#include "engine/scene/Template.h"
#include "game/equipment/IronDragonBuyPopup.h"
#include "game/lobby/Fragment_Stage.h"
#include "game/lobby/LobbyMenus.h"
#include "game/lobby/StageOpenPopup.h"
#include "game/lobby/UI_Lobby.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/online/ads/AdManager.h"
#include "game/online/cloud/FirebaseManager.h"
#include "game/shell/dialogs/RewardRecievePopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/tutorial/TutorialManager.h"
#include "game/slots/ChipRewardParticle.h"
#include "game/slots/Fragment_Upgrade.h"
#include "game/slots/popups/NewGearOpenPopup.h"
#include "game/widgets/TabGroup.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

/// The planet that the last run finished, or 0.
constexpr const char* kStageClearKey = "stsge_clear";
/// Offers wait a moment for the lobby to settle, and a second one for the one before.
constexpr float kPackageOfferDelay = 0.5f;
// Counted from the end of the first offer's check, so the second check comes about 0.75 s after
// the start.
constexpr float kNextOfferDelay = 0.25f;
/// The version that the player was last asked to update to.
constexpr const char* kUpdateVersionKey = "target_update_version";

bool IsNewlyUnlocked(E_GearType gear) {
  // A range over the enum's order: values 1 to 5, FeverModeDrill to Ball. Worker at 0 and Missile
  // at 6 fall outside and go on to the unlock test, so inserting or moving members changes which
  // gears are skipped here.
  const bool isStarter = gear >= E_GearType::FeverModeDrill && gear <= E_GearType::Ball;
  if (isStarter || gear == E_GearType::None || IsPlanetWeapon(gear) || IsBoardModule(gear)) return false;
  return Conditions::IsGearUnlock(gear) && !GameRoot::UDS().HaveGear(gear);
}

}  // namespace

void UI_Lobby::CheckReturn() {
  const E_GameMode mode = GameRoot::Instance().currGameMode;
  if (mode == E_GameMode::Dungeon_A) stageFragment->OnClickEnterDungeon();
  const char* eventPage = mode == E_GameMode::Event_A   ? "PageOneTimeEvent_ArcadeX"
                          : mode == E_GameMode::Event_B ? "PageOneTimeEvent_Down"
                                                        : nullptr;
  // A mode without an event page leaves the pointer null, and a page whose template is absent is
  // passed over.
  if (eventPage && HasTemplate(eventPage)) PopupManager::Instance().Add(eventPage, E_PopupType::DoNotClose, {});
}

Task<> UI_Lobby::CheckPopup() {
  co_await Until([] { return !AdManager::Instance().IsInterstitialAdShowing(); });
  // The cleared planet is announced before new gear, and a failure in the first check still lets
  // the second run.
  Attempt("UI_Lobby::CheckStageClear", [this] { CheckStageClear(); });
  Attempt("UI_Lobby::CheckNewGear", [this] { CheckNewGear(); });
}

void UI_Lobby::CheckIronDragonPackage() {
  constexpr const char* kShownKey = "is_show_iron_dragon_buy_popup_before";
  constexpr const char* kOfferKey = "PopupPlanetWeaponOpen";
  const StoreData& package = StoreData::StoreDataMap.at(Const::CHRONO_DRAGON_PACKAGE_IDX);
  if (!HasTemplate(kOfferKey) || !IsUnLock(package) || Prefs().GetInt(kShownKey) == 1) return;
  // An owner gets no offer. The shown key stays unset in that case, so this test runs again at the
  // next start.
  if (GameRoot::UDS().GetPlanetWeapon(E_GearType::IronDragon)) return;
  GameRoot::SHS().curLocation = ShopSystem::InAppPurchaseLocation::popup;
  PopupManager::Instance().Add<IronDragonBuyPopup>(kOfferKey, E_PopupType::DoNotClose).SetStoreData(package);
  // Set only after the popup has been added, so a failure before this point leaves the offer for a
  // later start.
  Prefs().SetInt(kShownKey, 1);
}

Task<> UI_Lobby::CheckPackagePopup() {
  co_await Delay(kPackageOfferDelay);
  Attempt("UI_Lobby::CheckIronDragonPackage", [] { CheckIronDragonPackage(); });
  co_await Delay(kNextOfferDelay);
  Attempt("UI_Lobby::CheckAdSkipPackage", [] { CheckAdSkipPackage(); });
}

void UI_Lobby::CheckAdSkipPackage() {
  constexpr const char* kOfferKey = "PopupSkipAdPack";
  UserData& record = GameRoot::UDS().GetUD();
  // The once-only mark of this offer lives in the player's record, while the Iron Dragon offer
  // keeps its own in Prefs.
  if (record.IsAdSkipPackageShown || !Conditions::IsAvailableAdSkipPackage() || !HasTemplate(kOfferKey)) return;
  GameRoot::SHS().curLocation = ShopSystem::InAppPurchaseLocation::popup;
  PopupManager::Instance().Add(kOfferKey, E_PopupType::Default, {});
  record.IsAdSkipPackageShown = true;
}

void UI_Lobby::CheckOfflineReward() {
  if (!GameRoot::UDS().IsRecieveFreePlanetCoin()) return;
  GameRoot& root = GameRoot::Instance();
  // Every other lobby start, for as long as the reward waits: a start that finds it shown last time lets it be.
  if (!Conditions::IsCanReceiveOfflineReward() || root.IsShowMiningReward || !HasTemplate("PopupMining")) {
    // With a reward waiting, the first start shows the popup and sets the flag, the second lands
    // here and clears it, and the third shows the popup again. A start without a reward also
    // clears it, so the next reward is not held back.
    root.IsShowMiningReward = false;
    return;
  }
  auto& popup = PopupManager::Instance().Add<RootPopup>("PopupMining", E_PopupType::Default);
  // Captures the marker itself rather than the lobby, and tests it before use, since the popup may
  // close after the marker is gone. The condition is read again because the reward may have been
  // claimed meanwhile.
  popup.SetOnWillCloseListener([marker = canReceiveOffilneReward] {
    if (marker) marker->SetActive(Conditions::IsCanReceiveOfflineReward());
  });
  root.IsShowMiningReward = true;
}

void UI_Lobby::CheckStageClear() {
  const int cleared = Prefs().GetIntWithin(kStageClearKey, 0, 0, Const::GetStageCount(E_GameMode::Stage));
  if (cleared == 0) return;
  // Reset before the popup is made, so one clear is announced at most once, even if opening the
  // popup fails.
  Prefs().SetInt(kStageClearKey, 0);
  // The last planet opens nothing further. With a count of 10, clearing 9 announces planet 10, and
  // clearing 10 ends here.
  if (cleared >= Const::GetStageCount(E_GameMode::Stage)) return;
  PopupManager::Instance().Add<StageOpenPopup>("PopupStageOpen").SetStage(cleared + 1);
}

void UI_Lobby::CheckNewGear() {
  UserData& record = GameRoot::UDS().GetUD();
  std::vector<E_GearType> newGears;
  for (const E_GearType gear : EnumValues<E_GearType>()) {
    if (!IsNewlyUnlocked(gear)) continue;
    // The gear enters the record before the popup is made, so it is kept even when the popup
    // cannot open. All gears found in one pass share a single popup.
    record.Gears[gear] = {.GearType = gear};
    record.NewGearList.push_back(gear);
    newGears.push_back(gear);
  }
  if (!newGears.empty()) PopupManager::Instance().Add<NewGearOpenPopup>("PopupNewGearOpen").SetNewGearList(newGears);
}

// An empty key means there is nothing to pay. A pending update empties the key without a reward,
// and otherwise the popup shows the reward, which is granted when it closes.
void UI_Lobby::CheckUpdateReward() {
  const std::string version = Prefs().GetString(kUpdateVersionKey);
  if (version.empty()) return;
  if (FirebaseManager::Instance().IsNeedUpdate()) return Prefs().SetString(kUpdateVersionKey, "");
  const RewardData& reward = RewardData::RewardDataMap.at(Const::UPDATE_REWARD_IDX);
  RewardRecievePopup& popup = PopupManager::Instance().ShowRewardPopup();
  popup.AddReward(reward);
  // Granted and forgotten in one step, so that quitting in between can neither lose the reward nor pay it twice.
  popup.SetOnWillCloseListener([] {
    // Read again at closing time: if the listener runs a second time, it finds the key empty and
    // grants nothing.
    if (Prefs().GetString(kUpdateVersionKey).empty()) return;
    GameRoot::UDS().AddItem(Const::UPDATE_REWARD_IDX);
    GameRoot::UDS().Save(true);
    Prefs().SetString(kUpdateVersionKey, "");
  });
}

void UI_Lobby::ShowGearChipParticle(const StoreData& data) {
  // The lambda may hold the data by reference because FlyChips calls it before returning and does
  // not keep it.
  FlyChips([&](ChipRewardParticle& chips, Action onFinish) { chips.Show(data, std::move(onFinish)); });
}

void UI_Lobby::ShowGearChipParticle(const RewardData& data) {
  FlyChips([&](ChipRewardParticle& chips, Action onFinish) { chips.Show(data, std::move(onFinish)); });
}

void UI_Lobby::FlyChips(const std::function<void(ChipRewardParticle&, Action)>& show) {
  Attempt("UI_Lobby::ShowGearChipParticle", [&] {
    PopupManager::Instance().CloseAllPopup();
    if (navTab->GetCurrentTabIndex() == kSlotMachineTab) {
      // No flight is needed when the slot machine is already in front. Its page is in the map by
      // then, since choosing the tab put it there.
      return fragments.at(E_LobbyMenu::SlotMachine)->Get<Fragment_Upgrade>().slotMachine->CheckHeldChips();
    }
    show(Instantiate<ChipRewardParticle>("Particle_ChipReward", node), Bind(*this, &UI_Lobby::OnChipsArrived));
    // Raised after the flight has begun, so a failure in making or showing the particle leaves the
    // tabs usable. This relies on onFinish being called later than Show returns, because
    // OnChipsArrived takes the block down.
    ShowNavPreventTouch(true);
  });
}

void UI_Lobby::OnChipsArrived() {
  // Comes first so that the tabs are released even when the slot machine is locked, and so that
  // the tutorial's tap can get through.
  ShowNavPreventTouch(false);
  // The tutorial waits for a tap, which a locked tab would never take.
  if (!LobbyMenus::IsOpen(E_LobbyMenu::SlotMachine)) return;
  TutorialManager::Instance().ShowTutorial(GetNavTab(E_LobbyMenu::SlotMachine), -1, false, 0);
}

}  // namespace velkaro
