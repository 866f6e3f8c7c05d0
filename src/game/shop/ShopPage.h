#pragma once

#include "engine/scene/Template.h"
#include "game/shell/popups/PopupManager.h"

namespace velkaro {

inline constexpr const char* kShopPage = "Fragment_Shop";

inline bool HasShopPage() { return HasTemplate(kShopPage); }

/// In place of whatever popups are open.
inline void OpenShopPage() {
  PopupManager::Instance().CloseAllPopup();
  PopupManager::Instance().Add(kShopPage, E_PopupType::DoNotClose);
}

}  // namespace velkaro
