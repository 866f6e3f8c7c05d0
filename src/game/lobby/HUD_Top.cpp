/*
 * Builds the bar at the top of the lobby, with three slots for what the player holds and a column
 * of buttons, and keeps the slots up to date. The setters choose an item for a slot and register a
 * listener for it, held in itemChangeActionMap by item type; SetDefault drops them all and sets up
 * the usual three. Several bars can be active at once, so whenever one is enabled or disabled they
 * are ranked by drawing order and only the front one shows its slots.
 */
#include "game/lobby/HUD_Top.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextCheck.h"
#include "game/lobby/GuideQuestView.h"
#include "game/lobby/LobbyMenuOpenChecker.h"
#include "game/lobby/LobbyMenus.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Conditions.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shop/ShopButton.h"
#include "game/widgets/Theme.h"

namespace velkaro {

ui::Element HUD_Top::Describe() {
  return ui::Widget<HUD_Top>([](HUD_Top& bar) {
    const auto slots = ui::Row({.gap = 18}, HUD_Top_Goods::Describe("Goods_Gold").Bind(bar.gold),
                               HUD_Top_Goods::Describe("Goods_Cash").Bind(bar.cash),
                               HUD_Top_Goods::Describe("Goods_Other").Bind(bar.goods));
    // The checker of the guide quest's red dot sits on the button, the dot's parent. It checks
    // only while its own node is active, so on the dot itself it would stop as soon as the dot was
    // hidden.
    const auto buttons = ui::Column(
        {.gap = 10}, theme::IconButton("Btn_Setting", "Menu").OnTap(bar, &HUD_Top::OnClickSetting).Bind(bar.settingObj),
        bar.ShopButton().Bind(bar.shopObj),
        theme::IconButton("Btn_GuideQuest", "Star", theme::Hue::Green)
            .Add(
                theme::RedDot().Hidden().Do([](Node& dot) { dot.Parent()->Add<GuideQuestIconChecker>().redDot = dot; }))
            .OnTap(bar, &HUD_Top::OnClickGuideQuest)
            .Bind(bar.guideQuestObj));
    // What the player holds is read on while a dialog asks them to spend it.
    return ui::Stack(ui::Element(slots).Anchor(anchor::kLeft).At(30, 6).With<KeptInViewMark>().Bind(bar.slotRow),
                     ui::Element(buttons).Anchor(anchor::kTopRight).At(-18, -4))
        .Name("HUD_Top")
        .Anchor(anchor::kTop)
        .FillWidth()
        .Height(kHeight);
  });
}

ui::Element HUD_Top::ShopButton() {
  return ui::Widget<LobbyMenuOpenChecker>([this](LobbyMenuOpenChecker& checker) {
    checker.menu = E_LobbyMenu::Shop;
    return ui::Stack(theme::IconButton("Btn_HUD_Shop", "Gift", theme::Hue::Gold)
                         .OnTap(*this, &HUD_Top::OnClickShop)
                         .Bind(checker.menuButton),
                     theme::RedDot().Hidden().Bind(checker.redDot),
                     // On the gift's foot, clear of the star button's red dot below, which a long word reaches over.
                     velkaro::ShopButton::Describe().Anchor(anchor::kBottom).At(0, 4));
  });
}

void HUD_Top::SetDefault() {
  // Without this, an item type that a slot no longer shows would keep its listener and go on
  // redrawing the slot.
  RemoveItemChangeActions();
  SetCoinA(true);
  SetCrystal(true);
  SetGoods(E_ItemType::Coin_B, true);
  ShowSetting(true);
}

void HUD_Top::SetCoin(E_ItemType itemType, bool show) {
  // Whichever coin is passed takes the gold slot. It is registered even when hidden, as the
  // listener skips a slot that is not active.
  RegisterItemChangeAction(itemType, *gold);
  gold->node.SetActive(show);
}

void HUD_Top::SetCrystal(bool show) {
  // When the crystal is not allowed, the slot stays hidden whatever is asked for, and no listener
  // is registered.
  const bool allowed = GameRoot::UDS().IsCrystalUser() && Conditions::Menu_IsShopOpen();
  if (allowed) RegisterItemChangeAction(E_ItemType::Crystal, *cash);
  cash->node.SetActive(allowed && show);
}

void HUD_Top::SetGoods(E_ItemType type, bool show) {
  // Only Coin_B depends on the equipment menu; other types may always take this slot.
  const bool allowed = type != E_ItemType::Coin_B || Conditions::Menu_IsEquipmentOpen();
  if (allowed) RegisterItemChangeAction(type, *goods);
  goods->node.SetActive(allowed && show);
}

// Showing is a permission, not a promise: the shop and guide quest buttons also need their own
// feature to be open.
void HUD_Top::ShowSetting(bool show) {
  settingObj->SetActive(show);
  shopObj->SetActive(show && LobbyMenus::IsOpen(E_LobbyMenu::Shop));
  guideQuestObj->SetActive(show && HasTemplate("PopupGuideQuest") && Conditions::IsGuideQuestOpen());
}

void HUD_Top::OnClickSetting() { PopupManager::Instance().Add("PopupOption", E_PopupType::Default, {}); }

void HUD_Top::OnClickShop() { PopupManager::Instance().Add("Fragment_Shop", E_PopupType::DoNotClose, {}); }

void HUD_Top::OnClickGuideQuest() { PopupManager::Instance().ShowGuideQuestPopup(); }

void HUD_Top::OnEnable() { ShowFrontBarOnly(nullptr); }

// Passes itself so that the bar on its way out is left out of the ranking even if it still reads
// as active.
void HUD_Top::OnDisable() { ShowFrontBarOnly(this); }

void HUD_Top::ShowFrontBarOnly(const HUD_Top* leaving) {
  // Drawn by the order of the innermost canvas, the scene's before the persistent ones, and then in tree order.
  std::vector<std::pair<std::tuple<int, bool, int>, HUD_Top*>> bars;
  for (const bool isPersistent : {false, true}) {
    Node& root = isPersistent ? Scene::Persistent() : Scene::Root();
    for (HUD_Top* bar : root.AllInChildren<HUD_Top>()) {
      if (bar == leaving || !bar->node.IsActive()) continue;
      // Climbs from the bar's own node to the nearest one with a canvas, or to the root; without a
      // canvas the order counts as 0.
      const Node* holder = &bar->node;
      while (holder->Parent() && !holder->TryGet<Canvas>()) holder = holder->Parent();
      const Canvas* canvas = holder->TryGet<Canvas>();
      // The parts of the rank are compared from left to right. A scene bar on order 5 beats a
      // persistent one on order 0, at equal orders the persistent one wins, and after that the one
      // found later.
      bars.push_back({{canvas ? canvas->order : 0, isPersistent, static_cast<int>(bars.size())}, bar});
    }
  }
  if (bars.empty()) return;
  const HUD_Top* front = std::ranges::max(bars, {}, &decltype(bars)::value_type::first).second;
  // Only the row of slots is switched. The bar's node stays active, so it is still counted when
  // the ranking runs again.
  for (const auto& [rank, bar] : bars) bar->slotRow->SetActive(bar == front);
}

void HUD_Top::OnApplicationPause(bool paused) {
  if (paused) return;
  for (const auto& slot : {gold, cash, goods}) {
    if (slot->node.IsActiveSelf()) slot->UpdateUI();
  }
}

void HUD_Top::RegisterItemChangeAction(E_ItemType type, HUD_Top_Goods& target) {
  ItemChangedActionManager& notifier = GameRoot::UDS().ICAMng;
  // A type seen for the first time gets an empty entry. One already there is removed from the
  // notifier first, so each type has a single listener and the slot registered last receives its
  // changes.
  ItemChangedActionManager::Listener& listener = itemChangeActionMap[type];
  if (listener) notifier.RemoveOnItemChangedAction(type, listener);
  const auto redraw = [&target](BigNumber) {
    if (target.node.IsActiveSelf()) Attempt("HUD_Top", [&] { target.UpdateUI(); });
  };
  listener = notifier.SetOnItemChangedAction(type, Bind(target, redraw));
  target.SetItem(type);
}

void HUD_Top::RemoveItemChangeActions() {
  // At shutdown the player's data may be gone before the bar.
  if (!GameRoot::GetInstance()) return;
  // The map is emptied before the loop starts, so no entry is left behind that could be removed a
  // second time.
  for (const auto& [type, listener] : std::exchange(itemChangeActionMap, {})) {
    GameRoot::UDS().ICAMng.RemoveOnItemChangedAction(type, listener);
  }
}

}  // namespace velkaro
