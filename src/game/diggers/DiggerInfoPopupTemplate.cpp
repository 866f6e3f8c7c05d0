/*
 * Builds the node tree of the digger dialog and registers it as "PopupDiggerInfo", the name under
 * which DiggerSlotView adds the popup. Build puts the DiggerInfoPopup component on the root first,
 * then the helpers describe the portrait, the six bonus lines and the buttons, and fill the
 * component's Ref fields through Bind. Taps go straight to the component's handlers. No digger is
 * known while the tree is built; the caller hands one over afterwards with SetData.
 */
#include "engine/anim/Animator.h"
#include "engine/ui/Slider.h"
#include "game/diggers/DiggerInfoPopup.h"
#include "game/diggers/DiggerLook.h"
#include "game/diggers/DiggerOptionListItem.h"
#include "game/widgets/Confetti.h"
#include "game/widgets/GradeIcon.h"
#include "game/widgets/PriceButton.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;
using ui::Element;

// The tile (220) and the level-up burst (240) are sized from this too, so a change here scales
// them with the picture.
constexpr float kPortraitSize = 200;
// The two price buttons add 40 to the width, which makes them 290.
constexpr Vec2 kButtonSize{250, 116};

/// The burst of light, rays and stars when a digger is recruited or evolves.
Element RankUpEffect(DiggerInfoPopup& popup) {
  // The clip below takes the node of popup.diggerIcon directly, so the icon must be bound before
  // this callback runs. Portrait lists the icon ahead of this effect.
  return ui::Stack().Size(kPortraitSize).Do([&popup](Node& effect) {
    Node& rays = theme::Rays(theme::kGold, 520).Anchor(anchor::kCenter).AddTo(effect);
    Node& flash = theme::Glow(kWhite, 420).Anchor(anchor::kCenter).AddTo(effect);
    theme::Confetti(40).Hidden().AddTo(effect);
    // The confetti is found as the last child, so nothing may be added to the effect between the
    // line above and this one.
    Node& confetti = *effect.Children().back();
    // Both start transparent, which keeps them out of sight until the clip fades them in.
    rays.tint.a = flash.tint.a = 0;
    auto& animator = effect.Add<Animator>(TimeBase::Real);
    // An empty clip to rest in: as the default it leaves the portrait still until RankUp is
    // played, and RankUp comes back to it.
    animator.AddClip("Idle", 0.1f).AsDefault();
    // The picture shrinks to 0.8 by 0.35 s, the flash peaks at 0.45 s just as the confetti turns
    // on, and the picture swells to 1.25 at 0.55 s and settles at 1 by 0.9 s. The confetti key at
    // 0 turns it off first, so that a later play can turn it on again.
    animator.AddClip("RankUp", 1.5f)
        .Fade(flash, {{0, 0}, {0.35f, 0}, {0.45f, 1}, {1.1f, 0}})
        .Fade(rays, {{0, 0}, {0.45f, 1}, {1.2f, 1}, {1.5f, 0}})
        .Scale(popup.diggerIcon->node, {{0, 1}, {0.35f, 0.8f, Ease::InQuad}, {0.55f, 1.25f, Ease::OutBack}, {0.9f, 1}})
        .Active(confetti, {{0, false}, {0.45f, true}})
        .Then("Idle");
    popup.evolveEffectAnimator = animator;
  });
}

Element Portrait(DiggerInfoPopup& popup) {
  // Bound to gradeUpAvailableProgress, though it is a worded badge at the top of the portrait and
  // not a bar.
  const Element ready = theme::Bob(theme::Badge(Term("Page/Digger_Ready_To_Evolve"), theme::Hue::Gold), 4)
                            .Anchor(anchor::kTop)
                            .At(0, 22)
                            .Hidden()
                            .Bind(popup.gradeUpAvailableProgress);
  // The rays come first so that they lie behind the tile. The grade shield and the lock share the
  // bottom left corner and overlap if both are active.
  return ui::Stack(
             theme::Rays(theme::kGold, 420).Anchor(anchor::kCenter).Hidden().Bind(popup.gradeUpAvailableEffectObj),
             theme::Tile(theme::Grade::Legend, {}, kPortraitSize + 20),
             theme::Bob(ui::Image().Size(kPortraitSize).Bind(popup.diggerIcon), 5, 2),
             diggers::GradeBadge(76).Anchor(anchor::kBottomLeft).At(-14, -10).Bind(popup.grade),
             theme::Icon("Lock", 56).Anchor(anchor::kBottomLeft).At(-6, -6).Bind(popup.gradeLock),
             diggers::LimitedMark().Anchor(anchor::kTopLeft).At(-14, 10).Hidden().Bind(popup.limitedIcon),
             RankUpEffect(popup).Anchor(anchor::kCenter),
             diggers::LevelUpBurst(kPortraitSize + 40).Anchor(anchor::kCenter).Hidden().Bind(popup.levelUpEffectObj),
             ready)
      .Size(kPortraitSize + 20);
}

