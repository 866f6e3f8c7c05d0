/*
 * Hands the address to the platform's link opener, and shows an alert only when that reports
 * failure.
 */
#include "game/online/OpenLink.h"

#include "game/shell/popups/PopupManager.h"
#include "platform/Platform.h"

namespace velkaro {

void OpenLink(const std::string& address) {
  if (Platform::Get().GetLinkOpener().Open(address)) return;
  PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Link_Not_Opened"));
}

}  // namespace velkaro
