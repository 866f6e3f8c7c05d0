/*
 * Describes the popup's whole node tree as nested elements and registers it as a template under
 * the popup's name. Build adds the component first; each helper then describes one part and binds
 * its nodes to the component's fields, which is how the popup reaches them afterwards. The parts
 * for a held weapon and for one that is not held are all built at once, so switching between them
 * is a matter of showing and hiding nodes. The effects start hidden and run in real time.
 */
#include "engine/anim/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Template.h"
#include "game/equipment/PlanetWeaponInfoPopup.h"
#include "game/model/rules/Constants.h"
#include "game/shell/tutorial/TutorialCaption.h"
#include "game/shop/Shop_Price_Info.h"
#include "game/widgets/GradeStar.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/PriceButton.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using enum Ease;
using theme::Style;
using ui::Element;

constexpr Vec2 kBannerSize{500, 300};
constexpr float kBurstSeconds = 0.7f;

/// Rays and sparks that burst behind the weapon, or along an option, each time it is played.
Element Burst(std::string name, Color color, float size) {
  // The spark area scales with `size`: for the 560 of the showcase it is 168 by 56, so the sparks
  // start near the middle of the rays.
  return ui::Stack(theme::Rays(color, size).Anchor(anchor::kCenter).Name("Rays"),
                   ui::Stack()
                       .Anchor(anchor::kCenter)
                       .Name("Sparks")
                       .With<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Spark"), Art("Fx/Star")},
                                                          .colors = {theme::kGold, kWhite, color},
                                                          .life = {0.4f, 0.8f},
                                                          .area = {size * 0.3f, size * 0.1f},
                                                          .speed = {200, 520},
                                                          .gravity = 500,
                                                          .drag = 1.5f,
                                                          .size = {0.4f, 0.8f},
                                                          .fadeOut = 0.4f,
                                                          .local = true,
                                                          .base = TimeBase::Real}))
      .Name(std::move(name))
      .Hidden()
      .Do([](Node& burst) {
        // Both children are found by the names given above and dereferenced at once, so a name
        // must be changed in both places.
        Node& rays = *burst.Find("Rays");
        auto& sparks = burst.Find("Sparks")->Get<ParticleEmitter>();
        // The rays swell past full size and fade within the 0.7 seconds, while 18 sparks leave at
        // time 0. The clip ends by deactivating the burst, which returns it to the hidden state it
        // was built in. The event holds the emitter by reference, so the Sparks child has to stay
        // for as long as the clip can run.
        burst.Add<Animator>(TimeBase::Real)
            .AddClip("Burst", kBurstSeconds)
            .AsDefault()
            .Scale(rays, {{0, 0.3f}, {0.25f, 1.1f, OutBack}, {kBurstSeconds, 1.3f}})
            .Fade(rays, {{0, 0}, {0.1f, 1}, {kBurstSeconds, 0}})
            .Event(0, [&sparks] { sparks.Emit(18); })
            .DeactivateAtEnd(burst);
      });
}

// The layers are listed from back to front: the standing rays, the upgrade burst, the weapon, then
// the stars. The stack as a whole goes into needToHideIfNotHave, so one switch hides them all.
Element Showcase(PlanetWeaponInfoPopup& popup) {
  return ui::Stack(
             theme::Rays(theme::kViolet, 520).Anchor(anchor::kCenter).At(0, 20),
             Burst("FxUpgrade", theme::kGold, 560).At(0, 20).Bind(popup.fxUpgrade),
             theme::Bob(ui::Image().Size(220).Bind(popup.planetWeaponIcon), 8, 2.2f).Anchor(anchor::kCenter).At(0, 24),
             theme::GradeStars(Const::MAX_PLANET_WEAPON_GRADE, 44)
                 .Anchor(anchor::kBottom)
                 .At(0, 6)
                 .Bind(popup.gradeStar))
      .Size(kBannerSize.x, kBannerSize.y)
      .Bind(popup.needToHideIfNotHave);
}

/// The weapon's view, which comes first when it is shown, above a line on how the weapon is gained.
Element Banner(Ref<Node>& banner, const char* term, Element extra = ui::Spacer()) {
  // Without `extra` a spacer takes its place, so the default banner is just the pill, while the
  // special one also carries the reward tiles.
  return ui::Column({.gap = 10}, theme::Pill(theme::Text(Term(term), Style::Small)).Height(48), std::move(extra))
      .Bind(banner);
}

Element Option(Ref<Label>& name, Ref<Label>& value, Ref<Node>& fx) {
  // The glow comes before the row so that it lies behind the texts, and its negative fill lets it
  // reach 6 units past each edge. Like the bursts it starts hidden and deactivates itself when its
  // clip ends.
  return ui::Stack(ui::Image("Equipment/Quest_Glow").Fill(-6).Hidden().Bind(fx).Do([](Node& glow) {
           glow.Add<Animator>(TimeBase::Real)
               .AddClip("Flash", 0.8f)
               .AsDefault()
               .Fade(glow, {{0, 0}, {0.15f, 1}, {0.8f, 0}})
               .DeactivateAtEnd(glow);
         }),
                   ui::Row({.gap = 10},
                           theme::Text(Style::Label).Tint(theme::kLilac).AlignText(TextAlign::Left).Flex().Bind(name),
                           theme::Text(Style::Label).AlignText(TextAlign::Right).Bind(value)))
      .FillWidth()
      .Height(46);
}

