/*
 * Builds the node tree of the run's display and holds the builder under the name "UI_InGame".
 * BuildDisplay adds the UI_InGame component first and passes it to the helpers, which bind each
 * element to one of its fields; from then on that class mostly switches these nodes on and off.
 * Announcements are hidden elements with a clip that plays when they are shown, and the one-shot
 * effects switch themselves off at the end, ready for the next time. The order in BuildDisplay
 * matters, both for what lies on top and because the result banner uses nodes bound earlier.
 */
#include "engine/assets/Art.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Screen.h"
#include "engine/ui/SafeArea.h"
#include "game/run/board/Board.h"
#include "game/run/hud/Celebration.h"
#include "game/run/hud/InGame_BossMarker.h"
#include "game/run/hud/InGame_ExpInfo.h"
#include "game/run/hud/InGame_FeverTimeButton.h"
#include "game/run/hud/InGame_LifeIcon.h"
#include "game/run/hud/InGame_MeterInfo.h"
#include "game/run/hud/InGame_SpeedButton.h"
#include "game/run/hud/InGame_StopButton.h"
#include "game/run/hud/InGame_UpgradeGearToast.h"
#include "game/run/hud/UI_InGame.h"
#include "game/widgets/OneTimeRankGradeIcon.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Hue;
using theme::Style;
using ui::Element;

constexpr float kEdge = 18;
constexpr float kSecondLineY = -124;
/// Announcements stand this far below the middle, where they hide neither the board nor the buttons.
constexpr float kAnnouncementY = -70;

/// Gives way to the left when a boss moves its buttons apart, so that the rightmost stays in the corner.
class CornerHolder final : public Component {
  // Worked out from the children each time, so the holder returns to 0 when they do. With buttons
  // at -90 and 90 it moves to -90, which puts the right one back at 0. Starting from 0 means that
  // buttons moved only to the left do not shift it.
  void LateUpdate() override {
    float rightmost = 0;
    for (const auto& button : node.Children()) rightmost = std::max(rightmost, button->LocalPosition().x);
    node.SetLocalX(-rightmost);
  }
};

// For widgets that describe themselves: T needs a Describe function that ui::Widget accepts, and
// the field receives the component that was made.
template <class T>
Element Part(Ref<T>& field) {
  return ui::Widget<T>(&T::Describe).Bind(field);
}

/// A hidden element that plays a clip whenever it is shown. `animate` is handed the clip and the element's node.
Element Effect(Element element, float seconds, std::function<void(Clip&, Node&)> animate) {
  // The lambda holds copies of `seconds` and `animate`, so it does not depend on this call still
  // running when the node is built. As the clip is the default one, switching the node on is all
  // it takes to play it.
  return element.Hidden().Do(
      [=](Node& node) { animate(node.Add<Animator>().AddClip("Show", seconds).AsDefault(), node); });
}

// The name is part of the contract: the clips below look the node up with Find("Vignette") and use
// the result without a check.
Element Vignette(Color color) { return ui::Image("UI/Hud/Vignette").Name("Vignette").Fill().Stretched().Tint(color); }

// The size is only a starting point: TopArea narrows the Coin_B counter to 140 afterwards.
Element CoinCounter(E_ItemType type, Ref<Node>& icon, Ref<Label>& text) {
  return theme::Counter(theme::ItemIcon(type, 60).Bind(icon), "0").FontSize(32).Size(176, 52).Bind(text);
}

// The wrapping stack is what UI_InGame shows, scales and fades, while the slider inside is bound
// separately and only takes the value.
Element BossBar(UI_InGame& hud) {
  const Element bar = theme::Bar(Hue::Red, 1)
                          .Size(440, 40)
                          .Bind(hud.bossHpBar)
                          .Add(theme::Text(Term("Hud/Boss"), Style::Small))
                          .Add(ui::Image("UI/Hud/Skull").Size(68).Anchor(anchor::kLeft, anchor::kCenter).At(-4, 4));
  return ui::Stack(bar).Name("BossHp").Hidden().Bind(hud.bossHpObj);
}

