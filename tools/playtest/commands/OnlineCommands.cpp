// Steering the local services, and opening what depends on them.

#include <fstream>

#include "base/Text.h"
#include "game/model/GameRoot.h"
#include "game/online/ads/AdManager.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/Command.h"

namespace velkaro {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

fs::path CloudFolder(Driver& game) {
  return fs::absolute(game.GetPlatform().DataFolder() / game.GetPlatform().GetSettings().cloudFolder);
}

void Fault(Driver& game, Arguments& args) {
  const auto service = args.Member<ServiceId>();
  game.GetPlatform().SetFault(service, args.Member<ServiceFault>());
}

/// `publish settings/version.json {...}`: see docs/settings.md.
void Publish(Driver& game, Arguments& args) {
  const std::string name = args.Word();
  WriteFile(game.GetPlatform().DataFolder() / "online" / name, args.Rest());
}

/// Carries on with a new installation that shares only the cloud folder.
void NewDevice(Driver& game, Arguments&) {
  const fs::path folder = game.GetPlatform().DataFolder() / "next-device";
  WriteFile(folder / "settings.json", JsonText({{"cloud_folder", CloudFolder(game).string()}}));
  game.Restart([&](TestPlatformOptions& next) { next.dataFolder = folder; });
}

/// Cuts off the end of the save inside every cloud copy.
void DamageCloudSave(Driver& game, Arguments&) {
  for (const fs::directory_entry& file : fs::directory_iterator(CloudFolder(game) / "user_data")) {
    Json document = ReadJsonObject(file).value();
    const std::string bytes = Text::FromBase64(document.at("binary_str").get<std::string>()).value();
    document["binary_str"] = Text::ToBase64(bytes.substr(0, bytes.size() / 2));
    WriteFile(file, JsonText(document));
  }
}

/// Some visible text contains these words, once a popup has had a moment to fade in.
void ExpectText(Driver& game, Arguments& args) {
  const std::string words = args.Rest();
  // A no-break space, which keeps a number with its word, reads as the space it looks like.
  const auto texts = [&] { return Text::ReplaceAll(JsonText(game.Dump(false).at("texts")), "\u00a0", " "); };
  if (!game.TryWaitUntil([&] { return Text::Contains(texts(), words); }, 1)) {
    throw std::runtime_error("the screen says " + texts());
  }
}

const Command kCommands[] = {
    {"fault", Fault},
    {"offline", [](Driver& game, Arguments&) { game.GetPlatform().GetDevice().isReachable = false; }},
    {"online", [](Driver& game, Arguments&) { game.GetPlatform().GetDevice().isReachable = true; }},
    {"publish", Publish},
    {"new-device", NewDevice},
    {"damage-cloud-save", DamageCloudSave},
    {"offer-interstitial", [](Driver&, Arguments&) { AdManager::Instance().CheckInterstitialAd("main_finished"); }},
    {"install-app", [](Driver& game, Arguments& args) { game.GetPlatform().SetAppInstalled(args.Word(), true); }},
    {"uninstall-app", [](Driver& game, Arguments& args) { game.GetPlatform().SetAppInstalled(args.Word(), false); }},
    {"open-popup", [](Driver&, Arguments& args) { PopupManager::Instance().Add(args.Word()); }},
    {"pretend-spun", [](Driver&, Arguments&) { ++GameRoot::UDS().GetUD().SlotMachineUseCount; }},
    {"expect-text", ExpectText},
};

}  // namespace
}  // namespace velkaro
