#include "game/shell/tutorial/TutorialManager.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Template.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/SendLog.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tutorial/TutorialHelper.h"

namespace velkaro {
namespace {

TutorialHelper& PlaceOverlay() {
  if (RootPopup* popup = PopupManager::Instance().GetFrontPopup()) {
    auto& helper = Instantiate<TutorialHelper>("TutorialHelper", popup->node);
    helper.node.Get<Canvas>().order = popup->node.Get<Canvas>().order;
    return helper;
  }
  Node* mainCanvas = Scene::Find("MainCanvas");
  auto& helper = Instantiate<TutorialHelper>("TutorialHelper", mainCanvas ? *mainCanvas : Scene::Root());
  helper.node.Get<Canvas>().order = PopupManager::kCanvasOrder - 1;
  return helper;
}

}  // namespace

bool TutorialManager::IsBehindPopup(const Node& target) {
  const RootPopup* popup = PopupManager::Instance().GetFrontPopup();
  return popup && !target.IsWithin(popup->node);
}

Task<> TutorialManager::ShowTutorial(Ref<Node> target, int idx, bool withPause, int delayFrame, Action onComplete) {
  if (delayFrame > 0) co_await Frames(delayFrame);
  if (target && GetTarget() == target.Get()) co_return;
  // One at a time, even while the other's target is out of sight: once both were in view, each overlay would cover
  // the other's target and leave nothing to tap. Nor behind a popup: the overlay would take the taps that close the
  // popup, and the popup those meant for the target.
  while (target && (overlay || IsBehindPopup(*target))) co_await NextFrame();
  // The player may have left in the meantime.
  if (!target) co_return;

  SoundManager::Instance().PlaySfx("sfx_focus", 0.75f);
  overlay = PlaceOverlay();
  overlay->Show(*target, [=](bool tapped) {
    if (withPause) Time::SetScale(GameRoot::UDS().GetGameSpeed());
    if (!tapped) return;
    if (onComplete) onComplete();
    Const::SendLog("m_tutorial", {{"idx", idx}}, true, false);
  });
  // Last, so that no failure above leaves the game frozen.
  if (withPause) Time::SetScale(0);
}

Node* TutorialManager::GetTarget() const { return overlay ? overlay->GetTarget() : nullptr; }

}  // namespace velkaro
