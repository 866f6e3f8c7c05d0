/*
 * Answers whether a package is installed by asking the platform's list of installed apps, and
 * turns an empty id or a query that throws into a plain no.
 */
#include "game/crosspromo/AppInstaller.h"

#include "base/Log.h"
#include "platform/Platform.h"

namespace velkaro::AppInstaller {

bool IsAppInstalled(std::string_view packageId) { return !packageId.empty() && CheckAndroidAppInstalled(packageId); }

bool CheckAndroidAppInstalled(std::string_view packageId) {
  try {
    return Platform::Get().GetInstalledApps().IsInstalled(packageId);
  } catch (const std::exception& failure) {
    Log::Warning("Cannot tell whether {} is installed: {}", packageId, failure.what());
    return false;
  }
}

}  // namespace velkaro::AppInstaller
