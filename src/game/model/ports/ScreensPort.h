#pragma once

#include <string>
#include <vector>

#include "base/BigNumber.h"
#include "engine/scene/Action.h"
#include "game/model/enums/Enums.h"
#include "game/model/ports/Port.h"

namespace velkaro {

/// The popups, the toasts and the scene stack. Texts arrive translated.
class ScreensPort : public Port<ScreensPort> {
 public:
  /// An alert with one button.
  virtual void ShowNotice(const std::string& /*text*/) {}
  /// An alert with two buttons.
  virtual void ShowQuestion(const std::string& /*text*/, Action /*onConfirm*/) {}
  /// An alert with two buttons, under an item shown as held / needed.
  virtual void ShowItemQuestion(const std::string& /*text*/, E_ItemType, BigNumber /*need*/, Action /*onConfirm*/) {}
  virtual void ShowLackItemPopupSimple(E_ItemType) {}
  /// Lists rows of the reward table. It grants nothing.
  virtual void ShowRewardPopup(const std::vector<int>& /*rewardList*/, Action /*onClose*/) {}
  virtual void ShowToast(const std::string& /*addrKey*/, const std::string& /*text*/) {}
  /// Opens a page that the back key does not close.
  virtual void ShowPage(const std::string& /*addrKey*/) {}
  /// Whether the game has that page yet.
  virtual bool HasPage(const std::string& /*addrKey*/) const { return true; }
  virtual void ShowLoading() {}
  virtual void HideLoading() {}

  /// No popup is open and the loading indicator is hidden.
  virtual bool IsEmpty() const { return true; }
  /// Closes the newest popup that may be closed, even from under one that may not.
  virtual void CloseCurrentPopup() {}
  virtual void CloseAllPopup() {}
  virtual void PopScene() {}
};

}  // namespace velkaro
