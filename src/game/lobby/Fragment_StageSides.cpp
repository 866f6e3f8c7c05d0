// The Stage tab's side entries: the adventure, the events, the ad-skip and time-limited offers, the other games and the
// partner's offerwall. An entry whose screen the game lacks keeps its place and stays hidden.

#include "base/ScopeGuard.h"
#include "base/Text.h"
#include "engine/anim/Animator.h"
#include "engine/task/Wait.h"
#include "game/lobby/Fragment_Stage.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/model/rules/SendLog.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shop/FreeCashButton.h"
#include "game/shop/LimitedPackageButton.h"
#include "game/shop/LimitedPackagePopup.h"
#include "game/shop/LimitedPackages.h"
#include "game/shop/ShopMarks.h"
#include "game/widgets/Theme.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

using theme::Style;

constexpr const char* kOneTimeArcade = "PageOneTimeEvent_ArcadeX";
constexpr const char* kOneTimeDown = "PageOneTimeEvent_Down";
constexpr const char* kCrystalEvent = "PopupCrystalEvent";
constexpr const char* kCrossPromotion = "PageCrossPromotion";
constexpr const char* kAdSkipLadder = "PopupSkipAdPack";
// Limits what one call of CheckLimitedPackageBtns adds, not how many buttons the column may hold.
constexpr int kMostNewButtons = 2;
// Package on the left, the purchase it depends on at the right: 201001 is offered only once 901007
// has been bought. A package that is not listed here needs nothing.
constexpr std::pair<int, int> kDiggerPackageNeeds[] = {{201001, 901007}, {201002, 901707}};

GameRecord& Progress() { return GameRoot::UDS().GetGameRecord(E_GameMode::Stage); }

/// The week's event record once it is set up, or null while the week has none.
Task<const EventOneTimeRecord*> SetUpOneTimeRecord() {
  if (!GameRoot::UDS().GetOneTimeRecord()) co_return nullptr;
  // The record is read anew at each check and once more after the wait, since it can go away
  // meanwhile. Its absence ends the wait too, so the caller gets null rather than a pointer kept
  // from before.
  co_await Until([] {
    const EventOneTimeRecord* now = GameRoot::UDS().GetOneTimeRecord();
    return !now || now->IsInit;
  });
  co_return GameRoot::UDS().GetOneTimeRecord();
}

// Puts chapter and stage on one running count, so that the side entries can compare against a
// single number: stage 2 of chapter 1 gives MAX_STAGE + 2.
int OverallStage() { return GameRoot::UDS().GetChapter() * Const::MAX_STAGE + Progress().Stage; }

bool IsOffered(const StoreData& row) {
  for (const auto& [package, needs] : kDiggerPackageNeeds) {
    if (row.index == package && !GameRoot::UDS().IsPurchasedBefore(needs)) return false;
  }
  return true;
}

// The buttons and the popup share this test, so a package cannot offer itself in a popup while its
// button would be refused.
bool IsLimitedCandidate(const StoreData& row) {
  return row.category == E_StoreCategory::Limited && row.enable && IsUnLock(row) && !IsSoldOut(row) && IsOffered(row);
}

// True only when every key has a template; one that is missing makes it false. The callers rely on
// that, because the season's parity picks between two screens and both must exist before the entry
// shows.
bool HasAnyTemplate(std::initializer_list<const char*> keys) {
  return std::ranges::all_of(keys, [](const char* key) { return HasTemplate(key); });
}

ui::Element SideButton(const char* name, const char* picture, theme::Hue hue) {
  return theme::Button(name, ui::Image(picture).Size(76), hue).MinSize(0, 0).Size(108, 108);
}

// The clip is not made the default; ShowSideEntries plays it by name for a new season.
void PopIn(Node& group) {
  group.Add<Animator>(TimeBase::Real).AddClip("Show", 0.6f).Scale(group, {{0, 0.2f}, {0.5f, 1, Ease::OutBack}});
}

}  // namespace