Element TopArea(UI_InGame& hud) {
  // Each heart is added to the same vector, so its index is its place in the row. UpdateLeftLife
  // relies on this to darken the last lit heart first.
  const auto heart = [&](int) { return ui::Widget<InGame_LifeIcon>(&InGame_LifeIcon::Describe).Bind(hud.lifeIcons); };
  const Element score = ui::Row({.gap = 10}, theme::RankGradeIcon(84).Bind(hud.eventScoreIcon),
                                theme::Text("0", Style::Title).Bind(hud.eventScoreText));
  // The coin counters are placed by their centres, measured from the right edge. Coin_A, 176 wide
  // at -196, reaches from -284 to -108; Coin_B, 140 wide at -372, from -442 to -302. That leaves
  // 18 between them, so a change of one width calls for a new position. The toast uses the
  // constant that PlaceUpgradeGearToast goes back to, and the two must stay the same.
  return ui::Stack(Part(hud.meterInfo).Anchor(anchor::kTop, anchor::kCenter).At(-72, kSecondLineY),
                   ui::Row({}, ui::Repeat(Board::kMaxLives, heart))
                       .Anchor(anchor::kTopLeft)
                       .At(kEdge, -24)
                       .Bind(hud.lifeContainer),
                   CoinCounter(E_ItemType::Coin_A, hud.starCoinIcon, hud.starCoinAmountText)
                       .Anchor(anchor::kTopRight, anchor::kCenter)
                       .At(-196, -56)
                       .Bind(hud.starCoinContainer),
                   CoinCounter(E_ItemType::Coin_B, hud.planetCoinIcon, hud.planetCoinAmountText)
                       .Width(140)
                       .Anchor(anchor::kTopRight, anchor::kCenter)
                       .At(-372, -56)
                       .Hidden()
                       .Bind(hud.planetCoinContainer),
                   theme::IconButton("Btn_Exit", "Pause")
                       .Anchor(anchor::kTopRight)
                       .At(-kEdge, -kEdge)
                       .OnTap(hud, &UI_InGame::OnClickExit)
                       .Bind(hud.closeButton),
                   Part(hud.speedButton).Anchor(anchor::kTopRight).At(-kEdge, -104),
                   BossBar(hud).Anchor(anchor::kTop).At(0, -184),
                   Part(hud.upgradeGearToast)
                       .Anchor(anchor::kTop)
                       .At(0, UI_InGame::kUpgradeGearToastY)
                       .Name("UpgradeGearToast"),
                   Element(score).Name("EventScore").Anchor(anchor::kTop).At(0, -92).Hidden().Bind(hud.eventScoreObj))
      .Name("TopArea")
      .Fill();
}

Element FreezeButton(UI_InGame& hud) {
  const Element count = theme::Bar(Hue::Gold)
                            .Size(190, 40)
                            .Bind(hud.freezeMeltProgress)
                            .Add(theme::Text(Style::Small).Bind(hud.freezeMeltLeftText));
  // Both covers are built one over the other, and ShowFreezeJumpButton leaves just one of them on.
  const Element face = ui::Stack(
      ui::Image("UI/Hud/Freeze_Ice").Bind(hud.freezeIceFrame),
      ui::Image("UI/Hud/Freeze_Tentacle").Bind(hud.freezeTentacleFrame),
      ui::Column({.gap = 4}, theme::Pulse(theme::Text(Term("Hud/Freeze_Tap"), Style::Title), 0.12f, 0.35f), count)
          .At(0, -14));
  // The handler counts single taps, so quick ones have to get through.
  return theme::Tappable("Btn_Freeze", face)
      .Hidden()
      .Do(theme::AllowRapidTaps)
      .OnTap(hud, &UI_InGame::OnClickFreezeIce)
      .Bind(hud.freezeJumpButtonObj);
}

Element BottomArea(UI_InGame& hud) {
  // The type is captured by value, because the inner lambda is still needed after this one has
  // returned.
  const auto stopButton = [](E_StopButtonType type) {
    return ui::Widget<InGame_StopButton>([type](auto& button) { return InGame_StopButton::Describe(button, type); })
        .Anchor(anchor::kBottom);
  };
  // Both buttons rest at the same spot, and the down button starts hidden, as InitControls also
  // leaves it.
  const Element stopButtons = ui::Stack(stopButton(E_StopButtonType::Down).Hidden().Bind(hud.downButton),
                                        stopButton(E_StopButtonType::Jump).Bind(hud.stopButton))
                                  .With<CornerHolder>();
  // The corners leave the middle free, where the guns dig.
  return ui::Stack(
             ui::Stack(stopButtons).Anchor(anchor::kBottomRight).At(-kEdge - InGame_StopButton::Width() / 2, kEdge),
             Part(hud.feverTimeButton).Anchor(anchor::kBottomLeft).At(kEdge, kEdge),
             FreezeButton(hud).Anchor(anchor::kBottomRight).At(8, -8))
      .Name("BottomArea")
      .Fill()
      .Bind(hud.bottomAreaRt);
}

// The clip turns the whole effect off at its end. Without that the node would stay on, and the
// next ShowHitScreenEffect would have nothing to switch.
Element HitEffect() {
  return Effect(ui::Stack(Vignette(Color::Hex(0xff2547))).Fill(), 0.55f, [](Clip& clip, Node& effect) {
    clip.Fade(*effect.Find("Vignette"), {{0, 1}, {0.55f, 0, Ease::InQuad}}).DeactivateAtEnd(effect);
  });
}

