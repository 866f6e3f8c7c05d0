/*
 * Turns each event's parameters into texts and queues the event, then empties the queue if the ad
 * manager reports attribution as ready. Otherwise events wait for a call to
 * AppsflyerReadyLogComplete, or for a later event that finds it ready.
 */
#include "game/online/analytics/HvAppsflyerProp.h"

#include <stdexcept>

#include "base/Log.h"
#include "game/online/ads/AdManager.h"
#include "game/online/analytics/HvFirebaseProp.h"
#include "platform/Services.h"

namespace velkaro {
namespace {

std::pair<std::string, std::string> ConvertToKeyValuePair(const HvParameter& parameter) {
  const auto toText = [](const auto& value) { return fmt::to_string(value); };
  return {parameter.key, std::visit(toText, ConvertToFirebaseParameter(parameter))};
}

}  // namespace

void HvAppsflyerProp::Event(IngameEventType, const std::string& eventName, const HvParameters& parameters) {
  Attribution::Texts texts;
  for (const HvParameter& parameter : parameters) {
    const auto [key, text] = ConvertToKeyValuePair(parameter);
    // try_emplace leaves the first value alone and reports the clash; the throw comes before
    // anything is queued.
    if (!texts.try_emplace(key, text).second) {
      throw std::invalid_argument(fmt::format("The event {} has two parameters named {}", eventName, key));
    }
  }
  Log::Info("Attribution event: {}", eventName);
  list_LogReady.push_back({eventName, std::move(texts)});
  if (const AdManager* ads = AdManager::GetInstance(); ads && ads->IsInitAppsflyer()) AppsflyerReadyLogComplete();
}

void HvAppsflyerProp::AppsflyerReadyLogComplete() {
  // The list is emptied before the first send, so an event queued meanwhile cannot disturb this
  // loop.
  for (const AppsFlyerLogReady& event : std::exchange(list_LogReady, {})) {
    Online().attribution->SendEvent(event.eventName, event.parameters);
  }
}

}  // namespace velkaro
