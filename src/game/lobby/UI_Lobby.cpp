/*
 * Switches the lobby's pages and keeps tab row and top bar in step with them. Awake registers the
 * tap handler and the stage page before Start chooses the stage tab, so the first choice takes the
 * same path as a later tap. That path makes the page if needed, shows it alone, sets the top bar
 * and animates the tabs. Start then runs the checks that may open popups by themselves.
 */
#include "game/lobby/UI_Lobby.h"

#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "game/lobby/Fragment_Stage.h"
#include "game/lobby/HUD_Top.h"
#include "game/lobby/LobbyMenuOpenChecker.h"
#include "game/lobby/LobbyMenus.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Conditions.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/CacheManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/TabGroup.h"

namespace velkaro {
namespace {

constexpr int kTabClickDelayMs = 350;
/// Enough for the lobby's idle flourishes, which loop; whatever the player follows moves at the full rate.
constexpr int kIdleFrameRate = 20;
constexpr float kTabSeconds = 0.15f;
constexpr float kLabelFadeOutSeconds = 0.125f;
constexpr float kSelectedIconRise = 40;
constexpr float kSelectedIconScale = 1.2f;

}  // namespace

UI_Lobby* UI_Lobby::Find() {
  const Node* canvas = Scene::Find("MainCanvas");
  return canvas ? canvas->TryGet<UI_Lobby>() : nullptr;
}

E_LobbyMenu UI_Lobby::GetMenuType(int tabIndex) {
  return tabIndex >= 0 && tabIndex < std::ssize(kTabMenus) ? kTabMenus[tabIndex] : E_LobbyMenu::Stage;
}

void UI_Lobby::Awake() {
  Time::SetIdleFrameRate(kIdleFrameRate);
  navTab->SetOnClickTabListener(Bind(*this, &UI_Lobby::OnClickTabMenu));
  navTab->SetClickDelay(kTabClickDelayMs);
  // The stage page is entered by hand, so CheckFragment finds it and loads no template for it.
  fragments[E_LobbyMenu::Stage] = stageFragment->node;
}

void UI_Lobby::Start() {
  navTab->OnClickTab(kStageTab);
  SoundManager::Instance().PlayBgm("bgm_lobby");

  PopupManager& popups = PopupManager::Instance();
  if (popups.IsShowTransition()) {
    popups.HideTransition([] { Time::SetScale(1); });
    // Attempt logs a failure, so one check that fails does not keep the later ones from running.
    Attempt("UI_Lobby::CheckReturn", [this] { CheckReturn(); });
    // Not awaited: an interstitial ad still on screen holds back the checks inside, not the ones
    // below.
    CheckPopup();
  }
  Attempt("UI_Lobby::CheckUpdateReward", [this] { CheckUpdateReward(); });
  CheckPackagePopup();
  Attempt("UI_Lobby::CheckOfflineReward", [this] { CheckOfflineReward(); });
}

void UI_Lobby::ForceClickTabMenu(int tabIndex) { navTab->OnClickTab(tabIndex); }

Node* UI_Lobby::GetNavTab(E_LobbyMenu menu) const {
  const auto found = std::ranges::find(kTabMenus, menu);
  // Positions in kTabMenus double as tab indices: Board is found at 4 and gives tabs.at(4). Both
  // lists must keep the same order.
  return found == kTabMenus.end() ? nullptr : &navTab->tabs.at(found - kTabMenus.begin())->node;
}

Node* UI_Lobby::GetFragment(E_LobbyMenu menu) const {
  const auto found = fragments.find(menu);
  return found == fragments.end() ? nullptr : &*found->second;
}

void UI_Lobby::ShowNavPreventTouch(bool show) { navPreventTouch->SetActive(show); }

void UI_Lobby::ShowMenuArrow(int tabIndex) {
  Attempt("UI_Lobby::ShowMenuArrow",
          [&] { navTab->tabs.at(tabIndex)->node.Parent()->Get<LobbyMenuOpenChecker>().LoadArrow(); });
}

void UI_Lobby::OnClickTabMenu(int tabIndex) {
  Attempt("UI_Lobby::OnClickTabMenu", [&] {
    const E_LobbyMenu menu = GetMenuType(tabIndex);
    // Has to come before the loop, which reaches just the pages already in the map.
    CheckFragment(menu);
    for (const auto& [pageMenu, page] : fragments) page->SetActive(pageMenu == menu);
    SetTopBar(menu);
    canReceiveOffilneReward->SetActive(tabIndex != kEquipmentTab && tabIndex != kBoardTab &&
                                       Conditions::IsCanReceiveOfflineReward());
    for (int i = 0; i < std::ssize(kTabMenus); ++i) AnimateTab(i, i == tabIndex);
  });
}

void UI_Lobby::CheckFragment(E_LobbyMenu menu) {
  if (fragments.contains(menu)) return;
  if (menu == E_LobbyMenu::Digger || menu == E_LobbyMenu::Board) {
    AtlasManager::Instance().LoadAtlas(fmt::format("Atlas_{}", menu));
  }
  Node& page = CacheManager::Instance().Get(LobbyMenus::PageKey(menu), &*fragmentContainer);
  fragments[menu] = page;
}

void UI_Lobby::SetTopBar(E_LobbyMenu menu) {
  const auto show = [this](bool coins, E_ItemType goods, bool showGoods) {
    topHUD->SetCoinA(coins);
    topHUD->SetCrystal(true);
    topHUD->SetGoods(goods, showGoods);
  };
  switch (menu) {
    case E_LobbyMenu::Stage:
      return show(true, E_ItemType::Energy, true);
    case E_LobbyMenu::SlotMachine:
      return show(true, E_ItemType::Coin_B, false);
    case E_LobbyMenu::Digger:
      return show(!GameRoot::UDS().IsCrystalUser(), E_ItemType::Warp_Card, true);
    case E_LobbyMenu::Board:
      return show(!GameRoot::UDS().IsCrystalUser(), E_ItemType::Coin_C, true);
    default:
      // Of the five tabs, Equipment is the one that gets here.
      return topHUD->SetDefault();
  }
}

void UI_Lobby::AnimateTab(int tabIndex, bool selected) {
  const Tab& tab = *navTab->tabs.at(tabIndex);
  RectTransform& room = *navTabLayoutElements.at(tabIndex);
  Node& label = tab.tabText->node;

  // Stops what is left of an earlier sequence on this label. A deselecting one ends by hiding the
  // label, which must not happen once the tab is chosen again.
  tween::KillAll(label);
  // Unscaled, because Start chooses a tab before the transition has set the time scale back to 1.
  // The flex values give the selected tab 2 of 6 shares of the flexible width and the other four 1
  // each.
  const Tween motion =
      tween::Sequence(label)
          .Unscaled()
          .Then(tween::Property(
              room, [&room] { return room.Flex(); }, [&room](TweenValue now) { room.SetFlex(now.AsFloat()); },
              selected ? 2 : 1, kTabSeconds))
          .With(tween::LocalMoveY(*navTabIconGroups.at(tabIndex), selected ? kSelectedIconRise : 0, kTabSeconds))
          .With(tween::Scale(tab.tabIcon->node, selected ? kSelectedIconScale : 1, kTabSeconds));
  if (selected) {
    label.SetActive(true);
    motion.With(tween::Fade(label, 1, kTabSeconds).From(0))
        .With(tween::LocalMoveY(tab.tabBg->node, 0, kTabSeconds).From(-kSelectedIconRise));
  } else {
    // The label is switched off only after its fade, and the selecting branch switches it on again
    // before fading it in.
    motion.With(tween::Fade(label, 0, kLabelFadeOutSeconds)).Call([&label] { label.SetActive(false); });
  }
}

}  // namespace velkaro
