#pragma once

#include <functional>

#include "base/Enum.h"
#include "platform/Dispatcher.h"

namespace velkaro {

VELKARO_ENUM(ServiceId, Clock, Backend, RemoteConfig, Settings, SignIn, Auth, Cloud, Messaging, Attribution, AppEvents,
             AdInit, AdLoad, AdShow, AdDecision, Review, Permission, Offerwall);

/// Delivers the answers of the local services: on a later frame, as a network would. Tests replace it to misbehave.
class Responder {
 public:
  using Reply = std::function<void(bool succeeded)>;

  virtual ~Responder() = default;

  virtual void Answer(ServiceId, Reply reply) {
    dispatcher.Post([reply = std::move(reply)] { reply(true); });
  }

  Dispatcher dispatcher;
};

}  // namespace velkaro
