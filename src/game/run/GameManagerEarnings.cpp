/*
 * Keeps what a run earns and runs fever time. Each change to coins, score or fever points is
 * stored first and then shown by the UI. Fever time takes over the speed, music, controls and
 * background, waits for the board to finish its fever mode, then gives them back and scatters
 * bubbles. While it lasts, isFeverTime blocks fever points and new bubbles alike.
 */
#include "base/Log.h"
#include "base/Random.h"
#include "engine/task/Wait.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Balancing.h"
#include "game/run/GameManager.h"
#include "game/run/PoolManager.h"
#include "game/run/UIManager.h"
#include "game/run/board/Board.h"
#include "game/run/bubbles/BubbleRoot.h"
#include "game/run/hud/InGame_ExpInfo.h"
#include "game/run/hud/InGame_SpeedButton.h"
#include "game/run/hud/InGame_StopButton.h"
#include "game/run/hud/UI_InGame.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

constexpr int kFeverBubbles = 8;
constexpr float kFeverFadeSeconds = 1;
constexpr float kBubbleSpacing = 1.5f;

// For a centre of (0, -10), x falls between -5 and 5 and y between -12.5 and -10, so bubbles never
// start above the centre.
Vec2 DrawBubblePosition(Vec2 center) { return center + Vec2{Random::Range(-5.0f, 5.0f), Random::Range(-2.5f, 0.0f)}; }

bool IsValidPosition(const std::vector<Vec2>& placed, Vec2 candidate) {
  return std::ranges::none_of(placed, [&](Vec2 other) { return Distance(other, candidate) < kBubbleSpacing; });
}

// The number of tries is bounded, since a large count can fill the area. After 100 failures it
// takes an unchecked position, so bubbles may then overlap but the loop still ends.
Vec2 FindBubblePosition(Vec2 center, const std::vector<Vec2>& placed) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (const Vec2 candidate = DrawBubblePosition(center); IsValidPosition(placed, candidate)) return candidate;
  }
  Log::Warning("Failed to find a valid position after 100 attempts.");
  return DrawBubblePosition(center);
}

void ShowControls(bool show) {
  UI_InGame& display = GameUI();
  display.GetExpInfo().node.SetActive(show);
  display.GetJumpButton().node.SetActive(show);
  display.GetSpeedButton().node.SetActive(show);
}

}  // namespace

void GameManager::AddCoinA(BigNumber value) {
  coinA += value;
  GameUI().UpdateStarCoinAmount();
}

BigNumber GameManager::GetCoinA_ForStageResult() const {
  constexpr auto kOption = E_DiggerOptionType::Inc_Star_Coin_Earn;
  // The two bonuses are added together, not compounded: with 0.1 and 0.2, 1000 coins give 1300.
  // coinA itself stays without them, so the result can be asked for repeatedly.
  return coinA + coinA * (Balancing::GetDiggerBonusValue_C(kOption) + Balancing::GetDiggerEquipValue_D(kOption));
}

void GameManager::AddCoinB(BigNumber value) {
  coinB += value;
  GameUI().UpdatePlanetCoinAmount();
}

void GameManager::AddScoreForEvent(E_GroundType type) {
  scoreForEvent += type == E_GroundType::Polluted ? 3000 : type == E_GroundType::Star ? 2000 : 1000;
  GameUI().UpdateScoreForEvent();
}

void GameManager::RecordEventScore() const {
  EventOneTimeRecord* season = GameRoot::UDS().GetOneTimeRecord();
  // Nothing is recorded without a season or the player's rank entry, and a lower score leaves the
  // stored one as it is.
  if (RankUser* me = season ? season->GetMyRankData() : nullptr) me->Score = std::max(me->Score, scoreForEvent);
}

// Spacing is kept only among the bubbles of one call. The state is checked before each bubble, so
// the rest are dropped once the run stops playing.
Task<> GameManager::SpawnBubble(int count, Vec2 position, Ref<Collider> thrower) {
  co_await Delay(Random::Range(0, 200) / 1000.0f);
  std::vector<Vec2> placed;
  for (int i = 0; i < count && IsPlaying(); ++i) {
    placed.push_back(FindBubblePosition(position, placed));
    // The thrower may vanish during the pauses, so it is checked anew for each bubble; without it
    // the bubble simply appears in place.
    GenerateBubble(placed.back(), thrower ? thrower.Get() : nullptr);
    co_await Delay(0.25f);
  }
}

void GameManager::GenerateBubble(Vec2 position, const Collider* thrower) {
  // A bubble that falls due during fever time is lost, not postponed, as SpawnBubble goes on
  // counting.
  if (isFeverTime) return;
  auto& bubble = PoolManager::Instance().Spawn<BubbleRoot>("Bubble_Reward", position, &GetObjectArea());
  if (thrower) bubble.ComeFrom(thrower->Bounds().Center());
}

void GameManager::AddFeverPoint(int value) {
  if (isFeverTime) return;
  feverPoint = std::min(feverPoint + value, kMaxFeverPoint);
  GameUI().UpdateFeverTimeProgress();
}

void GameManager::ResetFeverPoint() {
  feverPoint = 0;
  GameUI().UpdateFeverTimeProgress();
}

Task<> GameManager::StartFeverTime() {
  // The exchange sets the flag and tests its old value in one step, so a second call during fever
  // time ends here.
  if (std::exchange(isFeverTime, true)) co_return;
  Time::SetScale(1);
  SoundManager::Instance().SaveBgm();
  SoundManager::Instance().StopBgm(kFeverFadeSeconds);
  ShowControls(false);
  ClearProjectiles();
  FadeFeverBackground(true);
  myBoard->StopBoard(true);
  co_await myBoard->SwitchToFeverMode();
  EndFeverTime();
}

void GameManager::FadeFeverBackground(bool show) {
  const Color hidden = kBlack.WithAlpha(0);
  for (const Ref<Node>& background : scene.feverBgList) {
    // Stops a fade still running from the other direction, so that two tints do not pull at the
    // same background.
    tween::KillAll(*background);
    if (show) {
      background->SetActive(true);
      tween::Tint(*background, kWhite, kFeverFadeSeconds).From(hidden);
    } else {
      tween::Tint(*background, hidden, kFeverFadeSeconds).OnComplete([background] { background->SetActive(false); });
    }
  }
}

void GameManager::EndFeverTime() {
  // Cleared first, because GenerateBubble makes nothing while the flag is set. The eight bubbles
  // below come a quarter of a second apart and are not awaited.
  isFeverTime = false;
  Time::SetScale(GameRoot::UDS().GetGameSpeed());
  FadeFeverBackground(false);
  SpawnBubble(kFeverBubbles, myBoard->node.Position() + Vec2{0, -2});
  GameUI().HideFeverTimeEffect();
  ShowControls(true);
  SoundManager::Instance().PlaySavedBgm();
}

}  // namespace velkaro
