/*
 * Presents a newly claimed bonus: the icon spins in over rays and confetti, with the bonus text
 * below. The template builds the tree and chains a "Reveal" clip onto the popup's "Show" clip; the
 * hint to close appears when the reveal ends. The caller passes the quest to SetData after adding
 * the popup.
 */
#include "game/equipment/PlanetWeaponSkillRecievePopup.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Template.h"
#include "game/equipment/PlanetWeaponQuestText.h"
#include "game/equipment/PlanetWeponSkillIcon.h"
#include "game/model/tables/PlanetWeaponQuestData.h"
#include "game/widgets/Confetti.h"
#include "game/widgets/Theme.h"

namespace velkaro {

void PlanetWeaponSkillRecievePopup::SetData(const PlanetWeaponQuestData& row) {
  planetWeponSkillIcon->SetData(row);
  skillDescText->SetText(PlanetWeaponQuestText::Bonus(row, "#C1DA5A"));
}

void PlanetWeaponSkillRecievePopup::Close() {
  // The hint button and the area behind the content both end up here, so neither can cut the show
  // animation short.
  if (!isShowAnim) OnClickClose();
}

namespace {

using enum Ease;
using theme::Style;

constexpr float kRevealSeconds = 0.8f;

void BuildSkillReceive(Node& root) {
  auto& popup = root.Add<PlanetWeaponSkillRecievePopup>();
  popup.PlaySfx("sfx_pw_skill_receive");
  // These locals are bound in the content below and used by the clips after Overlay has built it.
  Ref<Node> icon;
  Ref<Node> hint;
  const auto picture =
      ui::Stack(theme::Rays(theme::kGold, 700).Anchor(anchor::kCenter),
                theme::Bob(PlanetWeponSkillIcon::Describe(220).Bind(popup.planetWeponSkillIcon), 8, 2).Bind(icon),
                theme::Confetti(50, 0.3f))
          .Size(520, 380);
  // The hint sits in a stack of the same height, 72, so that the layout does not shift when it
  // appears.
  const auto content = ui::Column(
      {.gap = 18}, theme::Text(Term("Equipment/Skill_Receive_Title"), Style::Huge).Tint(theme::kGold), picture,
      theme::Pill(theme::Text(Style::Heading).Bind(popup.skillDescText)).Height(80),
      theme::Text(Term("Equipment/Skill_Receive_Desc"), Style::Muted).MaxWidth(560),
      ui::Stack(theme::Tappable(
                    "Btn_Close",
                    theme::Pulse(theme::Pill(theme::Text(Term("Common/Tap_To_Close")).Tint(theme::kLilac)).Height(56)))
                    .OnTap(popup, &PlanetWeaponSkillRecievePopup::Close)
                    .Height(72)
                    .Hidden()
                    .Bind(hint))
          .Height(72));
  const theme::PopupParts parts = theme::Overlay(root, content, {.dim = 0.9f});
  theme::TapBehind(parts, "TapToClose", Bind(popup, &PlanetWeaponSkillRecievePopup::Close));
  // The clips are linked by name, so this must match the clip added next.
  parts.animator.GetClip("Show").Then("Reveal");
  // The icon grows from 0.2 past full size while turning from -40 to 6 degrees, then settles at
  // scale 1 and no turn. The lambda copies `hint`, since the local is gone by the time the clip
  // ends.
  parts.animator.AddClip("Reveal", kRevealSeconds)
      .Scale(*icon, {{0, 0.2f}, {0.45f, 1.15f, OutBack}, {kRevealSeconds, 1}})
      .Rotate(*icon, {{0, -40}, {0.45f, 6}, {kRevealSeconds, 0}})
      .AtEnd([hint] { hint->SetActive(true); })
      .AtEnd(popup, &PlanetWeaponSkillRecievePopup::ShowAnimDone);
}

const Template kSkillReceive{"PopupPlanetWeaponSkillReceive", BuildSkillReceive};

}  // namespace
}  // namespace velkaro
