/*
 * Shows one planet in a full overlay, with rays, glints and confetti around it, and closes on a
 * tap. Build sets up the scene and the planet's arrival animation but leaves the picture and the
 * name blank, so the opener must call SetStage afterwards.
 */
#include "game/lobby/StageOpenPopup.h"

#include "game/lobby/LobbyParts.h"
#include "game/model/GameRoot.h"
#include "game/shell/AtlasManager.h"
#include "game/widgets/Confetti.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

const Template kStageOpen{"PopupStageOpen", StageOpenPopup::Build};

}  // namespace

void StageOpenPopup::Build(Node& root) {
  auto& popup = root.Add<StageOpenPopup>();
  const auto planet = ui::Stack(theme::Rays(kWhite, 860).Anchor(anchor::kCenter).Bind(popup.rays),
                                theme::Bob(ui::Image().Size(520).Bind(popup.planetImage), 10, 3),
                                lobby::Glints({560, 560}, 8), theme::Confetti(60, 0.5f));
  const auto content = ui::Column({.gap = 12}, theme::Ribbon(Term("Popup/StageOpen_Title"), theme::Hue::Gold), planet,
                                  theme::Text(theme::Style::Title).Bind(popup.nameText),
                                  theme::Text(Term("Popup/StageOpen_Desc"), theme::Style::Muted));
  theme::Overlay(root, ui::Stack(lobby::Sky(), ui::Element(content).At(0, 50)).Fill(),
                 {.motion = theme::OverlayOptions::Motion::Fade, .tapToClose = true});

  Node& globe = popup.planetImage->node;
  // The planet grows from nothing between 0.2 and 0.9 seconds while its turn runs from 200 to 0.
  // The sound at 0.4 falls 0.2 seconds into that growth. Its handler holds a plain reference to
  // the popup, whose own tree the animator belongs to.
  globe.Add<Animator>(TimeBase::Real)
      .AddClip("Arrive", 0.9f)
      .AsDefault()
      .Scale(globe, {{0.2f, 0}, {0.9f, 1, Ease::OutBack}})
      .Rotate(globe, {{0.2f, 200}, {0.9f, 0, Ease::OutCubic}})
      .Event(0.4f, [&popup] { popup.PlaySfx("sfx_unlock"); });
}

void StageOpenPopup::SetStage(int stage) {
  planetImage->sprite = AtlasManager::Instance().GetPlanetSprite(GameRoot::UDS().GetChapterLoop(), stage, false);
  nameText->SetText(Term(fmt::format("Name/Planet_{}", stage)));
  // Tints the rays to suit the stage, replacing the white they were built with.
  rays->tint = lobby::Atmosphere(stage);
}

}  // namespace velkaro
