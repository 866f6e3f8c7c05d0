/*
 * Shows the level and experience on a small bar and keeps it over the board. The two jobs run
 * apart: UpdateInfo refreshes the words and the bar when called, while FinalUpdate moves the node
 * along with the board.
 */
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
  // Slim and open, since gears fly at this height.
  const ui::Element words = ui::Row({}, theme::Text(theme::Style::Small).Tint(theme::kBlue).Bind(info.lvText),
                                    ui::Spacer(), theme::Text(theme::Style::Small).FontSize(22).Bind(info.expText));
  // The words above fit this width: their margin of 24 and width of 162 make 186 of the 190.
  const ui::Element bar = theme::Bar(theme::Hue::Blue).Size(190, 22).Bind(info.expProgress);
  // The words begin past the star that caps the bar, clear of its points.
  return ui::Column({.gap = -3}, ui::Element(words).Width(162).Margin({24, 0, 0, 0}), bar)
      .Add(theme::Icon("Star", 36).Anchor(anchor::kBottomLeft, anchor::kCenter).At(0, 12))
      .Name("ExpInfo")
      .Anchor(anchor::kCenter, {0.5f, 0.85f});
}

void InGame_ExpInfo::UpdateInfo() {
  const GameManager& game = GameManager::Instance();
  const int max = Balancing::GetMaxExp(game.GetLevel());
  lvText->SetText(fmt::format("Lv. {}", game.GetLevel()));
  expText->SetText(fmt::format("{}/{}", Text::Fixed(game.GetExp(), 0), max));
  // The cast keeps the fraction: 30 of 120 fills the bar to 0.25.
  expProgress->TweenTo(game.GetExp() / static_cast<float>(max), 0.15f);
}

void InGame_ExpInfo::FinalUpdate() {
  const GameManager& game = GameManager::Instance();
  const Camera* camera = Camera::FindMain();
  // Outside play, or without a camera, the bar stays where it was last put.
  if (!game.IsPlaying() || !camera) return;
  // The offset is added before the conversion, so the 5 units are measured in the world and not in
  // pixels.
  node.SetPosition(camera->WorldToCanvas(game.GetBoard().node.DrawnWorld().origin + kAboveBoard));
}

}  // namespace velkaro
