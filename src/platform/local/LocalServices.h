#pragma once

#include <filesystem>
#include <memory>

#include "platform/Platform.h"
#include "platform/Services.h"
#include "platform/local/Responder.h"

namespace velkaro {

/// What the local services are made from. Everything it refers to outlives them.
struct LocalContext {
  Platform& platform;
  Responder& responder;
  BackgroundWorker& worker;
  FileIo& io;

  /// Answers on a later frame, with a failure while the device is offline.
  void Answer(ServiceId service, Responder::Reply reply) const;

  std::filesystem::path CloudFolder() const { return platform.DataFolder() / platform.GetSettings().cloudFolder; }
};

/// Stand-ins for every online service, which do their job with files and no network; see docs/settings.md.
std::unique_ptr<Services> MakeLocalServices(const LocalContext& context);

}  // namespace velkaro
