/*
 * Shows how a run ended, pays its coins and tickets, and leads back to the lobby or the adventure
 * scene. SetResult is the way in: event runs record a score, other runs go through PayEarnings,
 * and then the outcome and the buttons are set up. Sums are granted at once and the counting
 * numbers are only display, so leaving early costs nothing. An ad's bonus is granted in the ad's
 * own callback. OnClickExit sets isLeaving, after which further taps on exit or on the ad do
 * nothing, and ends in LeaveRun behind a transition.
 */
#include "game/run/hud/StageResultPopup.h"

#include "base/ScopeGuard.h"
#include "base/Text.h"
#include "engine/render/Label.h"
#include "engine/scene/Template.h"
#include "engine/task/Wait.h"
#include "engine/ui/Slider.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/online/ads/AdManager.h"
#include "game/run/GameManager.h"
#include "game/run/PoolManager.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/dialogs/RewardRecievePopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/OneTimeRankGradeIcon.h"

namespace velkaro {
namespace {

constexpr float kAdMultiplier = 5;
/// No ad is offered for this many star coins or fewer.
constexpr int kPettyCoins = 100;
/// A run that got less far is spared the interstitial.
constexpr float kInterstitialProgress = 0.3f;

float Goal() { return static_cast<float>(GetGoal(GameManager::Instance().GetStageData())); }
// The board's Y falls as it descends: at -60 with a goal of 200 this gives 0.3, just enough for
// the interstitial.
float Progress() { return InverseLerp(0, Goal(), -GameManager::Instance().GetBoardY()); }
std::string Placement() { return AdManager::StageType_ForAttribution() + "_finished"; }

// Calls show with 0 at once, so that no old text is seen before the first tick, then runs the
// share up to 1. The owner is the handle by which tween::KillAll can stop the count.
Tween Count(Object& owner, std::function<void(float)> show) {
  show(0);
  return tween::Value(owner, 0, 1, 1, std::move(show)).Eased(Ease::Linear);
}

// The event and adventure tests come first, as the later test against Stage could take those modes
// for a dungeon. The level is the one just played, since the result is not recorded yet.
std::string PlaceName() {
  if (Const::IsOneTimeEventMode()) return Term("Popup/PopupStageResult_Event");
  if (Const::IsAdventureMode()) return Term("Popup/PopupStageResult_Adventure");
  const int level = GameRoot::UDS().GetGameLevel(RunMode());
  if (RunMode() != E_GameMode::Stage) return Term("Popup/PopupStageResult_Dungeon", level);
  return fmt::format("{}  {}-{}", Term(fmt::format("Name/Planet_{}", GameManager::Instance().GetStageData().stage)),
                     GameRoot::UDS().GetStageWithChapter(), level);
}

}  // namespace

void StageResultPopup::Awake() {
  RootPopup::Awake();
  needHideInGameUI = true;
}

void StageResultPopup::Start() {
  RootPopup::Start();
  PlaySfx("sfx_result_show");
}

StageResultPopup::Coins StageResultPopup::RunCoins() {
  return {GameManager::Instance().GetCoinA_ForStageResult(), GameManager::Instance().GetCoinB()};
}

void StageResultPopup::Grant(const Coins& coins) {
  GameRoot::UDS().AddItem(E_ItemType::Coin_A, coins.star);
  GameRoot::UDS().AddItem(E_ItemType::Coin_B, coins.planet);
}

void StageResultPopup::SetResult(bool isClear) {
  if (Const::IsOneTimeEventMode()) {
    ShowEventScore();
  } else {
    PayEarnings(isClear);
  }
  ShowOutcome(isClear);
  CheckButtons();
}

void StageResultPopup::ShowOutcome(bool isClear) {
  // An event run goes on until it is lost, so its end is no failure.
  const bool isHappy = isClear || Const::IsOneTimeEventMode();
  clearObj->SetActive(isHappy);
  failObj->SetActive(!isHappy);
  if (!isClear && isHappy) clearObj->FindInChildren<Label>()->SetText(Term("Popup/PopupStageResult_Over"));
  placeText->SetText(PlaceName());

  const bool hasGoal = RunMode() == E_GameMode::Stage || RunMode() == E_GameMode::Dungeon_A;
  depthObj->SetActive(hasGoal);
  // Progress is captured once, so the board cannot disturb the count. With a goal of 200 and a
  // progress of 0.5, the count shows 50 at its midpoint.
  Count(*depthObj, [this, goal = Goal(), progress = isClear ? 1 : Progress()](float share) {
    depthObj->Get<Slider>().SetValue(progress * share);
    depthText->SetText(fmt::format("{} / {}", static_cast<int>(goal * progress * share), Term("Hud/Depth", goal)));
  });
}

void StageResultPopup::ShowEventScore() {
  const int64_t score = GameManager::Instance().GetScoreForEvent();
  rewardObj->SetActive(false);
  scoreForEventObj->SetActive(true);
  // The medal stays hidden until the count is over; then it gets its grade and pops to 1.5 and
  // back.
  scoreForEventGradeIcon->node.SetActive(false);
  PlaySfx("sfx_result_score_count");
  Count(*this, [this, score](float share) {
    scoreForEventText->SetText(Text::Grouped(static_cast<double>(score) * share));
  }).OnComplete([this, score] {
    Node& medal = scoreForEventGradeIcon->node;
    medal.SetActive(true);
    scoreForEventGradeIcon->SetScore(score);
    tween::Sequence(medal)
        .Eased(Ease::OutBounce)
        .Then(tween::Scale(medal, 1.5f, 0.2f))
        .Then(tween::Scale(medal, 1, 0.3f));
  });

  // Recorded right away and not in OnComplete, so closing the popup during the count loses no
  // score.
  GameManager::Instance().RecordEventScore();
}

// A clear in Dungeon_A adds reward coins, the first-clear reward and tickets for full progress. A
// Stage run earns tickets by its progress, won or lost. Other runs are paid just the coins they
// gathered.
void StageResultPopup::PayEarnings(bool isClear) {
  Coins coins = RunCoins();
  int earnOneTimeTicket = 0;
  if (RunMode() == E_GameMode::Dungeon_A && isClear) {
    earnOneTimeTicket = Balancing::GetOneTimeEventTicketAmount(E_GameMode::Dungeon_A, 1, false);
    coins.star += Balancing::GetRewardCoinAmountDungeonA(false);
    const ItemAmount floorReward = Balancing::GetFirstClearRewardAmountDungeonA();
    if (floorReward.type == E_ItemType::Coin_A) coins.star += floorReward.amount;
    if (floorReward.type == E_ItemType::Coin_B) coins.planet += floorReward.amount;
  } else if (RunMode() == E_GameMode::Stage) {
    earnOneTimeTicket = Balancing::GetOneTimeEventTicketAmount(E_GameMode::Stage, Progress(), false);
  }

  Grant(coins);
  CountUp(coins);
  // These texts match the bonus that OnClickRewardMore grants only while coins equals RunCoins(),
  // as it does in Stage, the one mode that offers the ad. Extra coins added for that mode would
  // have to enter the bonus too.
  bonusCoinText->SetText("+" + ToAlphabet(coins.star * kAdMultiplier));
  bonusPlanetCoinText->SetText("+" + ToAlphabet(coins.planet * kAdMultiplier));
  earnPlanetCoinObj->SetActive(coins.planet > 0);
  bonusPlanetCoinObj->SetActive(coins.planet > 0);

  eventRewardObj->SetActive(earnOneTimeTicket > 0);
  if (earnOneTimeTicket <= 0) return;
  const E_ItemType ticket = Const::GetOneTimeEventTicketType();
  GameRoot::UDS().AddItem(ticket, earnOneTimeTicket);
  eventRewardIcon->sprite = AtlasManager::Instance().GetItemSprite(ticket);
  Count(*eventRewardText, [this, earnOneTimeTicket](float share) {
    eventRewardText->SetText("+" + Text::Grouped(std::floor(share * static_cast<float>(earnOneTimeTicket))));
  });
}

void StageResultPopup::CountUp(Coins coins) {
  PlaySfx("sfx_result_score_count");
  // The count after an ad may overlap the first one, and both would write the same labels. One
  // tween owned by the star label drives both numbers, so this stops the whole count.
  tween::KillAll(*earnCoinText);
  Count(*earnCoinText, [this, coins](float share) {
    earnCoinText->SetText(ToAlphabet(coins.star * share));
    earnPlanetCoinText->SetText(ToAlphabet(coins.planet * share));
  });
}

// Shows either the ad area or the okay button, never both. With 100 star coins there is no offer,
// with 101 there can be.
void StageResultPopup::CheckButtons() {
  const bool offersAd = RunMode() == E_GameMode::Stage && !isAdWatched && !GameManager::Instance().IsFirstGame() &&
                        RunCoins().star > kPettyCoins;
  adArea->SetActive(offersAd);
  okayButton->SetActive(!offersAd);
}

void StageResultPopup::OnClickRewardMore() {
  if (isLeaving) return;
  // The reward is owed even if the answer comes after the player has left.
  const auto onResult = [popup = Ref(*this), bonus = RunCoins() * kAdMultiplier](bool rewarded) {
    if (!rewarded) return;
    Grant(bonus);
    // Saves by itself, because the answer comes after SetResult, whose caller saves the first
    // payment.
    GameRoot::UDS().Save(true);
    if (popup) popup->ShowRewardPopup(bonus);
  };
  AdManager::Instance().ShowRewardAd(E_AdReward::Reward_x5, E_ResetType::Never, onResult, Placement());
}

// The bonus has been granted by now. The flag is set before CheckButtons, which then swaps the
// offer for the okay button.
void StageResultPopup::ShowRewardPopup(Coins bonus) {
  isAdWatched = true;
  CheckButtons();
  RewardRecievePopup& reward = PopupManager::Instance().ShowRewardPopup();
  reward.AddReward(E_ItemType::Coin_A, bonus.star);
  if (bonus.planet > 0) reward.AddReward(E_ItemType::Coin_B, bonus.planet);
  // 300 coins and their bonus of 1500 count up to 300 * (1 + 5) = 1800.
  reward.SetOnWillCloseListener(Bind(*this, [this] { CountUp(RunCoins() * (1 + kAdMultiplier)); }));
}

Task<> StageResultPopup::OnClickExit() {
  // A second tap finds the flag already set and returns, so the ad and the transition cannot start
  // twice.
  if (std::exchange(isLeaving, true)) co_return;
  SetAutoHideAndShowInGameUI(false);

  // Event runs pass whatever their progress; other runs that got less far skip the ad request
  // altogether.
  if (Const::IsOneTimeEventMode() || Progress() >= kInterstitialProgress) {
    if (co_await AdManager::Instance().CheckInterstitialAd(Placement())) {
      PopupManager::Instance().ShowLoading();
      // Down again even when this popup goes while it waits: the indicator would take the back key with it.
      const ScopeGuard hide{[] {
        if (PopupManager* popups = PopupManager::GetInstance()) popups->HideLoading();
      }};
      // The popup with the break's gift holds game time, and cannot be closed under the indicator.
      co_await RealDelay(1.5f);
    }
  }
  // LeaveRun is static and uses nothing of the popup, so it can still run after the close on the
  // next line.
  PopupManager::Instance().ShowTransition(LeaveRun);
  OnClickClose();
}

void StageResultPopup::LeaveRun() {
  PoolManager::Instance().ReleaseAll();
  SceneStackManager::Instance().Clear();
  // Without a template for the adventure scene, the player goes to the lobby instead.
  const bool returnsToMap = Const::IsAdventureMode() && HasTemplate(kAdventureScene);
  SceneStackManager::Instance().PushScene(returnsToMap ? kAdventureScene : kLobbyScene);
}

}  // namespace velkaro
