#include "game/model/GameRoot.h"
#include "game/model/rules/Term.h"
#include "game/model/tables/RewardData.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/dialogs/ItemAlertPopup.h"
#include "game/shell/dialogs/RewardRecievePopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/tutorial/TutorialManager.h"
#include "game/widgets/IconItem.h"
#include "playtest/Command.h"

namespace velkaro {
namespace {

using enum E_ItemType;

PopupManager& Popups() { return PopupManager::Instance(); }

/// Start-up run on until the lobby's first planet has come to rest: on virtual time the splash passes too quickly
/// to catch.
void Splash(Driver& game) {
  game.Restart();
  game.Wait(1.1f);
}

void CoverHalfWay(Driver& game) {
  Popups().ShowTransition({});
  game.Wait(0.2f);
}

void Alert(Driver&) { Popups().ShowAlert(Term("AlertMsg/Msg_Exit_Game"), {}, false); }

/// As the lobby tells it, once the disk is full.
void SaveFailed(Driver&) {
  UserDataSystem& player = GameRoot::UDS();
  player.OnSaveWritten(std::make_error_code(std::errc::no_space_on_device));
  Popups().ShowAlert(player.TakeNoticeText().value());
  player.OnSaveWritten({});
  player.TakeNoticeText();
}

/// As the lobby tells it, once a folder stands where the previous save belongs.
void SaveWithoutPrevious(Driver&) {
  UserDataSystem& player = GameRoot::UDS();
  player.OnPreviousSaveNotKept(std::make_error_code(std::errc::is_a_directory));
  Popups().ShowAlert(player.TakeNoticeText().value());
}

void ItemAlert(Driver&) {
  // As the game asks it, in the player's language.
  ItemAlertPopup& popup = Popups().ShowItemAlert(Term("Popup/PopupItemBuy_Move_Shop"), {}, false);
  popup.GetIconItem().SetNeedItem(Crystal, BigNumber(30));
}

void ItemView(Driver&) {
  IconItem& tile = Popups().ShowItemAlert("", {}, true).GetIconItem();
  tile.SetItem(Warp_Card, 12);
  tile.OnClickItem();
  Popups().ClosePopup("PopupItemAlert");
}

void Rewards(Driver&) {
  Popups().ShowRewardPopup({{Coin_A, 6200}, {Crystal, 30}, {Energy, 10}, {Chip_Drone, 8}, {Ticket_Reload_Skill, 2}});
}

/// As a claim of the whole pass brings them: more kinds than the screen holds in rows, and some of them twice.
void ManyRewards(Driver&) {
  std::vector<int> list;
  for (const RewardData& row : RewardData::RewardDataList) {
    if (list.size() == 21) break;
    if (std::ranges::none_of(list, [&](int shown) { return RewardData::RewardDataMap.at(shown).type == row.type; })) {
      list.push_back(row.index);
    }
  }
  list.push_back(list[2]);
  list.push_back(list[5]);
  Popups().ShowRewardPopup(list);
}

void Toast(Driver&) {
  // Worded as a finished pass quest's toast, in the player's language.
  Popups().ShowToast({.addrKey = "Toast_AdventurePass",
                      .text = fmt::format("<color=#FFEEA1>{}</color> {}", Term("Name/Type_Adventure_Visit_Today"),
                                          Term("Desc/Adventure_Visit_Today"))});
}

/// As the machine's first spin is shown, with the hand on the button's face.
void Tutorial(Driver& game) {
  game.Run("give Coin_A 9000\n progress 0 2 2\n wait 1\n wait-tap Btn_Tab_SlotMachine\n wait 1");
  TutorialManager::Instance().ShowTutorial(game.FindAll("Btn_Spin").at(0), 0, false, 0);
}

const GallerySample kSamples[] = {
    {kSplashScene, Splash},
    {"PageTransition", CoverHalfWay},
    {"PopupAlert", Alert},
    {"PopupAlert_SaveFailed", SaveFailed},
    {"PopupAlert_SaveNoPrevious", SaveWithoutPrevious},
    {"PopupAlert_PurchaseUnsaved",
     [](Driver&) { GameRoot::Screens().ShowNotice(Term("AlertMsg/Msg_Purchase_Unsaved")); }},
    {"PopupItemAlert", ItemAlert},
    {"PopupItemView", ItemView},
    {"PopupRewardReceive", Rewards},
    {"PopupRewardReceive_Many", ManyRewards},
    {"PopupBreakReward", [](Driver&) { Popups().ShowAdBreakReward(); }},
    {"PopupLoading", [](Driver&) { Popups().ShowLoading(); }},
    {"Toast_AdventurePass", Toast},
    {"TutorialHelper", Tutorial},
};

}  // namespace
}  // namespace velkaro
