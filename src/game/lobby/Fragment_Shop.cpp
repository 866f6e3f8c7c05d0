/*
 * Builds the shop page and keeps its tabs, banners and red dots up to date. Build creates both
 * pages at once in one stack, and OnClickTab switches between them by showing one and hiding the
 * other. The tab pictures and the pages are two lists matched by index, so they have to be bound
 * in the same order. OnEnable handles what can change between visits, such as the ad-skip banner,
 * while Start sets up the rest and a timer that refreshes the dots and the daily gift.
 */
#include "game/lobby/Fragment_Shop.h"

#include "game/lobby/HUD_Top.h"
#include "game/lobby/LobbyParts.h"
#include "game/lobby/ShopFragment_Crystal.h"
#include "game/lobby/ShopFragment_Package.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shop/FreeCashDailyReward.h"
#include "game/shop/ShopMarks.h"
#include "game/widgets/ScrollCue.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

// These index both tabBtnImgs and fragments, so they must follow the order in which Build creates
// the tabs and the pages.
constexpr int kPackagePage = 0;
constexpr int kCrystalPage = 1;
constexpr Vec2 kBannerSize{296, 128};
/// The free crystals' daily gift stands on its banner's top right corner, so far above it that it reaches only the
/// corner's edge, above the words; and the banners stand so far below the tabs that it covers none of theirs.
constexpr float kGiftRise = 20;
// The gift is centred kGiftRise above the banner's top edge, so it reaches half its size plus 20
// above that edge. The other 10 is clearance: a gift of size 80 would need 70.
constexpr float kGiftRoom = FreeCashDailyReward::kSize / 2 + kGiftRise + 10;

// Each call appends its picture to tabBtnImgs, so the calls have to be made in index order. Both
// tabs start with the lit picture, and OnClickTab sorts that out.
ui::Element Tab(Fragment_Shop& shop, const char* name, const char* term, int index, Ref<Node>& redDot) {
  return ui::Image("UI/Tab_On")
      .Size(300, 84)
      .Stretched()
      .Bind(shop.tabBtnImgs)
      .Add(theme::Text(Term(term), Style::Heading))
      .Add(theme::RedDot().Hidden().Bind(redDot))
      .Name(name)
      .OnTap(shop, [index, &shop] { shop.OnClickTab(index); });
}

/// Below a page: half the cue's arrow, and its bob.
constexpr float kCueRoom = 40;

/// Its words keep clear of the corner, on which a reward or a red dot may hang.
ui::Element Banner(const char* name, const char* picture, const char* term, theme::Hue hue) {
  // The picture, the gap and the widest text take 72 + 8 + 170 = 250 of the banner's 296, which
  // leaves 46 for the margins.
  return theme::Button(name,
                       ui::Row({.gap = 8}, theme::Bob(ui::Image(picture).Size(72), 5),
                               theme::Text(Term(term), Style::Heading).FontSize(28).MaxWidth(170).Wrap()),
                       hue)
      .Size(kBannerSize.x, kBannerSize.y)
      .Add(theme::Shine());
}

/// The page ends above the panel's bottom by room for the lower half of the cue's arrow, which stands across the
/// page's faded edge rather than on the rows, where it would lie over a price or a badge.
ui::Element Page(ui::Element content) {
  return theme::CuedScroll(ui::Column({.align = Align::Center}, std::move(content)).FillWidth(), {.fade = 80})
      .Fill({0, 0, 0, kCueRoom});
}

const Template kShop{"Fragment_Shop", Fragment_Shop::Build};

}  // namespace

void Fragment_Shop::Build(Node& root) {
  auto& shop = root.Add<Fragment_Shop>();
  const auto tabs =
      ui::Row({.gap = 12}, Tab(shop, "Btn_Tab_Package", "Shop/Tab_Package", kPackagePage, shop.packageRedDot),
              Tab(shop, "Btn_Tab_Crystal", "Shop/Tab_Crystal", kCrystalPage, shop.crystalRedDot))
          .Bind(shop.tabGroup);
  const auto freeCash = Banner("Btn_FreeCash", "Online/Rocket", "Shop/Free_Cash_Banner", theme::Hue::Green)
                            .Add(FreeCashDailyReward::Describe()
                                     .Anchor(anchor::kTopRight, anchor::kCenter)
                                     .At(0, kGiftRise)
                                     .Bind(shop.freeCashDailyReward))
                            .OnTap(shop, &Fragment_Shop::OnClickFreeCash)
                            .Bind(shop.freeCashBanner);
  const auto adSkip = Banner("Btn_SkipAdsBanner", "Online/NoAds", "Shop/Skip_Ads_Banner", theme::Hue::Violet)
                          .Add(theme::RedDot().Hidden().Bind(shop.skipAdsBannerRedDot))
                          .OnTap(shop, &Fragment_Shop::OnClickAdSkipBanner)
                          .Bind(shop.skipAdsBanner);
  // The column's gap of 16 already separates the banners from the tabs, so the margin adds only
  // the rest of kGiftRoom.
  const auto body =
      ui::Column({.gap = 16}, theme::Text(Term("Shop/Title"), Style::Title).FontSize(64).Tint(theme::kGold), tabs,
                 ui::Row({.gap = 12}, adSkip, freeCash).Margin({0, kGiftRoom - 16, 0, 0}),
                 ui::Stack(Page(ShopFragment_Package::Describe()).Bind(shop.fragments),
                           Page(ShopFragment_Crystal::Describe()).Hidden().Bind(shop.fragments))
                     .Flex()
                     .FillWidth())
          .Fill({0, HUD_Top::kHeight + 8, 0, 0});
  const auto panel = lobby::SafePanel()
                         .Add(body)
                         .Add(HUD_Top::Describe().Bind(shop.topHUD))
                         .Add(theme::CloseButton().Anchor(anchor::kTopRight).At(-18, -4));
  theme::Overlay(root, theme::Backdrop().Fill().Add(ui::Image("UI/Pattern").Fill().Tiled().Alpha(0.05f)).Add(panel),
                 {.motion = theme::OverlayOptions::Motion::SlideUp});
}

