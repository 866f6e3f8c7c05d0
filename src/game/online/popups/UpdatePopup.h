#pragma once

#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class Label;

/// "PopupUpdate": sends the player to the store for the new version. It cannot be closed if this version must update.
/// The reward that it promises is paid by the new version's lobby.
class UpdatePopup final : public RootPopup {
 public:
  void OnClickUpdate();

  Ref<Node> closeBtn;
  Ref<Label> updateRewardAmountText;

 private:
  void Start() override;
};

}  // namespace velkaro
