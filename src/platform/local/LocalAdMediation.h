/*
 * Declares an ad network that runs inside the game and reports through one listener. The surface
 * and the listener should be set before ads are asked for: without a surface ShowBanner does
 * nothing and Show ends in a failure event, and without a listener events are lost.
 */
#pragma once

#include <set>
#include <string>
#include <utility>

#include "platform/local/LocalServices.h"
#include "platform/services/AdMediation.h"

namespace velkaro {

/// An ad network that always has an ad, and has the game's own surface draw it. Its revenue is make-believe.
class LocalAdMediation : public AdMediation {
 public:
  explicit LocalAdMediation(const LocalContext& context) : context(context) {}

  void SetSurface(AdSurface* newSurface) override { surface = newSurface; }
  void SetListener(std::function<void(const AdEvent&)> newListener) override { listener = std::move(newListener); }

  void Init(const std::string& sdkKey, std::function<void()> onInitialized) override;
  std::string PlatformName() const override { return "local"; }
  std::string CountryCode() const override { return context.platform.GetSettings().country; }

  void Load(AdFormat format, const std::string& unit) override;
  bool IsReady(AdFormat format, const std::string& unit) const override { return loaded.contains({format, unit}); }
  void Show(AdFormat format, const std::string& unit) override;

  void CreateBanner(const std::string& unit) override;
  void ShowBanner() override;
  void HideBanner() override;

 private:
  void Present(AdFormat format, const std::string& unit);
  void Emit(AdEvent::Kind kind, AdFormat format, const std::string& unit, AdErrorInfo error = {});

  LocalContext context;
  // Not owned, so whoever sets it keeps it alive while it is in use here.
  AdSurface* surface = nullptr;
  std::function<void(const AdEvent&)> listener;
  // As a set it holds one ad for a unit however often that is loaded, and Show takes it out.
  std::set<std::pair<AdFormat, std::string>> loaded;
  bool isPresenting = false;
  std::string bannerUnit;
  // Never reset, so hiding the banner and showing it again reports no second revenue.
  bool isBannerPaid = false;
};

}  // namespace velkaro
