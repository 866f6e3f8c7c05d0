/*
 * Shows a picture dropping onto a dock, with a headline, a name and a line of text. Build makes
 * the nodes and the clips, and Show, or SetWeaponType for a planet weapon, fills them in. The
 * "Show" clip leads into "Drop", whose event calls Equipped at the moment of landing for the jolt
 * and the sound. Show should therefore be called right after the popup is made, before the weapon
 * lands.
 */
#include "game/equipment/PlanetWeaponEquipPopup.h"

#include "engine/scene/Template.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/Confetti.h"
#include "game/widgets/Theme.h"
#include "platform/Platform.h"

namespace velkaro {

void PlanetWeaponEquipPopup::SetWeaponType(E_GearType type) {
  // The picture dropped here has its own sprite, named with "W_" before the type, unlike the plain
  // icon on the cards.
  Show(AtlasManager::Instance().GetSprite(E_AtlasType::Gear, fmt::format("W_{}", type)),
       Term(fmt::format("Desc/{}", type)), Term("Equipment/Equip_Title"), Term("Equipment/Equip_Desc"), "sfx_pw_equip");
}

void PlanetWeaponEquipPopup::Show(const Sprite& picture, std::string name, std::string title, std::string desc,
                                  std::string sfx) {
  weaponImage->sprite = picture;
  weaponNameText->SetText(std::move(name));
  titleText->SetText(std::move(title));
  descText->SetText(std::move(desc));
  // Kept for later, since the sound belongs to the landing and not to the opening.
  landingSfx = std::move(sfx);
}

void PlanetWeaponEquipPopup::Equipped() {
  Platform::Get().GetHaptics().Play(HapticPulse::Medium);
  SoundManager::Instance().PlaySfx(landingSfx);
}

namespace {

using enum Ease;
using theme::Style;

// The length of the fall. The confetti, the dock's squash and the landing event are all timed by
// it, so they stay together if it changes.
constexpr float kDropSeconds = 0.55f;

}  // namespace

void PlanetWeaponEquipPopup::Build(Node& root) {
  auto& popup = root.Add<PlanetWeaponEquipPopup>();
  // Needed only while building, to hand these nodes to the clips below.
  Ref<Node> weapon;
  Ref<Node> dock;
  Ref<Node> burst;
  const auto stage = ui::Stack(theme::Rays(theme::kGreen, 640).Anchor(anchor::kCenter),
                               ui::Image("Equipment/Dock").Anchor(anchor::kCenter).At(0, -120).Bind(dock),
                               ui::Stack(ui::Image().Size(256).Bind(popup.weaponImage)).Bind(weapon),
                               theme::Confetti(40, kDropSeconds).Bind(burst))
                         .Size(560, 460);
  const auto content = ui::Column({.gap = 16}, theme::Text(Style::Huge).Tint(theme::kGreen).Bind(popup.titleText),
                                  stage, theme::Text(Style::Title).Bind(popup.weaponNameText),
                                  theme::Text(Style::Muted).MaxWidth(560).Bind(popup.descText));
  Ref<Node> hint;
  const auto close =
      theme::Tappable(
          "Btn_Close",
          theme::Pulse(theme::Pill(theme::Text(Term("Common/Tap_To_Close")).Tint(theme::kLilac)).Height(56)))
          .Tag(kCloseButtonTag)
          .Height(72)
          .Bind(hint);
  const theme::PopupParts parts = theme::Overlay(root, ui::Column({.gap = 30}, content, close), {.dim = 0.88f});
  // Like every other reward, it goes with a tap anywhere, not only on its line.
  theme::TapBehind(parts, "TapToClose", Bind(popup, &RootPopup::OnClickClose));
  parts.animator.GetClip("Show").Then("Drop");
  // The clip lasts 0.85 s. The weapon falls from 420 to 0 by 0.55 s, growing from 0.6 to full
  // size, hops to 18 at 0.65 s and rests at the end, while the dock is flattest at 0.63 s.
  parts.animator.AddClip("Drop", kDropSeconds + 0.3f)
      .MoveY(*weapon,
             {{0, 420}, {kDropSeconds, 0, InQuad}, {kDropSeconds + 0.1f, 18}, {kDropSeconds + 0.3f, 0, OutQuad}})
      .Scale(*weapon, {{0, 0.6f}, {kDropSeconds, 1}})
      .Squash(*dock,
              {{kDropSeconds, {1, 1}}, {kDropSeconds + 0.08f, {1.15f, 0.8f}}, {kDropSeconds + 0.3f, {1, 1}, OutBack}})
      .Event(kDropSeconds, popup, &PlanetWeaponEquipPopup::Equipped);
}

namespace {

const Template kEquipPopup{"PopupPlanetWeaponEquip", PlanetWeaponEquipPopup::Build};

}  // namespace
}  // namespace velkaro
