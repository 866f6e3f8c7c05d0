#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/model/enums/ProgressEnums.h"

namespace velkaro {

/// Tells the player who taps a locked menu what it takes to open it.
class LobbyTabLock final : public Component {
 public:
  E_LobbyMenu menu = E_LobbyMenu::None;
  /// Such as "2-1". The board's comes from the settings instead, and the slot machine opens by coins.
  std::string openStage;

  void OnClick() const;

 private:
  std::string Explanation() const;
};

}  // namespace velkaro
