/*
 * Builds the lobby's node tree and binds its parts to the components that run it. UI_Lobby is
 * added to the canvas first because the builders bind into it. The sky fills the canvas, while the
 * pages, top bar and navigation bar keep to the safe area. Each tab pairs a button with a lock,
 * and its LobbyMenuOpenChecker decides which of them takes the taps. One tab index links
 * kTabLooks, UI_Lobby's menus and the lists bound tab by tab, so their order must agree.
 */
#include "game/lobby/Fragment_Stage.h"
#include "game/lobby/HUD_Top.h"
#include "game/lobby/LobbyMenuOpenChecker.h"
#include "game/lobby/LobbyParts.h"
#include "game/lobby/LobbyTabLock.h"
#include "game/lobby/UI_Lobby.h"
#include "game/shell/SceneStackManager.h"
#include "game/widgets/TabGroup.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

constexpr float kNavHeight = 132;
/// The bar goes on below the safe area, to the edge of any screen.
constexpr float kNavSkirt = 200;
// Shared by the tab's icon and the lock's shadow of it, so that the two match in size.
constexpr float kTabIconSize = 92;
constexpr float kOfflineRewardBubbleDrop = 48;

struct TabLook {
  const char* icon;
  const char* openStage = "";
};

// The array takes its length from kTabMenus: a surplus row doesn't compile, but a missing one does
// and leaves a null icon. The stage texts only feed the lock's message; LobbyMenus decides the
// opening, so keep them in step.
constexpr std::array<TabLook, UI_Lobby::kTabMenus.size()> kTabLooks{{
    {"Contents/PlanetWeapon", "2-1"},
    {"Contents/Digger", "2-4"},
    {"UI/Lobby/Tab_Stage"},
    {"UI/Lobby/Tab_Slots"},
    {"Contents/Board"},
}};

ui::Element TabButton(UI_Lobby& lobby, LobbyMenuOpenChecker& checker, TabLook look) {
  return ui::Widget<Tab>([&lobby, &checker, look](Tab& tab) {
    // The dot is a sibling of the picture, not its child: the checker hides the picture of a
    // locked tab, whose dot may still have to show.
    const auto icons = ui::Stack(ui::Image(look.icon).Size(kTabIconSize).Bind(tab.tabIcon).Bind(checker.menuIcon),
                                 theme::RedDot().Hidden().Bind(checker.redDot))
                           .Size(kTabIconSize)
                           .Bind(lobby.navTabIconGroups);
    // Fill takes left, top, right and bottom, and negative values reach outside: the raised
    // background stands 40 above the bar and runs on below it.
    const auto face =
        ui::Stack(ui::Image("UI/Tab_Raised").Fill({6, -40, 6, -kNavSkirt}).Tint(kClear).Bind(tab.tabBg), icons,
                  theme::Text(Term(fmt::format("HUD/Menu_{}", checker.menu)))
                      .FontSize(32)
                      .Anchor(anchor::kBottom)
                      .At(0, 8)
                      .Hidden()
                      .Bind(tab.tabText));
    return theme::Tappable(fmt::format("Btn_Tab_{}", checker.menu), face).Fill().Bind(checker.menuButton);
  });
}

/// Lies over a locked tab and takes its taps. The tab's own icon shows through as a shadow.
ui::Element TabLock(E_LobbyMenu menu, TabLook look) {
  return ui::Widget<LobbyTabLock>([=](LobbyTabLock& lock) {
    lock.menu = menu;
    lock.openStage = look.openStage;
    const auto face = ui::Stack(ui::Image(look.icon).Size(kTabIconSize).Tint(Color::Hex(0x5a4aa8, 0.6f)),
                                theme::Icon("Lock", 52).At(0, -14));
    return theme::Tappable(fmt::format("Btn_Lock_{}", menu), face).Fill().OnTap(lock, &LobbyTabLock::OnClick);
  });
}

ui::Element NavTab(UI_Lobby& lobby, TabGroup& group, int index) {
  return ui::Widget<LobbyMenuOpenChecker>([&lobby, &group, index](LobbyMenuOpenChecker& checker) {
    // Must come before the parts are built, as they take their names, labels and lock from this
    // menu.
    checker.menu = UI_Lobby::GetMenuType(index);
    const TabLook look = kTabLooks.at(index);
    // The lock comes second so that it lies over the button. It starts hidden, and CheckOpen shows
    // it if the menu is closed.
    ui::Element room = ui::Stack(TabButton(lobby, checker, look).Bind(group.tabs),
                                 TabLock(checker.menu, look).Hidden().Bind(checker.lockIcon));
    if (index == UI_Lobby::kEquipmentTab) {
      // Down on the tab itself, its tail on the icon, so that it leaves the bottom row of every page clear.
      room.Add(theme::Bob(theme::SpeechBubble(theme::ItemIcon(E_ItemType::Coin_B, 40)))
                   .Anchor(anchor::kTop, anchor::kBottom)
                   .At(0, -kOfflineRewardBubbleDrop)
                   .Hidden()
                   .Bind(lobby.canReceiveOffilneReward));
    }
    // The stage tab weighs 2 and the four others 1, so it gets a third of the bar and they a sixth
    // each: 240 and 120 on a bar 720 wide.
    return room.Flex(index == UI_Lobby::kStageTab ? 2 : 1).FillHeight().Bind(lobby.navTabLayoutElements);
  });
}

ui::Element NavBar(UI_Lobby& lobby) {
  return ui::Widget<TabGroup>([&lobby](TabGroup& group) {
    group.useSprite = false;
    // Matches the clear tint that each tab's background starts with, so an unselected tab shows
    // only the bar.
    group.offBgColor = kClear;
    const ui::Elements tabs = ui::Repeat(kTabLooks.size(), [&](int index) { return NavTab(lobby, group, index); });
    // The blocker goes last to cover all the tabs, so that showing it stops their taps at once.
    return ui::Stack(ui::Image("UI/Lobby/Nav_Bar").Fill({0, 0, 0, -kNavSkirt}), ui::Row({}, tabs).Fill(),
                     ui::Blocker().Name("NavPreventTouch").Hidden().Bind(lobby.navPreventTouch))
        .Name("NavBar")
        .Anchor(anchor::kBottom)
        .FillWidth()
        .Height(kNavHeight);
  });
}

void BuildLobbyScene(Node& root) {
  Node& canvas = root.AddChild("MainCanvas");
  auto& lobby = canvas.Add<UI_Lobby>();
  const auto pages = ui::Stack(Fragment_Stage::Describe().Bind(lobby.stageFragment))
                         .Name("Fragments")
                         .Fill({0, HUD_Top::kHeight, 0, kNavHeight})
                         .Bind(lobby.fragmentContainer);
  ui::Canvas()
      .Add(lobby::Sky())
      .Add(lobby::SafePanel()
               .Add(pages)
               .Add(HUD_Top::Describe().Bind(lobby.topHUD))
               .Add(NavBar(lobby).Bind(lobby.navTab)))
      .Into(canvas);
}

const Template kLobby{kLobbyScene, BuildLobbyScene};

}  // namespace
}  // namespace velkaro
