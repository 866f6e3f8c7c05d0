/*
 * Lays out the dungeon page and registers it as a template under the name by which it is opened.
 * Build adds the page component first, because the layout binds its labels, tiles and buttons
 * straight into that component's fields. Rewards and Buttons supply the two lower blocks, and the
 * small functions above them draw the animated cave and the spider. The texts and visibility that
 * depend on the player are left to the page's own Awake and CheckButton.
 */
#include "engine/render/ParticleEmitter.h"
#include "game/lobby/Fragment_Dungeon.h"
#include "game/lobby/HUD_Top.h"
#include "game/lobby/LobbyParts.h"
#include "game/widgets/AdButton.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

// Shared by the enter and ad buttons, since one stands in for the other and the row should not
// change size. The skip button takes only the height.
constexpr Vec2 kButtonSize{340, 128};

void Lurk(Node& eyes) {
  // One loop of 5 s: the eyes glance left, then right, return to the middle by 3.8 s, and only
  // then blink, shut at 4.3 s and open again at 4.45 s.
  eyes.Add<Animator>(TimeBase::Real)
      .AddClip("Lurk", 5)
      .Loop()
      .AsDefault()
      .MoveX(eyes, {{0.6f, 0}, {1, -22}, {2, -22}, {2.5f, 22}, {3.4f, 22}, {3.8f, 0}})
      .Squash(eyes, {{4.2f, {1, 1}}, {4.3f, {1, 0.08f}}, {4.45f, {1, 1}}});
}

ui::Element Cave() {
  // Prewarmed, so the motes already fill the cave when the page opens. At 8 a second, each living
  // 4 to 7 s, about 44 are in the air at a time.
  const ParticleDef motes{.sprites = {Art("Fx/Dot")},
                          .colors = {Color::Hex(0xc9a6ff, 0.6f), Color::Hex(0x8ff0c8, 0.5f)},
                          .rate = 8,
                          .prewarm = true,
                          .life = {4, 7},
                          .area = {960, 1760},
                          .speed = {10, 28},
                          .spread = 70,
                          .size = {0.12f, 0.3f},
                          .fadeIn = 0.4f,
                          .base = TimeBase::Real};
  // The floor is the roof's picture again. Its top edge is pinned to the bottom of the screen, so
  // the picture would hang out of sight below, and the half turn about that edge swings it up into
  // view.
  return ui::Gradient(Color::Hex(0x150c2a), Color::Hex(0x42235c))
      .Fill()
      .Add(ui::Image("Lobby/Cave_Roof").Anchor(anchor::kTop))
      .Add(ui::Image("Lobby/Cave_Roof").Anchor(anchor::kBottom, anchor::kTop).Rotate(180))
      .Add(ui::Stack().With<ParticleEmitter>(motes));
}

ui::Element Den() {
  // The eyes sit in a stack of their own that holds their position. Lurk moves them around 0
  // inside it, so the glance does not disturb the placement.
  return ui::Stack(theme::Pulse(theme::Glow(Color::Hex(0xa46bff, 0.55f), 860), 0.08f, 3).Anchor(anchor::kCenter),
                   ui::Image("Lobby/Den"), ui::Stack(ui::Image("Lobby/Den_Eyes").Do(Lurk)).At(0, -50),
                   theme::Bob(ui::Image("Lobby/Den_Spiderling"), 10, 2.6f).At(196, 20));
}

const Template kDungeon{"Fragment_Dungeon", Fragment_Dungeon::Build};

}  // namespace

void Fragment_Dungeon::Build(Node& root) {
  auto& page = root.Add<Fragment_Dungeon>();
  // Starts below the top bar. The spacers share whatever height is left, which spreads the blocks
  // out on a tall screen.
  const auto body =
      ui::Column({.gap = 8}, ui::Spacer(), theme::Text(Style::Title).FontSize(64).Bind(page.dungeonTitleText),
                 theme::Pill(theme::Text().Tint(theme::kGold)).Height(50).Bind(page.dungeonStageText), ui::Spacer(),
                 Den(), ui::Spacer(), page.Rewards(), ui::Spacer(), page.Buttons(), ui::Spacer().Flex(2))
          .Fill({0, HUD_Top::kHeight, 0, 0});
  const auto panel = lobby::SafePanel()
                         .Add(body)
                         .Add(HUD_Top::Describe().Bind(page.topHUD))
                         .Add(theme::CloseButton().Anchor(anchor::kTopRight).At(-18, -4));
  theme::Overlay(root, Cave().Add(panel), {.motion = theme::OverlayOptions::Motion::Fade});
}

ui::Element Fragment_Dungeon::Rewards() {
  const auto firstClearTag = theme::Badge(Term("Page/Dungeon_First_Clear")).Anchor(anchor::kTop, anchor::kCenter);
  // The page's Awake hides the last two tiles when there is no first-clear reward or no event
  // ticket to show.
  const auto tiles =
      ui::Row({.gap = 22}, theme::ItemTile().Bind(reward), theme::ItemTile().Add(firstClearTag).Bind(firstClearReward),
              theme::ItemTile().Bind(oneTimeReward));
  return theme::Panel(ui::Column({.gap = 24}, theme::Text(Term("Page/Dungeon_Desc"), Style::Muted), tiles)).Width(620);
}

ui::Element Fragment_Dungeon::Buttons() {
  const auto skip = ui::Column({.gap = -4}, theme::Icon("Fast"), theme::Text(Term("Page/Dungeon_Skip")));
  // The lower line shows the keys as "3/1" when there is one to spend, and otherwise the time to
  // the reset.
  const auto enter = ui::Column({.gap = -6}, theme::Text(Style::Heading).FontSize(46).Bind(enterButtonTitleText),
                                theme::Amount(E_ItemType::Key_A).Bind(enterButtonText));
  return ui::Row({.gap = 20},
                 theme::Button("Btn_Skip", skip, theme::Hue::Violet)
                     .Height(kButtonSize.y)
                     .OnTap(*this, &Fragment_Dungeon::OnClickSkip)
                     .Bind(skipButton),
                 theme::Button("Btn_Enter", enter, theme::Hue::Gold)
                     .Size(kButtonSize.x, kButtonSize.y)
                     .Add(theme::RedDot().Bind(enterButtonRedDot))
                     .OnTap(*this, &Fragment_Dungeon::OnClickEnterDungeon)
                     .Bind(enterButton),
                 theme::AdButton("Btn_Ad", Term("Page/Dungeon_Ad_Keys"))
                     .Size(kButtonSize.x, kButtonSize.y)
                     .OnTap(*this, &Fragment_Dungeon::OnClickAd)
                     .Bind(adsButton));
}

}  // namespace velkaro
