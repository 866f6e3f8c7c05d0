/*
 * Runs the lobby button of a time-limited package. One template per entry of the looks table
 * builds the button, and its owner supplies the package row. From then on a check on a one-second
 * timer writes the remaining time, clears the red dot and hides the button once the offer is over
 * or sold out. The click opens the popup and stores the day's mark, which the next check reads to
 * clear the dot.
 */
#include "game/shop/LimitedPackageButton.h"

#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shop/LimitedPackagePopup.h"
#include "game/shop/LimitedPackages.h"
#include "game/shop/ShopMarks.h"
#include "game/widgets/SideEntry.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

/// The red dot is a mark of the day: "clicked_<date>_<row>", with the date as "01/29/2026 00:00:00".
std::string ClickedKey(const StoreData& row) {
  // The time of day is cut off, so the key stays the same until midnight and yesterday's mark no
  // longer matches.
  const DateTime today = TimeSystem::GetCurTime().Date();
  return fmt::format("clicked_{}_{}", today.Format("MM/dd/yyyy HH:mm:ss"), row.index);
}

std::vector<Template> Templates() {
  std::vector<Template> templates;
  for (const LimitedPackageLook& look : kLimitedPackageLooks) {
    // Capturing the entry by reference holds, because the table has static storage and outlives
    // the templates.
    templates.emplace_back(look.button, [&look](Node& root) {
      LimitedPackageButton::Describe(look.picture).Into(root);
      root.Get<LimitedPackageButton>().bannerSprite = Art(look.picture);
    });
  }
  return templates;
}

const auto kTemplates = Templates();

}  // namespace

std::optional<int64_t> LimitedPackageSecondsLeft(const StoreData& row) {
  const auto& opened = GameRoot::UDS().GetUD().PackageOpenDateMap;
  const auto found = opened.find(row.index);
  if (found == opened.end()) return std::nullopt;
  const TimeSpan left =
      found->second + TimeSpan::FromHours(Const::LIMITED_PACKAGE_SHOW_HOUR) - TimeSystem::GetCurTime();
  // The division drops the fraction toward zero: 30.9 seconds before the end gives 30, and half a
  // second after it still gives 0. The result turns negative one full second past the end, which
  // is what callers test for.
  return left.Ticks() / TimeSpan::kTicksPerSecond;
}

ui::Element LimitedPackageButton::Describe(const char* picture) {
  return ui::Widget<LimitedPackageButton>([picture](LimitedPackageButton& button) {
    const auto face = ui::Stack(theme::Rays(theme::kGold, 150).Anchor(anchor::kCenter),
                                theme::Bob(ui::Image(picture).Size(84), 5, 1.8f));
    return ui::Column(
        {.gap = -10},
        theme::Button("Btn_Limited", face, theme::Hue::Red)
            .MinSize(0, 0)
            .Size(112, 112)
            .Add(theme::Badge(Term("Shop/Limited_Badge"), theme::Hue::Gold)
                     .FontSize(theme::kSideEntryFontSize)
                     .Anchor(anchor::kTop)
                     .At(0, 6))
            // Down the left edge, clear of the badge's letters and of the galaxy's planets that a cleared galaxy
            // wheels round the page's middle.
            .Add(theme::RedDot().Anchor(anchor::kTopLeft, anchor::kCenter).At(6, -58).Bind(button.redDot))
            .OnTap(button, &LimitedPackageButton::OnClick),
        theme::Pill(
            theme::Text(Style::Small).FontSize(theme::kSideEntryFontSize).Tint(theme::kGold).Bind(button.leftTimeText))
            .Padding(10, 2)
            .Height(40));
  });
}

void LimitedPackageButton::Start() {
  // The title is written here and nowhere else, so the row must be set before Start to appear in
  // it. The check below copes with a row that comes later.
  if (titleText && storeData) titleText->SetText(Term(fmt::format("Package/Package_{}_Title", storeData->index)));
  Check();
  Every(
      1,
      [this] {
        // A button that is hidden is left alone, so this timer does not bring one back.
        if (node.IsActive()) Check();
      },
      TimeBase::Real);
}

void LimitedPackageButton::Check() {
  if (!storeData) return;
  // Without an opening date the time label keeps its text, while the dot and the sold-out state
  // are still checked.
  if (const std::optional<int64_t> left = LimitedPackageSecondsLeft(*storeData)) {
    if (*left < 0) return node.SetActive(false);
    leftTimeText->SetText(ClockText(*left));
  }
  // The dot is tested first, which spares the stored preferences a lookup each second once it is
  // hidden.
  if (redDot->IsActiveSelf() && Prefs().GetInt(ClickedKey(*storeData)) == 1) redDot->SetActive(false);
  if (IsSoldOut(*storeData)) node.SetActive(false);
}

void LimitedPackageButton::OnClick() {
  Attempt("LimitedPackageButton::OnClick", [this] {
    if (!storeData) return;
    GameRoot::SHS().curLocation = ShopSystem::InAppPurchaseLocation::hud;
    auto& popup = PopupManager::Instance().Add<LimitedPackagePopup>(LimitedPackagePopupKey(*storeData));
    popup.SetData(*storeData);
    // The popup closes right after a purchase, so looking here hides a sold-out button at once and
    // not at the next tick.
    popup.SetOnWillCloseListener(Bind(*this, [this] {
      if (storeData && IsSoldOut(*storeData)) node.SetActive(false);
    }));
    // Stored last, so a popup that fails to open does not use up the day's dot.
    Prefs().SetInt(ClickedKey(*storeData), 1);
  });
}

}  // namespace velkaro
