/*
 * Draws one planet weapon card and opens the weapon's info on a tap. SetPlanetWeapon stores what
 * the card stands for and calls UpdateUI, which picks one of three looks: locked, a silhouette
 * with an unlock cost, or held with its level and grade. The same card passes between these looks,
 * so each path has to set every part that another path may have changed. When the info popup
 * closes, the stored updateAction runs, so that whoever filled the card can refresh it.
 */
#include "game/equipment/Item_PlanetWeapon.h"

#include "game/equipment/EquipmentRules.h"
#include "game/equipment/PlanetWeaponInfoPopup.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/tutorial/TutorialCaption.h"
#include "game/widgets/GradeStar.h"
#include "game/widgets/Theme.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

// Holds the stage of the weapon to be marked as new, or 0 for none.
constexpr const char* kNewWeaponKey = "new_planet_weapon";
constexpr Color kEquippedFrame = Color::Hex(0x2eff00);
/// Darker than the night, but not so dark that the card is lost.
constexpr Color kLockedFrame = Color::Hex(0x2a2156);
constexpr Vec2 kCardSize{208, 250};

}  // namespace

ui::Element Item_PlanetWeapon::Describe(int place) {
  return ui::Widget<Item_PlanetWeapon>([place](Item_PlanetWeapon& card) {
    using theme::Style;
    using ui::Element;
    // The last figure given to Bob grows with the place, 2.4 for the first card and 3.4 for the
    // sixth, so the pictures do not move in step.
    const auto picture =
        ui::Stack(theme::Rays(theme::kGold.WithAlpha(0.7f), 230).Anchor(anchor::kCenter).Bind(card.glowEffect),
                  theme::Bob(ui::Image().Size(120).Bind(card.gearIcon), 5, 2.2f + 0.2f * static_cast<float>(place)))
            .Anchor(anchor::kCenter);
    // The level label must remain a direct child of its pill, because UpdateUI and SetLock hide
    // the pill through the label's parent.
    const auto window =
        ui::Stack(
            picture,
            theme::Pill(theme::Text(Style::Small).Bind(card.levelText)).Height(40).Anchor(anchor::kTopLeft).At(8, -8))
            .Size(164, 122)
            .Anchor(anchor::kTop)
            .At(0, -19);
    const auto caption =
        // A long name takes a second line, under the window, rather than shrinking below its neighbours' size.
        ui::Column({.gap = 0},
                   theme::Text(Style::CardLabel).FontSize(26).Wrap().MaxWidth(184).MaxHeight(58).Bind(card.nameText),
                   theme::GradeStars(Const::MAX_PLANET_WEAPON_GRADE, 26).Bind(card.gradeStar))
            .Anchor(anchor::kBottom)
            .At(0, 10);
    const auto equipped = theme::Badge(Term("Equipment/Equipped"), theme::Hue::Green)
                              .Anchor(anchor::kTop, anchor::kCenter)
                              .At(0, -2)
                              .Bind(card.equipedMark);
    const auto fresh = theme::Pulse(theme::Badge(Term("Equipment/New"), theme::Hue::Red))
                           .Anchor(anchor::kTopLeft)
                           .At(4, -4)
                           .Rotate(10)
                           .Bind(card.newIcon);
    const auto frame = ui::Image("Equipment/Card_Frame")
                           .Size(kCardSize.x, kCardSize.y)
                           .Bind(card.chipFrame)
                           .Add(window)
                           .Add(caption)
                           .Add(theme::Icon("Lock", 96).Anchor(anchor::kCenter).Bind(card.lockedMark))
                           .Add(equipped)
                           .Add(fresh)
                           .Add(theme::RedDot().Bind(card.redDotIcon));
    Element tappable = theme::Tappable(fmt::format("Btn_PlanetWeapon_{}", place), frame).Bind(card.button);
    // The tutorials point at the first card, and at the iron dragon's once it is bought.
    if (place == 1) tappable.With<TutorialCaption>(Term("Equipment/Tutorial_First_Card"));
    if (place == EquipmentRules::kCardCount) tappable.With<TutorialCaption>(Term("Equipment/Tutorial_Dragon"));
    return tappable;
  });
}

// The listener is added once here and not in SetPlanetWeapon, which may run many times and would
// otherwise pile up listeners.
void Item_PlanetWeapon::Awake() { button->onClick.Add(Bind(*this, &Item_PlanetWeapon::OnClick)); }

