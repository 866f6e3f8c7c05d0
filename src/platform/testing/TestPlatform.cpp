/*
 * Builds a Platform from fakes that share one Controls object. The setters change Controls, and
 * the fakes read it at their next call, so a change works at once without rebuilding anything; the
 * recording fakes append to it for the test to read. Controls has to exist before the Platform
 * base is constructed and to outlive the fakes, which is why it is created first and handed to the
 * platform as a shared pointer.
 */
#include "platform/testing/TestPlatform.h"

#include <fcntl.h>

#include <cerrno>
#include <set>

#include "base/Random.h"
#include "platform/PlatformParts.h"
#include "platform/local/LocalNotifications.h"
#include "platform/testing/TempFolder.h"

namespace velkaro {

/// What a test sets and observes. The fakes refer to it, and the platform holds it until they are gone.
struct TestPlatform::Controls {
  TestPlatformOptions options;
  // Filled only when the options name no data folder; the folder is then deleted together with
  // Controls.
  std::optional<TempFolder> ownFolder;
  TimeSpan elapsed;
  bool isDiskFull = false;
  bool isReadOnly = false;
  std::set<std::filesystem::path> unreadable;
  std::vector<HapticPulse> pulses;
  std::vector<std::string> openedLinks;
};

namespace {

class VirtualClock : public Clock {
 public:
  VirtualClock(const TestPlatformOptions& options, const TimeSpan& elapsed) : options(options), elapsed(elapsed) {}

  // options.clock is local time, so the offset is subtracted: a start at 12:00 with an offset of
  // two hours and 30 minutes elapsed gives 10:30 UTC.
  DateTime UtcNow() const override { return options.clock - options.utcOffset + elapsed; }
  TimeSpan UtcOffset(DateTime) const override { return options.utcOffset; }
  TimeSpan Elapsed() const override { return elapsed; }

 private:
  const TestPlatformOptions& options;
  const TimeSpan& elapsed;
};

class SeededEntropy : public Entropy {
 public:
  explicit SeededEntropy(uint64_t seed) : rng(seed) {}

  uint64_t NextBits() override { return rng.NextBits(); }

 private:
  Rng rng;
};

/// Never waits for the disk: no test outlives a power cut. It can stand for a full disk, a read-only folder and a file
/// that may not be read, which a test that runs with every right could not make.
class TestFileIo : public FileIo {
 public:
  explicit TestFileIo(const TestPlatform::Controls& controls) : controls(controls) {}

  int Sync(int) override { return 0; }

  // Reading is recognised by the absence of write flags, since O_RDONLY has no bit of its own to
  // test. A read-only folder therefore still allows reads, and an unreadable file refuses only
  // opens without those flags. The path must be given to SetUnreadable as it is opened here,
  // because the set compares paths without resolving them.
  int Open(const std::filesystem::path& path, int flags) override {
    const bool writes = (flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0;
    if (writes && controls.isReadOnly) return Refuse(EROFS);
    if (!writes && controls.unreadable.contains(path)) return Refuse(EACCES);
    return FileIo::Open(path, flags);
  }
  long Write(int file, std::string_view bytes) override {
    // Only writing bytes fails on a full disk; opening, renaming and unlinking go on as before.
    return controls.isDiskFull ? Refuse(ENOSPC) : FileIo::Write(file, bytes);
  }
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return controls.isReadOnly ? Refuse(EROFS) : FileIo::Rename(from, to);
  }
  int Link(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return controls.isReadOnly ? Refuse(EROFS) : FileIo::Link(from, to);
  }
  int Unlink(const std::filesystem::path& path) override {
    return controls.isReadOnly ? Refuse(EROFS) : FileIo::Unlink(path);
  }

 private:
  // Fails the way a system call does, with errno set and -1 returned.
  static int Refuse(int error) {
    errno = error;
    return -1;
  }

  const TestPlatform::Controls& controls;
};

class FaultyResponder : public Responder {
 public:
  static constexpr float kSlowSeconds = 3;

  explicit FaultyResponder(std::map<ServiceId, ServiceFault>& faults) : faults(faults) {}

  void Answer(ServiceId service, Reply reply) override {
    // The fault is looked up at the request, so SetFault does not alter answers already queued. A
    // service with no entry gets one here and counts as None.
    switch (faults[service]) {
      case ServiceFault::Twice:
        // Passes a copy, because the case below moves the reply into the second answer.
        Responder::Answer(service, reply);
        [[fallthrough]];
      case ServiceFault::None:
        return Responder::Answer(service, std::move(reply));
      case ServiceFault::Fail:
        return dispatcher.Post([reply = std::move(reply)] { reply(false); });
      // The reply is destroyed without being called.
      case ServiceFault::Hang:
        return;
      case ServiceFault::Slow:
        return dispatcher.Post([reply = std::move(reply)] { reply(true); }, kSlowSeconds);
    }
  }

