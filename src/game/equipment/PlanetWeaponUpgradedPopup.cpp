/*
 * Builds the popup named "PopupPlanetWeaponUpgraded" and fills it for one weapon. The builder lays
 * out the picture, texts and stars and binds them to the popup's fields. SetPlanetWeaponType then
 * writes through those fields, looks up the weapon's grade and starts the star show, so it has to
 * come after the build.
 */
#include "game/equipment/PlanetWeaponUpgradedPopup.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Template.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Constants.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/Confetti.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

// Seconds before the first star starts to grow; the confetti is given the same delay.
constexpr float kStarDelay = 0.5f;
constexpr float kStarStep = 0.12f;

}  // namespace

void PlanetWeaponUpgradedPopup::SetPlanetWeaponType(E_GearType type) {
  planetWeaponType = type;
  planetWeaponIcon->sprite = AtlasManager::Instance().GetSprite(E_AtlasType::Gear, EnumName(type));
  planetWeaponNameText->SetText(Term(fmt::format("Desc/{}", type)));
  const PlanetWeaponRecord* weapon = GameRoot::UDS().GetPlanetWeapon(type);
  // A weapon without a record counts as grade 0, which leaves just the empty sockets.
  const int grade = weapon ? weapon->Grade : 0;
  for (int i = 0; i < std::ssize(starList); ++i) {
    Node& star = *starList[i];
    star.SetActive(i < grade);
    if (i >= grade) continue;
    // The stars light up in turn, the new one last and biggest.
    const bool isNew = i == grade - 1;
    // From scale 0 the star stays unseen until its turn. At grade 3 the stars start at 0.5, 0.62
    // and 1.09 s (0.5 + 0.24 + 0.35), and each sound follows 0.35 s later, once both scalings are
    // done.
    star.SetScale(0);
    tween::Sequence(star)
        .Unscaled()
        .Wait(kStarDelay + kStarStep * static_cast<float>(i) + (isNew ? 0.35f : 0))
        .Then(tween::Scale(star, isNew ? 1.4f : 1, 0.2f).Eased(Ease::OutBack))
        .Then(tween::Scale(star, 1, 0.15f))
        .Call([isNew] { SoundManager::Instance().PlaySfx(isNew ? "sfx_pw_evolve_star" : "sfx_star_pickup", 0.6f); });
  }
}

namespace {

using theme::Style;

void BuildUpgradedPopup(Node& root) {
  auto& popup = root.Add<PlanetWeaponUpgradedPopup>();
  popup.PlaySfx("sfx_pw_evolve");
  // One place in the row: the socket below, the lit star above it and hidden until
  // SetPlanetWeaponType switches it on.
  const auto star = [&popup](int) {
    return ui::Stack(ui::Image("UI/Icon_Star_Off").Size(64).Bind(popup.starWhiteList),
                     ui::Image("UI/Icon_Star").Size(64).Hidden().Bind(popup.starList));
  };
  const auto picture =
      ui::Stack(theme::Rays(theme::kGold, 760).Anchor(anchor::kCenter),
                theme::Glow(theme::kGold.WithAlpha(0.6f), 420).Anchor(anchor::kCenter),
                theme::Bob(ui::Image().Size(300).Bind(popup.planetWeaponIcon), 10, 2), theme::Confetti(60, kStarDelay))
          .Size(560, 440);
  const auto content = ui::Column(
      {.gap = 14}, theme::Pulse(theme::Text(Term("Equipment/Evolved_Title"), Style::Huge).Tint(theme::kGold), 0.04f),
      picture, theme::Text(Style::Title).Bind(popup.planetWeaponNameText),
      ui::Row({.gap = 8}, ui::Repeat(Const::MAX_PLANET_WEAPON_GRADE, star)),
      theme::Text(Term("Equipment/Evolved_Desc"), Style::Muted).MaxWidth(560),
      theme::Tappable(
          "Btn_Close",
          theme::Pulse(theme::Pill(theme::Text(Term("Common/Tap_To_Close")).Tint(theme::kLilac)).Height(56)))
          .Tag(kCloseButtonTag)
          .Height(72));
  theme::Overlay(root, content, {.dim = 0.9f});
}

const Template kUpgradedPopup{"PopupPlanetWeaponUpgraded", BuildUpgradedPopup};

}  // namespace
}  // namespace velkaro
