#include "platform/testing/TestPlatform.h"

#include <cerrno>

#include "base/Random.h"
#include "platform/PlatformParts.h"
#include "platform/local/LocalNotifications.h"
#include "platform/testing/TempFolder.h"

namespace velkaro {

/// What a test sets and observes. The fakes refer to it, and the platform holds it until they are gone.
struct TestPlatform::Controls {
  TestPlatformOptions options;
  std::optional<TempFolder> ownFolder;
  TimeSpan elapsed;
  bool isDiskFull = false;
  std::vector<HapticPulse> pulses;
  std::vector<std::string> openedLinks;
};

namespace {

class VirtualClock : public Clock {
 public:
  VirtualClock(const TestPlatformOptions& options, const TimeSpan& elapsed) : options(options), elapsed(elapsed) {}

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

/// Never waits for the disk: no test outlives a power cut.
class TestFileIo : public FileIo {
 public:
  explicit TestFileIo(const bool& isDiskFull) : isDiskFull(isDiskFull) {}

  int Sync(int) override { return 0; }

  long Write(int file, std::string_view bytes) override {
    if (!isDiskFull) return FileIo::Write(file, bytes);
    errno = ENOSPC;
    return -1;
  }

 private:
  const bool& isDiskFull;
};

class FaultyResponder : public Responder {
 public:
  explicit FaultyResponder(std::map<ServiceId, ServiceFault>& faults) : faults(faults) {}

  void Answer(ServiceId service, Reply reply) override {
    switch (faults[service]) {
      case ServiceFault::Twice:
        Responder::Answer(service, reply);
        [[fallthrough]];
      case ServiceFault::None:
        return Responder::Answer(service, std::move(reply));
      case ServiceFault::Fail:
        return dispatcher.Post([reply = std::move(reply)] { reply(false); });
      case ServiceFault::Hang:
        return;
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
  bool Launch(const std::string& address) override {
    links.push_back(address);
    return true;
  }

  std::vector<std::string>& links;
};

}  // namespace

TestPlatform::TestPlatform(const TestPlatformOptions& options) : TestPlatform(std::make_shared<Controls>(options)) {}

TestPlatform::TestPlatform(const std::shared_ptr<Controls>& controls)
    : Platform(MakeParts(controls)), controls(*controls) {}

Platform::Parts TestPlatform::MakeParts(const std::shared_ptr<Controls>& controls) {
  TestPlatformOptions& options = controls->options;
  if (options.dataFolder.empty()) options.dataFolder = controls->ownFolder.emplace().Path();
  std::filesystem::create_directories(options.dataFolder);
  return {
      .dataFolder = options.dataFolder,
      .assetsFolder = options.assetsFolder,
      .folderHold = controls,
      .workerMode = BackgroundWorker::Mode::Inline,
      .fileIo = std::make_unique<TestFileIo>(controls->isDiskFull),
      .responder = std::make_unique<FaultyResponder>(options.faults),
      .clock = std::make_unique<VirtualClock>(options, controls->elapsed),
      .entropy = std::make_unique<SeededEntropy>(options.seed),
      .haptics = std::make_unique<RecordingHaptics>(controls->pulses),
      .linkOpener = std::make_unique<RecordingLinkOpener>(controls->openedLinks),
  };
}

void TestPlatform::Update(float seconds) {
  SkipTime(TimeSpan::FromSeconds(seconds));
  Platform::Update(seconds);
}

void TestPlatform::SkipTime(TimeSpan span) { controls.elapsed += span; }

void TestPlatform::SetFault(ServiceId service, ServiceFault fault) { controls.options.faults[service] = fault; }

void TestPlatform::SetDiskFull(bool isFull) { controls.isDiskFull = isFull; }

void TestPlatform::SetNotificationsPermitted(bool isPermitted) {
  dynamic_cast<LocalNotifications&>(GetNotifications()).isPermitted = isPermitted;
}

const std::vector<HapticPulse>& TestPlatform::Pulses() const { return controls.pulses; }

const std::vector<std::string>& TestPlatform::OpenedLinks() const { return controls.openedLinks; }

TestPlatformOptions TestPlatform::RestartOptions() {
  TestPlatformOptions next = controls.options;
  next.clock = GetClock().LocalNow();
  next.seed = GetEntropy().NextBits();
  return next;
}

}  // namespace velkaro