// The fields are stored before the redraw, which reads them. An empty updateCb is allowed, since
// OnClick tests it before the call.
void Item_PlanetWeapon::SetPlanetWeapon(int stage, E_GearType gearType, Action updateCb) {
  planetWeaponStage = stage;
  planetWeaponType = gearType;
  updateAction = std::move(updateCb);
  UpdateUI();
}

void Item_PlanetWeapon::UpdateUI() {
  // Cleared before anything else, because neither SetLock nor the branch for a held weapon touches
  // the dot.
  redDotIcon->SetActive(false);
  if (!EquipmentRules::IsCardShown(planetWeaponType, planetWeaponStage)) return SetLock();

  UserDataSystem& player = GameRoot::UDS();
  gearIcon->sprite = AtlasManager::Instance().GetSprite(E_AtlasType::Gear, EnumName(planetWeaponType));
  nameText->SetText(Term(fmt::format("Desc/{}", planetWeaponType)));
  // From here to the lock mark, these lines undo what SetLock did, for a card that was locked at
  // the last redraw.
  nameText->node.SetActive(true);
  button->SetInteractable(true);
  gearIcon->node.SetActive(true);
  glowEffect->SetActive(true);
  gradeStar->node.SetActive(true);
  lockedMark->SetActive(false);
  // No record means the weapon is not held yet, although its card is open.
  if (const PlanetWeaponRecord* weapon = player.GetPlanetWeapon(planetWeaponType)) {
    const bool isEquipped = player.IsEquipedPlanetWeapon(planetWeaponType);
    gearIcon->color = kWhite;
    gradeStar->SetGrade(weapon->Grade);
    levelText->SetText(EquipmentRules::LevelText(weapon->Level));
    levelText->node.Parent()->SetActive(true);
    equipedMark->SetActive(isEquipped);
    chipFrame->color = isEquipped ? kEquippedFrame : kWhite;
  } else {
    const auto [item, cost] = Balancing::GetPlanetWeaponUnlockCost(planetWeaponType);
    gradeStar->SetGrade(0);
    // The black tint turns the picture into a silhouette; the held branch sets it back to white.
    gearIcon->color = kBlack;
    levelText->node.Parent()->SetActive(false);
    equipedMark->SetActive(false);
    chipFrame->color = kWhite;
    // Lit as soon as the unlock can be paid: at a cost of 50 it shows with 50 in hand but not with
    // 49.
    redDotIcon->SetActive(player.GetItemCount(item) >= cost);
  }
  const int fresh = Prefs().GetIntWithin(kNewWeaponKey, 0, 0, Const::MAX_STAGE);
  // The test against 0 keeps a card whose stage is still 0 from passing for new when nothing is
  // marked.
  newIcon->SetActive(fresh != 0 && fresh == planetWeaponStage);
}

// Shows only the dark frame and the lock. The red dot is left alone because UpdateUI has already
// cleared it.
void Item_PlanetWeapon::SetLock() {
  button->SetInteractable(false);
  glowEffect->SetActive(false);
  chipFrame->color = kLockedFrame;
  lockedMark->SetActive(true);
  gearIcon->node.SetActive(false);
  gradeStar->node.SetActive(false);
  equipedMark->SetActive(false);
  newIcon->SetActive(false);
  nameText->node.SetActive(false);
  levelText->node.Parent()->SetActive(false);
}

void Item_PlanetWeapon::OnClick() {
  // A card that was never given a weapon has nothing to open.
  if (planetWeaponType == E_GearType::None) return;
  Attempt("Item_PlanetWeapon::OnClick", [this] {
    auto& popup = PopupManager::Instance().Add<PlanetWeaponInfoPopup>("PopupPlanetWeaponInfo");
    popup.SetPlanetWeaponType(planetWeaponType);
    // The action is copied into the listener, so the popup does not reach back into the card when
    // it closes.
    popup.SetOnWillCloseListener([update = updateAction] {
      if (update) update();
    });
    // Opening this weapon uses up its mark, while a mark for another stage is kept. The badge
    // itself goes at the next UpdateUI.
    if (Prefs().GetInt(kNewWeaponKey) == planetWeaponStage) Prefs().SetInt(kNewWeaponKey, 0);
  });
}

}  // namespace velkaro
