/*
 * Ends a run, with at most one chance to continue. EndGame moves the state to End and then either
 * offers the continue popup or starts CloseRun, which plays the final motion, shows the result and
 * deals with the banner. The popup's answer puts the state back to Playing, for a revival or for a
 * second, final EndGame.
 */
#include "engine/task/Wait.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/online/ads/AdManager.h"
#include "game/run/GameManager.h"
#include "game/run/PoolManager.h"
#include "game/run/UIManager.h"
#include "game/run/board/Board.h"
#include "game/run/hud/ContinuePopup.h"
#include "game/run/hud/InGame_MeterInfo.h"
#include "game/run/hud/UI_InGame.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {

void GameManager::CheckGameOver() {
  if (myBoard->GetLeftHp() <= 0) EndGame(false, false);
}

void GameManager::EndGame(bool isClear, bool isExit) {
  // The first caller wins: several causes may end a run in the same moment, but only one gets past
  // this line.
  if (std::exchange(gameState, E_GameState::End) == E_GameState::End) return;
  // If the popup cannot be shown, the offer counts as not made and the run closes normally.
  const bool isOffered =
      !isClear && !isExit && CanOfferContinue() && Attempt("The continue offer", [this] { ShowContinuePopup(); });
  if (!isOffered) CloseRun(isClear);
}

bool GameManager::CanOfferContinue() const {
  if (Const::IsOneTimeEventMode() || isFirstGame || isRebron) return false;
  // With a goal of 100, a run with 40 left qualifies and one with 50 left does not. Planet runs
  // qualify at any distance.
  return Const::IsAdventurePlanetMode() || GameUI().GetMeterInfo().GetLeftMeter() < GetGoal(GetStageData()) / 2.0f;
}

void GameManager::ShowContinuePopup() {
  isRebron = true;
  PopupManager::Instance()
      .Add<ContinuePopup>("PopupContinue", E_PopupType::DoNotClose)
      .SetOnContinuePopupClose(Bind(*this, [this](bool revives) {
        // The state returns to Playing even on a refusal, as EndGame would otherwise return at
        // once. isRebron is already set, so that second call makes no new offer and closes the
        // run.
        gameState = E_GameState::Playing;
        if (revives) {
          Reborn();
        } else {
          EndGame(false, false);
        }
      }));
}

void GameManager::Reborn() { myBoard->Reborn(); }

Task<> GameManager::CloseRun(bool isClear) {
  if (isClear) {
    myBoard->ShowClearMotion();
  } else {
    co_await myBoard->ShowFailMotion();
  }
  myBoard->PauseAllGear();
  if (Const::IsOneTimeEventMode()) {
    GameRoot::Instance().SkipFrontStepOneTimeEvent = false;
    GameRoot::Instance().SkipScoreOneTimeEvent = 0;
  }
  SoundManager::Instance().PlaySfx(isClear ? "sfx_stage_clear" : "sfx_stage_failed");
  co_await Delay(0.5f);
  co_await GameUI().ShowStageResult(isClear);

  AdManager& ads = AdManager::Instance();
  // A banner that exists is hidden. Otherwise one is created now, since BeginPlaying shows a
  // banner only if it is already initialised.
  if (ads.IsBannerAdsInit()) {
    ads.HideBannerAd();
    GameUI().HideBannerAdFrame(false);
  } else if (ads.IsBannerAdAvailable()) {
    ads.CreateBannerAds();
  }
}

}  // namespace velkaro
