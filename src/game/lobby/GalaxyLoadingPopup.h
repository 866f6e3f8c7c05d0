#pragma once

#include "game/shell/popups/RootPopup.h"

namespace velkaro {

/// The rig's flight to the next galaxy, which covers the reloading of the lobby and then fades out by itself.
class GalaxyLoadingPopup final : public RootPopup {
 public:
  /// Runs when the page is gone, by which time so is the lobby that opened it.
  void SetCloseCallback(Action callback) { closeCallback = std::move(callback); }
  void MoveDone();

 private:
  void Start() override;

  Action closeCallback;
};

}  // namespace velkaro
