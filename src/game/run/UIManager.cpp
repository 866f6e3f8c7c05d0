#include "game/run/UIManager.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/online/ads/AdManager.h"
#include "game/run/hud/UI_InGame.h"

namespace velkaro {
namespace {

constexpr float kFadeSeconds = 0.25f;

/// A banner that came from the screen before the run, or before the banners ended, goes all the same.
void ShowBanner(bool show) {
  AdManager& ads = AdManager::Instance();
  if (!ads.IsBannerAdsInit()) return;
  if (!show) {
    ads.HideBannerAd();
  } else if (ads.IsBannerAdAvailable()) {
    ads.ShowBannerAd();
  }
}

}  // namespace

void UIManager::InitUI() {
  mainCanvas = Scene::Root().Find("MainCanvas");
  subCanvas = mainCanvas->Children().at(0);
  ui = Instantiate<UIRoot>("UI_InGame", *mainCanvas);
  ui->Init();
}

UIRoot* UIManager::GetRoot() const { return ui.Get(); }

UI_InGame* UIManager::GetGameUI() const { return GetUI<UI_InGame>(); }

bool UIManager::IsActiveUI() const { return ui && ui->node.IsActiveSelf(); }

void UIManager::ShowUI() {
  fade.Kill();
  // A display that the run has switched on already must not blink.
  if (!ui->node.IsActiveSelf()) ui->node.tint.a = 0;
  ui->node.SetActive(true);
  fade = tween::Fade(ui->node, 1, kFadeSeconds).Unscaled().OnComplete(Bind(*this, [this] {
    subCanvas->SetActive(true);
    ShowBanner(true);
  }));
}

void UIManager::HideUI(bool withSubCanvas, bool immediate) {
  fade.Kill();
  if (withSubCanvas) subCanvas->SetActive(false);

  const auto hide = [&display = ui->node] {
    display.SetActive(false);
    // The level-up switches the display back on without a fade.
    display.tint.a = 1;
    ShowBanner(false);
  };
  if (immediate) {
    hide();
  } else {
    fade = tween::Fade(ui->node, 0, kFadeSeconds).From(1.0f).Unscaled().OnComplete(hide);
  }
}

UI_InGame& GameUI() { return *Ref<UI_InGame>(UIManager::Instance().GetGameUI()); }

}  // namespace velkaro
