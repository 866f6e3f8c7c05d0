/*
 * Builds the offerwall popup, opens the partner's page on a tap and pays out the day's reward. A
 * template registered during static initialisation makes the node tree and binds the reward row,
 * which Start shows or hides. A tap runs in a fixed order: link, reward check, save, reward popup,
 * and last the hiding of the row. The link is put together by a free function that takes
 * everything it needs as arguments, so it depends on no popup.
 */
#include "game/shop/FreeCashPopup.h"

#include "base/ScopeGuard.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/online/OpenLink.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shop/FreeCashDailyReward.h"
#include "game/widgets/Theme.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

using theme::Style;

/// Leaves letters, digits and "-._~" as they are; everything else becomes "%XX".
std::string Encoded(std::string_view value) {
  std::string out;
  // The loop variable is unsigned because std::isalnum has undefined behaviour for negative
  // values, which a plain char can hold for bytes above 127. It also keeps the hex at two digits:
  // a space gives "%20", "&" gives "%26", and a two-byte UTF-8 letter gives two such groups.
  for (const unsigned char c : value) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}

void BuildFreeCashPopup(Node& root) {
  auto& popup = root.Add<FreeCashPopup>();
  const auto reward =
      theme::DarkWell(ui::Row({.gap = 16}, FreeCashDailyReward::Describe(),
                              theme::Text(Term("Popup/FreeCash_Daily"), Style::Body).MaxWidth(380).Wrap()))
          .FillWidth()
          .Bind(popup.rewardContainer);
  const auto content =
      ui::Column({.gap = 22},
                 ui::Stack(theme::Rays(theme::kGold, 320), theme::Bob(ui::Image("Online/Rocket").Size(190), 10, 2.2f)),
                 theme::Text(Term("Popup/FreeCash_Desc"), Style::Body).MaxWidth(520).Wrap(), reward,
                 theme::Button("Btn_FreeCash_Link", Term("Popup/FreeCash_Go"), theme::Hue::Gold)
                     .MinSize(320, 100)
                     .Add(theme::Shine())
                     .OnTap(popup, &FreeCashPopup::OnClick));
  // Wide enough for the longest title to keep the size of the others.
  theme::Dialog(root, Term("Popup/FreeCash_Title"), content, {.width = 680, .dark = true});
}

const Template kFreeCashPopup{"PopupFreeCash", BuildFreeCashPopup};

}  // namespace

std::string FreeCashLink(const std::string& host, const std::string& affiliateId, int64_t accountId,
                         const std::string& gaid, const std::string& asid) {
  // The pairs below hold string views, so the number's text needs a named variable that outlives
  // the loop. It is sent twice, as click_id and as account_id.
  const std::string account = std::to_string(accountId);
  // The host goes in unencoded and must bring no query of its own, since the "?" is added here.
  std::string link = host + "/link-account?utm_source=velkaro&utm_medium=offer";
  for (const auto& [key, value] :
       {std::pair<std::string_view, std::string_view>{"utm_campaign", "freecash_link_halvorn_velkaro_aos"},
        {"click_id", account},
        {"sub1", affiliateId},
        {"gaid", gaid},
        {"asid", asid},
        {"account_id", account}}) {
    // An empty value still keeps its key, as in "&gaid=&asid=".
    link += fmt::format("&{}={}", key, Encoded(value));
  }
  return link;
}

void FreeCashPopup::Start() {
  RootPopup::Start();
  // Decided once, when the popup starts; after that the row changes only through a tap.
  rewardContainer->SetActive(Conditions::IsAvailableFreeCashDailyReward());
}

void FreeCashPopup::OnClick() {
  Attempt("FreeCashPopup::OnClick", [this] {
    {
      // The inner block ends before the reward is looked at, so the loading cover is gone by the
      // time a reward popup opens. The guard also lifts it when opening the link throws.
      PopupManager::Instance().ShowLoading();
      const ScopeGuard hideLoading([] { PopupManager::Instance().HideLoading(); });
      OpenAlMediaLinkAsync();
    }
    UserDataSystem& player = GameRoot::UDS();
    if (player.CheckFreeCashDailyReward()) {
      // Saved before it is shown, so that a crash cannot pay it twice or take it back.
      player.Save(true);
      PopupManager::Instance().ShowRewardPopup(FreeCashDailyReward::RewardIndex());
    }
    // Reached whether or not the check paid, so the row does not go on promising a reward after a
    // tap.
    rewardContainer->SetActive(false);
  });
}

void FreeCashPopup::OpenAlMediaLinkAsync() {
  const Settings& settings = Platform::Get().GetSettings();
  // This build has no advertising identifiers to offer, which the partner takes as empty values.
  OpenLink(FreeCashLink(settings.freeCashHost, settings.freeCashAffiliate, GameRoot::UDS().GetUD().UUID, "", ""));
}

}  // namespace velkaro
