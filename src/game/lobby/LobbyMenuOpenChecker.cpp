#include "game/lobby/LobbyMenuOpenChecker.h"

#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/lobby/LobbyMenus.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Constants.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

constexpr const char* kBoardTutorialKey = "is_tuto_board";
/// A tab's arrow points into its picture from within the bar, clear of the page's words above it; any other button's
/// stands on its top edge, clear of its own words.
constexpr Vec2 kTabArrowPosition{0, -14};

bool IsFirstModuleAffordable() {
  UserDataSystem& player = GameRoot::UDS();
  return LobbyMenus::IsOpen(E_LobbyMenu::Board) && player.GetUD().BoardModuleList.empty() &&
         player.GetItemCount(E_ItemType::Coin_C) >= BigNumber(Const::BOARD_GACHA_COST);
}

}  // namespace

void LobbyMenuOpenChecker::Awake() {
  checkDelay = 1;
  const bool isOpenBefore = menu == E_LobbyMenu::None || menu == E_LobbyMenu::Stage || Prefs().GetInt(OpenedKey()) == 1;
  isNeedTutorial = !isOpenBefore && menu != E_LobbyMenu::Shop;
  if (isOpenBefore && menu == E_LobbyMenu::Board && Prefs().GetInt(kBoardTutorialKey) != 1 &&
      IsFirstModuleAffordable()) {
    isNeedForceTutorial = true;
    Prefs().SetInt(kBoardTutorialKey, 1);
  }
  menuButton->onClick.Add(*this, &LobbyMenuOpenChecker::OnMenuTapped);
}

void LobbyMenuOpenChecker::Check() {
  if (menu == E_LobbyMenu::None) return;
  const bool open = CheckOpen();
  const bool forced = std::exchange(isNeedForceTutorial, false);
  if (open && (forced || std::exchange(isNeedTutorial, false))) LoadArrow();
  CheckRedDot();
  RootChecker::Check();
}

bool LobbyMenuOpenChecker::CheckOpen() {
  const bool open = LobbyMenus::IsOpen(menu);
  menuButton->SetInteractable(open);
  if (menuIcon) menuIcon->SetActive(open);
  if (lockIcon) lockIcon->SetActive(!open);
  return open;
}

void LobbyMenuOpenChecker::CheckRedDot() {
  // A locked menu shows its dot too: the slot machine at exactly its price is still worth a look.
  redDot->SetActive(LobbyMenus::HasNotice(menu));
}

void LobbyMenuOpenChecker::LoadArrow() {
  RemoveArrow();
  tutorialArrow = Instantiate("Arrow_Pointer", menuButton->node);
  using enum E_LobbyMenu;
  if (menu == Equipment || menu == Stage || menu == SlotMachine || menu == Digger || menu == Board) {
    RectTransform& rect = tutorialArrow->Get<RectTransform>();
    rect.SetAnchors(anchor::kCenter, anchor::kCenter);
    tutorialArrow->SetLocalPosition(kTabArrowPosition);
  }
  tutorialArrow->SetScale(arrowScale);
}

void LobbyMenuOpenChecker::OnMenuTapped() {
  RemoveArrow();
  Prefs().SetInt(OpenedKey(), 1);
}

void LobbyMenuOpenChecker::RemoveArrow() {
  if (tutorialArrow) tutorialArrow->Destroy();
}

std::string LobbyMenuOpenChecker::OpenedKey() const { return fmt::format("is_open_{}", menu); }

}  // namespace velkaro
