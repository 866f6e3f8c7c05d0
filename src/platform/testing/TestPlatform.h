#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Folders.h"
#include "platform/Platform.h"
#include "platform/local/Responder.h"

namespace velkaro {

/// Slow answers, and rightly, only after a few seconds.
VELKARO_ENUM(ServiceFault, None, Fail, Hang, Twice, Slow);

struct TestPlatformOptions {
  /// Empty: a temporary folder that goes with the platform, so a test that restarts must name one.
  std::filesystem::path dataFolder;
  std::filesystem::path assetsFolder = DefaultAssetsFolder();
  uint64_t seed = 1;
  /// The local time at the start.
  DateTime clock{2026, 1, 5, 12, 0, 0};
  TimeSpan utcOffset;
  /// The system's language, which the player's own choice overrides.
  std::string language = "en";
  /// Off, so that a debug build plays its scripts as the shipped game does.
  bool developerTools = false;
  std::map<ServiceId, ServiceFault> faults;
  /// The package ids of the other applications on the device.
  std::set<std::string, std::less<>> installedApps;
};

/// A platform on which the same options and the same calls give the same game. Time passes only in Update and
/// SkipTime. Its files are real, so another one on the same folder is the same device after a restart.
class TestPlatform : public Platform {
 public:
  explicit TestPlatform(const TestPlatformOptions& options = {});

  void Update(float seconds) override;

  /// As if the device had slept that long.
  void SkipTime(TimeSpan span);
  /// How the service treats requests from now on.
  void SetFault(ServiceId service, ServiceFault fault);
  /// Makes every write of the save and the preferences fail.
  void SetDiskFull(bool isFull);
  /// Every change in the folders fails as on a read-only file system.
  void SetReadOnly(bool isReadOnly);
  /// Opening the file for reading fails as if its permissions said so.
  void SetUnreadable(const std::filesystem::path& file, bool isUnreadable);
  void SetNotificationsPermitted(bool isPermitted);
  /// Installs or removes another application, as the player would beside the game.
  void SetAppInstalled(const std::string& packageId, bool isInstalled);

  const std::vector<HapticPulse>& Pulses() const;
  const std::vector<std::string>& OpenedLinks() const;

  /// What a platform that carries on from this one needs: the time reached, the faults and a seed not yet used.
  TestPlatformOptions RestartOptions();

  /// What a test sets and observes; the fakes refer to it.
  struct Controls;

 private:
  explicit TestPlatform(const std::shared_ptr<Controls>& controls);
  static Parts MakeParts(const std::shared_ptr<Controls>& controls);

  Controls& controls;
};

}  // namespace velkaro
