/*
 * Shows what the mine has earned since the last claim and pays it out, either plainly or with a
 * larger share after an ad. Everything on display is worked out afresh each second from the saved
 * claim date and the balancing rules, so the popup stores no amounts. Both ways of claiming are
 * meant to end in GetReward, which pays, moves the claim date, saves, shows the rewards and closes
 * the popup. Its isClaimed flag lets just one claim through for each popup.
 */
#include "game/shop/MiningPopup.h"

#include <cmath>

#include "base/Text.h"
#include "engine/ui/Slider.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/AlphabeticNotationExtension.h"
#include "game/model/rules/Rules.h"
#include "game/shell/dialogs/RewardRecievePopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shop/ShopMarks.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

// The limit counts minutes, hence the factor: a limit of 10 would make 600 seconds.
constexpr int64_t kMostSeconds = Const::MAX_OFFLINE_REWARD_TIME * 60;

int64_t SecondsMined() {
  const TimeSpan mined = TimeSystem::GetCurTime() - GameRoot::UDS().GetUD().OfflineRewardDate;
  // Held at zero when the clock stands before the saved date, and at the limit after a long
  // absence. The slider's fraction therefore stays between 0 and 1.
  return std::clamp<int64_t>(mined.Ticks() / TimeSpan::kTicksPerSecond, 0, kMostSeconds);
}

ui::Element Mine() {
  return ui::Stack(theme::Pulse(theme::Glow(theme::kGold, 360), 0.1f, 1.8f).Anchor(anchor::kCenter),
                   ui::Image("UI/Chest_Open").Size(200).At(0, -20),
                   theme::Bob(ui::Image("Item/Item_Coin_A").Size(80), 12, 1.3f).At(-70, 40),
                   theme::Bob(ui::Image("Item/Item_Coin_A").Size(64), 10, 1.7f).At(64, 60),
                   theme::Bob(ui::Image("Item/Item_Pick").Size(90).Rotate(-20), 6, 0.9f).At(100, -40))
      .Size(360, 260);
}

}  // namespace

void MiningPopup::Build(Node& root) {
  auto& popup = root.Add<MiningPopup>();
  const auto time = ui::Column({.gap = 8}, theme::Text(Style::Heading).Tint(theme::kGold).Bind(popup.offlineTimeText),
                               theme::Bar(theme::Hue::Gold).Size(440, 30).Bind(popup.offlineTimeSlider));
  // The amounts stand clear of the buttons, so that the ratio's badge can sit on the ad button's edge between them.
  constexpr float kAmountGap = 34;
  const auto plain =
      ui::Column({.gap = kAmountGap}, theme::Amount(E_ItemType::Coin_A).Bind(popup.rewardStarCoinAmountText),
                 theme::Button("Btn_Claim", Term("Popup/Mining_Claim"), theme::Hue::Green)
                     .MinSize(250, 100)
                     .OnTap(popup, &MiningPopup::OnClickReward)
                     .Bind(popup.rewardBtn));
  const auto extra = ui::Row({.gap = 10}, theme::Amount(E_ItemType::Coin_A).Bind(popup.rewardStarCoinAmountx5Text),
                             theme::Amount(E_ItemType::Coin_B).Bind(popup.rewardPlanetCoinAmountText));
  // The badge straddles the button's top edge from its right end, so that a longer word grows leftward above the
  // button's words and never over them.
  const auto withAd = ui::Column({.gap = kAmountGap}, extra,
                                 theme::AdButton("Btn_Claim_x5", Term("Popup/Mining_Claim_x5"))
                                     .MinSize(250, 100)
                                     .Add(theme::Badge("", theme::Hue::Red)
                                              .MaxWidth(240)
                                              .Anchor(anchor::kTopRight, anchor::kRight)
                                              .At(14, 14)
                                              .Rotate(4)
                                              .Bind(popup.rewardAmountRatioText))
                                     .OnTap(popup, &MiningPopup::OnClickReward_x5)
                                     .Bind(popup.rewardAdBtn));
  // The columns are aligned at their lower ends, so the two buttons stand level even if the
  // amounts above them differ in height.
  const auto content =
      ui::Column({.gap = 20}, Mine(), theme::Text(Term("Popup/Mining_Desc"), Style::Body).MaxWidth(520).Wrap(), time,
                 ui::Row({.gap = 24, .align = Align::End}, plain, withAd));
  theme::Dialog(root, Term("Popup/Mining_Title"), content, {.width = 660, .dark = true});
}

