#pragma once

#include <functional>

namespace velkaro {

/// A social network's count of launches.
class AppEvents {
 public:
  virtual ~AppEvents() = default;

  /// `onGameShown` is told when a screen of the service's own covers the game (false) and uncovers it (true).
  virtual void Init(std::function<void()> onComplete, std::function<void(bool)> onGameShown) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
};

}  // namespace velkaro