Element BossWarning() {
  const auto tape = [](Vec2 edge) { return ui::Image("UI/Hud/Hazard").Tiled().Height(24).Anchor(edge).FillWidth(); };
  const Element words = ui::Row({.gap = 18}, theme::Icon("Warning", 64),
                                theme::Text(Term("Hud/Warning"), Style::Huge).FontSize(68), theme::Icon("Warning", 64));
  const Element band = ui::Solid(Color::Hex(0xb81f45, 0.85f))
                           .Name("Band")
                           .Height(132)
                           .Add(tape(anchor::kTop))
                           .Add(tape(anchor::kBottom))
                           .Add(theme::Pulse(words, 0.06f, 0.5f));
  // Over the deck, since bosses enter both from above it and from below.
  constexpr Vec2 kOverDeck{0.5f, 0.6f};
  // The band is centred at 0.6 of the height, while the vignette fills the whole screen.
  const Element warning =
      ui::Stack(Vignette(Color::Hex(0xff2547)), Element(band).Anchor(kOverDeck, anchor::kCenter).FillWidth());
  // The vignette peaks at 0.3, 1.1 and 1.9 seconds, an even beat of 0.8. The band opens within
  // 0.25 seconds, holds until 2.2 and folds up as the last pulse fades, so both are gone at 2.4,
  // when the effect switches itself off.
  return Effect(Element(warning).Fill(), 2.4f, [](Clip& clip, Node& effect) {
    clip.Fade(*effect.Find("Vignette"),
              {{0, 0}, {0.3f, 1}, {0.8f, 0.2f}, {1.1f, 1}, {1.6f, 0.2f}, {1.9f, 1}, {2.4f, 0}})
        .Squash(*effect.Find("Band"), {{0, {1, 0}}, {0.25f, {1, 1}, Ease::OutBack}, {2.2f, {1, 1}}, {2.4f, {1, 0}}})
        .DeactivateAtEnd(effect);
  });
}

Element FeverBanner() {
  // Each side needs 96 + 8 + 24 = 128, so the words get the reference width less 256. Longer
  // translations shrink to fit.
  constexpr float kFlame = 96, kGap = 8, kMargin = 24;
  // The words fit between the flames, and the flames within the narrowest screen.
  constexpr float kWords = Screen::kReferenceSize.x - 2 * (kFlame + kGap + kMargin);
  const Element flame = theme::Sway(ui::Image("UI/Hud/Flame").Size(kFlame), 8, 0.4f);
  const Element words =
      ui::Row({.gap = kGap}, flame,
              theme::Text(Term("Hud/Fever_Time"), Style::Huge).FontSize(74).MaxWidth(kWords).Tint(theme::kGold), flame);
  const Element banner = ui::Stack(theme::Rays(theme::kOrange, 640), words).Name("Banner");
  // The outer stack holds the place on the screen, and the inner one, found by its name, is scaled
  // and turned about it.
  return Effect(ui::Stack(banner).Anchor(anchor::kCenter).At(0, kAnnouncementY), 1.6f, [](Clip& clip, Node& effect) {
    Node& banner = *effect.Find("Banner");
    // Pops in by 0.35 seconds, swells slightly until 1.3, then bursts to 1.8 times its size while
    // it fades. ShowFeverTimeEffect starts the rush after one second, so the two overlap for the
    // last 0.6.
    clip.Scale(banner, {{0, 0}, {0.35f, 1, Ease::OutBack}, {1.3f, 1.06f}, {1.6f, 1.8f, Ease::InCubic}})
        .Rotate(banner, {{0, -25}, {0.35f, 4, Ease::OutBack}})
        .Fade(banner, {{1.3f, 1}, {1.6f, 0}})
        .DeactivateAtEnd(effect);
  });
}

Element FeverRush() {
  // At 60 a second and 0.6 seconds of life, about 36 streaks are in flight at once. At these
  // speeds each covers 1560 to 2040 units before it goes, and the spread of 0 keeps them parallel.
  const ParticleDef streaks{.sprites = {Art("Fx/Streak")},
                            .colors = {kWhite.WithAlpha(0.6f), theme::kGold.WithAlpha(0.7f)},
                            .rate = 60,
                            .life = 0.6f,
                            .area = {960, 0},
                            .speed = {2600, 3400},
                            .spread = 0,
                            .alignToVelocity = true,
                            .size = {1.2f, 2.4f},
                            .additive = true};
  const Element rush =
      ui::Stack(Vignette(theme::kGold), Element().Anchor(anchor::kBottom).With<ParticleEmitter>(streaks));
  // The one effect here that loops and does not end itself: it runs until HideFeverTimeEffect
  // switches it off. The first and last keys are both 0.45, so the loop has no visible seam.
  return Effect(Element(rush).Fill(), 0.4f, [](Clip& clip, Node& effect) {
    clip.Fade(*effect.Find("Vignette"), {{0, 0.45f}, {0.2f, 0.8f}, {0.4f, 0.45f}}).Loop();
  });
}