void MiningPopup::Start() {
  RootPopup::Start();
  // The first update runs before the timer is set, so the popup does not open with blank texts for
  // a second.
  UpdateUI();
  Every(1, [this] { UpdateUI(); }, TimeBase::Real);
  SoundManager::Instance().PlaySfx("sfx_mining_popup_show");
}

void MiningPopup::UpdateUI() {
  const int64_t seconds = SecondsMined();
  offlineTimeText->SetText(ClockText(seconds));
  // The cast makes this a float division. Between whole numbers it would give 0 until the limit is
  // reached; with it, half the time gives 0.5.
  offlineTimeSlider->SetValue(static_cast<float>(seconds) / kMostSeconds);
  const BigNumber amount = Balancing::GetMiningStarCoinAmount(false);
  const float ratio = Balancing::GetAdMiningRewardRatio();
  rewardStarCoinAmountText->SetText(ToAlphabet(amount));
  // Shows just what the ad adds to the plain amount. With 200 coins and a ratio of 5 it reads
  // "+800", the claim pays 1000, and the badge shows 500%. The badge's figure is rounded because a
  // float product a hair below a whole number would lose one in the cast.
  rewardStarCoinAmountx5Text->SetText("+" + ToAlphabet(amount * (ratio - 1)));
  rewardPlanetCoinAmountText->SetText(fmt::format("+{}", Balancing::GetMiningPlanetCoinAmount()));
  // The badge's words stand as they are in every language, like the price words.
  rewardAmountRatioText->SetText(
      fmt::format("{}% <color=#FFFFFF>UP!</color>", Text::Grouped(static_cast<int64_t>(std::nearbyint(ratio * 100)))));
}

void MiningPopup::OnClickReward_x5() {
  // No ad is started once the reward has been claimed.
  if (isClaimed) return;
  // The ratio is read when the ad reports back. An ad that ends without a reward pays nothing and
  // leaves both buttons usable.
  const auto onResult = Bind(*this, [this](bool isRewarded) {
    if (isRewarded) GetReward(Balancing::GetAdMiningRewardRatio(), true);
  });
  GameRoot::Ads().ShowRewardAd(E_AdReward::OffineReward_x5, E_ResetType::Never, onResult, "lobby_offline_reward");
}

void MiningPopup::GetReward(float ratio, bool withPlanetCoin) {
  // Sets the flag and tests its old value in one step. This also covers a plain claim made while
  // an ad is still pending: the ad's late result finds the flag set and pays nothing.
  if (std::exchange(isClaimed, true)) return;
  rewardBtn->SetInteractable(false);
  rewardAdBtn->SetInteractable(false);
  UserDataSystem& player = GameRoot::UDS();
  // Both amounts are fixed here, before the claim date moves, so that the reward popup names the
  // same figures that were paid.
  const BigNumber star = Balancing::GetMiningStarCoinAmount(false) * ratio;
  const int planet = Balancing::GetMiningPlanetCoinAmount();
  // Paid and stamped before anything is shown, so that no popup can fail it and no tap can repeat it.
  if (withPlanetCoin) player.AddItem(E_ItemType::Coin_B, BigNumber(planet));
  player.CheckGuideQuest(E_QuestType::Claim_MiningReward, 1);
  player.AddItem(E_ItemType::Coin_A, star);
  // Starts the mine again from zero: SecondsMined counts from this date.
  player.GetUD().OfflineRewardDate = TimeSystem::GetCurTime();
  player.Save(true);

  Attempt("MiningPopup::GetReward", [&] {
    RewardRecievePopup& rewards = PopupManager::Instance().ShowRewardPopup();
    rewards.AddReward(E_ItemType::Coin_A, star);
    if (withPlanetCoin) rewards.AddReward(E_ItemType::Coin_B, BigNumber(planet));
  });
  // Outside the Attempt, so the popup closes even when the rewards could not be shown.
  OnClickClose();
}

const Template kMiningPopup{"PopupMining", MiningPopup::Build};

}  // namespace velkaro
