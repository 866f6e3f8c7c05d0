/*
 * Builds the result popup's tree of nodes and keeps the builder under the name "PopupStageResult",
 * the one that ShowStageResult in UI_InGame.cpp passes to the popup manager. Build adds the popup
 * component first, because all that follows writes nodes into its fields or names it as the target
 * of a tap. The crests for a win and for a loss both go into the one tree, each bound to a field
 * of its own, so the outcome is a matter of switching nodes and not of building others.
 */
#include "engine/render/Label.h"
#include "game/run/hud/Celebration.h"
#include "game/run/hud/StageResultPopup.h"
#include "game/widgets/OneTimeRankGradeIcon.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Hue;
using theme::Style;
using ui::Element;

constexpr float kWidth = 580;

// The name has to stay equal to the string given to PopupManager::Add, or the two no longer meet.
const Template kStageResult{"PopupStageResult", StageResultPopup::Build};

/// A miner who stands on the title, with only the feet behind it. A long title shrinks before the ribbon's tails
/// reach the screen's edges.
Element Crest(Element miner, std::string_view title, Hue hue) {
  // The limit is set before the ribbon is scaled, so it is divided by the scale: 660 / 1.3 allows
  // about 508 units, which come out as 660 once enlarged.
  constexpr float kScale = 1.3f;
  constexpr float kWidest = 660 / kScale;
  // The negative gap lets the two overlap by 10, which is what brings the feet behind the ribbon.
  return ui::Column({.gap = -10}, miner, theme::Ribbon(Term(title), hue).MaxWidth(kWidest).Scale(kScale));
}

// Takes the popup's own field by reference, so the label made here is the one whose text the popup
// sets later.
Element RewardLine(Element icon, Ref<Label>& amount) {
  return theme::Well(ui::Row({.gap = 12}, icon, ui::Spacer(), theme::Text(Style::CardTitle).FontSize(52).Bind(amount)))
      .Padding({18, 10, 28, 8});
}

}  // namespace

Element StageResultPopup::DescribeRewards() {
  const Element depth = theme::Bar(Hue::Green)
                            .Height(44)
                            .Width(kAuto)
                            .Margin({0, 0, 14, 8})
                            .Add(theme::Text(Style::Small).Bind(depthText))
                            .Add(ui::Image("UI/Hud/Flag").Size(64).Anchor(anchor::kRight, anchor::kCenter).At(2, 12));
  // The second and third rows bind the whole line as well as the amount, so each can vanish
  // together with its well and icon. The first has no such field and goes only with the whole
  // block, rewardObj.
  const Element lines = ui::Column(
      {.gap = 10, .align = Align::Stretch}, RewardLine(theme::ItemIcon(E_ItemType::Coin_A, 72), earnCoinText),
      RewardLine(theme::ItemIcon(E_ItemType::Coin_B, 72), earnPlanetCoinText).Bind(earnPlanetCoinObj),
      RewardLine(ui::Image().Size(72).Bind(eventRewardIcon), eventRewardText).Bind(eventRewardObj));
  const Element score =
      theme::Well(ui::Column({.gap = 4}, ui::Stack(theme::RankGradeIcon(150).Bind(scoreForEventGradeIcon)).Size(150),
                             theme::Text(Term("Popup/PopupStageResult_Score"), Style::CardNote),
                             theme::Text(Style::CardTitle).FontSize(64).Bind(scoreForEventText)));
  // Of the blocks bound here, only the event score starts hidden.
  return theme::Card(ui::Column({.gap = 12, .align = Align::Stretch}, theme::Text(Style::CardTitle).Bind(placeText),
                                Element(depth).Bind(depthObj), Element(lines).Bind(rewardObj),
                                Element(score).Hidden().Bind(scoreForEventObj)))
      .Width(kWidth);
}

Element StageResultPopup::DescribeAdOffer() {
  // The Coin_B amount is bound twice, once for its text and once for the whole element, so it can
  // be left out when there is none to offer.
  const Element bonus =
      ui::Row({.gap = 28}, theme::Amount(E_ItemType::Coin_A, "", Style::Heading).Bind(bonusCoinText),
              theme::Amount(E_ItemType::Coin_B, "", Style::Heading).Bind(bonusPlanetCoinText).Bind(bonusPlanetCoinObj));
  const Element ad = theme::AdButton("Btn_RewardMore", Term("Popup/PopupStageResult_More"))
                         .Height(104)
                         .FillWidth()
                         .OnTap(*this, &StageResultPopup::OnClickRewardMore);
  // Skip ends in the same OnClickExit as the Okay button in Build, so a change to that handler
  // affects both.
  return ui::Column({.gap = 18}, theme::Panel(ui::Column({.gap = 10}, bonus, ad)).Width(kWidth),
                    theme::Button("Btn_Skip", Term("Popup/PopupStageResult_Skip"), Hue::Violet)
                        .FontSize(30)
                        .MinSize(280, 80)
                        .OnTap(*this, &StageResultPopup::OnClickExit));
}

void StageResultPopup::Build(Node& root) {
  auto& popup = root.Add<StageResultPopup>();
  const Element cheering = ui::Stack(theme::Rays(theme::kGold, 680).Anchor(anchor::kCenter), Confetti(),
                                     theme::Bob(ui::Image("UI/Hud/Miner_Cheer"), 10, 0.8f));
  const Element dizzy = theme::Sway(ui::Image("UI/Hud/Miner_Dizzy"), 4, 1.8f);
  theme::Overlay(root, ui::Column({.gap = 22}, Crest(cheering, "Hud/Stage_Clear", Hue::Gold).Bind(popup.clearObj),
                                  Crest(dizzy, "Hud/Stage_Failed", Hue::Red).Bind(popup.failObj),
                                  popup.DescribeRewards(), popup.DescribeAdOffer().Bind(popup.adArea),
                                  theme::Button("Btn_Okay", Term("Popup/PopupStageResult_Okay"), Hue::Gold)
                                      .FontSize(44)
                                      .Size(380, 116)
                                      .Margin({0, 16, 0, 0})
                                      .OnTap(popup, &StageResultPopup::OnClickExit)
                                      .Bind(popup.okayButton)));
}

}  // namespace velkaro
