/*
 * Offers a set of skill cards in exchange for one rewarded ad. Start draws the cards, closes the
 * popup if there are none, and may add an ad-skip package under the buttons. A tap on the ad
 * button leads through the ad to OnAdResult, which adds the shown rows to the run and closes the
 * popup; the close listener then brings up the popup that displays them.
 */
#include "game/run/hud/cards/BonusWorkerPopup.h"

#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/online/ads/AdManager.h"
#include "game/run/GameManager.h"
#include "game/run/hud/Celebration.h"
#include "game/run/hud/cards/BonusWorkerInner.h"
#include "game/run/hud/cards/SkillAdRecievePopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/AdButton.h"
#include "game/widgets/StoreOffer.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

constexpr std::string_view kPackageBanner = "AdSkipPackageBanner";

const Template kBonus{"PopupIngameBonus", BonusWorkerPopup::Build};

bool IsForSale(const StoreData& package) {
  // A package bought once is never offered again. Of the unlocked rest, only those priced in
  // crystals or real money qualify.
  if (GameRoot::UDS().IsPurchasedBefore(package.index) || !IsUnLock(package)) return false;
  const PriceData& price = GetPriceData(package);
  return price.item_type == E_ItemType::Crystal || price.price_type == E_PriceType::RealMoney;
}

/// The top of the ladder is left to the shop.
const StoreData* FindNextAdSkipPackage() {
  const std::span<const int> ladder = Conditions::GetCurrentAdSkipPackageList();
  // With a ladder of four, the first three are tried in order and the first one for sale wins. An
  // index without a row is passed over.
  for (int index : ladder.first(ladder.size() - 1)) {
    const StoreData* package = StoreData::StoreDataMap.Find(index);
    if (package && IsForSale(*package)) return package;
  }
  return nullptr;
}

}  // namespace

void BonusWorkerPopup::Build(Node& root) {
  auto& popup = root.Add<BonusWorkerPopup>();
  const ui::Element heading = ui::Column({}, Headline(Term("Popup/PopupIngameBonus_Title"), theme::kBlue),
                                         theme::Text(Term("Popup/PopupIngameBonus_Desc")).FontSize(34));
  const ui::Element buttons =
      ui::Row({.gap = 20},
              theme::Button("Btn_Close", Term("Popup/PopupStageResult_Skip"), theme::Hue::Violet)
                  .FontSize(30)
                  .Tag(kCloseButtonTag),
              theme::AdButton("Btn_Ad", Term("Popup/PopupIngameBonus_Get"))
                  .Size(380, 116)
                  .OnTap(popup, &BonusWorkerPopup::OnClickAd)
                  .Bind(popup.adButton));
  theme::Overlay(root, ui::Column({.gap = 28}, heading,
                                  ui::Widget<BonusWorkerInner>(&BonusWorkerInner::Describe).Bind(popup.cards), buttons,
                                  ui::Element().Hidden().Bind(popup.adSkipPackObj)));
}

void BonusWorkerPopup::Awake() {
  RootPopup::Awake();
  needHideInGameUI = true;
}

void BonusWorkerPopup::Start() {
  RootPopup::Start();
  Attempt("Error in RefreshSkillCard", [this] { cards->RefreshSkillCard(); });
  // This check must follow the draw, since the rows are empty until then. Leaving here also skips
  // the package offer and the sound.
  if (cards->GetSkills().empty()) return OnClickClose();
  Attempt("CheckAdSkipPackage", [this] { CheckAdSkipPackage(); });
  PlaySfx("sfx_bonus_show");
}

void BonusWorkerPopup::CheckAdSkipPackage() {
  if (!HasTemplate(kPackageBanner) || !Conditions::IsAvailableAdSkipPackage()) return;
  if (GameRoot::UDS().GetItemCount(E_ItemType::Ticket_SKip_Ads) > 0) return;
  const StoreData* package = FindNextAdSkipPackage();
  if (!package) return;

  // The holder is built hidden and appears only once a package is found. The offer's callback
  // hides it again and has the ad button update itself.
  adSkipPackObj->SetActive(true);
  Instantiate<StoreOffer>(kPackageBanner, *adSkipPackObj).SetData(*package, Bind(*this, [this] {
    adSkipPackObj->SetActive(false);
    adButton->UpdateUI();
  }));
}

void BonusWorkerPopup::OnClickAd() {
  AdManager::Instance().ShowRewardAd(E_AdReward::BonusWorker, E_ResetType::Never,
                                     Bind(*this, &BonusWorkerPopup::OnAdResult),
                                     AdManager::StageType_ForAttribution() + "_middle");
}

void BonusWorkerPopup::OnAdResult(bool rewarded) {
  // Without the closing check, a late or repeated result could add the same rows to the run again.
  if (!rewarded || IsClosing()) return;
  // The rows join the run here; the popup that follows only displays them.
  for (const SkillData* row : cards->GetSkills()) GameManager::Instance().AddSkill(*row, true);
  // The display stays away for the popup that follows.
  SetAutoHideAndShowInGameUI(false);
  // The listener must be in place before the close, or the reward popup would not follow. The skip
  // button never sets it, so skipping shows nothing more.
  SetOnWillCloseListener([this] { ShowReward(); });
  OnClickClose();
}

void BonusWorkerPopup::ShowReward() {
  // The receiving popup hands each row to a card, and the cards keep pointers to the rows, not to
  // this vector.
  PopupManager::Instance().AddHoldingRun<SkillAdRecievePopup>("PopupIngameAdRecieve").SetData(cards->GetSkills());
}

}  // namespace velkaro
