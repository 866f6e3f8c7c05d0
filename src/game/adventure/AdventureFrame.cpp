/*
 * Describes and shows a full screen in one go, and gives a screen what it needs to set its top
 * bar's counters and its music. The helpers share no state, so a screen calls the ones it needs.
 */
#include "game/adventure/AdventureFrame.h"

#include "game/lobby/HUD_Top.h"
#include "game/shell/popups/RootPopup.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/Theme.h"

namespace velkaro::adventure {

void BuildFullScreen(Node& root, Sky sky, ui::Element body, Ref<HUD_Top>* topHUD, ui::Elements over) {
  // Below the top bar where there is one, else near the screen's top.
  const float backY = topHUD ? -HUD_Top::kHeight - 20 : -30;
  ui::Element page =
      ui::Stack(theme::Backdrop(sky.top, sky.bottom), std::move(body),
                theme::IconButton("Btn_Back", "Back").Tag(kCloseButtonTag).Anchor(anchor::kTopLeft).At(20, backY));
  if (topHUD) page.Add(HUD_Top::Describe().Bind(*topHUD));
  page.Add(over);
  theme::Overlay(root, page.Fill(), {.motion = theme::OverlayOptions::Motion::SlideUp});
}

void ShowSpaceCounters(HUD_Top& topHUD) {
  topHUD.SetCoin(E_ItemType::Coin_C, true);
  topHUD.SetGoods(E_ItemType::Stella_Energy, true);
  topHUD.ShowSetting(false);
}

void PlayOwnTune(RootPopup& popup, std::string_view tune) {
  SoundManager& sound = SoundManager::Instance();
  // Saved before the change: after StopBgm or PlayBgm, the map's tune would no longer be the one
  // to save.
  sound.SaveBgm();
  sound.StopBgm(0);
  sound.PlayBgm(tune, 0, true);
  popup.SetOnWillCloseListener([] { SoundManager::Instance().PlaySavedBgm(); });
}

}  // namespace velkaro::adventure
