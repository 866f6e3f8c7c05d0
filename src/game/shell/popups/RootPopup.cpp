#include "game/shell/popups/RootPopup.h"

#include "engine/anim/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/model/GameRoot.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
void RootPopup::Awake() {
  if (needCaptureBackground) PopupManager::Instance().CaptureBackground();
  if (Animator* animator = GetAnimator()) animator->Play("Show");
}

void RootPopup::Start() {
  WireButton(kCloseButtonTag, [this] { OnClickClose(); });
  WireButton(kPositiveButtonTag, [this] { Answer(onPositiveAction); });
  WireButton(kNegativeButtonTag, [this] { Answer(onNegativeAction); });
  if (!needHideInGameUI) return;

  HideInGameUI(true);
  // The run may show its interface again while this popup is still opening.
  After(0.5f, [this] { CheckHideInGameUI(); }, TimeBase::Real);
}

void RootPopup::OnDestroy() {
  ReturnBackground();
  onDestroyAction.Emit();
}

void RootPopup::ReturnBackground() {
  // Once a popup: a popup that opens while this one slides away freezes the world again, and keeps it frozen.
  if (std::exchange(returnedBackground, true)) return;
  // At shutdown the manager may be gone before its popups.
  if (PopupManager* manager = PopupManager::GetInstance()) manager->ReturnBackground();
}

void RootPopup::WireButton(std::string_view tag, Action onTap) {
  if (Node* button = node.FindByTag(tag)) button->GetOrAdd<Button>().onClick.Add(*this, std::move(onTap));
}

void RootPopup::Answer(Signal<>& listeners) {
  // One answer a popup: a tap on the other button while it slides away must not count as well.
  if (IsClosing()) return;
  if (Attempt(node.name, [&] { listeners.Emit(); })) listeners.Clear();
  OnClickClose();
}

void RootPopup::OnClickClose() {
  if (IsClosing()) return;
  closing = true;
  ReturnBackground();
  Attempt(node.name, [this] { onWillCloseAction.Emit(); });

  Animator* animator = GetAnimator();
  if (animator && animator->IsLive() && animator->HasClip("Hide")) {
    animator->speed = 1;
    animator->Play("Hide");
  } else {
    Close();
  }
}

void RootPopup::Close() {
  if (std::exchange(destroying, true)) return;
  Attempt(node.name, [this] {
    if (needHideInGameUI) HideInGameUI(false);
    onWillDestroyAction.Emit();
  });
  node.SetActive(false);
  node.Destroy();
}

void RootPopup::ResetOrder() {
  order = PopupManager::Instance().GetPopupOrder();
  AddOrder(0);
}

void RootPopup::AddOrder(int orderAmount) { node.Get<Canvas>().order = order + orderAmount; }

void RootPopup::RefreshUI() { LayOutNow(node); }

void RootPopup::HideInGameUI(bool hide) {
  if (Scene::Name() != kInGameScene) return;
  if (hide) {
    GameRoot::Run().HideUI();
  } else {
    GameRoot::Run().ShowUI();
  }
}

void RootPopup::CheckHideInGameUI() {
  if (!IsClosing() && GameRoot::Run().IsActiveUI()) HideInGameUI(true);
}

void RootPopup::PlaySfx(std::string_view sfxName) { SoundManager::Instance().PlaySfxOneTime(sfxName); }

Animator* RootPopup::GetAnimator() const { return node.TryGet<Animator>(); }

}  // namespace velkaro
