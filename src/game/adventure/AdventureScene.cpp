/*
 * Lays out the adventure map's scene as a tree of nodes and ties its parts to the Refs of
 * UI_Adventure and of the small widgets inside it. BuildAdventureScene makes the camera, the
 * background container and the canvas, has BuildScreen fill the canvas, and then gives all three
 * to the AdventureManager. The helpers return a ui::Element and take the screen by reference,
 * because their Bind calls write into its fields while the tree is built. Game state is not read
 * here: the widgets start with the layout's defaults and are updated by their own components.
 */
#include "game/adventure/AdventureManager.h"
#include "game/adventure/AdventureQuests.h"
#include "game/adventure/AdventureShop.h"
#include "game/adventure/Adventure_PassButton.h"
#include "game/adventure/UI_Adventure.h"
#include "game/lobby/LobbyParts.h"
#include "game/shell/SceneStackManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

// ProgressRow runs this many times, and each pass binds its row to the same
// objectProgressInfoList, so the list's length comes from here.
constexpr int kProgressRows = 5;
constexpr float kMiniMapSize = 200;
constexpr float kSideButton = 112;
/// How far a side entry's word may reach past its disc, on each side; the column keeps that much and a little more
/// from the screen's edge.
constexpr float kCaptionReach = 14;
// Works out at 14 + 10 = 24. A caption is up to 112 + 2 * 14 = 140 wide on a disc of 112, so it
// passes the disc by 14 and still stays 10 from the edge.
constexpr float kSideMargin = kCaptionReach + 10;

// Builds one round entry of the side column and leaves its tappable node in bind. An entry without
// a dot passes nothing for it and gets an empty stack, so the layers are the same in both cases.
ui::Element SideButton(std::string name, const char* icon, const char* term, Ref<Node>& bind, Action tap,
                       ui::Element dot = ui::Stack()) {
  // A long word reaches a little past the disc, as far as the column's margin to the screen's edge.
  const auto face = ui::Column({.gap = -6}, ui::Image(icon).Size(72),
                               theme::Text(Term(term), Style::Small)
                                   .MinSize(kSideButton + 2 * kCaptionReach, 0)
                                   .MaxWidth(kSideButton + 2 * kCaptionReach));
  // The size is fixed to the disc's, not the caption's, so that a long word hangs over the sides
  // without widening the column or shifting the other entries.
  return theme::Tappable(std::move(name),
                         ui::Stack(ui::Image("UI/Disc_Violet").Size(kSideButton), face, std::move(dot)))
      .Size(kSideButton)
      .OnTap(std::move(tap))
      .Bind(bind);
}

// Puts a Dotted component on a layer that fills the button and binds its red dot. Dotted can be
// any component with a redDot field. The dot starts hidden and the component decides when it
// shows, as Adventure_ShopButton does in its CheckRedDot.
template <class Dotted>
ui::Element Dot() {
  return ui::Widget<Dotted>([](Dotted& button) { return theme::RedDot().Hidden().Bind(button.redDot); }).Fill();
}

// The tap goes to the screen's OnClickSpaceQuest, the same handler as the side column's quest
// entry, so the two ways in cannot drift apart. The rays and the dot start hidden until the view
// turns them on.
ui::Element QuestBanner(UI_Adventure& screen) {
  return ui::Widget<Adventure_NextSpaceQuestView>([&screen](Adventure_NextSpaceQuestView& view) {
    const auto face = ui::Column({.gap = -2, .align = Align::Start},
                                 theme::Text(Style::Small).Tint(theme::kGold).Bind(view.titleText),
                                 theme::Text(Style::Small).Width(340).Bind(view.descText));
    return theme::Tappable("Btn_QuestBanner",
                           theme::Pill(ui::Row({.gap = 8}, ui::Image("Adventure/Icon_Quest").Size(52), face))
                               .Add(theme::Rays(theme::kGold, 160).Anchor(anchor::kLeft).Hidden().Bind(view.clearEff))
                               .Add(theme::RedDot().Hidden().Bind(view.redDot)))
        .OnTap(screen, &UI_Adventure::OnClickSpaceQuest);
  });
}

// One disc for an object's progress, with the bar and its text laid over the lower edge. The tap
// goes to the row itself, not to the screen, since the row is what knows its object. Rays, lock
// and dot are not hidden here, so their state is the row's to set.
ui::Element ProgressRow(UI_Adventure& screen) {
  return ui::Widget<Adventure_ObjectProgressInfo>([](Adventure_ObjectProgressInfo& row) {
           const auto face = ui::Stack(
               ui::Image("UI/Disc_Violet").Size(104), ui::Image().Size(72).Bind(row.objectImage),
               theme::Bar(theme::Hue::Green).Size(96, 22).Anchor(anchor::kBottom).At(0, -6).Bind(row.objectProgress),
               theme::Text(Style::Small).FontSize(22).Anchor(anchor::kBottom).At(0, -7).Bind(row.objectProgressText),
               theme::Rays(theme::kGold, 150).Anchor(anchor::kCenter).Bind(row.completeEffect),
               theme::Icon("Lock", 48).Bind(row.lockIcon), theme::RedDot().Bind(row.redDot));
           return theme::Tappable("Btn_Progress", face).Size(104).OnTap(row, &Adventure_ObjectProgressInfo::OnClick);
         })
      .Bind(screen.objectProgressInfoList);
}