 private:
  std::map<ServiceId, ServiceFault>& faults;
};

class RecordingHaptics : public Haptics {
 public:
  explicit RecordingHaptics(std::vector<HapticPulse>& pulses) : pulses(pulses) {}

 private:
  void Vibrate(HapticPulse pulse) override { pulses.push_back(pulse); }

  std::vector<HapticPulse>& pulses;
};

class RecordingLinkOpener : public LinkOpener {
 public:
  explicit RecordingLinkOpener(std::vector<std::string>& links) : links(links) {}

 private:
  // Reports success for any address and opens nothing.
  bool Launch(const std::string& address) override {
    links.push_back(address);
    return true;
  }

  std::vector<std::string>& links;
};

class ListedApps : public InstalledApps {
 public:
  explicit ListedApps(const std::set<std::string, std::less<>>& installed) : installed(installed) {}

 private:
  bool Find(const std::string& packageId) override { return installed.contains(packageId); }

  const std::set<std::string, std::less<>>& installed;
};

}  // namespace

TestPlatform::TestPlatform(const TestPlatformOptions& options) : TestPlatform(std::make_shared<Controls>(options)) {}

// A base is initialised before members, so MakeParts cannot use the member; it gets the shared
// pointer that the public constructor made. The reference stays valid because the parts hold that
// pointer too.
TestPlatform::TestPlatform(const std::shared_ptr<Controls>& controls)
    : Platform(MakeParts(controls)), controls(*controls) {}

Platform::Parts TestPlatform::MakeParts(const std::shared_ptr<Controls>& controls) {
  // A reference, so that the folder chosen below is stored in Controls, and the fakes bind to
  // options that live as long as they do.
  TestPlatformOptions& options = controls->options;
  if (options.dataFolder.empty()) options.dataFolder = controls->ownFolder.emplace().Path();
  std::filesystem::create_directories(options.dataFolder);
  return {
      .dataFolder = options.dataFolder,
      .assetsFolder = options.assetsFolder,
      .folderHold = controls,
      .workerMode = BackgroundWorker::Mode::Inline,
      .device = {.systemLanguage = options.language, .offersDeveloperTools = options.developerTools},
      .fileIo = std::make_unique<TestFileIo>(*controls),
      .responder = std::make_unique<FaultyResponder>(options.faults),
      .clock = std::make_unique<VirtualClock>(options, controls->elapsed),
      .entropy = std::make_unique<SeededEntropy>(options.seed),
      .haptics = std::make_unique<RecordingHaptics>(controls->pulses),
      .linkOpener = std::make_unique<RecordingLinkOpener>(controls->openedLinks),
      .installedApps = std::make_unique<ListedApps>(options.installedApps),
  };
}

// The clock moves first, so that what runs in this frame already sees the new time.
void TestPlatform::Update(float seconds) {
  SkipTime(TimeSpan::FromSeconds(seconds));
  Platform::Update(seconds);
}

// Moves the clock without running a frame.
void TestPlatform::SkipTime(TimeSpan span) { controls.elapsed += span; }

void TestPlatform::SetFault(ServiceId service, ServiceFault fault) { controls.options.faults[service] = fault; }

void TestPlatform::SetDiskFull(bool isFull) { controls.isDiskFull = isFull; }

void TestPlatform::SetReadOnly(bool isReadOnly) { controls.isReadOnly = isReadOnly; }

void TestPlatform::SetUnreadable(const std::filesystem::path& file, bool isUnreadable) {
  if (isUnreadable) {
    controls.unreadable.insert(file);
  } else {
    controls.unreadable.erase(file);
  }
}

void TestPlatform::SetNotificationsPermitted(bool isPermitted) {
  // The cast to a reference throws std::bad_cast if the platform's notifications are of another
  // class.
  dynamic_cast<LocalNotifications&>(GetNotifications()).isPermitted = isPermitted;
}

void TestPlatform::SetAppInstalled(const std::string& packageId, bool isInstalled) {
  if (isInstalled) {
    controls.options.installedApps.insert(packageId);
  } else {
    controls.options.installedApps.erase(packageId);
  }
}

const std::vector<HapticPulse>& TestPlatform::Pulses() const { return controls.pulses; }

const std::vector<std::string>& TestPlatform::OpenedLinks() const { return controls.openedLinks; }

// The next platform counts elapsed time from zero, so the local time reached becomes its start:
// 12:00 plus two hours gives 14:00. Faults and installed apps carry over as last set, but a full
// disk, read-only mode and unreadable files do not, as they lie outside the options. Drawing the
// seed advances this platform's own random sequence.
TestPlatformOptions TestPlatform::RestartOptions() {
  TestPlatformOptions next = controls.options;
  next.clock = GetClock().LocalNow();
  next.seed = GetEntropy().NextBits();
  return next;
}

}  // namespace velkaro
