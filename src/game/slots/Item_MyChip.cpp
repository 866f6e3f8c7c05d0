#include "game/slots/Item_MyChip.h"

#include "base/Text.h"
#include "engine/anim/Animator.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shop/ShopPage.h"
#include "game/slots/SlotParts.h"

namespace velkaro {
namespace {

constexpr Vec2 kSize{128, 118};

/// A ring, stars and a rising arrow.
void BuildLevelUpEffect(Node& effect) {
  Node& ring = slots::AddPicture(effect, "Fx/Ring");
  ring.tint = theme::kGold;
  effect.Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Star")},
                                          .colors = {theme::kGold, kWhite},
                                          .burst = 10,
                                          .life = {0.4f, 0.7f},
                                          .speed = {180, 340},
                                          .drag = 3,
                                          .spin = {-300, 300},
                                          .size = {0.35f, 0.6f},
                                          .base = TimeBase::Real});
  Node& arrow = slots::AddPicture(effect, "UI/Icon_Up");
  effect.Add<Animator>(TimeBase::Real)
      .AddClip("Show", 0.8f)
      .AsDefault()
      .Scale(ring, {{0, 0.3f}, {0.4f, 1.5f, Ease::OutCubic}})
      .Fade(ring, {{0.1f, 1}, {0.4f, 0}})
      .MoveY(arrow, {{0, 0}, {0.8f, 70, Ease::OutCubic}})
      .Fade(arrow, {{0.5f, 1}, {0.8f, 0}})
      .DeactivateAtEnd(effect);
}

}  // namespace

ui::Element Item_MyChip::Describe(E_GearType gear) {
  return ui::Widget<Item_MyChip>([gear](Item_MyChip& item) {
    item.gearType = gear;
    const auto small = [] { return theme::Text(theme::Style::Small).FontSize(22); };
    ui::Element face =
        ui::Stack(ui::Image("UI/Well_Dark").Fill(2).Add(theme::Icon("Lock").Alpha(0.7f)).Bind(item.lockIcon),
                  ui::Image("UI/Button_Violet")
                      .Fill()
                      .Add(theme::Glow(theme::kBlue.WithAlpha(0.7f), 104).At(0, 18))
                      .Bind(item.glowEffect),
                  ui::Image().Size(64).Anchor(anchor::kTop).At(0, -3).Bind(item.iconImg),
                  small().Width(96).Anchor(anchor::kBottom).At(0, 30).Bind(item.levelText),
                  theme::Bar(theme::Hue::Green)
                      .Size(114, 30)
                      .Anchor(anchor::kBottom)
                      .At(0, 4)
                      .Add(small().Bind(item.expText))
                      .Bind(item.expBar))
            .Bind(item.card);
    return ui::Stack(ui::Stack(face.Fill())
                         .Fill()
                         .OnTap(item, &Item_MyChip::OnClick)
                         .Name("Btn_" + EnumName(gear))
                         .Bind(item.button),
                     SlotMachine_GearLvUpButton::Describe().Anchor(anchor::kTop).Hidden().Bind(item.lvUpButton),
                     ui::Stack().Anchor(anchor::kCenter).Hidden().Do(BuildLevelUpEffect).Bind(item.levelUpEffect))
        .Name("Item_MyChip")
        .Size(kSize.x, kSize.y);
  });
}

void Item_MyChip::SetGearType(E_GearType type) {
  gearType = type;
  const bool unlocked = Conditions::IsGearUnlock(type);
  lockIcon->SetActive(!unlocked);
  for (Node* part : {&*glowEffect, &iconImg->node, &levelText->node, &expBar->node}) part->SetActive(unlocked);
  iconImg->sprite = slots::GearArt(type);
  button->SetInteractable(LeadsToShop());
  UpdateUI();
}

void Item_MyChip::UpdateUI() {
  const UserDataSystem& player = GameRoot::UDS();
  const int level = player.GetGearLevel(gearType);
  expBar->SetValue(static_cast<float>(player.GetGearChipCount(gearType)) / Balancing::GetGearLevelUpCost(level));
  expText->SetText(Text::Fixed(expBar->Value() * 100, 0) + "%");
  levelText->SetText(slots::LevelText(level));
}

void Item_MyChip::Bump() {
  bump.Kill();
  bump = tween::Scale(*card, 1, 0.2f).From(1.14f).Unscaled();
  SoundManager::Instance().PlaySfx("sfx_slotmachine_chip_in");
}

void Item_MyChip::ShowLevelUp() {
  levelUpEffect->SetActive(false);
  levelUpEffect->SetActive(true);
}

bool Item_MyChip::LeadsToShop() const {
  return gearType == E_GearType::DiceBuster && !GameRoot::UDS().HaveGear(gearType) && Conditions::Menu_IsShopOpen() &&
         HasShopPage();
}

void Item_MyChip::OnClick() {
  if (LeadsToShop()) OpenShopPage();
}

}  // namespace velkaro