// The screen keeps no Ref to this bar, unlike the mini map: the component is reached only through
// its own node. The negative gap slides the bar under the icon's edge.
ui::Element EnergyBar() {
  return ui::Widget<Adventure_EnergyProgress>([](Adventure_EnergyProgress& bar) {
    return ui::Row({.gap = -14}, theme::ItemIcon(E_ItemType::Adventure_Energy, 64),
                   theme::Bar(theme::Hue::Blue)
                       .Add(theme::Text(Style::Small).Bind(bar.energyProgressText))
                       .Size(220, 34)
                       .Bind(bar.energyProgress));
  });
}

// The container for the marks has the same size as the radar's picture, so both share one centre
// and one scale. The ship comes last in the stack to lie over the marks.
ui::Element MiniMap(UI_Adventure& screen) {
  return ui::Widget<Adventure_MiniMap>([](Adventure_MiniMap& radar) {
           return ui::Stack(ui::Image("Adventure/Radar").Size(kMiniMapSize),
                            ui::Stack().Size(kMiniMapSize).Bind(radar.minimapContainer),
                            ui::Image("Adventure/Radar_Ship").Size(26).Bind(radar.player));
         })
      .Bind(screen.miniMap);
}

// A single plate that is hidden at first and serves for whichever object it is given. Its tappable
// node is bound twice: as clickArea, and into needHideObjList so that it can be hidden apart from
// the label.
ui::Element ObjectLabel(UI_Adventure& screen) {
  return ui::Widget<Adventure_ObjectInfo>([](Adventure_ObjectInfo& label) {
           const auto face = ui::Column({.gap = -4}, theme::Text(Style::Small).Tint(theme::kBlue).Bind(label.noText),
                                        theme::Text(Style::Label).Bind(label.nameText),
                                        theme::Text(Style::Small).Tint(theme::kLilac).Bind(label.categoryText));
           // The plate goes while its popup is open, where the camera's turn would carry it under the banners.
           return ui::Stack(
               theme::Tappable("ClickArea", theme::Pill(ui::Row({.gap = 10}, face, theme::Icon("Info", 40))))
                   .OnTap(label, &Adventure_ObjectInfo::OnClickAbout)
                   .At(0, 110)
                   .Bind(label.clickArea)
                   .Bind(label.needHideObjList));
         })
      .Hidden()
      .Bind(screen.objInfo);
}

// Spreads the stick's area over the whole canvas, with base and knob as children in its centre.
// MoveStick gets its parts in the Do step, because they are nodes of this same tree.
ui::Element Stick(UI_Adventure& screen) {
  return ui::Stack(ui::Image("Adventure/Stick_Base").Size(220).Anchor(anchor::kCenter).Name("StickBase"),
                   ui::Image("Adventure/Stick_Knob").Size(96).Anchor(anchor::kCenter).Name("StickKnob"))
      .Fill()
      .Name("StickArea")
      .With<MoveStick>()
      .Do([&screen](Node& area) {
        // The lookups go by name, so StickBase and StickKnob must match the names given to the two
        // images above.
        auto& stick = area.Get<MoveStick>();
        stick.base = area.Find("StickBase");
        stick.knob = area.Find("StickKnob");
        screen.moveStick = stick;
      });
}

// The outer stack fills the screen and is what the screen shows or hides, through
// adventureTutorialContainer. The box inside is bound separately, as the component that runs the
// lines. Rapid taps are allowed on it so that a player can skip through the lines quickly.
ui::Element TutorialBox(UI_Adventure& screen) {
  return ui::Stack(ui::Widget<Adventure_Tutorial>([](Adventure_Tutorial& box) {
                     const auto lines = ui::Column(
                         {.gap = 6, .align = Align::Start},
                         theme::Badge(Term("Name/Adventure_Tuto_Speaker"), theme::Hue::Blue).Bind(box.nameText),
                         theme::Text(Style::Body).Width(500).Bind(box.lineText));
                     const auto face = ui::Row({.gap = 16}, ui::Image("Adventure/Guide").Size(150), lines);
                     return theme::Tappable("Btn_TutorialNext", theme::Panel(face).Width(680))
                         .OnTap(box, &Adventure_Tutorial::OnClickNext)
                         .Do(theme::AllowRapidTaps);
                   })
                       .Anchor(anchor::kBottom)
                       .At(0, 240)
                       .Bind(screen.adventureTutorial))
      .Fill()
      .Hidden()
      .Name("AdventureTutorial")
      .Bind(screen.adventureTutorialContainer);
}

