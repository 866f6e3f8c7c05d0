/*
 * Passes requests for notices, questions, pages and the loading screen on to the popup manager.
 * Two go elsewhere: HasPage looks for a template, and PopScene goes to the scene stack. Nothing is
 * kept here, as Popups fetches the manager on every call.
 */
#include "game/shell/ShellScreens.h"

#include "engine/scene/Template.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/dialogs/ItemAlertPopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/IconItem.h"

namespace velkaro {
namespace {

PopupManager& Popups() { return PopupManager::Instance(); }

}  // namespace

void ShellScreens::ShowNotice(const std::string& text) { Popups().ShowAlert(text); }

void ShellScreens::ShowQuestion(const std::string& text, Action onConfirm) {
  Popups().ShowAlert(text, std::move(onConfirm), false);
}

void ShellScreens::ShowItemQuestion(const std::string& text, E_ItemType type, BigNumber need, Action onConfirm) {
  // The alert is made first, and then its icon is given the item and the amount needed.
  Popups().ShowItemAlert(text, std::move(onConfirm), false).GetIconItem().SetNeedItem(type, need);
}

void ShellScreens::ShowLackItemPopupSimple(E_ItemType type) { Popups().ShowLackItemPopupSimple(type); }

void ShellScreens::ShowRewardPopup(const std::vector<int>& rewardList, Action onClose) {
  Popups().ShowRewardPopup(rewardList, std::move(onClose));
}

void ShellScreens::ShowToast(const std::string& addrKey, const std::string& text) {
  Popups().ShowToast({.addrKey = addrKey, .text = text});
}

void ShellScreens::ShowPage(const std::string& addrKey) { Popups().Add(addrKey, E_PopupType::DoNotClose, {}); }

// Asks for the template only and makes no page, so it can be tested before ShowPage.
bool ShellScreens::HasPage(const std::string& addrKey) const { return HasTemplate(addrKey); }
void ShellScreens::ShowLoading() { Popups().ShowLoading(); }
void ShellScreens::HideLoading() { Popups().HideLoading(); }

bool ShellScreens::IsEmpty() const { return Popups().IsEmpty(); }
void ShellScreens::CloseCurrentPopup() { Popups().CloseCurrentPopup(true); }
void ShellScreens::CloseAllPopup() { Popups().CloseAllPopup(); }
// With no scene on the stack, the exception from SceneStackManager passes through to the caller.
void ShellScreens::PopScene() { SceneStackManager::Instance().PopScene(); }

}  // namespace velkaro