Element Figures(PlanetWeaponInfoPopup& popup) {
  const auto dps =
      ui::Row({.gap = 12}, ui::Image("Skill/Emblem_Power").Size(44),
              theme::Text(Term("Equipment/Dps"), Style::Label).Tint(theme::kLilac),
              theme::Text(Style::Heading).Flex().AlignText(TextAlign::Left).Bind(popup.planetWeaponDpsText));
  const auto level = theme::Bar(theme::Hue::Green)
                         .FillWidth()
                         .Height(40)
                         .Bind(popup.levelProgress)
                         .Add(theme::Text(Style::Small).Bind(popup.levelText));
  // This is the second entry of needToHideIfNotHave, after the showcase; binding to a vector adds
  // to it rather than replaces what it holds.
  return theme::DarkWell(ui::Column({.gap = 10}, dps, level,
                                    Option(popup.option1NameText, popup.option1ValueText, popup.fxUpgradeOptionA),
                                    Option(popup.option2NameText, popup.option2ValueText, popup.fxUpgradeOptionB)))
      .FillWidth()
      .Bind(popup.needToHideIfNotHave);
}

// The row holds the buttons of every state together, 1700 units wide with its gaps, far more than
// the 660 of the dialog. It depends on few being active at a time: one equip button and one
// upgrade button take 220 + 12 + 280 = 512.
Element Buttons(PlanetWeaponInfoPopup& popup) {
  const auto upgrades =
      ui::Row(
          {.gap = 12},
          theme::PriceButton("Btn_Upgrade", "", theme::Hue::Gold).Width(280).Bind(popup.upgradeStarCoinButton),
          theme::PriceButton("Btn_Upgrade_Planet", "", theme::Hue::Gold).Width(280).Bind(popup.upgradePlanetCoinButton))
          .Name("Upgrades")
          .Do([&popup](Node& group) {
            // The animator sits on the group, so whichever upgrade button is showing pulses with
            // it. "Idle" has no tracks and is the default, which keeps the group still until
            // "Ready" is played; that loop starts and ends at scale 1, so it repeats without a
            // jump.
            auto& animator = group.Add<Animator>(TimeBase::Real);
            popup.innerPopupAnimator = animator;
            animator.AddClip("Ready", 1).Loop().Scale(group, {{0, 1}, {0.5f, 1.06f}, {1, 1}});
            animator.AddClip("Idle", 0.1f).AsDefault();
          });
  // The field for this button is a plain Node rather than a Button, so its tap handler is attached
  // here instead of through the field.
  const auto buy =
      theme::Button("Btn_Buy", Shop_Price_Info::Row().Bind(popup.unlockSpecialWeaponPrice), theme::Hue::Gold)
          .Width(320)
          .Add(theme::Shine())
          .OnTap(popup, &PlanetWeaponInfoPopup::OnClickPurchase)
          .Bind(popup.unlockSpecialWeaponButton);
  return ui::Row(
      {.gap = 12},
      theme::Button("Btn_Equip", Term("Equipment/Equip"), theme::Hue::Green)
          .Width(220)
          .With<TutorialCaption>(Term("Equipment/Tutorial_Equip"))
          .Bind(popup.equipButton),
      theme::Button("Btn_UnEquip", Term("Equipment/UnEquip"), theme::Hue::Violet).Width(220).Bind(popup.unEquipButton),
      upgrades,
      theme::PriceButton("Btn_Unlock", Term("Equipment/Unlock"), theme::Hue::Gold)
          .Width(320)
          .Bind(popup.unlockDefaultWeaponButton),
      buy);
}

}  // namespace

// The component has to exist before any helper runs, because they bind nodes straight into its
// fields.
void PlanetWeaponInfoPopup::Build(Node& root) {
  auto& popup = root.Add<PlanetWeaponInfoPopup>();
  // Three tiles are always made and added in order, so the special banner has room for at most
  // three rewards.
  const auto rewards = ui::Row(
      {.gap = 10}, ui::Repeat(3, [&popup](int) { return theme::ItemTile(96).Bind(popup.specialBannerReward); }));
  const auto top = ui::Column({}, Showcase(popup), Banner(popup.defaultBanner, "Equipment/Not_Held_Default"),
                              Banner(popup.specialBanner, "Equipment/Not_Held_Special", rewards));
  const auto content =
      ui::Column({.gap = 16}, top, theme::Text(Style::Muted).MaxWidth(560).Bind(popup.planetWeaponDescriptionText),
                 Figures(popup), Buttons(popup));
  // The dialog's own title label serves as the weapon's name, which is why the title is left empty
  // and the label is taken from the result instead of being bound.
  popup.planetWeaponNameText = theme::Dialog(root, "", content, {.width = 660, .dark = true}).title;
}

namespace {

const Template kInfoPopup{"PopupPlanetWeaponInfo", PlanetWeaponInfoPopup::Build};

}  // namespace
}  // namespace velkaro
