/*
 * Builds the update dialog and registers it under a template name. The builder stores the reward
 * label and the close button in the popup, and Start then fills the one and shows or hides the
 * other. Tapping the button opens the address that FirebaseManager gives.
 */
#include "game/online/popups/UpdatePopup.h"

#include "base/Text.h"
#include "game/model/rules/Constants.h"
#include "game/model/tables/RewardData.h"
#include "game/online/OpenLink.h"
#include "game/online/cloud/FirebaseManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

// The lookup throws if the reward table has no row for this index, so neither the dialog nor its
// amount can be made without that row.
const RewardData& UpdateReward() { return RewardData::RewardDataMap.at(Const::UPDATE_REWARD_IDX); }

void BuildUpdatePopup(Node& root) {
  auto& popup = root.Add<UpdatePopup>();
  const ui::Element content = ui::Column(
      {.gap = 20},
      ui::Stack(theme::Rays(theme::kGold, 420).Anchor(anchor::kCenter), theme::Bob(ui::Image("Online/Rocket"))),
      theme::Text(Term("Popup/PopupUpdate_Desc"), Style::Body),
      theme::Pill(theme::Amount(UpdateReward().type, "", Style::Heading).Bind(popup.updateRewardAmountText)),
      theme::Button("Btn_Update", Term("Popup/PopupUpdate_Button"), theme::Hue::Gold)
          .Width(340)
          .Add(theme::Shine())
          .OnTap(popup, &UpdatePopup::OnClickUpdate));
  popup.closeBtn = theme::Dialog(root, Term("Popup/PopupUpdate_Title"), content, {.dark = true}).closeButton;
}

const Template kUpdatePopup{"PopupUpdate", BuildUpdatePopup};

}  // namespace

void UpdatePopup::Start() {
  RootPopup::Start();
  // The builder left this amount empty; an amount of 500 appears as "+500".
  updateRewardAmountText->SetText("+" + Text::Grouped(UpdateReward().amount));
  closeBtn->SetActive(!FirebaseManager::Instance().NeedForceUpdate());
}

void UpdatePopup::OnClickUpdate() { OpenLink(FirebaseManager::Instance().GetUpdateUrl()); }

}  // namespace velkaro
