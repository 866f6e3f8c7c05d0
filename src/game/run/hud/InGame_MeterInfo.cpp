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

}  // namespace

ui::Element InGame_MeterInfo::Describe(InGame_MeterInfo& meter) {
  const auto mark = [](std::string_view art) { return ui::Image(art).Anchor(anchor::kTop, anchor::kCenter); };
  const ui::Element skull = mark("Hud/Skull").Size(44).Hidden();
  // A slider fills upward, so this one hangs on its head.
  const ui::Element bar = ui::Widget<Slider>([](Slider& slider) {
    slider.vertical = true;
    return ui::Stack(ui::Image("Hud/Meter_Fill").Fill().MinSize(0, 12).Bind(slider.fill),
                     ui::Image("Hud/Meter_Rig").Anchor(anchor::kCenter).Rotate(180).Bind(slider.handle));
  });
  const ui::Element shaft =
      ui::Stack(ui::Image("Hud/Meter_Trough").Fill(-6), mark("Hud/Flag").At(6, -kBarLength - 8),
                ui::Element(skull).Bind(meter.bossObj), ui::Element(bar).Fill().Rotate(180).Bind(meter.leftMeterSlider),
                ui::Element(skull).Bind(meter.bossForDungeonRt));
  return ui::Stack(ui::Element(shaft).Size(12, kBarLength).Anchor(anchor::kLeft, anchor::kTopLeft).At(26, 70),
                   theme::Text(theme::Style::Title).Anchor(anchor::kTop).At(0, -96).Bind(meter.depthText))
      .Name("MeterInfo")
      .Fill();
}

void InGame_MeterInfo::Init() {
  const GameManager& game = GameManager::Instance();
  const StageData& stage = game.GetStageData();
  isInit = true;
  goalMeter = static_cast<float>(GetGoal(stage));
  startY = game.GetBoardY();
  if (RunMode() == E_GameMode::Stage) {
    bossObj->SetActive(stage.boss != 0);
    bossObj->SetLocalY(-kBarLength * Clamp01(static_cast<float>(stage.boss_spawn_point) / goalMeter));
  } else if (RunMode() == E_GameMode::Dungeon_A || Const::IsAdventurePlanetMode()) {
    bossForDungeonRt->SetActive(true);
  }
}

float InGame_MeterInfo::GetLeftMeter() const { return goalMeter - (startY - GameManager::Instance().GetBoardY()); }

void InGame_MeterInfo::FixedUpdate() {
  GameManager& game = GameManager::Instance();
  if (!isInit || !game.IsPlaying() || Time::Scale() == 0) return;
  elapsedTime += Time::Delta();
  if (elapsedTime < kCheckInterval) return;
  elapsedTime = 0;

  if (GetLeftMeter() < 0) {
    if (IsFinishHeldUp()) return;
    game.EndGame(true, false);
  }
  leftMeterSlider->TweenTo(std::abs(game.GetBoardY()) / goalMeter, kCheckInterval).Eased(Ease::Linear);
  MoveChaserMark();
}

void InGame_MeterInfo::Update() {
  const int depth = static_cast<int>(std::clamp(goalMeter - GetLeftMeter(), 0.0f, goalMeter));
  if (std::exchange(shownDepth, depth) != depth) depthText->SetText(Term("Hud/Depth", depth));
}

bool InGame_MeterInfo::IsFinishHeldUp() {
  const GameManager& game = GameManager::Instance();
  if (game.IsFeverTime()) return true;
  return RunMode() == E_GameMode::Stage && game.IsBossRespawn() && game.GetBoss() && !game.GetBoss()->IsDie();
}

void InGame_MeterInfo::MoveChaserMark() {
  const GameManager& game = GameManager::Instance();
  const Component* chaser = nullptr;
  if (RunMode() == E_GameMode::Dungeon_A && game.IsBossBattle()) chaser = game.GetBoss();
  if (Const::IsAdventurePlanetMode()) chaser = game.GetSnake();
  if (chaser) bossForDungeonRt->SetLocalY(-kBarLength * Clamp01(std::abs(chaser->node.Y()) / goalMeter));
}

}  // namespace velkaro
