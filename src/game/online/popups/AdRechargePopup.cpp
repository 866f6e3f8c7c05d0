/*
 * These popups trade a watched ad for an item. A template's builder adds a popup with an Offer,
 * which says what is given, for which ad and how often, and then draws it through Build. Start and
 * OnClickRecharge work from that same offer, so a new popup mostly needs a new Offer and a
 * template entry.
 */
#include "game/online/popups/AdRechargePopup.h"

#include "game/model/GameRoot.h"
#include "game/model/rules/Balancing.h"
#include "game/online/ads/AdManager.h"
#include "game/online/popups/SelectTicketPopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/AdButton.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

constexpr int kDailyClaims = 1;
constexpr int kReloadTickets = 3;
constexpr int kSkipTickets = 3;

class SelectEnergyPopup final : public AdRechargePopup {
 public:
  // The amount is the maximum energy at the moment the popup is made. Since the period is Never,
  // AdRechargePopup::Start writes no count of claims on the button.
  SelectEnergyPopup()
      : AdRechargePopup({E_ItemType::Energy, Balancing::GetMaxEnergy(), E_AdReward::RechargeEnergy, E_ResetType::Never,
                         "lobby_recharge"}) {}
};

// The placement takes in the stage type current at the call, so the offer has to be made when the
// popup is built, not earlier.
AdRechargePopup::Offer DailyOffer(E_ItemType rewardType, int rewardAmount, E_AdReward adType) {
  return {rewardType, rewardAmount, adType, E_ResetType::Daily, AdManager::StageType_ForAttribution() + "_middle"};
}

class SelectAdventureEnergyPopup final : public AdRechargePopup {
 public:
  SelectAdventureEnergyPopup()
      : AdRechargePopup(DailyOffer(E_ItemType::Adventure_Energy, Balancing::GetAdventureMaxEnergy(),
                                   E_AdReward::RechargeAdventureEnergy)) {}

 private:
  void Start() override {
    AdRechargePopup::Start();
    // adBtn is bound in Build, after the constructor, so the button cannot be switched off there.
    // With one claim already made today, ClaimsLeftToday() is 0 and the button is disabled.
    adBtn->SetButtonEnable(ClaimsLeftToday() > 0);
  }
};

void BuildEnergyPopup(Node& root) { root.Add<SelectEnergyPopup>().Build("Popup/PopupSelect_Energy"); }

void BuildAdventureEnergyPopup(Node& root) {
  root.Add<SelectAdventureEnergyPopup>().Build("Popup/PopupSelect_AdventureEnergy");
}

// Returns a builder that holds copies of the three arguments. DailyOffer is called inside it, so
// the offer is made anew for each popup and not while kTemplates is being initialised.
Template::Builder TicketPopup(E_ItemType ticket, int count, E_AdReward adType) {
  return [=](Node& root) {
    root.Add<SelectTicketPopup>(DailyOffer(ticket, count, adType)).Build("Popup/PopupSelect_Reload");
  };
}

const Template kTemplates[] = {
    {"PopupSelect_Energy", BuildEnergyPopup},
    {"PopupSelect_AdventureEnergy", BuildAdventureEnergyPopup},
    {"PopupSelect_Reload",
     TicketPopup(E_ItemType::Ticket_Reload_Skill, kReloadTickets, E_AdReward::RefreshSkillTicket)},
    {"PopupSelect_Skip", TicketPopup(E_ItemType::Ticket_SKip_Adventure, kSkipTickets, E_AdReward::SkipAdventureTicket)},
};

}  // namespace

void AdRechargePopup::Build(const std::string& terms) {
  using theme::Style;
  const ui::Element prize = ui::Stack(
      theme::Rays(theme::kBlue, 400).Anchor(anchor::kCenter), theme::Bob(theme::ItemIcon(offer.rewardType, 190)),
      theme::Text(fmt::format("+{}", offer.rewardAmount), Style::Title).Tint(theme::kGold).Anchor(anchor::kBottom));
  theme::Dialog(node, Term(terms + "_Title"),
                ui::Column({.gap = 24}, ui::Element(prize).Height(290),
                           theme::Text(Term(terms + "_Desc", offer.rewardAmount), Style::Body),
                           theme::AdButton("Btn_Recharge", Term("Popup/PopupSelect_Watch"))
                               .Width(340)
                               .Bind(adBtn)
                               .OnTap(*this, &AdRechargePopup::OnClickRecharge)),
                {.width = 580, .hue = theme::Hue::Blue, .dark = true});
}

void AdRechargePopup::Start() {
  RootPopup::Start();
  // Reads "1/1" before the day's claim and "0/1" after it.
  if (offer.period == E_ResetType::Daily) adBtn->SetDesc(fmt::format("{}/{}", ClaimsLeftToday(), kDailyClaims));
}

void AdRechargePopup::OnClickRecharge() {
  // The back key can close the popup behind the ad, and the reward is due all the same.
  const auto grant = [popup = Ref(*this), offer = offer](bool rewarded) {
    if (!rewarded) return;
    // An override of OnAdWatched runs before the item is added, and so still finds the player's
    // old stock.
    if (popup) popup->OnAdWatched();
    GameRoot::UDS().AddItem(offer.rewardType, offer.rewardAmount);
    PopupManager::Instance().ShowRewardPopup({std::pair(offer.rewardType, offer.rewardAmount)});
    if (popup) popup->OnClickClose();
  };
  AdManager::Instance().ShowRewardAd(offer.adType, offer.period, grant, offer.placement);
}

int AdRechargePopup::ClaimsLeftToday() const {
  // Recorded claims beyond the limit would make this negative, so test it with "> 0" rather than
  // for zero.
  return kDailyClaims - GameRoot::UDS().GetAdRewardCount(offer.adType, E_ResetType::Daily);
}

}  // namespace velkaro
