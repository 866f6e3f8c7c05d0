#pragma once

#include "platform/Notifications.h"
#include "platform/local/Responder.h"

namespace velkaro {

/// Keeps the schedule and shows nothing: a desktop has no service that outlives the game to do that.
class LocalNotifications : public Notifications {
 public:
  explicit LocalNotifications(Responder& responder) : responder(responder) {}

  bool IsPermitted() const override { return isPermitted; }
  void RequestPermission(std::function<void(bool granted)> done) override {
    responder.Answer(ServiceId::Permission, [this, done = std::move(done)](bool granted) {
      isPermitted = granted;
      if (done) done(granted);
    });
  }
  void OpenSystemSettings() override { RequestPermission({}); }

  void Init() override { CancelAll(); }
  void Schedule(Notification notification) override { scheduled.push_back(std::move(notification)); }
  void CancelAll() override { scheduled.clear(); }
  const std::vector<Notification>& Scheduled() const override { return scheduled; }

  bool isPermitted = true;

 private:
  Responder& responder;
  std::vector<Notification> scheduled;
};

}  // namespace velkaro