// The two one-time entries sit in a column of their own so that PopIn scales them together. The
// red dots start hidden and are left to CheckSkipAdsOrCrystalEventButton.
ui::Element Fragment_Stage::LeftSide() {
  const auto events = ui::Column({.gap = 12},
                                 SideButton("Btn_HUD_OneTimeEvent", "Contents/Event", theme::Hue::Red)
                                     .OnTap(*this, [this] { OnClickEventOneTime(); })
                                     .Bind(oneTimeEventButton),
                                 SideButton("Btn_HUD_OneTimePass", "Item/Item_OneTime_Ticket_A", theme::Hue::Violet)
                                     .OnTap(*this, [this] { OnClickEventOneTimeUpgrade(); })
                                     .Bind(oneTimePassButton))
                          .Do(PopIn)
                          .Bind(oneTimeEvnetContainerAnimator);
  return ui::Column({.gap = 12, .align = Align::Start}, FreeCashButton::Describe().Bind(freeCashButton),
                    SideButton("Btn_HUD_NoAds", "Online/NoAds", theme::Hue::Violet)
                        .Add(theme::RedDot().Hidden().Bind(adSkipButtonRedDot))
                        .OnTap(*this, &Fragment_Stage::OnClickNoAds)
                        .Bind(adSkipButton),
                    SideButton("Btn_HUD_CrystalEvent", "Item/Item_Crystal", theme::Hue::Blue)
                        .Add(theme::RedDot().Hidden().Bind(crystalEventButtonRedDot))
                        .OnTap(*this, &Fragment_Stage::OnClickCrystalEVent)
                        .Bind(crystalEventButton),
                    SideButton("Btn_HUD_Cross", "Online/Gamepad", theme::Hue::Violet)
                        .OnTap(*this, &Fragment_Stage::OnClickCrossPromotion)
                        .Bind(crossPromotionButton),
                    events)
      .Name("HUD_LeftSide");
}

// Starts empty: CheckLimitedPackageBtns instantiates the package buttons into it.
ui::Element Fragment_Stage::RightSide() { return ui::Column({.gap = 14}).Name("HUD_RightSide").Bind(HUD_RightSide); }

void Fragment_Stage::ShowSideEntries() {
  const int stage = OverallStage();
  const int level = Progress().Level;
  // The events bring entries of their own, where they have them.
  const bool hasEvents = HasAnyTemplate({kOneTimeArcade, kOneTimeDown}) && !HasTemplate("Btn_HUD_Event_Arcade");
  oneTimeEventButton->SetActive(hasEvents && stage > 1);
  oneTimePassButton->SetActive(hasEvents &&
                               HasAnyTemplate({"PopupOneTimeEvent_Upgrade", "PopupOneTimeEvent_Upgrade_Down"}) &&
                               Conditions::IsOpenOneTimeEvent());
  freeCashButton->SetActive(HasTemplate("PopupFreeCash") && Conditions::IsAvailableFreeCash());
  // Opens after the first level of overall stage 2: hidden at stage 2 level 1, shown at stage 2
  // level 2 and at stage 3 level 1.
  crossPromotionButton->SetActive(HasTemplate(kCrossPromotion) && (stage > 2 || (stage == 2 && level > 1)));
  if (hasEvents && Conditions::IsOpenOneTimeEvent()) {
    if (const EventOneTimeRecord* record = GameRoot::UDS().GetOneTimeRecord()) {
      // One key per season, so the pop-in plays once for each: season 7 finds is_new_season_7 at
      // 0, plays, and stores 1. The next visit in that season stays still.
      const std::string key = fmt::format("is_new_season_{}", record->Season);
      if (Prefs().GetInt(key) == 0) {
        oneTimeEvnetContainerAnimator->Get<Animator>().Play("Show");
        Prefs().SetInt(key, 1);
      }
    }
  }
  CheckLimitedPackageBtns();
  CheckSkipAdsOrCrystalEventButton();
}

// The crystal event and the ad-skip ladder exclude each other: while the event is enabled the
// ladder stays hidden, even if the event's own button cannot be shown. Both buttons are switched
// off first, so that each early return leaves hidden whatever it did not reach. It runs again when
// the ladder's popup closes.
void Fragment_Stage::CheckSkipAdsOrCrystalEventButton() {
  adSkipButton->SetActive(false);
  adSkipButtonRedDot->SetActive(false);
  crystalEventButton->SetActive(false);
  if (GameRoot::Cloud().IsCrystalEventEnabled()) {
    crystalEventButton->SetActive(HasTemplate(kCrystalEvent) && !HasTemplate("Btn_HUD_Event_Crystal") &&
                                  Conditions::Menu_IsShopOpen());
    crystalEventButtonRedDot->SetActive(!IsMarkedToday("is_enter_crystal_event"));
    return;
  }
  if (!Conditions::IsAvailableAdSkipPackage() || !HasTemplate(kAdSkipLadder)) return;
  UserDataSystem& player = GameRoot::UDS();
  const std::span<const int> ladder = Conditions::GetCurrentAdSkipPackageList();
  const bool allBought = std::ranges::all_of(ladder, [&](int index) { return player.IsPurchasedBefore(index); });
  // Buying the whole ladder is not the end: the entry stays, with its dot lit, until the final
  // reward is taken as well.
  if (allBought && player.IsPurchasedBefore(Conditions::GetCurrentAdSkipFinalRewardIdx())) return;
  adSkipButton->SetActive(true);
  if (allBought) return adSkipButtonRedDot->SetActive(true);
  const StoreData* next = SelectNoAdsStoreData();
  if (!next) return;
  const bool isFree = GetPriceData(*next).price_type == E_PriceType::Free;
  // A free package keeps the dot lit until it is no longer the next one. A paid one loses it once
  // the player has opened the popup, which OnClickNoAds records under the package's order.
  adSkipButtonRedDot->SetActive(isFree || Prefs().GetInt(fmt::format("checked_ad_skip_package_{}", next->order)) == 0);
}