void Fragment_Shop::OnEnable() {
  SoundManager::Instance().PlaySfx("sfx_menu_shop", 0.75f);
  // Reads the request and clears it in one step, so a later visit does not jump to the crystals
  // again. This works even for players whose tab bar is hidden.
  if (std::exchange(GameRoot::Instance().moveToCrystalShop, false)) OnClickTab(kCrystalPage);
  tabGroup->SetActive(GameRoot::UDS().IsCrystalUser());
  CheckAdSkipBanner();
}

void Fragment_Shop::Start() {
  RootPopup::Start();
  topHUD->SetDefault();
  topHUD->ShowSetting(false);
  // The banner needs the popup's template as well as the offer, since tapping it opens that popup
  // by name.
  freeCashBanner->SetActive(Conditions::IsAvailableFreeCash() && HasTemplate("PopupFreeCash"));
  freeCashDailyReward->SetActive(Conditions::IsAvailableFreeCashDailyReward());
  // Finds the page that is showing and selects its tab, so that the pictures match. A switch
  // already made by OnEnable is therefore kept. Selecting a tab hides the other page, so the loop
  // does not select that one too.
  for (size_t i = 0; i < tabBtnImgs.size(); ++i) {
    if (fragments[i]->IsActiveSelf()) OnClickTab(static_cast<int>(i));
  }
  Every(
      1,
      [this] {
        // The timer also fires while the page is hidden, when there is nothing to refresh.
        if (!node.IsActive()) return;
        CheckRedDot();
        freeCashDailyReward->SetActive(Conditions::IsAvailableFreeCashDailyReward());
      },
      TimeBase::Real);
  CheckRedDot();
}

void Fragment_Shop::OnClickTab(int index) {
  for (size_t i = 0; i < tabBtnImgs.size(); ++i) {
    const bool isCurrent = static_cast<int>(i) == index;
    tabBtnImgs[i]->sprite = Art(isCurrent ? "UI/Tab_On" : "UI/Tab_Off");
    fragments[i]->SetActive(isCurrent);
  }
}

void Fragment_Shop::CheckRedDot() {
  packageRedDot->SetActive(Conditions::IsAvailableFreeItem());
  // Lit until the offerwall has been entered that day.
  crystalRedDot->SetActive(!Const::IsAlreadyDo(E_ResetType::Daily, GameRoot::UDS().GetUD().OfferwallEnterDate));
}

void Fragment_Shop::CheckAdSkipBanner() {
  // Both start hidden, so each early return below leaves them that way.
  skipAdsBanner->SetActive(false);
  skipAdsBannerRedDot->SetActive(false);
  if (!Conditions::IsAvailableAdSkipPackage() || !HasTemplate("PopupSkipAdPack")) return;
  UserDataSystem& player = GameRoot::UDS();
  const std::span<const int> ladder = Conditions::GetCurrentAdSkipPackageList();
  const bool allBought = std::ranges::all_of(ladder, [&](int index) { return player.IsPurchasedBefore(index); });
  // The ladder is finished only when its last reward has been taken too. Until then the banner
  // stays, even with every step bought. An empty ladder counts as all bought.
  if (allBought && player.IsPurchasedBefore(Conditions::GetCurrentAdSkipFinalRewardIdx())) return;
  skipAdsBanner->SetActive(true);
  // The dot is lit until the day's visit is marked, and also while only the final reward is left
  // to take.
  if (!IsMarkedToday("is_enter_skip_ads") || allBought) return skipAdsBannerRedDot->SetActive(true);
  // Otherwise the dot is lit for a free step that can be taken now: the step before it is bought,
  // and it is unlocked and on sale. The loop starts at 1 because the first step has none before
  // it.
  for (size_t i = 1; i < ladder.size(); ++i) {
    const StoreData& row = StoreData::StoreDataMap.at(ladder[i]);
    if (GetPriceData(row).price_type == E_PriceType::Free && player.IsPurchasedBefore(ladder[i - 1]) && IsUnLock(row) &&
        IsSale(row)) {
      return skipAdsBannerRedDot->SetActive(true);
    }
  }
}

void Fragment_Shop::OnClickAdSkipBanner() {
  // The same template name that CheckAdSkipBanner tests before it shows the banner.
  Attempt("Fragment_Shop::OnClickAdSkipBanner", [] { PopupManager::Instance().Add("PopupSkipAdPack"); });
}

void Fragment_Shop::OnClickFreeCash() {
  Attempt("Fragment_Shop::OnClickFreeCash", [] { PopupManager::Instance().Add("PopupFreeCash"); });
}

}  // namespace velkaro
