/*
 * Tells the player which item is short and offers ways to get it. The entry point adds the popup
 * and passes the item on; the popup then fills its texts, reveals the source rows that apply and
 * tries to load a package banner. Source rows are built hidden, and each button runs a navigation
 * function that closes the open popups or opens the shop page. The adventure routes go on from
 * there by pointing at buttons in the scene.
 */
#include "game/shop/LackItemPopup.h"

#include "base/Text.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Conditions.h"
#include "game/model/rules/TableQueries.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/tutorial/TutorialManager.h"
#include "game/shop/Lack_Package_Banner.h"
#include "game/shop/ShopPage.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

constexpr int kPointerDelayFrames = 8;

void PointAt(std::string_view button, Action onTap = {}) {
  // When the scene has no button of this name, nothing is shown and onTap is dropped.
  if (Node* target = Scene::Root().Find(button)) {
    TutorialManager::Instance().ShowTutorial(target, 0, false, kPointerDelayFrames, std::move(onTap));
  }
}

void GoToStage() {
  // Popups go first, so that none is left covering the tab that is shown next.
  PopupManager::Instance().CloseAllPopup();
  GameRoot::Lobby().ShowStageTab();
}

void GoToDungeon() {
  GoToStage();
  GameRoot::Lobby().ShowDungeons();
}

void GoToAdventure(Action onEnter) {
  GoToStage();
  // The button is looked for in the lobby scene only. onEnter is handed to the pointer as its tap
  // action and does not run here.
  if (Scene::Name() == kLobbyScene) PointAt("Btn_Adventure", std::move(onEnter));
}

Task<> PointAtAdventureShop() {
  co_await Delay(1);
  // The pointer waits until no popup is open, since its target would otherwise lie beneath one.
  co_await Until([] { return PopupManager::Instance().IsEmpty(); });
  PointAt("Btn_HUD_Shop");
}

/// A row with the button "Btn_From<place>".
ui::Element Source(const std::string& place, std::string_view picture, Action go) {
  // The place is part of three names: "Stage" gives the button "Btn_FromStage", the label
  // "Popup/PopupBuyFail_Stage" and, in the builder below, the row's own binding.
  return theme::Well(ui::Row({.gap = 14}, ui::Image(picture).Size(68),
                             theme::Text(Term("Popup/PopupBuyFail_" + place), Style::CardLabel), ui::Spacer(),
                             theme::Button("Btn_From" + place, Term("Popup/PopupBuyFail_Go"))
                                 .MinSize(130, 76)
                                 .OnTap(std::move(go))))
      .Padding({16, 10, 12, 8})
      .Hidden();
}

void BuildLackItemPopup(Node& root) {
  auto& popup = root.Add<LackItemPopup>();
  const ui::Element sources =
      ui::Column({.gap = 10, .align = Align::Stretch},
                 Source("Stage", "Planet/Icon_Planet_0_1", GoToStage).Bind(popup.fromStageObj),
                 Source("Dungeon", "Contents/Dungeon_A", GoToDungeon).Bind(popup.fromDungeonObj),
                 Source("Adventure", "Contents/SpaceAdventure", [] { GoToAdventure({}); }).Bind(popup.fromAdventureObj),
                 Source("AdventureShop", "Item/Item_Coin_C", [] { GoToAdventure(PointAtAdventureShop); })
                     .Bind(popup.fromAdventureShopObj),
                 Source("Shop", "UI/Chest_Open", OpenShopPage).Bind(popup.fromShopObj));
  theme::Dialog(root, Term("Popup/PopupBuyFail_Title"),
                ui::Column({.gap = 18}, theme::ItemTile(156).Bind(popup.needItem),
                           theme::Text(Style::CardBody).Bind(popup.infoText), ui::Element(sources).FillWidth(),
                           ui::Stack().FillWidth().Hidden().Bind(popup.bannerContainer)),
                {.width = 650});
}

const Template kLackItemPopup{"PopupLackItem", BuildLackItemPopup};

}  // namespace

void PopupManager::ShowLackItemPopup(E_ItemType type, BigNumber amount) {
  Attempt("Failed to show what is lacking", [&] { Add<LackItemPopup>("PopupLackItem").SetNeedItem(type, amount); });
}

void LackItemPopup::SetNeedItem(E_ItemType type, BigNumber needCount) {
  needItem->SetNeedItem(type, needCount);
  infoText->SetText(Term("Popup/PopupBuyFail_Notice", Term(fmt::format("Name/{}", type))));
  ShowSources(type);
  // Comes last and in an Attempt of its own, because the banner is an extra: the item, the notice
  // and the sources are already in place if it fails.
  Attempt("Failed to load the package banner", [&] { LoadPackage(type, needCount); });
}

// Sets every row, whether on or off. With all menus open and all templates present, Coin_A shows
// shop, stage and dungeon; Warp_Card shows shop, stage and both adventure rows; Stella_Energy
// shows the adventure rows alone; a type named in none of the tests shows just the shop.
void LackItemPopup::ShowSources(E_ItemType type) {
  using enum E_ItemType;
  const bool isCoin = type == Coin_A || type == Coin_B;
  const bool isFromSpace = type == Warp_Card || type == Coin_C || type == Upgrade_Core || type == Stella_Energy;
  // An open menu is not enough: the scene's template must exist too, or the button would lead
  // nowhere.
  const bool showsAdventure = isFromSpace && Conditions::Menu_IsAdventureOpen() && HasTemplate(kAdventureScene);
  fromShopObj->SetActive(type != Stella_Energy && Conditions::Menu_IsShopOpen() && HasShopPage());
  fromStageObj->SetActive(isCoin || type == Warp_Card);
  fromDungeonObj->SetActive(isCoin && Conditions::Menu_IsDungeonOpen() && HasTemplate("Fragment_Dungeon"));
  fromAdventureObj->SetActive(showsAdventure);
  fromAdventureShopObj->SetActive(showsAdventure);
}

void LackItemPopup::LoadPackage(E_ItemType type, BigNumber needCount) {
  // A closed shop gives no package, and the container then stays hidden as it was built.
  const StoreData* package = Conditions::Menu_IsShopOpen() ? Const::GetRecommendItemPackage(type, needCount) : nullptr;
  if (!package || !Lack_Package_Banner::CanOffer(*package)) return;
  // A key such as "Shop_Item_X" becomes "Shop_Banner_X", the prefix under which the banner's
  // templates are registered. A purchase closes this popup through the bound callback.
  Instantiate<Lack_Package_Banner>(Text::ReplaceAll(package->addr_key, "Shop_Item_", "Shop_Banner_"), *bannerContainer)
      .SetData(*package, Bind(*this, &RootPopup::OnClickClose));
  bannerContainer->SetActive(true);
}

}  // namespace velkaro
