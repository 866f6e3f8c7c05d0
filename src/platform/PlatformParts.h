/*
 * Carries what a concrete platform hands to the constructor of Platform, which takes it by value;
 * the unique pointers inside can only be moved, so a filled bundle serves one platform.
 */
#pragma once

#include <filesystem>
#include <memory>

#include "base/SafeFile.h"
#include "platform/BackgroundWorker.h"
#include "platform/Platform.h"
#include "platform/local/Responder.h"

namespace velkaro {

struct Platform::Parts {
  std::filesystem::path dataFolder;
  std::filesystem::path assetsFolder;
  /// Whatever keeps the data folder ours, released after the last write.
  std::shared_ptr<void> folderHold;
  BackgroundWorker::Mode workerMode = BackgroundWorker::Mode::Threaded;
  // Held by value, whereas Platform keeps its own behind a pointer.
  Device device;
  std::unique_ptr<FileIo> fileIo;
  std::unique_ptr<Responder> responder;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Entropy> entropy;
  std::unique_ptr<Haptics> haptics;
  std::unique_ptr<LinkOpener> linkOpener;
  std::unique_ptr<InstalledApps> installedApps;
};

}  // namespace velkaro
