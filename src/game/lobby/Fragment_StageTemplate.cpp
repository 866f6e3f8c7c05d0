#include "game/lobby/Fragment_Stage.h"
#include "game/lobby/LobbyMenuOpenChecker.h"
#include "game/lobby/LobbyParts.h"
#include "game/lobby/NextGalaxyInfo.h"
#include "game/lobby/StageProgressInfo.h"
#include "game/model/rules/Constants.h"
#include "game/widgets/SideEntry.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

constexpr float kPlanetRadius = 170;
constexpr float kLevelBarWidth = 660;
constexpr Vec2 kEnterSize{360, 136};

/// Holds another feature's template, if the game has that feature.
ui::Element Guest(const char* key) {
  return ui::Stack().Do([key](Node& node) {
    if (HasTemplate(key)) Instantiate(key, node);
  });
}

void TurnInWhenShown(Node& globe) {
  globe.Add<Animator>(TimeBase::Real)
      .AddClip("Arrive", 0.7f)
      .AsDefault()
      .Scale(globe, {{0, 0.55f}, {0.6f, 1, Ease::OutBack}})
      .Rotate(globe, {{0, 110}, {0.7f, 0, Ease::OutCubic}});
}

ui::Element EnterButton(std::string name, const char* term, ui::Element terms, theme::Hue hue) {
  const auto face = ui::Column({.gap = -8}, theme::Text(Term(term), Style::Title).MaxWidth(280), std::move(terms));
  return theme::Button(std::move(name), face, hue).Size(kEnterSize.x, kEnterSize.y).Add(theme::Shine());
}

}  // namespace

ui::Element Fragment_Stage::Describe() {
  return ui::Widget<Fragment_Stage>([](Fragment_Stage& page) {
    const auto stageView =
        ui::Column({}, ui::Spacer(), page.Heading(), ui::Spacer(), page.PlanetRow(), ui::Spacer(), page.LevelBar(),
                   ui::Spacer().Flex(1.5f), page.EnterRow(), ui::Spacer().Flex(1.5f))
            .Name("StageView")
            .Fill({0, 0, 0, 40})
            .Bind(page.stageInfoObj);
    return ui::Stack(stageView, NextGalaxyInfo::Describe().Hidden().Bind(page.clearInfoObj),
                     // The sides keep to the edges, clear of the heading and the planet: the shop's entries below
                     // the guide quest, the events' beside the top bar's buttons.
                     ui::Row({.gap = 10, .align = Align::Start}, page.LeftSide(), page.RightSide())
                         .Scale(theme::kSideEntryScale)
                         .Anchor(anchor::kTopLeft)
                         .At(12, -110),
                     ui::Column({.gap = 10}, Guest("Btn_HUD_Event_Arcade"), Guest("Btn_HUD_Event_Onetime"),
                                Guest("Btn_HUD_Event_Crystal"))
                         .Scale(theme::kSideEntryScale)
                         .Anchor(anchor::kTopRight)
                         .At(-104, -104),
                     Guest("GuideQuestView").Anchor(anchor::kTopLeft).At(0, 12).Bind(page.guideQuestView))
        .Name("Fragment_Stage")
        .Fill();
  });
}

ui::Element Fragment_Stage::Heading() {
  const auto summary = ui::Row({.gap = 14}, theme::Text().Tint(theme::kGold).Bind(stageLvText),
                               ui::Solid(theme::kLilac.WithAlpha(0.4f)).Size(3, 26).Bind(recordLineObj),
                               theme::Text(Style::Small).Tint(theme::kLilac).Bind(recordText).Bind(recordObj));
  return ui::Column({}, theme::Text(Style::Muted).FontSize(28).Bind(chapterNameText),
                    // Between the columns of side entries on either hand: a long name shrinks.
                    theme::Text(Style::Title).FontSize(64).Height(78).MaxWidth(340).Bind(stageNameText),
                    // So is the stage's pill, whose long record shrinks rather than run into the entries.
                    theme::Pill(summary).Name("StagePill").Height(50).MaxWidth(340).Margin({0, 6, 0, 0}))
      // Below the guide quest's pill, which a long name reaches under.
      .Margin({0, 14, 0, 0});
}

ui::Element Fragment_Stage::Globe() {
  const auto flag = ui::Stack(ui::Image("Lobby/Flag").Anchor(anchor::kCenter, anchor::kBottom).At(0, kPlanetRadius - 8))
                        .Rotate(-34)
                        .Bind(flagObj);
  const auto globe = ui::Image()
                         .Name("Planet")
                         .Size(480)
                         .Add(flag)
                         .Add(lobby::Miner(kPlanetRadius).Bind(minerObj))
                         .Add(theme::Icon("Lock", 120).Bind(lockObj))
                         .Bind(planet);
  return ui::Stack(theme::Pulse(theme::Glow(kWhite, 760).Bind(atmosphere), 0.08f, 4).Anchor(anchor::kCenter),
                   theme::Bob(theme::Sway(ui::Stack(globe).Do(TurnInWhenShown), 2.5f, 9), 7, 4.2f));
}

