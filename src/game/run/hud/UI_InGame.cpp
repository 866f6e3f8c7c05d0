/*
 * Runs the display during a run: other code reports that something has changed, and the methods
 * fetch the new value from GameManager or the board and write it to nodes that the template has
 * bound. Init therefore needs both the bound fields and a GameManager that can already answer. The
 * gear toasts, the banner ad and the stage result are coroutines that wait for nodes, popups or
 * time, while flags such as isToastShowing, isTutorialShown and isClickExit carry what has
 * happened from one call to the next.
 */
#include "game/run/hud/UI_InGame.h"

#include "base/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Label.h"
#include "engine/scene/Template.h"
#include "engine/task/Wait.h"
#include "engine/ui/Slider.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/online/ads/BannerAdFrame.h"
#include "game/run/GameManager.h"
#include "game/run/board/Board.h"
#include "game/run/ground/GroundComponent.h"
#include "game/run/hud/InGame_ExpInfo.h"
#include "game/run/hud/InGame_FeverTimeButton.h"
#include "game/run/hud/InGame_LifeIcon.h"
#include "game/run/hud/InGame_MeterInfo.h"
#include "game/run/hud/InGame_SpeedButton.h"
#include "game/run/hud/InGame_StopButton.h"
#include "game/run/hud/InGame_UpgradeGearToast.h"
#include "game/run/hud/ResultEvents.h"
#include "game/run/hud/StageResultPopup.h"
#include "game/shell/dialogs/AlertPopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tutorial/TutorialManager.h"
#include "game/widgets/OneTimeRankGradeIcon.h"

