/*
 * Supplies the desktop's own parts for the base platform: a clock, random bits and a link opener
 * built on system calls, plus the machine's language and memory. The constructor passes the result
 * of MakeParts straight to Platform, so MakeParts runs before the base exists and is static.
 * Platform reaches the small classes here only through their interfaces.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <random>
#include <thread>

#include "base/Log.h"
#include "base/Text.h"
#include "platform/PlatformParts.h"
#include "platform/desktop/FolderLock.h"

namespace velkaro {
namespace {

TimeSpan ReadClock(clockid_t id) {
  // One tick is 100 ns, and kTicksPerSecond has to agree with that. What is left under 100 ns is
  // dropped: 1,234,567 ns add 12,345 ticks.
  constexpr int kNanosecondsPerTick = 100;
  timespec time{};
  clock_gettime(id, &time);
  return TimeSpan::FromTicks(time.tv_sec * TimeSpan::kTicksPerSecond + time.tv_nsec / kNanosecondsPerTick);
}

class SystemClock : public Clock {
 public:
  DateTime UtcNow() const override { return DateTime::UnixEpoch() + ReadClock(CLOCK_REALTIME); }
  // Boot time goes on while the machine sleeps, and setting the wall clock does not move it.
  TimeSpan Elapsed() const override { return ReadClock(CLOCK_BOOTTIME) - start; }

  TimeSpan UtcOffset(DateTime utc) const override {
    const time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
    tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
  }

 private:
  TimeSpan start = ReadClock(CLOCK_BOOTTIME);
};

class SystemEntropy : public Entropy {
 public:
  // The source gives 32 bits a call, so the first is widened before the shift, which would
  // otherwise lose it.
  uint64_t NextBits() override { return uint64_t{source()} << 32 | source(); }

 private:
  std::random_device source;
};

class SystemLinkOpener : public LinkOpener {
  bool Launch(const std::string& address) override {
    const char* arguments[] = {"xdg-open", address.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
      Log::Warning("Cannot open {}: xdg-open is not installed", address);
      return false;
    }
    // It may run for as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
  }
};

/// "ko_KR.UTF-8" gives "ko", and "zh_TW.UTF-8" gives "zh-tw".
std::string SystemLanguage() {
  // The order is that of the locale system: LC_ALL overrides the others, and LANG is the fallback.
  // An empty variable counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string locale = Text::ToLower(value);
    if (locale.starts_with("zh_tw") || locale.starts_with("zh_hk")) return "zh-tw";
    return locale.substr(0, locale.find_first_of("_.@"));
  }
  return "en";
}

// The product is taken before the shift: 4,194,304 pages of 4,096 bytes give 16,384.
int SystemMemoryMb() { return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20); }

}  // namespace

DesktopPlatform::DesktopPlatform(const std::filesystem::path& dataFolder, const std::filesystem::path& assetsFolder)
    : Platform(MakeParts(dataFolder, assetsFolder)) {}

Platform::Parts DesktopPlatform::MakeParts(const std::filesystem::path& dataFolder,
                                           const std::filesystem::path& assetsFolder) {
  // The members are built in the order written, so the folder is made and locked before the
  // services below it, and a folder in use throws before they exist.
  return {
      .dataFolder = dataFolder,
      .assetsFolder = assetsFolder,
      .folderHold = std::make_shared<FolderLock>(dataFolder),
      .device = {.systemLanguage = SystemLanguage(), .memoryMb = SystemMemoryMb()},
      .fileIo = std::make_unique<FileIo>(),
      .responder = std::make_unique<Responder>(),
      .clock = std::make_unique<SystemClock>(),
      .entropy = std::make_unique<SystemEntropy>(),
      .haptics = std::make_unique<Haptics>(),
      .linkOpener = std::make_unique<SystemLinkOpener>(),
      .installedApps = std::make_unique<DesktopApps>(),
  };
}

}  // namespace velkaro
