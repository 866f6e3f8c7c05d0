#include "game/run/hud/InGame_ExpInfo.h"

#include "base/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Label.h"
#include "game/model/rules/Balancing.h"
#include "game/run/GameManager.h"
#include "game/run/board/Board.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

constexpr Vec2 kAboveBoard{0, 5};

}  // namespace

ui::Element InGame_ExpInfo::Describe(InGame_ExpInfo& info) {
  const ui::Element bar = theme::Bar(theme::Hue::Blue)
                              .Size(220, 40)
                              .Add(theme::Text(theme::Style::Small).Bind(info.expText))
                              .Bind(info.expProgress);
  const ui::Element level = theme::Badge("", theme::Hue::Blue).FontSize(30).MinSize(96, 54).Bind(info.lvText);
  return ui::Stack(ui::Element(bar).Margin({84, 0, 0, 0}), ui::Element(level).Anchor(anchor::kLeft))
      .Name("ExpInfo")
      .Anchor(anchor::kCenter, {0.5f, 0.25f});
}

void InGame_ExpInfo::UpdateInfo() {
  const GameManager& game = GameManager::Instance();
  const int max = Balancing::GetMaxExp(game.GetLevel());
  lvText->SetText(fmt::format("Lv. {}", game.GetLevel()));
  expText->SetText(fmt::format("{}/{}", Text::Fixed(game.GetExp(), 0), max));
  expProgress->TweenTo(game.GetExp() / static_cast<float>(max), 0.15f);
}

void InGame_ExpInfo::FinalUpdate() {
  const GameManager& game = GameManager::Instance();
  const Camera* camera = Camera::FindMain();
  if (!game.IsPlaying() || !camera) return;
  node.SetPosition(camera->WorldToCanvas(game.GetBoard().node.DrawnWorld().origin + kAboveBoard));
}

}  // namespace velkaro
