/*
 * Draws the run's depth meter and ends the run once the board is below the goal. Init reads the
 * goal and the start height and has to come first, since FixedUpdate does nothing until then.
 * About four times a second of play, FixedUpdate tests for the finish and moves the bar and the
 * chaser mark, while Update refreshes the depth number. Both work from the board's Y, which falls
 * as the board descends.
 */
#include "game/run/hud/InGame_MeterInfo.h"

#include "engine/render/Label.h"
#include "game/model/rules/Rules.h"
#include "game/run/GameManager.h"
#include "game/run/bosses/Boss.h"
#include "game/run/bosses/Snake.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

constexpr float kCheckInterval = 0.25f;
constexpr float kBarLength = 360;
constexpr float kGoalInset = 10;
constexpr float kGoalDrop = 8;

}  // namespace

ui::Element InGame_MeterInfo::Describe(InGame_MeterInfo& meter) {
  // The marks travel down a shaft, which is laid on its side and enlarged to lie along the bar.
  constexpr float kShaftScale = 1.1f;
  // Turned by -90 to stand upright, since the shaft around it is turned by 90.
  const ui::Element skull =
      ui::Image("UI/Hud/Skull").Size(44).Rotate(-90).Anchor(anchor::kTop, anchor::kCenter).Hidden();
  const ui::Element shaft =
      ui::Stack(ui::Element(skull).Bind(meter.bossObj), ui::Element(skull).Bind(meter.bossForDungeonRt))
          .Size(0, kBarLength)
          .Rotate(90)
          .Scale(kShaftScale);
  const ui::Element bar = ui::Widget<Slider>([&meter, shaft](Slider& slider) {
    const ui::Element track = ui::Stack(ui::Image("UI/Bar_Green").Fill().MinSize(20, 0).Bind(slider.fill),
                                        // Under the flag, outside the bar, so that the rig's mark never reaches it.
                                        theme::Text(theme::Style::Small)
                                            .FontSize(22)
                                            .Anchor(anchor::kBottomRight, anchor::kTopRight)
                                            .At(kGoalInset, -kGoalDrop)
                                            .Bind(meter.goalText),
                                        ui::Element(shaft).Anchor(anchor::kCenter),
                                        ui::Image("UI/Hud/Flag").Anchor(anchor::kRight, anchor::kCenter).At(16, 2),
                                        ui::Image("UI/Hud/Meter_Rig").Anchor(anchor::kCenter).Bind(slider.handle));
    // The inset of 5 leaves 406 - 10 = 396 units of track, the length of the shaft after 360 is
    // enlarged by 1.1, so the marks and the fill share one scale.
    return ui::Image("UI/Bar_Trough").Size(kBarLength * kShaftScale + 10, 28).Add(ui::Element(track).Fill(5));
  });
  return ui::Row({.gap = 20}, ui::Stack(theme::Text(theme::Style::Heading).Bind(meter.depthText)).Width(124),
                 ui::Element(bar).Bind(meter.leftMeterSlider))
      .Name("MeterInfo");
}

void InGame_MeterInfo::Init() {
  const GameManager& game = GameManager::Instance();
  const StageData& stage = game.GetStageData();
  isInit = true;
  goalMeter = static_cast<float>(GetGoal(stage));
  startY = game.GetBoardY();
  goalText->SetText(Term("Hud/Depth", GetGoal(stage)));
  if (RunMode() == E_GameMode::Stage) {
    bossObj->SetActive(stage.boss != 0);
    // A boss at 150 of a goal of 200 gives 0.75, a local Y of -270 on the 360 shaft. The clamp
    // keeps a deeper point on the bar.
    bossObj->SetLocalY(-kBarLength * Clamp01(static_cast<float>(stage.boss_spawn_point) / goalMeter));
  } else if (RunMode() == E_GameMode::Dungeon_A || Const::IsAdventurePlanetMode()) {
    bossForDungeonRt->SetActive(true);
  }
}

// From a start at 0 with a goal of 200, a board at Y -60 has 140 left, and at -205 it has -5.
float InGame_MeterInfo::GetLeftMeter() const { return goalMeter - (startY - GameManager::Instance().GetBoardY()); }

void InGame_MeterInfo::FixedUpdate() {
  GameManager& game = GameManager::Instance();
  if (!isInit || !game.IsPlaying() || Time::Scale() == 0) return;
  elapsedTime += Time::Delta();
  if (elapsedTime < kCheckInterval) return;
  elapsedTime = 0;

  if (GetLeftMeter() < 0) {
    // Returning here also holds the bar and the chaser mark still; a later check ends the run once
    // nothing holds it up.
    if (IsFinishHeldUp()) return;
    game.EndGame(true, false);
  }
  // The tween lasts as long as the gap between checks, so the bar glides instead of stepping.
  leftMeterSlider->TweenTo(std::abs(game.GetBoardY()) / goalMeter, kCheckInterval).Eased(Ease::Linear);
  MoveChaserMark();
}

void InGame_MeterInfo::Update() {
  const int depth = static_cast<int>(std::clamp(goalMeter - GetLeftMeter(), 0.0f, goalMeter));
  // The text is set only when the whole number changes. shownDepth starts at -1 so that a depth of
  // 0 is written too.
  if (std::exchange(shownDepth, depth) != depth) depthText->SetText(Term("Hud/Depth", depth));
}

bool InGame_MeterInfo::IsFinishHeldUp() {
  const GameManager& game = GameManager::Instance();
  if (game.IsFeverTime()) return true;
  return RunMode() == E_GameMode::Stage && game.IsBossRespawn() && game.GetBoss() && !game.GetBoss()->IsDie();
}

// Without a chaser the mark keeps its last place, as it does in Dungeon_A outside the boss battle.
void InGame_MeterInfo::MoveChaserMark() {
  const GameManager& game = GameManager::Instance();
  const Component* chaser = nullptr;
  if (RunMode() == E_GameMode::Dungeon_A && game.IsBossBattle()) chaser = game.GetBoss();
  if (Const::IsAdventurePlanetMode()) chaser = game.GetSnake();
  if (chaser) bossForDungeonRt->SetLocalY(-kBarLength * Clamp01(std::abs(chaser->node.Y()) / goalMeter));
}

}  // namespace velkaro
