/*
 * Acts as an ad network that reports to a listener and leaves the drawing to a surface. A
 * full-screen ad goes from Load into the loaded set, through Show to Present, and ends with Hidden
 * after the surface has closed it. The banner is loaded the same way, but is shown and hidden
 * directly on the surface.
 */
#include "platform/local/LocalAdMediation.h"

namespace velkaro {
namespace {

using Kind = AdEvent::Kind;

constexpr int kNoFill = 204;
constexpr int kNotShown = 205;

AdInfo InfoOf(AdFormat format, const std::string& unit) {
  constexpr const char* kNames[] = {"REWARDED", "INTER", "BANNER"};
  constexpr double kRevenues[] = {0.0125, 0.00625, 0.0005};
  // The format's number picks from both tables, so their order has to follow AdFormat.
  const auto index = static_cast<size_t>(format);
  return {.adUnitId = unit, .format = kNames[index], .network = "House", .revenue = kRevenues[index]};
}

}  // namespace

void LocalAdMediation::Init(const std::string&, std::function<void()> onInitialized) {
  context.Answer(ServiceId::AdInit, [onInitialized = std::move(onInitialized)](bool) { onInitialized(); });
}

void LocalAdMediation::Load(AdFormat format, const std::string& unit) {
  context.Answer(ServiceId::AdLoad, [this, format, unit](bool succeeded) {
    if (!succeeded) return Emit(Kind::LoadFailed, format, unit, {kNoFill, "No ad is available"});
    loaded.emplace(format, unit);
    Emit(Kind::Loaded, format, unit);
  });
}

void LocalAdMediation::Show(AdFormat format, const std::string& unit) {
  // The erase comes first, so the ad is used up at the call even if the show then fails, and the
  // unit has to be loaded again.
  const bool canShow = loaded.erase({format, unit}) > 0 && !isPresenting;
  context.Answer(ServiceId::AdShow, [this, format, unit, canShow](bool succeeded) {
    if (!succeeded || !canShow || !surface) return Emit(Kind::DisplayFailed, format, unit, {kNotShown, "Not shown"});
    Emit(Kind::Displayed, format, unit);
    if (!isPresenting) Present(format, unit);
  });
}

void LocalAdMediation::Present(AdFormat format, const std::string& unit) {
  isPresenting = true;
  Emit(Kind::RevenuePaid, format, unit);
  surface->ShowFullScreen(format, [this, format, unit](bool watchedToEnd) {
    // Cleared before the events go out, so a listener that shows the next ad on Hidden does not
    // find this one in the way.
    isPresenting = false;
    context.Answer(ServiceId::AdShow, [this, format, unit, watchedToEnd](bool) {
      // The reward goes out before Hidden, so a listener knows by the close whether it was earned.
      // A rewarded ad left early gives Hidden alone.
      if (watchedToEnd && format == AdFormat::Rewarded) Emit(Kind::RewardReceived, format, unit);
      Emit(Kind::Hidden, format, unit);
    });
  });
}

void LocalAdMediation::CreateBanner(const std::string& unit) {
  bannerUnit = unit;
  Load(AdFormat::Banner, unit);
}

void LocalAdMediation::ShowBanner() {
  if (bannerUnit.empty() || !surface) return;
  surface->SetBannerVisible(true);
  // There is only the one banner, so it counts as one impression however often it comes back.
  if (std::exchange(isBannerPaid, true)) return;
  context.responder.dispatcher.Post([this] { Emit(Kind::RevenuePaid, AdFormat::Banner, bannerUnit); });
}

void LocalAdMediation::HideBanner() {
  if (surface) surface->SetBannerVisible(false);
}

void LocalAdMediation::Emit(Kind kind, AdFormat format, const std::string& unit, AdErrorInfo error) {
  if (listener) listener({.kind = kind, .format = format, .info = InfoOf(format, unit), .error = std::move(error)});
}

}  // namespace velkaro
