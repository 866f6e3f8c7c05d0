#pragma once

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/local/Responder.h"

namespace velkaro {

/// Answers any request with a Date header from the device's clock, so that the game needs no network.
class LocalClockService : public Http {
 public:
  LocalClockService(Responder& responder, const Clock& clock, const Device& device)
      : responder(responder), clock(clock), device(device) {}

  void Get(const std::string& url, float timeoutSeconds, Callback done) override;

 private:
  Responder& responder;
  const Clock& clock;
  const Device& device;
};

}  // namespace velkaro
