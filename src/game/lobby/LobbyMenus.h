#pragma once

#include <string>

#include "game/model/enums/ProgressEnums.h"

/// The rules of the lobby's menus, whatever button leads to them.
namespace velkaro::LobbyMenus {

/// "Fragment_<menu>".
std::string PageKey(E_LobbyMenu menu);
/// Whether the game has the menu's page at all.
bool HasPage(E_LobbyMenu menu);
/// It has, and the player has come far enough.
bool IsOpen(E_LobbyMenu menu);
/// Something in it waits to be collected or spent.
bool HasNotice(E_LobbyMenu menu);

}  // namespace velkaro::LobbyMenus
