/*
 * Builds the shop's entry to the offerwall and drives it from connection to tap. Start begins
 * connecting; each time the button is enabled it collects earnings once the connection stands and
 * redraws the badge and the dot. A tap asks for the connection again, opens the wall and waits for
 * its answer. The waits are coroutines that poll the connection, so the game runs on meanwhile.
 * The date of the last tap lives in the player's data, which is how the dot can return after the
 * daily reset.
 */
#include "game/shop/OfferwallButton.h"

#include <cmath>

#include "base/ScopeGuard.h"
#include "base/Text.h"
#include "engine/task/Wait.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/online/cloud/FirebaseManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

bool IsOnline() { return Const::CheckInternetConnection(); }

}  // namespace

std::string OfferwallBonusText(float ratio) {
  // The badge's word is the game's own, the same in every language.
  constexpr std::string_view event = "\n<color=#FFFFFF>EVENT</color>";
  // A ratio below 100 is a multiplier and from 100 on a percentage: 1.5 gives "x1.5", 100 gives
  // "100%" and 150.7 gives "150%", as the fraction is cut, not rounded.
  if (ratio < 100) return fmt::format("<size=48>x{}</size>{}", ratio, event);
  return fmt::format("<size=48>{}%</size>{}", Text::Grouped(std::trunc(ratio)), event);
}

ui::Element OfferwallButton::Describe() {
  return ui::Widget<OfferwallButton>([](OfferwallButton& button) {
    // The event's bonus stands at the end of the row, so that it takes its room from the words.
    const auto face = ui::Row(
        {.gap = 16}, theme::Bob(ui::Image("Online/Miner").Size(104), 6, 2),
        ui::Column({.gap = 2, .align = Align::Start},
                   theme::Text(Term("Shop/Offerwall_Title"), Style::Heading).FontSize(40),
                   theme::Text(Term("Shop/Offerwall_Desc"), Style::Small).MaxWidth(320).Wrap())
            .Flex(),
        theme::Badge("", theme::Hue::Gold).Rotate(8).Hidden().Bind(button.eventObj).Bind(button.eventBonusRatioText));
    return theme::Button("Btn_Offerwall", face, theme::Hue::Blue)
        .Size(604, 160)
        .Add(theme::Shine())
        .Add(theme::RedDot().Hidden().Bind(button.redDotObj))
        .OnTap(button, [&button] { button.OnClick(); });
  });
}

void OfferwallButton::Start() { GameRoot::TPJ().InitConnect(); }

void OfferwallButton::OnEnable() {
  CheckBalance();
  CheckEvent();
  redDotObj->SetActive(!Const::IsAlreadyDo(E_ResetType::Daily, GameRoot::UDS().GetUD().OfferwallEnterDate));
}

Task<> OfferwallButton::CheckBalance() {
  // No time limit here: nothing on screen waits for this, and a connection that comes late still
  // brings the reward update.
  co_await Until([] { return GameRoot::TPJ().IsConnected(); });
  GameRoot::TPJ().UpdateReward();
}

void OfferwallButton::CheckEvent() {
  Attempt("OfferwallButton::CheckEvent", [this] {
    const float ratio = FirebaseManager::Instance().GetEventOfferwallBonusRatio();
    // The ratio must be above 0 as well, so an event switched on without a ratio shows no badge.
    const bool shown = IsOnline() && FirebaseManager::Instance().IsEventOfferwallEnable() && ratio > 0;
    eventObj->SetActive(shown);
    if (shown) eventBonusRatioText->SetText(OfferwallBonusText(ratio));
  });
}

Task<> OfferwallButton::OnClick() {
  redDotObj->SetActive(false);
  GameRoot::UDS().GetUD().OfferwallEnterDate = TimeSystem::GetCurTime();
  if (!IsOnline()) {
    PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Check_Internet"));
    co_return;
  }
  if (GameRoot::UDS().RefuseLostPurchase()) co_return;
  // Taken down on every way out: an answer, a time limit, or the shop closing under it.
  PopupManager::Instance().ShowLoading();
  const ScopeGuard hideLoading([] { PopupManager::Instance().HideLoading(); });
  OfferwallPort& offerwall = GameRoot::TPJ();
  offerwall.InitConnect();
  // The limit applies to each wait by itself: a tap can take up to 10 seconds to connect and 10
  // more for the answer.
  bool answered = co_await UntilOrTimeout([] { return GameRoot::TPJ().IsConnected(); }, kOpenTimeLimit);
  if (answered) {
    // Shared with the callback, which may be called after the wait has timed out and this
    // coroutine's locals are gone.
    const auto done = std::make_shared<bool>(false);
    offerwall.ShowOfferwall(from, [done] { *done = true; });
    answered = co_await UntilOrTimeout([done] { return *done; }, kOpenTimeLimit);
  }
  if (!answered) PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Offerwall_Not_Ready"));
}

}  // namespace velkaro
