#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "base/BigNumber.h"
#include "engine/scene/Singleton.h"
#include "game/model/enums/ItemEnums.h"
#include "game/model/enums/PopupEnums.h"
#include "game/shell/popups/RootPopup.h"
#include "game/shell/popups/ToastInfo.h"

namespace velkaro {

class AlertPopup;
class DefaultPopupCanvas;
class ItemAlertPopup;
class RewardRecievePopup;
class Transition;

/// One open popup.
class PopupInfo {
 public:
  PopupInfo(RootPopup& popupObj, E_PopupType type) : popupObj(popupObj), type(type) {}

  RootPopup* GetPopup() const { return popupObj.Get(); }
  E_PopupType GetPopupType() const { return type; }
  const std::string& GetPopupName() const { return popupObj->node.name; }
  bool IsCancelAvailable() const { return type == E_PopupType::Default; }
  void Hide() const { popupObj->OnClickClose(); }

 private:
  Ref<RootPopup> popupObj;
  E_PopupType type;
};

/// The one layer above every scene, which holds the popups, the loading indicator, the page transition and the toasts.
/// All of it outlasts a change of scene.
class PopupManager final : public Singleton<PopupManager> {
 public:
  /// Canvas orders. Scenes stay below the first, and popups count upward from the second.
  static constexpr int kCanvasOrder = 1000;
  static constexpr int kFirstPopupOrder = 1002;
  static constexpr int kToastOrder = 9000;
  static constexpr int kLoadingOrder = 9999;
  static constexpr int kTransitionOrder = 10000;

  /// Builds the layer. Whatever needs it first does so too.
  void Init();

  // --- Opening ---

  /// Opens the popup of that template in front of the others, and returns it to be set up. The loading indicator
  /// gives way to it. A failure is thrown and leaves nothing behind.
  template <class T = RootPopup>
  T& Add(std::string_view addrKey, E_PopupType type = E_PopupType::Default) {
    return Open(addrKey, type).node.Get<T>();
  }

  /// Opens a popup that needs no setting up; `closeAction` may be empty. A failure is logged.
  void Add(std::string_view addrKey, E_PopupType type, Action closeAction);

  /// Opens a popup that holds the run: time stands still and the heads-up display is off until it starts to close.
  /// A failure is thrown, and leaves the run going.
  template <class T = RootPopup>
  T& AddHoldingRun(std::string_view addrKey, E_PopupType type = E_PopupType::DoNotClose) {
    return OpenHoldingRun(addrKey, type).node.Get<T>();
  }

  // --- Closing ---

  /// Closes the newest `Default` popup. Only with `isForce` does it reach under one of another kind, and never
  /// under one that blocks the back key.
  void CloseCurrentPopup(bool isForce);
  void ClosePopup(std::string_view popupName);
  void CloseAllPopup();

  // --- Queries ---

  /// No popup is open and the loading indicator is hidden.
  bool IsEmpty() const { return popupList.empty() && !IsShowLoading(); }
  bool IsShowDialog(std::string_view popupName) const { return GetPopup(popupName) != nullptr; }
  /// Both are null when there is none.
  RootPopup* GetPopup(std::string_view popupName) const;
  RootPopup* GetFrontPopup() const;
  /// Oldest first.
  const std::vector<PopupInfo>& GetPopupList() const { return popupList; }
  /// The order that the next popup gets.
  int GetPopupOrder() const;
  Node& GetPopupCanvas();

  // --- The loading indicator, which blocks every tap ---

  void ShowLoading();
  void HideLoading();
  bool IsShowLoading() const;

  // --- The page transition ---

  /// Covers the screen, then runs `onShow`. If that fails, the failure is logged and the cover comes off again.
  void ShowTransition(Action onShow);
  void HideTransition(Action onHide = {});
  bool IsShowTransition() const;

  // --- Toasts, shown one after another ---

  void ShowToast(ToastInfo info);
  void PauseToast(bool pause) { pauseToast = pause; }

  // --- The still behind popups, for `RootPopup` ---

  void CaptureBackground();
  void ReturnBackground();

  // --- Dialogs. Those that return nothing log their failures. ---

  /// Replaces the alert that is open. The back key does not close one with a single button.
  AlertPopup& ShowAlert(std::string_view content, Action okAction = {}, bool isOneButton = true);
  ItemAlertPopup& ShowItemAlert(std::string_view content, Action okAction, bool isOneButton);
  void ShowLackItemPopupSimple(E_ItemType type);

  /// These show rewards and grant none. The first opens the popup empty, for the caller to fill.
  RewardRecievePopup& ShowRewardPopup();
  void ShowRewardPopup(int rewardIdx, Action closeAction = {});
  void ShowRewardPopup(const std::vector<int>& rewardList, Action closeAction = {});
  void ShowRewardPopup(const std::vector<std::pair<E_ItemType, int>>& list);
  void ShowAdBreakReward();

  void ShowGuideQuestPopup();
  void ShowSaveData(Action closeAction = {});
  void ShowUpdate(Action closeAction = {});
  void ShowPreSelectPopup();

  // Each of these is defined beside the popup that it sets up, so that the shell includes no feature.
  void ShowLackItemPopup(E_ItemType type, BigNumber amount);
  void ShowLackItemPopup(E_ItemType type, int amount) { ShowLackItemPopup(type, BigNumber(amount)); }
  void ShowStageRewardListPopup(int stage, int stageLevel, Action closeAction = {});
  void ShowAdBreak(Action showAction);
  void ShowBonusSelectPopup();

 private:
  RootPopup& Open(std::string_view addrKey, E_PopupType type);
  RootPopup& OpenHoldingRun(std::string_view addrKey, E_PopupType type);
  /// Asks the matching popups to close, and takes them off the list without waiting for them.
  void CloseWhere(const std::function<bool(const PopupInfo&)>& matches);
  void RemovePopupFromList(const RootPopup* popup);
  Task<> ProcessNextToast();

  Ref<DefaultPopupCanvas> defaultCanvas;
  Ref<Node> loading;
  Ref<Transition> transition;
  std::vector<PopupInfo> popupList;
  std::deque<ToastInfo> toastQueue;
  bool isShowingToast = false;
  bool pauseToast = false;
  bool isInit = false;
  bool captured = false;
};

}  // namespace velkaro