// Walks the ladder in order and returns the first package that is unlocked, on sale and directly
// preceded by a purchased one; the first rung needs no predecessor. With A bought and off sale, B
// is returned, while C has to wait for B. Every index in the ladder must be in StoreDataMap, or
// at() throws.
const StoreData* Fragment_Stage::SelectNoAdsStoreData() {
  const std::span<const int> ladder = Conditions::GetCurrentAdSkipPackageList();
  for (size_t i = 0; i < ladder.size(); ++i) {
    const StoreData& row = StoreData::StoreDataMap.at(ladder[i]);
    const bool follows = i == 0 || GameRoot::UDS().IsPurchasedBefore(ladder[i - 1]);
    if (IsUnLock(row) && IsSale(row) && follows) return &row;
  }
  return nullptr;
}

void Fragment_Stage::OnClickNoAds() {
  Attempt("Fragment_Stage::OnClickNoAds", [this] {
    GameRoot::SHS().curLocation = ShopSystem::InAppPurchaseLocation::hud;
    auto& popup = PopupManager::Instance().Add<RootPopup>(kAdSkipLadder, E_PopupType::Default);
    popup.SetOnWillCloseListener(Bind(*this, &Fragment_Stage::CheckSkipAdsOrCrystalEventButton));
    const StoreData* next = SelectNoAdsStoreData();
    // Marks the package as seen before the popup closes, so the refresh on closing finds the mark
    // and drops the dot. Free packages are not marked.
    if (next && GetPriceData(*next).price_type != E_PriceType::Free) {
      Prefs().SetInt(fmt::format("checked_ad_skip_package_{}", next->order), 1);
    }
  });
}

void Fragment_Stage::OnClickCrystalEVent() {
  Attempt("Fragment_Stage::OnClickCrystalEVent", [] {
    PopupManager::Instance().Add(kCrystalEvent, E_PopupType::DoNotClose, {});
    UserDataSystem& player = GameRoot::UDS();
    Const::SendLog("m_crystal_enter",
                   {{"ads_count", int64_t{player.GetRecordCount(E_RecordCountKeys::AdWatchCount)}},
                    {"inapp_count", int64_t{player.GetRecordCount(E_RecordCountKeys::BuyInAppCountTotal)}},
                    {"place", std::string("icon")}},
                   true, false);
  });
}

Task<> Fragment_Stage::OnClickEventOneTime() {
  const EventOneTimeRecord* record = co_await SetUpOneTimeRecord();
  if (!record) co_return;
  Attempt("Fragment_Stage::OnClickEventOneTime", [&] {
    // Odd seasons open the arcade screen and even ones the other: season 7 the first, season 8 the
    // second. The upgrade entry splits by the same parity, and the two must stay in step.
    PopupManager::Instance().Add(record->Season % 2 == 1 ? kOneTimeArcade : kOneTimeDown, E_PopupType::Default, {});
  });
}

Task<> Fragment_Stage::OnClickEventOneTimeUpgrade() {
  const EventOneTimeRecord* record = co_await SetUpOneTimeRecord();
  if (!record) co_return;
  Attempt("Fragment_Stage::OnClickEventOneTimeUpgrade", [&] {
    const char* key = record->Season % 2 == 1 ? "PopupOneTimeEvent_Upgrade" : "PopupOneTimeEvent_Upgrade_Down";
    auto& popup = PopupManager::Instance().Add<RootPopup>(key, E_PopupType::Default);
    // A purchase made in the popup can change which packages are on offer, so the buttons are
    // checked again once it is gone.
    popup.SetOnDestroyListener(Bind(*this, &Fragment_Stage::CheckLimitedPackageBtns));
  });
}

