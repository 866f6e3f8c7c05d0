#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/TimeSpan.h"

namespace velkaro {

struct Notification {
  TimeSpan delay;
  std::string title;
  std::string text;
  std::string summary;
  std::filesystem::path picture;
  bool showPictureCollapsed = true;
  std::string smallIcon;
};

/// Reminders that the system shows while the game is away, and the permission for them.
class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual bool IsPermitted() const = 0;
  virtual void RequestPermission(std::function<void(bool granted)> done) = 0;
  /// Shows the system's page on which a refusal can be undone.
  virtual void OpenSystemSettings() = 0;

  virtual void Init() = 0;
  virtual void Schedule(Notification notification) = 0;
  virtual void CancelAll() = 0;
  virtual const std::vector<Notification>& Scheduled() const = 0;
};

}  // namespace velkaro
