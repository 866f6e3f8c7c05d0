#pragma once

#include <functional>
#include <string>

namespace velkaro {

/// The parts of the screen's edges that notches and system bars take, as fractions of its width or height.
struct SafeAreaInsets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

/// What the game may know about the machine it runs on. The platform fills this in, and tests change it.
struct Device {
  std::string appVersion = VELKARO_VERSION;
  /// Two capital letters.
  std::string region;
  /// A language tag such as "en" or "zh-tw".
  std::string systemLanguage = "en";
  int memoryMb = 4096;
  /// Whether the online services can be reached.
  bool isReachable = true;
  /// Whether a build that has the developer's tools shows them.
  bool offersDeveloperTools = true;
  SafeAreaInsets safeArea;

  /// Takes the application off the screen without ending it. Whoever owns the window sets this.
  std::function<void()> moveToBackground = [] {};
  /// Ends the application when the player asks to leave the game, saving on the way out as any quit does. Where there
  /// is no owner to set it, as on a phone, leaving takes the application off the screen instead.
  std::function<void()> quit;
  /// Likewise: draws at half the width and half the height from now on.
  std::function<void()> halveResolution = [] {};
  /// Ends the application with a failure, saying why, when it cannot start. Without an owner who sets it, the game
  /// stays on the failure's message.
  std::function<void(const std::string& reason)> giveUp = [](const std::string&) {};
};

}  // namespace velkaro
