/*
 * Lets code that holds a `ScreensPort` raise notices, questions, rewards, toasts and pages without
 * including popup or scene headers. The class declares overrides only and keeps no state of its
 * own. Actions and the item amount come by value, while texts and the reward list come by
 * reference.
 */
#pragma once

#include "game/model/ports/ScreensPort.h"

namespace velkaro {

/// Puts the popup layer and the scene stack at the model's disposal.
class ShellScreens final : public ScreensPort {
 public:
  void ShowNotice(const std::string& text) override;
  void ShowQuestion(const std::string& text, Action onConfirm) override;
  void ShowItemQuestion(const std::string& text, E_ItemType type, BigNumber need, Action onConfirm) override;
  void ShowLackItemPopupSimple(E_ItemType type) override;
  void ShowRewardPopup(const std::vector<int>& rewardList, Action onClose) override;
  void ShowToast(const std::string& addrKey, const std::string& text) override;
  void ShowPage(const std::string& addrKey) override;
  bool HasPage(const std::string& addrKey) const override;
  void ShowLoading() override;
  void HideLoading() override;

  bool IsEmpty() const override;
  void CloseCurrentPopup() override;
  void CloseAllPopup() override;
  void PopScene() override;
};

}  // namespace velkaro