void Fragment_Stage::OnClickCrossPromotion() {
  Attempt("Fragment_Stage::OnClickCrossPromotion", [] {
    // Counted before the page is added, so the quest advances by the tap itself and not by the
    // page opening.
    GameRoot::UDS().CheckGuideQuest(E_QuestType::Check_Play_Together, 1);
    // Down on every way out, the failing ones too.
    PopupManager::Instance().ShowLoading();
    const ScopeGuard hideLoading([] { PopupManager::Instance().HideLoading(); });
    PopupManager::Instance().Add(kCrossPromotion, E_PopupType::Default, {});
  });
}

// Adds buttons for limited packages that have none yet, in the order of the store list, and starts
// each package's time window when it first gets here. Rows beyond the cap are not reached, so
// their window does not start until a later call. Buttons already in the column do not count
// toward the cap.
void Fragment_Stage::CheckLimitedPackageBtns() {
  Attempt("Fragment_Stage::CheckLimitedPackageBtns", [this] {
    if (!Conditions::Menu_IsShopOpen()) return;
    UserDataSystem& player = GameRoot::UDS();
    int created = 0;
    for (const StoreData& row : StoreData::StoreDataList) {
      if (created >= kMostNewButtons) break;
      if (!IsLimitedCandidate(row)) continue;
      const bool exists = std::ranges::any_of(packageButtonList, [&](const Ref<LimitedPackageButton>& button) {
        // The node's name is the only link from a button back to its row, which is why a new
        // button is renamed to addr_key below.
        return button && button->node.name == row.addr_key;
      });
      if (exists) continue;
      auto& opened = player.GetUD().PackageOpenDateMap;
      if (const auto found = opened.find(row.index); found != opened.end()) {
        if (TimeSystem::GetCurTime() - found->second >= TimeSpan::FromHours(Const::LIMITED_PACKAGE_SHOW_HOUR)) continue;
      } else {
        // The opening time is stored once and saved at once, so leaving the lobby or restarting
        // does not extend the window.
        opened[row.index] = TimeSystem::GetCurTime();
        player.Save(false);
      }
      auto& button = Instantiate<LimitedPackageButton>(row.addr_key, *HUD_RightSide);
      button.node.name = row.addr_key;
      button.SetStoreData(row);
      packageButtonList.emplace_back(button);
      ++created;
    }
    // A button that could not be made ends the walk before any package offers itself.
    CheckLimitedPackagePopup();
  });
}

// Reads the opening times but never sets them, so a package without a started window is passed
// over; that is why the button check calls this last. At most one popup opens per call: of two
// waiting packages, the second comes with the next call.
void Fragment_Stage::CheckLimitedPackagePopup() {
  Attempt("Fragment_Stage::CheckLimitedPackagePopup", [] {
    if (!Conditions::Menu_IsShopOpen()) return;
    const auto& opened = GameRoot::UDS().GetUD().PackageOpenDateMap;
    for (const StoreData& row : StoreData::StoreDataList) {
      if (!row.popup || !IsLimitedCandidate(row)) continue;
      // Only a package whose two hours are running; each offers itself once.
      const auto found = opened.find(row.index);
      if (found == opened.end()) continue;
      if (TimeSystem::GetCurTime() - found->second >= TimeSpan::FromHours(Const::LIMITED_PACKAGE_SHOW_HOUR)) continue;
      const std::string shownKey = fmt::format("is_show_package_{}_before", row.index);
      if (Prefs().GetInt(shownKey) == 1) continue;
      ShowLimitedPackagePopup(row);
      Prefs().SetInt(shownKey, 1);
      return;
    }
  });
}

// The location is set before the popup is added, so that a purchase made from it is not put down
// to the HUD. The index completes the template's key: 201001 opens PopupLimitedPack_201001.
void Fragment_Stage::ShowLimitedPackagePopup(const StoreData& data) {
  Attempt("Fragment_Stage::ShowLimitedPackagePopup", [&] {
    GameRoot::SHS().curLocation = ShopSystem::InAppPurchaseLocation::popup;
    PopupManager::Instance()
        .Add<LimitedPackagePopup>(fmt::format("PopupLimitedPack_{}", data.index), E_PopupType::Default)
        .SetData(data);
  });
}

}  // namespace velkaro
