#pragma once

#include <functional>

#include "game/shell/popups/RootPopup.h"
#include "platform/services/AdMediation.h"

namespace velkaro {

class Label;
class Slider;

/// "PageAd": a house ad over everything else, with the game stopped. It closes by itself after a few seconds, and the
/// player may close it sooner.
class AdScreen final : public RootPopup {
 public:
  AdScreen() { needCaptureBackground = false; }

  Task<> Play(AdFormat format, std::function<void(bool watchedToEnd)> onClosed);
  /// Or the offer that the ad is paying for could be closed behind it.
  bool BlocksBackKey() const override { return true; }

  Ref<Label> countdownText;
  Ref<Label> statusText;
  Ref<Slider> progress;

 private:
  bool isWatched = false;
};

}  // namespace velkaro
