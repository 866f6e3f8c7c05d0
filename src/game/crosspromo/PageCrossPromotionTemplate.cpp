/*
 * Lays out the cross-promotion page and its tile, each under the key it is created by. The
 * builders bind the nodes to the fields of the two components, which later fill in texts, pictures
 * and the badge. The tab buttons and the tab contents go into two lists that `ChangeTab` walks by
 * index, so both must follow the order of `CPTab`.
 */
#include "game/crosspromo/PageCrossPromotion.h"
#include "game/lobby/LobbyParts.h"
#include "game/model/GameRoot.h"
#include "game/model/tables/RewardData.h"
#include "game/widgets/ScrollCue.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

constexpr Vec2 kBannerSize{600, 220};
constexpr float kIconSize = 96;
/// The left of the banner; its own picture stands on the right.
constexpr float kTextWidth = 370;

ui::Element RewardBadge(CrossPromotionComponent& tile) {
  // The same row that `Reward` pays from, so the badge shows the amount the player gets.
  const RewardData& reward = RewardData::Map().at(PageCrossPromotion::kRewardIndex);
  return theme::Pill(ui::Row({.gap = 6}, theme::ItemIcon(reward.type, 44),
                             theme::Text(fmt::format("+{}", reward.amount)).Bind(tile.rewardAmountText)))
      .Anchor(anchor::kTopRight)
      .At(-14, -14)
      .Bind(tile.objReward);
}

void BuildTile(Node& root) {
  auto& tile = root.Add<CrossPromotionComponent>();
  // The name gets what the icon and the gap leave of the text column: 370 - 96 - 12 = 262.
  auto words =
      ui::Column({.gap = 8, .align = Align::Start},
                 ui::Row({.gap = 12}, ui::Image().Size(kIconSize).Bind(tile.imgIcon),
                         theme::Text(Style::Heading)
                             .AlignText(TextAlign::Left)
                             .Width(kTextWidth - kIconSize - 12)
                             .Bind(tile.textDesc)),
                 theme::Text(Style::Small).AlignText(TextAlign::Left).Wrap().Width(kTextWidth).Bind(tile.textBlurb));
  const auto banner = ui::Image()
                          .Size(kBannerSize.x, kBannerSize.y)
                          .Bind(tile.imgBG)
                          .Add(words.Anchor(anchor::kLeft).At(22, 0))
                          .Add(RewardBadge(tile))
                          .Add(theme::Shine());
  // "Btn_Game" lasts only until `Set` finds the table row and renames the node after its game.
  theme::Tappable("Btn_Game", theme::Bob(banner, 3, 2.4f))
      .OnTap(tile, &CrossPromotionComponent::OnClick)
      .Bind(tile.btn)
      .Into(root);
}

/// A tab button that shows which tab is chosen by its clips "Selected" and "Normal".
ui::Element TabToggle(PageCrossPromotion& page, PageCrossPromotion::CPTab tab, std::string name, std::string label) {
  const auto faces = ui::Stack(ui::Image(theme::HuedArt("Button", theme::Hue::Gold)).Fill().Name("Face_Selected"),
                               ui::Image(theme::HuedArt("Button", theme::Hue::Violet)).Fill().Name("Face_Normal"),
                               theme::Text(std::move(label), Style::Heading).Padding(24, 6));
  return theme::Tappable(std::move(name), faces)
      .Size(280, 92)
      .OnTap(page, [&page, tab] { page.ChangeTab(tab, true); })
      .Do([](Node& node) {
        // Both faces must be found here, so these names have to match the ones given in `faces`.
        Node& selected = *node.Find("Face_Selected");
        Node& normal = *node.Find("Face_Normal");
        // Choosing a tab swaps the faces at once and pops the button from 0.92 over 1.06 to 1 in a
        // quarter of a second; real time keeps it moving while the game clock stands.
        auto& animator = node.Add<Animator>(TimeBase::Real);
        animator.AddClip("Selected", 0.25f)
            .Active(selected, {{0, true}})
            .Active(normal, {{0, false}})
            .Scale(node, {{0, 0.92f}, {0.12f, 1.06f}, {0.25f, 1}});
        // Leaving a tab only swaps the faces back, with no motion.
        animator.AddClip("Normal", 0.01f).Active(selected, {{0, false}}).Active(normal, {{0, true}});
      })
      .Bind(page.list_toggle);
}

ui::Element TabContent(PageCrossPromotion& page, Ref<Node>& parent) {
  return theme::CuedScroll(ui::Column({.gap = 26}).Padding(0, 16).Bind(parent), {.fade = 100, .arrowWithin = true})
      .Fill()
      .Bind(page.list_tap_object);
}

void BuildPage(Node& root) {
  auto& page = root.Add<PageCrossPromotion>();
  using CPTab = PageCrossPromotion::CPTab;
  const auto tabs =
      ui::Row({.gap = 16}, TabToggle(page, CPTab::Recommand, "Btn_Tab_Recommand", Term("CrossPromotion/Tab_Recommand")),
              TabToggle(page, CPTab::Tycoon, "Btn_Tab_Tycoon", Term("CrossPromotion/Tab_Tycoon")));
  // Both contents fill the same place in the stack, and `ChangeTab` leaves one active.
  // parentHybird comes first because index 0 is Recommand.
  const auto body =
      ui::Column({.gap = 20, .align = Align::Center},
                 theme::Ribbon(Term("CrossPromotion/Title"), theme::Hue::Gold).Margin({.top = 30}),
                 theme::Text(Term("CrossPromotion/Desc"), Style::Muted).Width(600), tabs,
                 ui::Stack(TabContent(page, page.parentHybird), TabContent(page, page.parentTycoon)).Flex().FillWidth())
          .Fill({0, 120, 0, 24});
  const auto panel = lobby::SafePanel().Add(body).Add(theme::CloseButton().Anchor(anchor::kTopRight).At(-18, -18));
  theme::Overlay(root, theme::Backdrop().Fill().Add(panel), {.motion = theme::OverlayOptions::Motion::Fade});
}

// `Instantiate` in PageCrossPromotion.cpp asks for the tile by this same key.
const Template kTile{"Item_CrossPromotion", BuildTile};
const Template kPage{"PageCrossPromotion", BuildPage};

}  // namespace
}  // namespace velkaro