namespace velkaro {
namespace {

constexpr float kToastGap = 0.25f;
/// In world units, how far under the deck the gear toast goes during a boss fight.
constexpr float kToastUnderDeck = 1;
constexpr float kBannerGap = 4;

// The jump tutorial: who gets it, and at which heights above the ground.
constexpr int kTutorialCardCount = 4;
constexpr int kLastTutorialStagePoint = 2;
// The first height counts while the button is still hidden, the second once it is on the screen.
// Rearming well above the second keeps a hovering board from setting the tutorial off again: after
// a reminder at 1.7, it stays spent at 3.9 and is armed again above 4.
constexpr float kIntroduceHeight = 6;
constexpr float kRemindHeight = 1.75f;
constexpr float kRearmHeight = 4;

// May be called at every update, since a counter that is already on is left alone and pops in only
// once. It asks for the node's own switch, so a display hidden under a popup does not make the
// counter pop again.
void Reveal(Node& counter) {
  if (counter.IsActiveSelf()) return;
  counter.SetActive(true);
  tween::Scale(counter, 1, 1.25f).From(0).Eased(Ease::OutBack);
}

// Running tweens go first, or two bumps in quick succession would pull at the same scale. The node
// ends at 1 however often it is interrupted.
void Bump(Node& node, float scale) {
  tween::KillAll(node);
  tween::Scale(node, 1, 0.2f).From(scale);
}

}  // namespace

void UI_InGame::Init() {
  UpdateExpInfo();
  UpdateFeverTimeProgress();
  // A first game starts without the exit button and the coin counter. UpdateStarCoinAmount reveals
  // the counter later, with the first coins.
  const bool isFirstGame = GameManager::Instance().IsFirstGame();
  closeButton->SetActive(!isFirstGame);
  starCoinContainer->SetActive(!isFirstGame);
  InitControls();
  speedButton->node.SetActive(true);
}

// The first matching mode wins, so the event and adventure checks come before the plain run modes.
// A mode that matches none keeps what the template set: jump button on, down button hidden.
void UI_InGame::InitControls() {
  const GameManager& game = GameManager::Instance();
  const auto show = [this](bool jump, bool fever) {
    stopButton->node.SetActive(jump);
    downButton->node.SetActive(false);
    feverTimeButton->node.SetActive(fever);
  };
  if (Const::IsOneTimeEventMode()) {
    show(true, false);
    meterInfo->node.SetActive(false);
    eventScoreObj->SetActive(true);
  } else if (Const::IsAdventureMode()) {
    show(!GameManager::IsBreachingBossRun(), false);
    meterInfo->node.SetActive(Const::IsAdventurePlanetMode());
  } else if (RunMode() == E_GameMode::Dungeon_A) {
    show(false, false);
  } else if (RunMode() == E_GameMode::Stage) {
    show(!game.IsFirstGame(), Conditions::IsOpenFeverTime());
  }
}

// Compares the lives with the icons now lit. With 3 lit and 2 lives left, the icon at index 2 goes
// out; with 2 lit and 3 lives, the same icon comes on.
void UI_InGame::UpdateLeftLife() {
  // A count below zero is taken as zero, since it serves as an index below.
  const int lives = std::max(0, GameManager::Instance().GetBoard().GetLives());
  const auto lit = std::ranges::count_if(lifeIcons, [](const auto& icon) { return icon->IsEnable(); });
  if (lives < lit) {
    lifeIcons.at(lives)->SetEnable(false);
  } else if (lives > 0) {
    // There must be at least as many icons as lives, because at() throws beyond the end. The
    // template makes Board::kMaxLives of them.
    lifeIcons.at(lives - 1)->SetEnable(true);
  }
}

void UI_InGame::UpdateExpInfo() { expInfo->UpdateInfo(); }

void UI_InGame::UpdateFeverTimeProgress() { feverTimeButton->UpdateFeverTimeProgress(); }

void UI_InGame::UpdateStarCoinAmount() {
  const GameManager& game = GameManager::Instance();
  if (game.IsFirstGame()) Reveal(*starCoinContainer);
  starCoinAmountText->SetText(ToAlphabet(game.GetCoinA_ForStageResult()));
  Bump(*starCoinIcon, 1.3f);
}

void UI_InGame::UpdatePlanetCoinAmount() {
  // The text is written even while the counter stays hidden, so it is right whenever the counter
  // appears.
  if (Conditions::Menu_IsEquipmentOpen()) Reveal(*planetCoinContainer);
  planetCoinAmountText->SetText(ToAlphabet(GameManager::Instance().GetCoinB()));
  Bump(*planetCoinIcon, 1.3f);
}

void UI_InGame::UpdateScoreForEvent() {
  Attempt("Error updating event score", [this] {
    const int64_t score = GameManager::Instance().GetScoreForEvent();
    Label& text = *eventScoreText;
    tween::KillAll(text);
    // Counting starts from the number on display, not from the last target. If 100 is on its way
    // to 200 and a score of 300 arrives at 150, the label goes on from 150 to 300 without a jump.
    tween::Value(text, 0, 1, 0.25f, [this, from = shownScore, score](float share) {
      shownScore = from + std::llround(static_cast<double>(score - from) * share);
      eventScoreText->SetText(Text::Grouped(static_cast<double>(shownScore)));
    });
    tween::Sequence(text)
        .Then(tween::Scale(text.node, 1.1f, 0.15f))
        .Then(tween::Scale(text.node, 1, 0.1f).Eased(Ease::InQuad));
    // The icon gets the final score at once and does not wait for the counting label.
    eventScoreIcon->SetScore(score);
  });
}

// Showing and hiding both restore the tint and the scale, which DefeatBossHpBar changes. Stopping
// the tweens keeps the last boss's fade from working on the next boss's bar.
void UI_InGame::ShowBossHpBar(bool isShow) {
  tween::KillAll(*bossHpObj);
  bossHpObj->tint = kWhite;
  bossHpObj->SetScale(1);
  bossHpObj->SetActive(isShow);
}

void UI_InGame::DefeatBossHpBar() {
  // A run that the boss's death ends has no time for the flourish.
  if (!bossHpObj->IsActive() || !GameManager::Instance().IsPlaying()) return ShowBossHpBar(false);
  UpdateBossHpBar(0);
  // Both tweens ignore the time scale, so the flourish lasts half a second at any game speed. They
  // are equally long, so the end of the fade is also the end of the growth.
  tween::Scale(*bossHpObj, 1.12f, 0.5f).Eased(Ease::OutQuad).Unscaled();
  tween::Fade(*bossHpObj, 0, 0.5f).Eased(Ease::InQuad).Unscaled().OnComplete(Bind(*this, [this] {
    ShowBossHpBar(false);
  }));
}

void UI_InGame::UpdateBossHpBar(float value) { bossHpBar->SetValue(value); }

// The first call shows its own toast and any that join the queue meanwhile. A later call only adds
// its gear and finishes at once, so awaiting it does not mean that its toast has been seen.
Task<> UI_InGame::ShowUpgradeGearToast(E_GearType type) {
  upgradeGearQueue.push_back(type);
  if (isToastShowing) co_return;

  isToastShowing = true;
  while (!upgradeGearQueue.empty()) {
    // Placed anew for each toast, since a boss bar may have come or gone since the last one.
    PlaceUpgradeGearToast();
    upgradeGearToast->Show(upgradeGearQueue.front());
    upgradeGearQueue.pop_front();
    // Looks at the toast's own switch, so a display turned off under a popup is not mistaken for
    // the end of the toast.
    co_await Until([this] { return !upgradeGearToast->node.IsActiveSelf(); });
    co_await Delay(kToastGap);
  }
  isToastShowing = false;
}

void UI_InGame::PlaceUpgradeGearToast() {
  Node& toast = upgradeGearToast->node;
  // Back to the resting place first: the sum at the end measures from there, and without a boss
  // bar or a camera the toast simply stays here.
  toast.SetLocalY(kUpgradeGearToastY);
  const Camera* camera = Camera::FindMain();
  if (!bossHpObj->IsActiveSelf() || !camera) return;
  // The boss bar holds its place at the top, and the counter of experience rides above the rig: the shaft under the
  // deck is the only room left.
  LayOutNow(toast);
  const Vec2 deck = GameManager::Instance().GetBoard().node.Position() + Vec2(0, Board::kDeckBottom - kToastUnderDeck);
  // Moves the toast by the distance between where it rests and where it should be. If it rests at
  // 500 on the canvas and the deck point falls at 200, the local y becomes -170 + 200 - 500 =
  // -470.
  toast.SetLocalY(kUpgradeGearToastY + camera->WorldToCanvas(deck).y - toast.Position().y);
}

void UI_InGame::ShowFeverTimeEffect() {
  for (const auto& object : needToHideObjWhenFeverTime) object->SetActive(false);
  feverTimeObj->SetActive(true);
  // The delay is kept in a member so that HideFeverTimeEffect can cancel it. Otherwise a fever
  // that ended within the second would still switch the screen effect on.
  feverEffectDelay = After(1, [this] { feverTimeScreenEffect->SetActive(true); });
}

// The objects hidden at the start are not switched back on: they are one-shot effects that rest
// hidden until their own Show method is called.
void UI_InGame::HideFeverTimeEffect() {
  feverEffectDelay.Cancel();
  feverTimeObj->SetActive(false);
  feverTimeScreenEffect->SetActive(false);
}

// In a stage the lesson is due after 4 gear upgrades, up to stage point 2, whether or not the
// button is visible. In other modes it belongs to the first game and ends once the button is on
// the screen.
InGame_StopButton* UI_InGame::FindTutorialButton() const {
  const GameManager& game = GameManager::Instance();
  if (RunMode() == E_GameMode::Stage) {
    const bool isDue =
        game.GetGearUpgradeCountAll() >= kTutorialCardCount && Const::GetStagePoint() <= kLastTutorialStagePoint;
    return isDue ? stopButton.Get() : nullptr;
  }
  InGame_StopButton& button = RunMode() == E_GameMode::Dungeon_A ? *downButton : *stopButton;
  return game.IsFirstGame() && !button.node.IsActiveSelf() ? &button : nullptr;
}

void UI_InGame::CheckStopButtonTutorial(bool isForceStart) {
  InGame_StopButton* button = FindTutorialButton();
  if (!button) return;

  const GameManager& game = GameManager::Instance();
  const float height = game.GetBoardY() - game.GetGc().GetNearstGroundY();
  // While the flag is set, a call does nothing but check whether the board has risen above 4. This
  // comes before the test of isForceStart, which waives only the height.
  if (isTutorialShown) {
    isTutorialShown = height <= kRearmHeight;
    return;
  }
  if (!isForceStart && height > (button->node.IsActiveSelf() ? kRemindHeight : kIntroduceHeight)) return;
  // Under a popup the button cannot be tapped, and the popup's closing would end the pause.
  if (!PopupManager::Instance().IsEmpty() || !game.IsPlaying()) return;

  isTutorialShown = true;
  Board& board = game.GetBoard();
  // The lesson asks for a jump, so an empty gauge is filled before the pause.
  if (board.GetLeftJumpCount() <= 0) board.AddJumpGauge(Board::kFullJumpGauge, true);
  TutorialManager::Instance().ShowTutorial(button->node, 0, true, 0);
}

void UI_InGame::ShowFreezeJumpButton(int targetCount, bool ice) {
  meltCount = targetCount;
  meltClickCount = 0;
  freezeJumpButtonObj->SetActive(true);
  freezeIceFrame->SetActive(ice);
  freezeTentacleFrame->SetActive(!ice);
  UpdateMeltCount();
}

void UI_InGame::OnClickFreezeIce() {
  // With a target of 3, the first two taps show 1/3 and 2/3, and the third removes the cover
  // without showing 3/3.
  if (++meltClickCount < meltCount) {
    UpdateMeltCount();
    return;
  }
  HideFreezeJumpButton();
  // The frame's own switch still tells ice from tentacles, although its parent has just been
  // hidden.
  SoundManager::Instance().PlaySfxOneTime(freezeIceFrame->IsActiveSelf() ? "sfx_ice_break" : "sfx_splash");
}

void UI_InGame::UpdateMeltCount() {
  freezeMeltLeftText->SetText(fmt::format("{}/{}", meltClickCount, meltCount));
  freezeMeltProgress->SetValue(InverseLerp(0, static_cast<float>(meltCount), static_cast<float>(meltClickCount)));
  Bump(*freezeJumpButtonObj, 1.12f);
}

Task<> UI_InGame::ShowBannerAdFrame() {
  co_await Until([] { return PopupManager::Instance().IsEmpty(); });
  // The frame is made once and reused by later calls.
  if (!bannerFrame) {
    auto& frame = Instantiate<BannerAdFrame>("BannerAdFrame", *bannerArea);
    frame.onBannerRemoved.Add(*this, [this] { HideBannerAdFrame(true); });
    bannerFrame = frame.node;
  }
  bannerArea->SetActive(true);
  AdjustBottomAreaPosition();
}

void UI_InGame::AdjustBottomAreaPosition() { bottomAreaRt->SetLocalY(BannerAdFrame::kHeight + kBannerGap); }

// Without `withBottomArea` the buttons stay lifted, although the banner's area is gone.
void UI_InGame::HideBannerAdFrame(bool withBottomArea) {
  bannerArea->SetActive(false);
  if (withBottomArea) bottomAreaRt->SetLocalY(0);
}

void UI_InGame::OnClickExit() {
  const auto giveUp = Bind(*this, [this] {
    GameManager& game = GameManager::Instance();
    // The run may have ended while the question was open, and must not be ended twice.
    if (game.GetGameState() == E_GameState::End) return;
    isClickExit = true;
    game.EndGame(false, true);
  });
  AlertPopup& alert = PopupManager::Instance().ShowAlert(ScriptLocalization::AlertMsg::Msg_Exit_Stage(), giveUp, false);
  alert.SetAutoHideAndShowInGameUI(true);
  alert.SetOnWillCloseListener(Bind(*this, [this] {
    // A tutorial's pause outlasts a change of mind.
    if (!isClickExit && TutorialManager::Instance().GetTarget()) return;
    // Giving up returns to normal speed for the end of the run, while a change of mind returns to
    // the speed the player has set.
    Time::SetScale(isClickExit ? 1 : GameRoot::UDS().GetGameSpeed());
  }));
  Time::SetScale(0);
}

Task<> UI_InGame::ShowStageResult(bool isWin) {
  Attempt("SendAchieveLevelLog", [&] { ResultEvents::SendAchieveLevelLog(isWin); });
  stageResultObj->SetActive(true);
  (isWin ? stageClearTitleObj : stageFailTitleObj)->SetActive(true);
  // Both waits outlast the title's clip in the template, which takes 0.45 seconds for a win and
  // 0.7 for a loss.
  co_await Delay(isWin ? 2.0f : 1.0f);

  PopupManager::Instance().Add<StageResultPopup>("PopupStageResult", E_PopupType::DoNotClose).SetResult(isWin);
  // The clear is worked out before the save, so that the save includes it, and the logs follow
  // with its result.
  const bool isStageClear = GameRoot::UDS().CheckClearGame(isWin);
  GameRoot::UDS().Save(true);

  if (RunMode() == E_GameMode::Stage) {
    const GameManager& game = GameManager::Instance();
    ResultEvents::SendStageLog({.isWin = isWin,
                                .isStageClear = isStageClear,
                                .isExit = isClickExit,
                                .stage = game.GetStageData().stage,
                                .level = game.GetLevel(),
                                .leftMeter = meterInfo->GetLeftMeter(),
                                .skills = game.GetSelectedSkillTypes()});
    ResultEvents::SendMarketingLog(isWin, isStageClear);
  } else if (RunMode() == E_GameMode::Dungeon_A) {
    ResultEvents::SendDungeonLog(isWin);
  }
}

}  // namespace velkaro
