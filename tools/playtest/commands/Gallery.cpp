#include "engine/assets/Assets.h"
#include "engine/assets/Atlas.h"
#include "game/shell/SceneStackManager.h"
#include "playtest/Command.h"
#include "playtest/LayoutCheck.h"

namespace velkaro {
namespace {

/// Long enough for a screen's entrance to finish.
constexpr float kSettleSeconds = 1.2f;

void SaveAtlasSheets(const std::filesystem::path& folder) {
  for (const Atlas* atlas : Assets::Atlases()) {
    for (const AtlasPage& page : atlas->Pages()) Pixels::Load(page.file).Save(folder / page.file.filename());
  }
}

void Gallery(Driver& game, Arguments& args) {
  const std::filesystem::path folder = args.Word();
  const std::string prefix = args.HasMore() ? args.Word() : "";
  std::filesystem::create_directories(folder);
  if (prefix.empty()) SaveAtlasSheets(folder);

  // Every sample gets a new game, in a folder of its own; the script's game comes back afterwards.
  const TestPlatformOptions original = game.GetPlatform().RestartOptions();
  // Texts that cannot be read fail the command once every picture has been taken, so that all can be looked at.
  std::string faults;
  for (const auto& [key, open] : GallerySample::All()) {
    if (!key.starts_with(prefix)) continue;
    try {
      game.Restart([&](TestPlatformOptions& next) {
        next = {.seed = game.options.seed, .clock = game.options.clock, .language = game.options.language};
      });
      game.WaitForLobby();
      open(game);
      if (!key.starts_with("Page") && key != kSplashScene) game.Wait(kSettleSeconds);
      game.Shot(folder / (key + ".png"));
      game.CheckErrors();
      if (const std::string found = DescribeTextFaults(); !found.empty()) faults += "\n" + key + ":" + found;
    } catch (const std::exception& failure) {
      throw std::runtime_error(key + ": " + failure.what());
    }
  }
  game.Restart([&](TestPlatformOptions& next) { next = original; });
  if (!faults.empty()) throw std::runtime_error("texts that cannot be read:" + faults);
}

const Command kGallery{"gallery", Gallery};

}  // namespace
}  // namespace velkaro