Element Options(DiggerInfoPopup& popup) {
  const auto heading = [](const char* term) {
    return theme::Text(Term(term), Style::CardLabel).Tint(theme::kPlum).AlignText(TextAlign::Left).FillWidth();
  };
  // Takes the field by reference because Bind fills it; a copy would leave the popup's own Ref
  // empty.
  const auto line = [](Ref<DiggerOptionListItem>& field) { return DiggerOptionListItem::Describe().Bind(field); };
  return ui::Column({.gap = 6}, heading("Page/Digger_Passive"), line(popup.passiveOpionD), line(popup.passiveOpionC),
                    line(popup.passiveOpionA), heading("Page/Digger_Equip_Bonus"), line(popup.equipOpionD),
                    line(popup.equipOpionB), line(popup.equipOpionS))
      .FillWidth();
}

// At full width at most two of these buttons fit the dialog's 660: two price buttons with the gap
// take 290 + 18 + 290 = 598, while even three plain ones take 786.
Element Buttons(DiggerInfoPopup& popup) {
  const auto plain = [](const char* name, const char* term, theme::Hue hue) {
    return theme::Button(name, Term(term), hue).Size(kButtonSize.x, kButtonSize.y);
  };
  // Only the upgrade button allows rapid taps, since it is the one meant to be pressed many times
  // in a row.
  return ui::Row({.gap = 18},
                 plain("Btn_GetInfo", "Page/Digger_Where", theme::Hue::Blue)
                     .OnTap(popup, &DiggerInfoPopup::OnClickGetInfo)
                     .Bind(popup.getInfoButton),
                 plain("Btn_Equip", "Page/Digger_Equip", theme::Hue::Green)
                     .OnTap(popup, &DiggerInfoPopup::OnClickEquip)
                     .Bind(popup.equipButton),
                 plain("Btn_UnEquip", "Page/Digger_UnEquip", theme::Hue::Violet)
                     .OnTap(popup, &DiggerInfoPopup::OnClickUnEquip)
                     .Bind(popup.unEquipButton),
                 theme::PriceButton("Btn_Unlock", Term("Page/Digger_Recruit"))
                     .Size(kButtonSize.x + 40, kButtonSize.y)
                     .OnTap(popup, &DiggerInfoPopup::OnClickUnlcok)
                     .Bind(popup.unlockButton),
                 theme::PriceButton("Btn_Upgrade", Term("Common/Common_Upgrade"))
                     .Size(kButtonSize.x + 40, kButtonSize.y)
                     .Do(theme::AllowRapidTaps)
                     .OnTap(popup, &DiggerInfoPopup::OnClickUpgrade)
                     .Bind(popup.upgradeButton));
}

}  // namespace

// The component has to exist before anything is described, because the helpers bind nodes to its
// fields and taps to its methods.
void DiggerInfoPopup::Build(Node& root) {
  auto& popup = root.Add<DiggerInfoPopup>();
  const Element progress =
      theme::Bar(theme::Hue::Green).Size(400, 40).Add(theme::Text(Style::Small).Bind(popup.levelProgressText));
  const Element content =
      ui::Column({.gap = 14}, Portrait(popup), theme::Text(Style::CardLabel).Tint(theme::kPlum).Bind(popup.levelText),
                 Element(progress).Bind(popup.levelProgress), Options(popup), Buttons(popup));
  // Taller than the other dialogs, so set a little lower.
  const theme::PopupParts parts = theme::Dialog(root, "", content, {.width = 660, .lowered = 40});
  // The dialog makes its own title label, so it is given an empty title and that label then serves
  // as the name field.
  popup.nameText = parts.title;
}

namespace {

// Nothing refers to this object: constructing it at startup is what registers the template. The
// string must match the one passed to PopupManager.
const Template kDiggerInfoPopup{"PopupDiggerInfo", DiggerInfoPopup::Build};

}  // namespace
}  // namespace velkaro
