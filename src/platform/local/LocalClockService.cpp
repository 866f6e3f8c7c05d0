/*
 * Answers a request with the date of the clock, or with an empty response when the service fails
 * or the time runs out.
 */
#include "platform/local/LocalClockService.h"

#include <memory>
#include <utility>

namespace velkaro {

void LocalClockService::Get(const std::string&, float timeoutSeconds, Callback done) {
  // The answer and the timeout share one callback; the first takes it out, and the other finds
  // nothing to call.
  const auto finish = [pending = std::make_shared<Callback>(std::move(done))](const HttpResponse& response) {
    if (const Callback callback = std::exchange(*pending, nullptr)) callback(response);
  };
  responder.Answer(ServiceId::Clock, [this, finish](bool succeeded) {
    if (!succeeded || !device.isReachable) return finish({});
    finish({.status = 200, .headers = {{"date", clock.UtcNow().Format(DateTime::kHttpPattern)}}});
  });
  responder.dispatcher.Post([finish] { finish({}); }, timeoutSeconds);
}

}  // namespace velkaro
