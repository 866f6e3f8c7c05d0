/*
 * Assembles the platform from its parts, choosing between local and network services by the
 * settings, and makes itself the current one that the free functions reach. Platforms form a chain
 * through their previous links, so a newer one covers an older one until it is destroyed. Update
 * drives the callbacks and the preferences, and has to be called regularly for either to advance.
 */
#include "platform/Platform.h"

#include <stdexcept>

#include "platform/CurlHttp.h"
#include "platform/PlatformParts.h"
#include "platform/local/EventFile.h"
#include "platform/local/LocalClockService.h"
#include "platform/local/LocalNotifications.h"
#include "platform/local/LocalServices.h"

namespace velkaro {
namespace {

constexpr const char* kLanguageKey = "language";

Platform* current = nullptr;

}  // namespace

// Members are initialized in the order the class declares them, not the order written here. The
// data folder, file access, responder and worker must therefore be declared before the members
// built from them. The parts are moved from, so later steps read the members instead.
Platform::Platform(Parts parts)
    : previous(current),
      dataFolder(std::move(parts.dataFolder)),
      assetsFolder(std::move(parts.assetsFolder)),
      folderHold(std::move(parts.folderHold)),
      settings(Settings::Load(dataFolder / "settings.json")),
      fileIo(std::move(parts.fileIo)),
      responder(std::move(parts.responder)),
      worker(std::make_unique<BackgroundWorker>(responder->dispatcher, parts.workerMode)),
      clock(std::move(parts.clock)),
      device(std::make_unique<Device>(std::move(parts.device))),
      entropy(std::move(parts.entropy)),
      haptics(std::move(parts.haptics)),
      installedApps(std::move(parts.installedApps)),
      linkOpener(std::move(parts.linkOpener)),
      notifications(std::make_unique<LocalNotifications>(*responder)),
      preferences(std::make_unique<Preferences>(dataFolder / "preferences.json", *worker, *fileIo)),
      saveStore(std::make_unique<SaveStore>(dataFolder, *worker, *fileIo)) {
  // Replaces the region that came with the parts before the clock service is given the device.
  device->region = settings.country;
  // A language in the settings goes before the device's own.
  const std::string& language = settings.language.empty() ? device->systemLanguage : settings.language;
  localization = std::make_unique<Localization>(assetsFolder / "text", preferences->GetString(kLanguageKey, language));
  if (settings.clockEndpoint.empty()) {
    http = std::make_unique<LocalClockService>(*responder, *clock, *device);
  } else {
    http = std::make_unique<CurlHttp>(responder->dispatcher);
  }
  const LocalContext context{*this, *responder, *worker, *fileIo};
  services = MakeLocalServices(context);
  linkOpener->record = [file = EventFile(context, "links")](const std::string& address) mutable {
    file.Append("open", {{"address", address}});
  };
  // Comes last, so a constructor that throws leaves the former platform current. Until here, Get
  // still returns that one or throws.
  current = this;
}

Platform::~Platform() {
  // Walks the links themselves rather than the platforms, so one assignment removes the newest or
  // one in the middle. If B goes from the chain C, B, A, then C's link is set to A and C stays
  // current.
  for (Platform** link = &current; *link; link = &(*link)->previous) {
    if (*link != this) continue;
    *link = previous;
    break;
  }
}

Platform& Platform::Get() {
  if (!current) throw std::logic_error("There is no platform");
  return *current;
}

bool Platform::Exists() { return current != nullptr; }

void Platform::Update(float seconds) {
  // Callbacks run first, so preferences they change are already in place when the preferences
  // update.
  responder->dispatcher.Update(seconds);
  preferences->Update(seconds);
}

void Platform::ChooseLanguage(const std::string& code) {
  localization->SetLanguage(code);
  // The code is stored as given. Localization turns an unknown one into English, now and whenever
  // it is handed over again.
  preferences->SetString(kLanguageKey, code);
}

Preferences& Prefs() { return Platform::Get().GetPreferences(); }

Services& Online() { return Platform::Get().GetServices(); }

std::string Term(std::string_view key) { return Platform::Get().GetLocalization().Get(key); }

}  // namespace velkaro
