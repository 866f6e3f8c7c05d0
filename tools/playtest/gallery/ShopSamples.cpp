#include "game/lobby/PackageBuyInfoPopup.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/tables/StoreData.h"
#include "game/online/HvTapjoyProp.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shop/LimitedPackagePopup.h"
#include "game/shop/LimitedPackages.h"
#include "platform/testing/TempFolder.h"
#include "playtest/Command.h"

namespace velkaro {
namespace {

constexpr const char* kAdvanced = "progress 0 4 3\n give Coin_A 52000\n give Crystal 300\n wait 2";

/// With whatever opened by itself out of the way.
void Advance(Driver& game, std::string_view then = "") {
  game.Run(kAdvanced);
  PopupManager::Instance().CloseAllPopup();
  game.Wait(0.5f);
  if (!then.empty()) game.Run(then);
}

void Shop(Driver& game) { Advance(game, "tap Btn_HUD_Shop\n wait 1.5"); }

void CrystalTab(Driver& game) { Advance(game, "tap Btn_HUD_Shop\n wait 1\n tap Btn_Tab_Crystal\n wait 1"); }

void BuyInfo(Driver& game) {
  Advance(game, "tap Btn_HUD_Shop\n wait 1");
  const StoreData& row = StoreData::StoreDataMap.at(101004);
  PopupManager::Instance().Add<PackageBuyInfoPopup>(PackageBuyInfoPopup::kKey).SetStoreData(row);
  game.Wait(0.6f);
}

/// Each limited row has a popup of its own, shown as its button opens it: 23 minutes into the sale.
template <int Row>
void Limited(Driver& game) {
  game.Run(kAdvanced);
  const StoreData& row = StoreData::StoreDataMap.at(Row);
  GameRoot::UDS().GetUD().PackageOpenDateMap[row.index] = TimeSystem::GetCurTime() - TimeSpan::FromMinutes(23);
  PopupManager::Instance().CloseAllPopup();
  PopupManager::Instance().Add<LimitedPackagePopup>(LimitedPackagePopupKey(row)).SetData(row);
  game.Wait(0.6f);
}

/// The shop's entries beside the events' own, as a player far enough along finds them on coming back. The entries are
/// chosen as the lobby starts, so the sample starts it again, in a folder of its own that outlives the restart; one
/// for each process, since galleries at several sizes and languages run side by side.
void SideEntries(Driver& game) {
  static const TempFolder kFolder;
  const std::filesystem::path& folder = kFolder.Path();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  game.Restart([&](TestPlatformOptions& next) { next.dataFolder = folder; });
  game.WaitForLobby();
  game.Run("progress 0 4 3\n give Crystal 300\n wait 2\n restart\n wait-for LobbyScene\n wait 3");
  PopupManager::Instance().CloseAllPopup();
  game.Wait(0.6f);
}

void AdSkipLadder(Driver& game) {
  game.Run(kAdvanced);
  for (const int index : {1000022, 1000023, 1000024}) GameRoot::UDS().AddPurchaseRecord(index);
  PopupManager::Instance().CloseAllPopup();
  PopupManager::Instance().Add("PopupSkipAdPack", E_PopupType::Default, {});
  game.Wait(0.6f);
}

void GuideQuests(Driver& game) {
  Advance(game);
  GameRoot::UDS().GetUD().GuideQuestRecord.Index = 7;
  PopupManager::Instance().CloseAllPopup();
  PopupManager::Instance().ShowGuideQuestPopup();
  game.Wait(1);
}

void Mining(Driver& game) {
  game.Run(kAdvanced);
  GameRoot::UDS().GetUD().OfflineRewardDate = TimeSystem::GetCurTime() - TimeSpan::FromMinutes(83);
  PopupManager::Instance().CloseAllPopup();
  PopupManager::Instance().Add("PopupMining", E_PopupType::Default, {});
  game.Wait(0.6f);
}

void Offerwall(Driver& game) {
  game.Run(kAdvanced);
  PopupManager::Instance().CloseAllPopup();
  PopupManager::Instance().Add<RootPopup>(HvTapjoyProp::kScreen, E_PopupType::DoNotClose);
  game.Wait(0.6f);
}

const GallerySample kSamples[] = {
    {"Fragment_Shop", Shop},
    {"Fragment_Shop_Crystal", CrystalTab},
    {PackageBuyInfoPopup::kKey, BuyInfo},
    {"PopupLimitedPack_200001", Limited<200001>},
    {"PopupLimitedPack_200002", Limited<200002>},
    {"PopupLimitedPack_200003", Limited<200003>},
    {"PopupLimitedPack_201001", Limited<201001>},
    {"PopupLimitedPack_201002", Limited<201002>},
    {"LobbyScene_SideEntries", SideEntries},
    {"PopupSkipAdPack", AdSkipLadder},
    {"PopupGuideQuest", GuideQuests},
    {"PopupMining", Mining},
    {HvTapjoyProp::kScreen, Offerwall},
};

}  // namespace
}  // namespace velkaro
