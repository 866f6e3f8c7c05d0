/*
 * Asks whether a lost run goes on, and reports the answer once the popup is about to close. Start
 * offers either the free button or the ad button, depending on a saved flag. Both lead to Accept,
 * while giving up and the end of the countdown close the popup directly, which counts as a no.
 */
#include "game/run/hud/ContinuePopup.h"

#include "game/model/GameRoot.h"
#include "game/online/ads/AdManager.h"
#include "game/run/board/Board.h"
#include "game/run/hud/ContinueCountDown.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

const Template kContinue{"PopupContinue", ContinuePopup::Build};

}  // namespace

void ContinuePopup::Build(Node& root) {
  auto& popup = root.Add<ContinuePopup>();
  const auto heart = [](int) { return theme::Pulse(ui::Image("UI/Hud/Heart"), 0.1f, 0.9f); };
  const ui::Element scene =
      ui::Row({.gap = 12}, theme::Sway(ui::Image("UI/Hud/Miner_Dizzy"), 4, 1.8f),
              ui::Widget<ContinueCountDown>(&ContinueCountDown::Describe).Bind(popup.continueCountDown));
  // The dialog has no close button of its own, so giving up has a button in the column.
  theme::Dialog(
      root, Term("Popup/PopupContinue_Title"),
      ui::Column({.gap = 20}, scene,
                 theme::Well(ui::Column({.gap = 4}, ui::Row({.gap = 6}, ui::Repeat(Board::kMaxLives, heart)),
                                        theme::Text(Term("Popup/PopupContinue_Desc"), theme::Style::CardBody)))
                     .FillWidth(),
                 theme::Button("Btn_Free", Term("Popup/PopupContinue_Free"))
                     .Size(420, 112)
                     .OnTap(popup, &ContinuePopup::OnClickFree)
                     .Bind(popup.freeButton),
                 theme::AdButton("Btn_Ad", Term("Popup/PopupContinue_Ad"))
                     .Size(420, 112)
                     .OnTap(popup, &ContinuePopup::OnClickReborn)
                     .Bind(popup.adButton),
                 theme::Button("Btn_GiveUp", Term("Popup/PopupContinue_Exit"), theme::Hue::Violet)
                     .FontSize(30)
                     .MinSize(260, 76)
                     .OnTap(popup, &ContinuePopup::OnClickExit)),
      {.closeButton = false, .hue = theme::Hue::Red});
}

void ContinuePopup::Awake() {
  RootPopup::Awake();
  needHideInGameUI = true;
}

void ContinuePopup::Start() {
  RootPopup::Start();
  // Exactly one of the two buttons shows. The flag is read here and not watched afterwards.
  const bool isFreeUsed = GameRoot::UDS().GetUD().IsRecieveFreeReborn;
  adButton->SetActive(isFreeUsed);
  freeButton->SetActive(!isFreeUsed);
  // The one place that answers the opener. Every way out passes through the close, so isReborn
  // must be settled by then.
  SetOnWillCloseListener([this] {
    if (onContineuPopupClose) onContineuPopupClose(isReborn);
  });
  continueCountDown->SetOnCountDownEnd([this] { OnClickClose(); });
}

void ContinuePopup::OnClickReborn() {
  AdManager& ads = AdManager::Instance();
  // The popup may be gone when the ad's result arrives, so the callback holds a Ref and tests it.
  // Without a reward nothing happens, and the player can still choose.
  const auto onResult = [popup = Ref(*this)](bool rewarded) {
    if (rewarded && popup) popup->Accept();
  };
  ads.ShowRewardAd(E_AdReward::InGame_Reborn, E_ResetType::Never, onResult,
                   AdManager::StageType_ForAttribution() + "_middle");
  // The countdown stands still during the ad, or it could close the popup with a no before the
  // reward arrives. It resumes when the ad is about to hide.
  continueCountDown->Pause();
  ads.SetOnWillHide(Bind(*continueCountDown, &ContinueCountDown::Resume));
}

void ContinuePopup::OnClickFree() {
  // Stored before the popup closes, so the next one offers the ad.
  GameRoot::UDS().GetUD().IsRecieveFreeReborn = true;
  GameRoot::UDS().Save(false);
  Accept();
}

void ContinuePopup::Accept() {
  // Must come before the close, whose listener passes this value on.
  isReborn = true;
  OnClickClose();
}

}  // namespace velkaro
