// The popups that several places open, each with its key, its kind and its set-up.

#include "game/model/rules/AdBreakGift.h"
#include "game/model/rules/Rules.h"
#include "game/shell/dialogs/ItemAlertPopup.h"
#include "game/shell/dialogs/RewardRecievePopup.h"
#include "game/shell/popups/PopupManager.h"

namespace velkaro {
namespace {

// Serves both as the template's key and as the label under which `Attempt` logs a failure.
constexpr const char* kRewardPopup = "PopupRewardReceive";

// Both alerts are set up here, before their first frame. A single button makes the alert
// `DoNotClose`, while two make it `Default`. Only the positive button gets a listener, so the
// negative one just closes the popup. A failure to open is thrown to the caller.
template <class T>
T& OpenAlert(std::string_view key, std::string_view content, Action okAction, bool isOneButton) {
  T& alert = PopupManager::Instance().Add<T>(key, isOneButton ? E_PopupType::DoNotClose : E_PopupType::Default);
  alert.SetTitle(Term("Common/Common_Default_Alert_Title"));
  alert.SetContent(content);
  alert.SetButtonText(Term("Common/Common_Positive"), Term("Common/Common_Negative"));
  if (isOneButton) alert.SetOneButton();
  alert.SetOnClickPositiveListener(std::move(okAction));
  return alert;
}

}  // namespace

AlertPopup& PopupManager::ShowAlert(std::string_view content, Action okAction, bool isOneButton) {
  // The old alert's will-close listeners run, but its `okAction` does not. It leaves the list at
  // once, even if it is still sliding away. `ShowItemAlert` has no such step, so item alerts can
  // stack.
  ClosePopup("PopupAlert");
  return OpenAlert<AlertPopup>("PopupAlert", content, std::move(okAction), isOneButton);
}

ItemAlertPopup& PopupManager::ShowItemAlert(std::string_view content, Action okAction, bool isOneButton) {
  return OpenAlert<ItemAlertPopup>("PopupItemAlert", content, std::move(okAction), isOneButton);
}

void PopupManager::ShowLackItemPopupSimple(E_ItemType type) {
  // The item's name is looked up first and then inserted into the message.
  Attempt("PopupAlert", [&] { ShowAlert(Term("AlertMsg/Msg_Lack_Item_Common", Term(fmt::format("Name/{}", type)))); });
}

RewardRecievePopup& PopupManager::ShowRewardPopup() { return Add<RewardRecievePopup>(kRewardPopup); }

void PopupManager::ShowRewardPopup(int rewardIdx, Action closeAction) {
  ShowRewardPopup(std::vector{rewardIdx}, std::move(closeAction));
}

void PopupManager::ShowRewardPopup(const std::vector<int>& rewardList, Action closeAction) {
  Attempt(kRewardPopup, [&] {
    RewardRecievePopup& popup = ShowRewardPopup();
    // Attached before the rewards are added, so it runs on closing even when no index was found
    // and the popup is empty.
    popup.SetOnWillCloseListener(std::move(closeAction));
    // A reward that the table lacks is left out without a word.
    for (const int index : rewardList) {
      if (const RewardData* data = RewardData::RewardDataMap.Find(index)) popup.AddReward(*data);
    }
  });
}

void PopupManager::ShowRewardPopup(const std::vector<std::pair<E_ItemType, int>>& list) {
  Attempt(kRewardPopup, [&] {
    RewardRecievePopup& popup = ShowRewardPopup();
    // These amounts are `int`, so they take the overload that doubles coins, unlike the table
    // rewards above.
    for (const auto& [type, amount] : list) popup.AddReward(type, amount);
  });
}

void PopupManager::ShowAdBreakReward() {
  Attempt("PopupBreakReward", [&] {
    RewardRecievePopup& popup = Add<RewardRecievePopup>("PopupBreakReward");
    // Raises only the drawing order, not what `GetOrder` returns. Opened at 1002, it draws at
    // 1012, while the next popup gets 1003 and stays beneath it.
    popup.AddOrder(10);
    const auto [type, amount] = AdBreakGift();
    popup.AddReward(type, amount);
  });
}

// The empty action selects the overload that logs a failure; without it the throwing template
// would be called.
void PopupManager::ShowGuideQuestPopup() { Add("PopupGuideQuest", E_PopupType::Default, {}); }

void PopupManager::ShowSaveData(Action closeAction) {
  Add("PopupSaveData", E_PopupType::Default, std::move(closeAction));
}

void PopupManager::ShowUpdate(Action closeAction) {
  // `DoNotClose` keeps `CloseCurrentPopup` from closing it, though `ClosePopup` and
  // `CloseAllPopup` still can.
  Add("PopupUpdate", E_PopupType::DoNotClose, std::move(closeAction));
}

void PopupManager::ShowPreSelectPopup() {
  // `AddHoldingRun` throws on failure, after putting the run back as it was, and `Attempt` logs
  // it.
  Attempt("PopupDungeonLevelUp", [&] { AddHoldingRun("PopupDungeonLevelUp"); });
}

}  // namespace velkaro