ui::Element Fragment_Stage::PlanetRow() {
  const auto arrow = [](const char* name, const char* icon) { return theme::IconButton(name, icon).Size(76, 88); };
  // The chest says that the previous planet still holds a reward: a tap on it goes there, as the arrow under it does.
  const auto chest = theme::Tappable("Btn_UnclaimedReward",
                                     ui::Stack(ui::Image("UI/Chest_Closed").Size(60), theme::RedDot().Scale(0.8f)))
                         .Size(60)
                         .OnTap(*this, &Fragment_Stage::OnClickPrevAge);
  const auto unclaimed = theme::Bob(chest, 5)
                             .Name("UnclaimedReward")
                             .Anchor(anchor::kTop, anchor::kBottom)
                             .At(0, 8)
                             .Bind(unclaimedRewardObj);
  return ui::Stack(Globe().Anchor(anchor::kCenter).At(0, -8),
                   arrow("Btn_Prev", "Back")
                       .Add(unclaimed)
                       .Anchor(anchor::kLeft)
                       .At(22, 0)
                       .OnTap(*this, &Fragment_Stage::OnClickPrevAge)
                       .Bind(leftArr),
                   arrow("Btn_Next", "Next")
                       .Anchor(anchor::kRight)
                       .At(-22, 0)
                       .OnTap(*this, &Fragment_Stage::OnClickNextAge)
                       .Bind(rightArr))
      .Size(720, 450);
}

ui::Element Fragment_Stage::LevelBar() {
  const ui::Elements markers = ui::Repeat(Const::MAX_STAGE_LEVEL, [this](int index) {
    return StageProgressInfo::Describe(index + 1).Bind(stageProgressPoints);
  });
  return ui::Stack(theme::Bar()
                       .Size(kLevelBarWidth - 96, 26)
                       .Anchor(anchor::kBottom, anchor::kCenter)
                       .At(0, StageProgressInfo::kDiscHeight)
                       .Bind(stageProgress),
                   ui::Row({.justify = Align::Stretch}, markers).Width(kLevelBarWidth));
}

ui::Element Fragment_Stage::EnterRow() {
  const auto cost = theme::Amount(E_ItemType::Energy).Bind(enterCostText);
  const auto timeLeft = ui::Row({.gap = 8}, theme::Icon("Clock", 36), theme::Text().Bind(enterBonusLeftTimeText))
                            .Height(45)
                            .Name("BonusTime");
  return ui::Stack(
             DungeonEntry().Anchor(anchor::kLeft).At(22, 0).Bind(enterDungeonObj),
             EnterButton("Btn_Start", "Page/Stage_Enter", cost, theme::Hue::Gold)
                 .OnTap(*this, &Fragment_Stage::OnClickEnter)
                 .Bind(enterButton),
             EnterButton("Btn_Start", "Page/Stage_Enter_Bonus", timeLeft, theme::Hue::Green)
                 // Its right end on the button's corner, so that a long word grows over the button and not
                 // over the adventure's entry beside it; low and nearly level, so that it stays clear of the
                 // planets' row above.
                 .Add(theme::Badge(Term("Page/Stage_Enter_Free"))
                          .MaxWidth(176)
                          .Anchor(anchor::kTopRight, anchor::kRight)
                          .At(-6, -6)
                          .Rotate(-3))
                 .OnTap(*this, &Fragment_Stage::OnClickEnter)
                 .Bind(enterBonusButton),
             theme::Panel(theme::Text(Style::Body).Bind(noEntryText)).Size(kEnterSize.x, kEnterSize.y).Bind(noEntryObj),

             Guest("Adventure_LobbyEnterButton").Anchor(anchor::kRight).At(-22, 0).Bind(enterAdventureObj))
      .Size(720, kEnterSize.y);
}

ui::Element Fragment_Stage::DungeonEntry() {
  return ui::Widget<LobbyMenuOpenChecker>([this](LobbyMenuOpenChecker& checker) {
    checker.menu = E_LobbyMenu::Dungeon;
    checker.arrowScale = 0.62f;
    const auto face =
        ui::Stack(ui::Image("Contents/Dungeon_A").Size(88).Anchor(anchor::kTop).At(0, 34),
                  theme::Text(Style::Small).FontSize(23).Anchor(anchor::kBottom).At(0, -2).Bind(dungeonLeftCountText))
            .FillWidth()
            .FillHeight();
    // The dot is for keys in hand; the rays are for a day on which none has been used yet.
    return ui::Stack(theme::Rays(theme::kGold, 250).Anchor(anchor::kCenter).Hidden().Bind(checker.redDot),
                     theme::Button("Btn_Dungeon", face, theme::Hue::Violet)
                         .MinSize(0, 0)
                         .Size(138, kEnterSize.y)
                         .Add(theme::RedDot().Bind(enterDungeonRedDot))
                         .OnTap(*this, &Fragment_Stage::OnClickEnterDungeon)
                         .Bind(checker.menuButton));
  });
}

}  // namespace velkaro
