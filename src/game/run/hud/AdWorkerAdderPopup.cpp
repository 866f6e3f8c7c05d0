/*
 * Offers extra workers for a rewarded ad and hands the reward to whoever opened the popup. Build
 * only lays out the dialog, and Start wires the button and fills in the title. A tap shows the ad,
 * whose result comes back to OnReceivedReward, which runs the callback and closes.
 */
#include "game/run/hud/AdWorkerAdderPopup.h"

#include "game/online/ads/AdManager.h"
#include "game/widgets/AdButton.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

const Template kAdWorkerAdder{"PopupAdWorkerAdder", AdWorkerAdderPopup::Build};

}  // namespace

void AdWorkerAdderPopup::Build(Node& root) {
  auto& popup = root.Add<AdWorkerAdderPopup>();
  const auto miner = [](float size, float period) {
    return theme::Bob(ui::Image("UI/Hud/Miner_Cheer").Size(size), 8, period);
  };
  const ui::Element crew = ui::Stack(theme::Rays(theme::kGold, 380).Anchor(anchor::kCenter),
                                     miner(170, 0.9f).At(-160, -20), miner(170, 1.1f).At(160, -20), miner(230, 1));
  popup.title =
      theme::Dialog(
          root, "",
          ui::Column({.gap = 20}, crew, theme::Text(Term("Popup/PopupAdWorker_Desc"), theme::Style::CardBody),
                     theme::AdButton("Btn_Ad", Term("Popup/PopupAdWorker_Hire")).Size(400, 112).Bind(popup.adBtn)),
          {.hue = theme::Hue::Blue})
          .title;
}

void AdWorkerAdderPopup::Start() {
  RootPopup::Start();
  adBtn->SetOnClickListener(Bind(*this, &AdWorkerAdderPopup::OnClickAd));
  adBtn->SetDesc("1/1");
  // Build leaves the title empty because the count arrives later, through SetWorkerCount. A count
  // set after this line would not show.
  title->SetText(Term("Common/AB_worker_ad_title", workerCount));
}

void AdWorkerAdderPopup::OnClickAd() {
  AdManager::Instance().ShowRewardAd(E_AdReward::Ad_Worker, E_ResetType::Never,
                                     Bind(*this, &AdWorkerAdderPopup::OnReceivedReward), "ad_worker");
}

void AdWorkerAdderPopup::OnReceivedReward(bool ok) {
  // Without a reward the popup stays open and keeps its callback, so the player can try again.
  if (!ok) return;
  // The member is emptied before the call, so a second result finds nothing to run.
  if (const Action reward = std::exchange(receivedRewardCallback, nullptr)) reward();
  OnClickClose();
}

}  // namespace velkaro
