#include "game/slots/Fragment_Upgrade.h"

#include "engine/scene/Template.h"
#include "game/model/rules/Term.h"
#include "game/shell/sound/SoundManager.h"
#include "game/slots/SlotCabinet.h"
#include "game/slots/SlotMachine_SpeedUpButton.h"
#include "game/slots/SlotRules.h"
#include "game/widgets/Confetti.h"

namespace velkaro {

void Fragment_Upgrade::OnEnable() { SoundManager::Instance().PlaySfx("sfx_menu_slotmachine", 0.25f); }

namespace {

using enum Ease;
using theme::Style;
using ui::Element;

/// The raised tab reaches into the page.
constexpr Insets kPageInsets{0, -20, 0, 40};
constexpr float kBodyWidth = 556;
constexpr float kTallestPage = 1320;
constexpr float kDeckHeight = 124;
/// The side buttons' words may reach into their padding, which is wide for a word on its own.
constexpr float kSideWordWidth = 108;

Element Spotlight(Vec2 corner, float degrees, Color color, float period) {
  const Element beam =
      ui::Image("Slots/Spotlight").Size(380, 1320).Tint(color).Additive().Anchor(anchor::kCenter, anchor::kBottom);
  return theme::Sway(ui::Stack(beam), 9, period).Anchor(corner).Rotate(degrees);
}

Element Scenery() {
  const ParticleDef twinkles{.sprites = {Art("Fx/Spark")},
                             .colors = {theme::kGold, kWhite, theme::kBlue},
                             .rate = 9,
                             .prewarm = true,
                             .life = {1.5f, 2.5f},
                             .area = {960, 1500},
                             .speed = {8, 24},
                             .spread = 0,
                             .size = {0.25f, 0.6f},
                             .fadeIn = 0.5f,
                             .fadeOut = 0.5f,
                             .local = true,
                             .base = TimeBase::Real};
  return ui::Stack(Spotlight(anchor::kBottomLeft, -6, theme::kRed.WithAlpha(0.6f), 5),
                   Spotlight(anchor::kBottomRight, 6, theme::kBlue.WithAlpha(0.6f), 6.5f),
                   ui::Stack().With<ParticleEmitter>(twinkles))
      .Fill();
}

Element Deck(SlotMachine& machine) {
  const Element price =
      ui::Row({.gap = 4}, theme::ItemIcon(E_ItemType::Coin_A, 36), theme::Text().Bind(machine.spinCostText));
  const Element spin = ui::Column({.gap = -12}, theme::Text(Term("Slots/Spin"), Style::Heading).FontSize(46), price);
  const Element bet =
      ui::Column({.gap = -10}, theme::Text(Term("Slots/Bet"), Style::Small).FontSize(22).Width(kSideWordWidth),
                 theme::Text(Style::Heading).FontSize(36).Bind(machine.bettingRateText));
  const Element power = ui::Column({.gap = -2}, theme::Icon("Info", 36),
                                   theme::Text(Term("Slots/Gears"), Style::Small).FontSize(22).Width(kSideWordWidth));
  const auto sideButton = [](const char* name, const Element& face) {
    return theme::Button(name, face, theme::Hue::Violet).MinSize(0, 0).Size(124, 92);
  };
  return ui::Image("Slots/Deck")
      .Height(kDeckHeight)
      .Add(
          ui::Row(
              {.gap = 16},
              sideButton("Btn_GearInfo", power).Bind(machine.infoButton).OnTap(machine, &SlotMachine::OnClickGearInfo),
              theme::Button("Btn_Spin", spin, theme::Hue::Gold)
                  .Size(272, 116)
                  .Bind(machine.spinButton)
                  .OnTap(machine, &SlotMachine::OnClickRoll)
                  .Add(theme::RedDot().Bind(machine.spinButtonRedDot)),
              sideButton("Btn_Bet", bet).Bind(machine.rateButton).OnTap(machine, &SlotMachine::OnClickBettinRateChange))
              .Anchor(anchor::kCenter)
              .At(0, 8));
}

/// A banner that slams onto the glass while confetti flies.
Element JackpotEffect() {
  return ui::Stack().Name("JackpotEffect").Hidden().Do([](Node& effect) {
    Node& rays = theme::Rays(theme::kGold, 1100).Anchor(anchor::kCenter).AddTo(effect);
    theme::Confetti(70).AddTo(effect);
    Node& banner = ui::Image("Slots/Banner")
                       .Add(theme::Text(Term("Slots/Jackpot"), Style::Huge).MaxWidth(460).Tint(theme::kCream).At(0, 6))
                       .Anchor(anchor::kCenter)
                       .AddTo(effect);
    effect.Add<Animator>(TimeBase::Real)
        .AddClip("Show", 1.8f)
        .AsDefault()
        .Scale(banner, {{0, 0}, {0.25f, 1, OutBack}, {0.5f, 0.94f}, {0.75f, 1}, {0.95f, 1}, {1.2f, 0, InBack}})
        .Rotate(banner, {{0, -14}, {0.3f, 4}, {0.6f, -2}, {0.9f, 2}})
        .Fade(rays, {{0, 0}, {0.1f, 0.8f}, {0.8f, 0.6f}, {1.2f, 0}})
        .DeactivateAtEnd(effect);
  });
}

/// The head stands on a body that grows with the screen, and the body on the deck.
Element Machine(SlotMachine& machine, Ref<SlotCabinet>& cabinet) {
  constexpr float kNeck = 20;
  constexpr float kBodyTop = SlotCabinet::kAbove + SlotCabinet::kBelow - kNeck;
  const auto atReels = [](Element element) {
    return element.Anchor(anchor::kTop, anchor::kCenter).At(0, -SlotCabinet::kAbove);
  };
  const Element body = ui::Image("Slots/Body")
                           .Add(ChipGlass::Describe().Fill({22, kNeck - 4, 22, 8}).Bind(machine.glass))
                           .Add(SlotMachine_SpeedUpButton::Describe()
                                    .Anchor(anchor::kBottomRight, anchor::kBottomLeft)
                                    .At(4, 30)
                                    .Hidden()
                                    .Bind(machine.speedUpButton));
  return ui::Stack(
             atReels(theme::Rays(theme::kViolet, 1150)),
             ui::Stack(Element(body).Width(kBodyWidth).FillHeight()).Fill({0, kBodyTop, 0, kDeckHeight - 18}),
             atReels(ui::Stack().Name("Cabinet").Do([&](Node& node) { cabinet = node.Add<SlotCabinet>(machine); })),
             Deck(machine).Anchor(anchor::kBottom),
             JackpotEffect().Anchor(anchor::kTop).At(0, -kBodyTop - 110).Bind(machine.jackpotEffect))
      .FillWidth();
}

Element Counters(SlotMachine& machine) {
  const auto counter = [&machine](E_GearType gear) {
    Element item = Item_MyChip::Describe(gear).Bind(machine.myChipObjects);
    if (gear != E_GearType::DiceBuster) return item;
    // It hangs on the lock, and so goes when the gear is won.
    return item.Do([&machine](Node& node) {
      machine.dicebusterBubble = theme::Bob(theme::Badge(Term("Slots/In_Shop"), theme::Hue::Gold), 4)
                                     .Anchor(anchor::kBottom)
                                     .AddTo(*node.Get<Item_MyChip>().lockIcon);
    });
  };
  return ui::Grid({.gap = 8, .columns = 5}, ui::Each(SlotRules::slotItemTypes, counter));
}

void BuildSlotMachinePage(Node& root) {
  auto& page = root.Add<Fragment_Upgrade>();
  ui::Stack(Scenery()).Fill().Into(root);

  Node& body = root.AddChild("SlotMachine");
  auto& animator = body.Add<Animator>();
  auto& machine = body.Add<SlotMachine>();
  page.slotMachine = machine;

  Ref<SlotCabinet> cabinet;
  ui::Column({.gap = 6}, Machine(machine, cabinet).Flex(), Counters(machine))
      .FillWidth()
      .FillHeight()
      .MaxHeight(kTallestPage)
      .AddTo(ui::Stack().Fill(kPageInsets).Into(body));
  machine.glass->flightLayer = body.AddChild("FlyingChips");
  cabinet->AddSpinClips(animator);
}

const Template kSlotMachinePage{"Fragment_SlotMachine", BuildSlotMachinePage};

}  // namespace
}  // namespace velkaro