/// A side entry that the first visit hides, in a place that stays: the entries below keep theirs, and the tutorial's
/// hand over the station finds no other entry's word under it.
ui::Element HiddenOnFirstVisit(UI_Adventure& screen, ui::Element entry) {
  return ui::Stack(entry.Bind(screen.needHideObjBeforeTutorial)).Size(kSideButton);
}

/// The controls of the screen, over the map.
ui::Element HudArea(UI_Adventure& screen) {
  // Only the pass and the shop are wrapped in HiddenOnFirstVisit; the quest and station entries
  // stay in view from the start.
  const auto side = ui::Column(
      {.gap = 14},
      SideButton("Btn_SpaceQuest", "Adventure/Icon_Quest", "HUD/Adventure_Quest", screen.questButton,
                 Bind(screen, &UI_Adventure::OnClickSpaceQuest)),
      HiddenOnFirstVisit(screen, SideButton("Btn_Pass", "Adventure/Icon_Pass", "HUD/Adventure_Pass", screen.passButton,
                                            Bind(screen, &UI_Adventure::OnClickPass), Dot<Adventure_PassButton>())),
      HiddenOnFirstVisit(screen, SideButton("Btn_Shop", "Adventure/Icon_Shop", "HUD/Adventure_Shop", screen.shopButton,
                                            Bind(screen, &UI_Adventure::OnClickShop), Dot<Adventure_ShopButton>())),
      SideButton("Btn_Station", "Adventure/Icon_Station", "HUD/Adventure_Station", screen.stationButton,
                 Bind(screen, &UI_Adventure::OnClickStation)));
  const auto rows = ui::Row({.gap = 12}, ui::Repeat(kProgressRows, [&screen](int) { return ProgressRow(screen); }));
  const auto exit = theme::IconButton("Btn_Exit", "Home", theme::Hue::Violet)
                        .OnTap(screen, &UI_Adventure::OnClickExit)
                        .Bind(screen.exitButton);
  // Anything bound to needHideObjBeforeTutorial is hidden as a group: here the top left block and
  // the progress rows, besides the two side entries. The mini map and the side column itself are
  // not in that group. Offsets of -HUD_Top::kHeight - 20 keep the upper blocks 20 below the top
  // bar.
  return ui::Stack()
      .Name("HudArea")
      .Fill()
      .Bind(screen.hudAreaRt)
      .Add(HUD_Top::Describe().Bind(screen.topHUD))
      .Add(ui::Column({.gap = 14, .align = Align::Start}, ui::Row({.gap = 16}, exit, EnergyBar()), QuestBanner(screen))
               .Anchor(anchor::kTopLeft)
               .At(20, -HUD_Top::kHeight - 20)
               .Bind(screen.needHideObjBeforeTutorial))
      .Add(MiniMap(screen).Anchor(anchor::kTopRight).At(-20, -HUD_Top::kHeight - 20))
      .Add(ui::Element(side).Anchor(anchor::kRight).At(-kSideMargin, 40))
      .Add(ui::Element(rows).Anchor(anchor::kBottom).At(0, 36).Bind(screen.needHideObjBeforeTutorial))
      .Add(theme::Rays(theme::kGold, 200).Anchor(anchor::kRight).At(-40, 110).Hidden().Bind(screen.passStarParticle));
}

// The UI_Adventure component has to exist before the layout, since the helpers bind into it. The
// order of the Add calls is the order of the layers: the stick's wide area at the bottom, then the
// object's label, the HUD, and the tutorial over them all.
void BuildScreen(Node& canvas) {
  auto& screen = canvas.Add<UI_Adventure>();
  ui::Canvas()
      .Name("MainCanvas")
      .Add(Stick(screen))
      .Add(ObjectLabel(screen))
      .Add(lobby::SafePanel()
               .Add(ui::Stack().Name("BannerArea").Fill().Hidden().Bind(screen.bannerArea))
               .Add(HudArea(screen)))
      .Add(TutorialBox(screen))
      .Into(canvas);
}

void BuildAdventureScene(Node& root) {
  auto& camera = root.AddChild("Camera").Add<Camera>();
  camera.smoothTime = 0.1f;
  camera.background = Color::Hex(0x0b0a24);
  Node& backgrounds = root.AddChild("MapBgContainer");
  Node& canvas = root.AddChild("MainCanvas");
  BuildScreen(canvas);
  // Comes after BuildScreen because canvas.Get<UI_Adventure>() needs the component that
  // BuildScreen adds.
  auto& manager = root.AddChild("AdventureManager").Add<AdventureManager>();
  manager.ui = canvas.Get<UI_Adventure>();
  manager.mapBgContainer = backgrounds;
  manager.camera = camera;
}

// Ties the builder to the name kAdventureScene; no code in this file calls BuildAdventureScene
// directly.
const Template kAdventureSceneTemplate{kAdventureScene, BuildAdventureScene};

}  // namespace
}  // namespace velkaro
