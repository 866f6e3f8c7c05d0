/*
 * Opens, orders and closes popups, and runs the loading indicator, the page transition and the
 * toast queue on one canvas. `Open` is the path that every popup takes: it builds the template,
 * gives it an order, and lists it until it is closed or destroyed. `popupList` runs from oldest to
 * newest, and the back key, the ordering and the queries all read it. Toasts pass through a queue
 * that a single coroutine empties.
 */
#include "game/shell/popups/PopupManager.h"

#include <algorithm>
#include <ranges>

#include "base/Log.h"
#include "base/ScopeGuard.h"
#include "engine/scene/Template.h"
#include "game/model/GameRoot.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/popups/DefaultPopupCanvas.h"
#include "game/shell/popups/Toast.h"
#include "game/shell/popups/Transition.h"

namespace velkaro {
namespace {

void ReleaseRun() {
  // The speed comes from the player's setting, not from the value before the hold, which may have
  // been zero under another popup.
  Time::SetScale(GameRoot::UDS().GetGameSpeed());
  GameRoot::Run().SetGameUIActive(true);
}

}  // namespace

void PopupManager::Init() {
  if (std::exchange(isInit, true)) return;
  defaultCanvas = Instantiate<DefaultPopupCanvas>("DefaultPopupCanvas", node);
  loading = Instantiate("PopupLoading", defaultCanvas->node);
  transition = Instantiate<Transition>("PageTransition", defaultCanvas->node);
  loading->SetActive(false);
  transition->node.SetActive(false);
}

Node& PopupManager::GetPopupCanvas() {
  Init();
  return defaultCanvas->node;
}

RootPopup& PopupManager::Open(std::string_view addrKey, E_PopupType type) {
  Node& root = Instantiate(addrKey, GetPopupCanvas());
  // Destroys the new node if a later step throws, for instance when the template has no
  // `RootPopup`.
  ScopeGuard discard{[&] { root.Destroy(); }};
  RootPopup& popup = root.Get<RootPopup>();
  popup.RefreshUI();
  // Must come before the popup joins the list, or it would count itself. With popups at 1002 and
  // 1003 open, it gets 1004.
  popup.ResetOrder();
  discard.Dismiss();

  popupList.emplace_back(popup, type);
  // Covers a popup that goes without `CloseWhere`, such as one closed by its own button. Removing
  // one that has already left the list does nothing.
  popup.SetOnDestroyListener(Bind(*this, [this, &popup] { RemovePopupFromList(&popup); }));
  HideLoading();
  return popup;
}

void PopupManager::Add(std::string_view addrKey, E_PopupType type, Action closeAction) {
  Attempt(addrKey, [&] { Open(addrKey, type).SetOnWillCloseListener(std::move(closeAction)); });
}

RootPopup& PopupManager::OpenHoldingRun(std::string_view addrKey, E_PopupType type) {
  // A popup that fails to open puts back what it found, which may be another popup's hold on the run.
  const float heldScale = Time::Scale();
  // If another popup already holds the run, the scale is 0 and a failure leaves both the time and
  // the interface held. From a running scale of 2, a failure restores 2 and shows the interface
  // again.
  const bool wasHeld = heldScale == 0 && !popupList.empty();
  ScopeGuard release{[heldScale, wasHeld] {
    Time::SetScale(heldScale);
    if (!wasHeld) GameRoot::Run().SetGameUIActive(true);
  }};
  Time::SetScale(0);
  GameRoot::Run().SetGameUIActive(false);
  RootPopup& popup = Open(addrKey, type);
  // From here on, closing the popup releases the run, so the guard can be dismissed.
  popup.SetOnWillCloseListener(ReleaseRun);
  release.Dismiss();
  return popup;
}

void PopupManager::CloseCurrentPopup(bool isForce) {
  for (const PopupInfo& info : popupList | std::views::reverse) {
    if (info.IsCancelAvailable()) {
      // Returns at once, because closing changes the list that this loop walks.
      return CloseWhere([popup = info.GetPopup()](const PopupInfo& other) { return other.GetPopup() == popup; });
    }
    // With a `Default` popup under a `DoNotClose` one, a plain call stops here. A forced call goes
    // on and closes the lower one, unless the upper blocks the back key.
    if (!isForce || info.GetPopup()->BlocksBackKey()) return;
  }
}

void PopupManager::ClosePopup(std::string_view popupName) {
  CloseWhere([popupName](const PopupInfo& info) { return info.GetPopupName() == popupName; });
}

void PopupManager::CloseAllPopup() {
  CloseWhere([](const PopupInfo&) { return true; });
}

void PopupManager::CloseWhere(const std::function<bool(const PopupInfo&)>& matches) {
  // A copy, since a will-close listener may open or close others.
  for (const PopupInfo& info : std::vector(popupList)) {
    if (!matches(info)) continue;
    // The will-close listeners run while the popup is still listed. Afterwards it no longer counts
    // as open, even if its "Hide" clip is still playing.
    info.Hide();
    RemovePopupFromList(info.GetPopup());
  }
}

void PopupManager::RemovePopupFromList(const RootPopup* popup) {
  std::erase_if(popupList, [&](const PopupInfo& info) { return info.GetPopup() == popup; });
}

RootPopup* PopupManager::GetPopup(std::string_view popupName) const {
  // Finds the oldest if several share the name.
  const auto found = std::ranges::find(popupList, popupName, &PopupInfo::GetPopupName);
  return found == popupList.end() ? nullptr : found->GetPopup();
}

RootPopup* PopupManager::GetFrontPopup() const { return popupList.empty() ? nullptr : popupList.back().GetPopup(); }

int PopupManager::GetPopupOrder() const {
  int order = kFirstPopupOrder;
  // Takes the highest order rather than the last, since `ResetOrder` can lift an older popup above
  // newer ones.
  for (const PopupInfo& info : popupList) order = std::max(order, info.GetPopup()->GetOrder() + 1);
  return order;
}

void PopupManager::ShowLoading() {
  Init();
  loading->SetActive(true);
}

void PopupManager::HideLoading() {
  // Null until `Init` has run; hiding does not build the layer.
  if (loading) loading->SetActive(false);
}

bool PopupManager::IsShowLoading() const {
  return (loading && loading->IsActiveSelf()) ||
         std::ranges::count(popupList, E_PopupType::Loading, &PopupInfo::GetPopupType) > 0;
}

void PopupManager::ShowTransition(Action onShow) {
  Init();
  // Set before the fade starts, so that its end cannot be missed.
  transition->SetOnFadeInListener(std::move(onShow));
  transition->Show();
}

void PopupManager::HideTransition(Action onHide) {
  Init();
  transition->SetOnFadeOutListener(std::move(onHide));
  transition->Hide();
}

bool PopupManager::IsShowTransition() const { return transition && transition->node.IsActiveSelf(); }

void PopupManager::ShowToast(ToastInfo info) {
  toastQueue.push_back(std::move(info));
  // A running loop picks up new toasts by itself; starting a second would show two at once.
  if (!isShowingToast) ProcessNextToast();
}

Task<> PopupManager::ProcessNextToast() {
  isShowingToast = true;
  // Clears the flag however the coroutine ends, so a later toast can start it again.
  const ScopeGuard idle{[this] { isShowingToast = false; }};
  while (!toastQueue.empty()) {
    co_await Until([this] { return !pauseToast; });
    // Taken off the queue before the waits below, during which more toasts may arrive.
    const ToastInfo info = std::move(toastQueue.front());
    toastQueue.pop_front();

    Ref<Toast> toast;
    const Completion<bool> hidden;
    Attempt("PopupManager - Could not show a toast", [&] {
      toast = Instantiate<Toast>(info.addrKey, GetPopupCanvas());
      toast->SetMessage(info, [hidden] { hidden.Set(true); });
    });
    if (!toast) continue;
    // The next one comes as this one's clip ends, while it lingers.
    co_await Until([toast, hidden] { return hidden.IsSet() || !toast; });

    if (Scene::Name() == kAdventureScene && info.addrKey == "Toast_AdventurePass") {
      const Completion<bool> landed;
      // Without its star the queue would wait for as long as the player stays on the map.
      const bool flies = Attempt("PopupManager - A toast's star could not fly",
                                 [&] { GameRoot::Adventure().ShowPassStarParticle([landed] { landed.Set(true); }); });
      if (!flies) landed.Set(true);
      // Leaving the map ends the wait too, as the star may then never land.
      co_await Until([landed] { return landed.IsSet() || Scene::Name() != kAdventureScene; });
    }
  }
}

void PopupManager::CaptureBackground() {
  // The scene is tested first, so a popup in a run leaves `captured` untouched. Otherwise only the
  // first capture reaches the canvas.
  if (Scene::Name() == kInGameScene || std::exchange(captured, true)) return;
  defaultCanvas->CaptureScreen();
}

void PopupManager::ReturnBackground() {
  // Does nothing without a capture, as for a popup that opened during a run.
  if (std::exchange(captured, false)) defaultCanvas->ReturnScreen();
}

}  // namespace velkaro
