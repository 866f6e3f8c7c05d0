/*
 * Shows one digger and carries out what the player does with it: recruiting, levelling, evolving,
 * equipping and finding its event. `SetData` picks the table row, `UpdateUI` redraws the popup
 * from that row and the player's record, and it ends in `CheckButtons`, which alone is enough when
 * just the equipped flag changes. Clicks that change the digger write to the player's data first
 * and redraw afterwards, so nothing of its state is kept here. A level or grade gained also starts
 * a delayed check that may offer a limited package.
 */
#include "game/diggers/DiggerInfoPopup.h"

#include "base/Text.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Template.h"
#include "engine/ui/Slider.h"
#include "game/diggers/DiggerOptionListItem.h"
#include "game/equipment/PlanetWeaponEquipPopup.h"
#include "game/lobby/UI_Lobby.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tutorial/TutorialManager.h"
#include "game/shop/LimitedPackagePopup.h"
#include "game/shop/LimitedPackages.h"
#include "game/widgets/GradeIcon.h"
#include "game/widgets/PriceButton.h"
#include "platform/Preferences.h"

namespace velkaro {
namespace {

constexpr float kRankUpSeconds = 1.5f;
/// A digger drops into the crew as a planet weapon into its place.
constexpr const char* kMomentKey = "PopupDiggerJoin";
const Template kMoment{kMomentKey, PlanetWeaponEquipPopup::Build};
constexpr float kOfferDelaySeconds = 1;

/// The limited diggers whose package the popup offers, and the event package that must have been bought first.
struct LimitedDiggerOffer {
  int digger;
  int package;
  int needs;
};
constexpr LimitedDiggerOffer kLimitedDiggerOffers[] = {{100001, Const::DIGGER_LIMITED_PACKAGE_1_IDX, 901007},
                                                       {100003, Const::DIGGER_LIMITED_PACKAGE_2_IDX, 901707}};

// One flag per package, set to 1 when the offer is made; with other wording here, packages already
// offered would count as new.
std::string OfferShownKey(const StoreData& package) {
  return fmt::format("is_show_package_from_digger_{}_before", package.index);
}

/// The package is on sale to this player, within the two hours since its button first showed, and not yet offered here.
bool IsOfferDue(const StoreData& package, int needs) {
  UserDataSystem& player = GameRoot::UDS();
  if (package.category != E_StoreCategory::Limited || !package.popup || !package.enable) return false;
  if (!IsUnLock(package) || IsSoldOut(package) || !player.IsPurchasedBefore(needs)) return false;
  const auto& opened = player.GetUD().PackageOpenDateMap;
  const auto found = opened.find(package.index);
  if (found == opened.end()) return false;
  if (TimeSystem::GetCurTime() - found->second >= TimeSpan::FromHours(Const::LIMITED_PACKAGE_SHOW_HOUR)) return false;
  return Prefs().GetInt(OfferShownKey(package)) != 1;
}

// Copies are counted by the digger's type, while its record is looked up by the row's index.
int CopiesOf(const DiggerData& row) { return GameRoot::UDS().GetDiggerCount(row.digger_type); }

std::string TwoDigits(int value) { return fmt::format("{:02}", value); }

// From one day on it gives days and hours, below that hours and minutes: 1 day 5 hours fills in
// "01" and "05", 23 hours 10 minutes "23" and "10".
std::string TimeLeftText(TimeSpan left) {
  const bool inDays = left.TotalDays() >= 1;
  const std::string term = Term(inDays ? "Common/Common_D_H" : "Common/Common_H_M");
  const int first = inDays ? left.Days() : static_cast<int>(left.TotalHours());
  const int second = inDays ? left.Hours() : left.Minutes();
  // Each call fills the first {0} still in the text, so the larger unit has to go in before the
  // smaller.
  return Text::ReplaceFirst(Text::ReplaceFirst(term, "{0}", TwoDigits(first)), "{0}", TwoDigits(second));
}

}  // namespace

// Must come before the other calls, since they read the row through this pointer. The row is not
// copied and has to outlive its use here.
void DiggerInfoPopup::SetData(const DiggerData& data) {
  diggerData = &data;
  UpdateUI();
}

void DiggerInfoPopup::UpdateUI() {
  const DiggerData& row = *diggerData;
  const DiggerRecord* digger = GameRoot::UDS().GetDigger(row.index);
  const bool isUnlocked = digger && digger->IsUnlock;

  limitedIcon->SetActive(!row.is_in_gacha_pool);
  diggerIcon->sprite = AtlasManager::Instance().GetDiggerSprite(row.digger_type);
  std::string name = Term(fmt::format("Name/Digger_{}", row.digger_type));

  // The second argument follows the option's letter: 0 for D, 1 for C, 2 for B, 3 for A and 4 for
  // S. Only the passive D adds the sum from `Balancing` to the table's value; the other five show
  // the table's value alone.
  passiveOpionD->SetData(row.index, 0, row.option_d,
                         row.option_d_value + Balancing::GetDiggerOptionValueSum(row.digger_type, row.option_d), true);
  passiveOpionC->SetData(row.index, 1, row.option_c, row.option_c_value, false);
  passiveOpionA->SetData(row.index, 3, row.option_a, row.option_a_value, false);
  equipOpionD->SetData(row.index, 0, row.equip_d, row.equip_d_value, false);
  equipOpionB->SetData(row.index, 2, row.equip_b, row.equip_b_value, false);
  equipOpionS->SetData(row.index, 4, row.equip_s, row.equip_s_value, false);

  diggerIcon->node.grey = !isUnlocked;
  gradeLock->SetActive(!isUnlocked);
  grade->node.SetActive(isUnlocked);
  if (isUnlocked) {
    grade->SetGrade(digger->Grade);
    levelText->SetText("");
    // At the top grade levels go on past the maximum, and the surplus stands behind the name:
    // three levels over gives (+3), the maximum itself (+0).
    if (digger->Grade >= Const::DIGGER_MAX_GRADE && digger->Level >= Const::DIGGER_MAX_LEVEL) {
      name += fmt::format("  <color=#FFD900>(+{})</color>", digger->Level - Const::DIGGER_MAX_LEVEL);
    }
  } else {
    levelText->SetText(Term("Common/Common_Notheld"));
  }
  nameText->SetText(name);
  CheckButtons();
}

void DiggerInfoPopup::CheckButtons() {
  const DiggerData& row = *diggerData;
  const DiggerRecord* digger = GameRoot::UDS().GetDigger(row.index);
  const int copies = CopiesOf(row);

  // Still locked: the bar counts copies towards the summon cost, and the buttons for a held digger
  // are hidden. The return matters, as what follows reads the record, which may be null here.
  if (!digger || !digger->IsUnlock) {
    // The cast keeps the fraction; an integer division would leave the bar empty until the cost is
    // met. The bar stops at 1, while the text goes on to show the true count.
    levelProgress->SetValue(std::min(1.0f, static_cast<float>(copies) / Const::DIGGER_SUMMON_COST));
    levelProgressText->SetText(fmt::format("{}/{}", Text::Grouped(copies), Const::DIGGER_SUMMON_COST));
    for (Node* hidden : {&equipButton->node, &unEquipButton->node, &upgradeButton->node}) hidden->SetActive(false);
    unlockButton->node.SetActive(true);
    unlockButton->SetPrice(row.digger_type, BigNumber(Const::DIGGER_SUMMON_COST));
    unlockButton->SetRedDot(copies >= Const::DIGGER_SUMMON_COST);
    getInfoButton->node.SetActive(!row.is_in_gacha_pool);
    gradeUpAvailableProgress->SetActive(false);
    gradeUpAvailableEffectObj->SetActive(false);
    return;
  }

  unlockButton->node.SetActive(false);
  getInfoButton->node.SetActive(false);
  unEquipButton->node.SetActive(digger->IsEquip);
  equipButton->node.SetActive(!digger->IsEquip);
  upgradeButton->node.SetActive(true);
  gradeUpAvailableProgress->SetActive(false);
  gradeUpAvailableEffectObj->SetActive(false);

  const BigNumber cost = Balancing::GetDiggerCostWhatEver(digger->Grade, digger->Level);
  // Evolving takes a full level below the top grade. At the top grade this stays false, so the
  // button keeps selling levels beyond the maximum.
  const bool isGradeUp = digger->Grade < Const::DIGGER_MAX_GRADE && digger->Level >= Const::DIGGER_MAX_LEVEL;
  upgradeButton->SetTitle(Term(isGradeUp ? "Common/Common_Evolution" : "Common/Common_Upgrade"));
  upgradeButton->SetPrice(row.digger_type, cost);
  upgradeButton->SetRedDot(cost <= copies);
  const float levels = static_cast<float>(digger->Level) / Const::DIGGER_MAX_LEVEL;
  levelProgress->SetValue(isGradeUp ? 1 : std::min(levels, 1.0f));
  levelProgressText->SetText(Term("Page/Digger_Level", std::min(digger->Level, Const::DIGGER_MAX_LEVEL)));
  gradeUpAvailableProgress->SetActive(isGradeUp);
  gradeUpAvailableEffectObj->SetActive(isGradeUp);
}

void DiggerInfoPopup::ShowLackAlert() const {
  PopupManager::Instance().ShowAlert(
      Term(diggerData->is_in_gacha_pool ? "AlertMsg/Msg_Lack_Core" : "AlertMsg/Msg_Lack_Event_Core"));
}

Task<> DiggerInfoPopup::OnClickUnlcok() {
  try {
    if (CopiesOf(*diggerData) < Const::DIGGER_SUMMON_COST) {
      ShowLackAlert();
      co_return;
    }
    GameRoot::UDS().UnlockDigger(diggerData->index);
    UpdateUI();
    ShowMoment("Page/Digger_Recruited", "Page/Digger_Recruited_Desc", "sfx_digger_rank_up");
  } catch (const std::exception& failure) {
    LogFailure("DiggerInfoPopup::OnClickUnlcok", failure);
  }
}

void DiggerInfoPopup::OnClickUpgrade() {
  Attempt("DiggerInfoPopup::OnClickUpgrade", [this] {
    const DiggerRecord* digger = GameRoot::UDS().GetDigger(diggerData->index);
    if (!digger || !digger->IsUnlock) return;
    if (Balancing::GetDiggerCostWhatEver(digger->Grade, digger->Level) > CopiesOf(*diggerData)) return ShowLackAlert();
    // The opposite of `isGradeUp` in `CheckButtons`; the two must change together, or the button
    // would do something other than its title says.
    if (digger->Grade >= Const::DIGGER_MAX_GRADE || digger->Level < Const::DIGGER_MAX_LEVEL) {
      LevelUp();
    } else {
      GradeUp();
    }
  });
}

void DiggerInfoPopup::LevelUp() {
  // Off and on again, so that a quick second level restarts the effect still active from the
  // first.
  levelUpEffectObj->SetActive(false);
  levelUpEffectObj->SetActive(true);
  GameRoot::UDS().LevelUpDigger(diggerData->index);
  SoundManager::Instance().PlaySfx("sfx_lv_up", 0.6f);
  UpdateUI();
  CheckLimitedDiggerPopup();
}

Task<> DiggerInfoPopup::GradeUp() {
  try {
    // Off for the 1.5 seconds of the animation, so a second tap cannot start another step. The
    // grade itself rises at once, and the popup catches up after the wait.
    upgradeButton->GetButton().SetInteractable(false);
    GameRoot::UDS().GradeUpDigger(diggerData->index);
    evolveEffectAnimator->Play("RankUp");
    SoundManager::Instance().PlaySfx("sfx_digger_rank_up");
    co_await Delay(kRankUpSeconds, TimeBase::Real);
    UpdateUI();
    upgradeButton->GetButton().SetInteractable(true);
    CheckLimitedDiggerPopup();
  } catch (const std::exception& failure) {
    LogFailure("DiggerInfoPopup::GradeUp", failure);
  }
}

Task<> DiggerInfoPopup::CheckLimitedDiggerPopup() {
  co_await Delay(kOfferDelaySeconds, TimeBase::Real);
  // Everything is read after the delay, so a level gained meanwhile counts. Several quick levels
  // each start a check, but the flag set below lets only one of them open the offer.
  Attempt("DiggerInfoPopup::CheckLimitedDiggerPopup", [this] {
    const auto offer = std::ranges::find(kLimitedDiggerOffers, diggerData->index, &LimitedDiggerOffer::digger);
    if (offer == std::end(kLimitedDiggerOffers)) return;
    const StoreData* package = StoreData::StoreDataMap.Find(offer->package);
    const DiggerRecord* digger = GameRoot::UDS().GetDigger(diggerData->index);
    if (!package || !digger) return;
    // No offer while the player can still pay for the next step with the copies at hand.
    if (Balancing::GetDiggerCostWhatEver(digger->Grade, digger->Level) <= CopiesOf(*diggerData)) return;
    if (!IsOfferDue(*package, offer->needs)) return;
    Prefs().SetInt(OfferShownKey(*package), 1);
    GameRoot::SHS().curLocation = ShopSystem::InAppPurchaseLocation::popup;
    auto& popup = PopupManager::Instance().Add<LimitedPackagePopup>(LimitedPackagePopupKey(*package));
    popup.SetData(*package);
    // The copies may have changed while the offer was open, so the popup redraws when it closes.
    popup.SetOnWillCloseListener(Bind(*this, &DiggerInfoPopup::UpdateUI));
  });
}

void DiggerInfoPopup::OnClickGetInfo() {
  Attempt("DiggerInfoPopup::OnClickGetInfo", [this] {
    const int expectedGroup = diggerData->index == 100001 || diggerData->index == 100002 ? 1 : 2;
    if (Const::GetOneTimeEventGroup() != expectedGroup) {
      const EventOneTimeRecord* event = GameRoot::UDS().GetOneTimeRecord();
      // With no record, or one already past its end, the alert shows a time left of 00 and 00.
      const TimeSpan left = event ? event->EndDate - TimeSystem::GetCurTime() : TimeSpan{};
      PopupManager::Instance().ShowAlert(
          Text::ReplaceAll(Term("AlertMsg/Msg_Not_Open_Event"), "{0}", TimeLeftText(std::max(left, TimeSpan{}))));
      return;
    }
    OnClickClose();
    PopupManager::Instance().CloseAllPopup();
    UI_Lobby* lobby = UI_Lobby::Find();
    if (!lobby) return;
    lobby->ForceClickTabMenu(UI_Lobby::kStageTab);
    const bool isArcade = !EnumName(diggerData->digger_type).ends_with("_A");
    // A digger whose type name ends in "_A" leads to the one-time event's button, the rest to the
    // arcade's. If the button is not there, the player just lands on the stage tab.
    if (Node* entry = lobby->node.Find(isArcade ? "Btn_HUD_Event_Arcade" : "Btn_HUD_Event_Onetime")) {
      TutorialManager::Instance().ShowTutorial(*entry, -1, false, 8);
    }
  });
}

void DiggerInfoPopup::OnClickEquip() {
  UserDataSystem& player = GameRoot::UDS();
  DiggerRecord* digger = player.GetDigger(diggerData->index);
  if (!digger || !digger->IsUnlock) return;
  if (!player.IsLeftDiggerSlot()) {
    PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Digger_Slot_Max"));
    return;
  }
  // The flag is set straight on the player's record, so the free slot has to be checked before
  // this line.
  digger->IsEquip = true;
  CheckButtons();
  ShowMoment("Page/Digger_Equip_Title", "Page/Digger_Equip_Desc", "sfx_digger_equip");
}

void DiggerInfoPopup::ShowMoment(const char* title, const char* desc, const char* sfx) const {
  Attempt("DiggerInfoPopup::ShowMoment", [&] {
    const DiggerData& row = *diggerData;
    PopupManager::Instance()
        .Add<PlanetWeaponEquipPopup>(kMomentKey, E_PopupType::Default)
        .Show(AtlasManager::Instance().GetDiggerSprite(row.digger_type),
              Term(fmt::format("Name/Digger_{}", row.digger_type)), Term(title), Term(desc), sfx);
  });
}

void DiggerInfoPopup::OnClickUnEquip() {
  if (DiggerRecord* digger = GameRoot::UDS().GetDigger(diggerData->index)) digger->IsEquip = false;
  CheckButtons();
}

}  // namespace velkaro
