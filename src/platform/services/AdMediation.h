#pragma once

#include <functional>
#include <string>

#include "base/Enum.h"

namespace velkaro {

VELKARO_ENUM(AdFormat, Rewarded, Interstitial, Banner);

struct AdInfo {
  std::string adUnitId;
  /// "REWARDED", "INTER" or "BANNER".
  std::string format;
  std::string network;
  std::string placement;
  /// In US dollars.
  double revenue = 0;
};

struct AdErrorInfo {
  int code = 0;
  std::string message;
};

/// An ad that is shown gives Displayed, RevenuePaid, RewardReceived (if it was earned) and Hidden, in that order.
struct AdEvent {
  enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RevenuePaid, RewardReceived, Hidden };

  Kind kind;
  AdFormat format;
  AdInfo info;
  AdErrorInfo error;
};

/// Where ads that bring no window of their own are drawn.
class AdSurface {
 public:
  virtual ~AdSurface() = default;

  virtual void ShowFullScreen(AdFormat format, std::function<void(bool watchedToEnd)> onClosed) = 0;
  virtual void SetBannerVisible(bool isVisible) = 0;
};

/// Loads and shows the ads of whichever network pays best.
class AdMediation {
 public:
  /// In reference pixels.
  static constexpr float kBannerHeight = 100;

  virtual ~AdMediation() = default;

  /// The surface and the listener are used until they are replaced.
  virtual void SetSurface(AdSurface* surface) = 0;
  virtual void SetListener(std::function<void(const AdEvent&)> listener) = 0;

  virtual void Init(const std::string& sdkKey, std::function<void()> onInitialized) = 0;
  virtual std::string PlatformName() const = 0;
  virtual std::string CountryCode() const = 0;

  virtual void Load(AdFormat format, const std::string& unit) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
  virtual void Show(AdFormat format, const std::string& unit) = 0;

  /// The banner lies at the bottom centre, on black, and refreshes by itself while it is shown.
  virtual void CreateBanner(const std::string& unit) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
};

}  // namespace velkaro
