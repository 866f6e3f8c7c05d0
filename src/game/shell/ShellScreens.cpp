#include "game/shell/ShellScreens.h"

#include "engine/scene/Template.h"
#include "game/model/rules/AlphabeticNotationExtension.h"
#include "game/model/rules/Term.h"
#include "game/model/tables/RewardData.h"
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
  Popups().ShowItemAlert(text, std::move(onConfirm), false).GetIconItem().SetNeedItem(type, need);
}

void ShellScreens::ShowPurchaseQuestion(const std::vector<int>& rewardList, E_ItemType type, BigNumber need,
                                        Action onConfirm) {
  const RewardData* product = rewardList.empty() ? nullptr : RewardData::RewardDataMap.Find(rewardList.front());
  if (!product) return ShowItemQuestion(Term("AlertMsg/Msg_Purchase_Confirm_Item"), type, need, std::move(onConfirm));
  // The goods first, named and counted, then what they cost.
  const std::string name = Term(fmt::format("Name/{}", product->type));
  const std::string count = ToAlphabet(BigNumber(product->amount));
  const std::string question = Term("AlertMsg/Msg_Purchase_Confirm_Named", {{"{0}", name}, {"{1}", count}});
  ItemAlertPopup& alert = Popups().ShowItemAlert(question, std::move(onConfirm), false);
  alert.GetIconItem().SetItem(*product);
  alert.AddIconItem().SetNeedItem(type, need);
}

void ShellScreens::ShowLackItemPopupSimple(E_ItemType type) { Popups().ShowLackItemPopupSimple(type); }

void ShellScreens::ShowRewardPopup(const std::vector<int>& rewardList, Action onClose) {
  Popups().ShowRewardPopup(rewardList, std::move(onClose));
}

void ShellScreens::ShowToast(const std::string& addrKey, const std::string& text) {
  Popups().ShowToast({.addrKey = addrKey, .text = text});
}

void ShellScreens::ShowPage(const std::string& addrKey) { Popups().Add(addrKey, E_PopupType::DoNotClose, {}); }

bool ShellScreens::HasPage(const std::string& addrKey) const { return HasTemplate(addrKey); }
void ShellScreens::ShowLoading() { Popups().ShowLoading(); }
void ShellScreens::HideLoading() { Popups().HideLoading(); }

bool ShellScreens::IsEmpty() const { return Popups().IsEmpty(); }
void ShellScreens::CloseCurrentPopup() { Popups().CloseCurrentPopup(true); }
void ShellScreens::CloseAllPopup() { Popups().CloseAllPopup(); }
void ShellScreens::PopScene() { SceneStackManager::Instance().PopScene(); }

}  // namespace velkaro