Element ResultBanner(UI_InGame& hud) {
  // A long title shrinks before the ribbon's tails reach the screen's edges.
  const auto title = [](std::string_view term, Hue hue) {
    // The limit is divided by the scale that follows: 680 / 1.6 = 425 units before enlarging, 680
    // after.
    constexpr float kScale = 1.6f;
    return theme::Ribbon(Term(term), hue).FontSize(52).MaxWidth(680 / kScale).Scale(kScale);
  };
  const Element clear = ui::Stack(theme::Rays(theme::kGold, 760).Anchor(anchor::kCenter), Confetti(),
                                  title("Hud/Stage_Clear", Hue::Gold));
  const Element failure = ui::Stack(title("Hud/Stage_Failed", Hue::Red));
  const auto popIn = [](Clip& clip, Node& banner) { clip.Scale(banner, {{0, 0}, {0.45f, 1, Ease::OutBack}}); };
  // The tilt to -6 degrees starts during the fall and ends at 0.7 seconds, after the landing at
  // 0.55, so the clip is given 0.7 and not 0.55.
  const auto dropIn = [](Clip& clip, Node& banner) {
    clip.MoveY(banner, {{0, 500}, {0.55f, 0, Ease::OutBounce}}).Rotate(banner, {{0.3f, 0}, {0.7f, -6}});
  };
  // Neither title turns itself off, so the chosen one stays up. The outer node is hidden too,
  // which is why ShowStageResult switches on both it and one of the titles.
  return ui::Stack(Effect(clear, 0.45f, popIn).Name("Clear").Bind(hud.stageClearTitleObj),
                   Effect(failure, 0.7f, dropIn).Name("Failure").Bind(hud.stageFailTitleObj))
      .Name("StageResult")
      .Anchor(anchor::kCenter)
      .At(0, kAnnouncementY)
      .Hidden()
      .Do([&hud](Node& banner) {
        // The level bar no longer follows the board, and the buttons have nothing left to do.
        Clip& clip = banner.Add<Animator>().AddClip("Show", 0.25f).AsDefault();
        // This clip belongs to the banner but fades nodes outside it. Both must be bound by the
        // time it is set up, and so BuildDisplay lists the level bar and the bottom area before
        // the banner.
        for (Node* spent : {&hud.expInfo->node, hud.bottomAreaRt.Get()}) clip.Fade(*spent, {{0, 1}, {0.25f, 0}});
      })
      .Bind(hud.stageResultObj);
}

// Applied only to the stack with the marker, the counters, the buttons and the banner ad. The
// vignettes and announcements stay outside it and may cover the full screen.
void KeepInSafeArea(Node& node) {
  auto& area = node.Add<SafeArea>();
  area.ConformY = true;
  area.MarginTopIfNoSafeArea = 0;
}

void BuildDisplay(Node& root) {
  auto& hud = root.Add<UI_InGame>();
  // Two effects are bound a second time, into needToHideObjWhenFeverTime: the hit flash and the
  // boss warning, which a starting fever cuts short. The level bar also serves as the target for
  // experience particles. Later entries lie over earlier ones, so the announcements come after the
  // counters and buttons.
  ui::Stack(HitEffect().Bind(hud.hitScreenEffect).Bind(hud.needToHideObjWhenFeverTime),
            FeverRush().Bind(hud.feverTimeScreenEffect), Part(hud.expInfo).Bind(hud.expAttractorTarget),
            ui::Stack(Part(hud.bossMarker), TopArea(hud), BottomArea(hud),
                      Element().Name("BannerArea").Fill().Hidden().Bind(hud.bannerArea))
                .Fill()
                .Do(KeepInSafeArea),
            BossWarning().Bind(hud.bossWarnScreenEffect).Bind(hud.needToHideObjWhenFeverTime),
            FeverBanner().Bind(hud.feverTimeObj), ResultBanner(hud))
      .Fill()
      .Into(root);
}

// Nothing here calls BuildDisplay directly; it is reached through this template and its name.
const Template kDisplay{"UI_InGame", BuildDisplay};

}  // namespace
}  // namespace velkaro
