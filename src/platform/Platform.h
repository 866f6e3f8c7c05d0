#pragma once

#include <filesystem>
#include <memory>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Entropy.h"
#include "platform/Haptics.h"
#include "platform/Http.h"
#include "platform/InstalledApps.h"
#include "platform/LinkOpener.h"
#include "platform/Localization.h"
#include "platform/Notifications.h"
#include "platform/Preferences.h"
#include "platform/SaveStore.h"
#include "platform/Settings.h"

namespace velkaro {

class FileIo;
class Responder;
class BackgroundWorker;
struct Services;

/// Everything outside the game: time, chance, files, the device and the online services.
///
/// DesktopPlatform is the real one and TestPlatform the repeatable one. The one created last is current for as long as
/// it lives. It is used from the main thread, and calls every callback from Update, never from within the request.
class Platform {
 public:
  virtual ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  /// Throws when there is none.
  static Platform& Get();
  static bool Exists();

  /// Once a frame, before the game's own update, with the real length of the frame.
  virtual void Update(float seconds);

  Clock& GetClock() { return *clock; }
  Device& GetDevice() { return *device; }
  Entropy& GetEntropy() { return *entropy; }
  Haptics& GetHaptics() { return *haptics; }
  Http& GetHttp() { return *http; }
  InstalledApps& GetInstalledApps() { return *installedApps; }
  LinkOpener& GetLinkOpener() { return *linkOpener; }
  Localization& GetLocalization() { return *localization; }
  Notifications& GetNotifications() { return *notifications; }
  Preferences& GetPreferences() { return *preferences; }
  SaveStore& GetSaveStore() { return *saveStore; }
  /// Through which the game writes its files, so that a test can make them fail.
  FileIo& GetFileIo() { return *fileIo; }
  Services& GetServices() { return *services; }
  const Settings& GetSettings() const { return settings; }

  /// The player's own choice, which from now on holds over the settings file and the system's language.
  void ChooseLanguage(const std::string& code);

  const std::filesystem::path& DataFolder() const { return dataFolder; }
  const std::filesystem::path& AssetsFolder() const { return assetsFolder; }

 protected:
  /// What differs between platforms. The rest is built from these.
  struct Parts;

  explicit Platform(Parts parts);

 private:
  Platform* previous;
  std::filesystem::path dataFolder;
  std::filesystem::path assetsFolder;
  std::shared_ptr<void> folderHold;
  Settings settings;
  std::unique_ptr<FileIo> fileIo;
  std::unique_ptr<Responder> responder;
  std::unique_ptr<BackgroundWorker> worker;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Device> device;
  std::unique_ptr<Entropy> entropy;
  std::unique_ptr<Haptics> haptics;
  std::unique_ptr<Http> http;
  std::unique_ptr<InstalledApps> installedApps;
  std::unique_ptr<LinkOpener> linkOpener;
  std::unique_ptr<Localization> localization;
  std::unique_ptr<Notifications> notifications;
  std::unique_ptr<Preferences> preferences;
  std::unique_ptr<SaveStore> saveStore;
  std::unique_ptr<Services> services;
};

}  // namespace velkaro
