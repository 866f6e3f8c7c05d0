/*
 * Starts the game from the command line and runs its frame loop. Main reads the flags and hands
 * the data folder and window size to Play, which sets up the platform, the window and the app.
 * Each frame then passes the window's events through Handle, ticks the app and draws. Requests
 * from the platform's device to quit or give up are only noted in locals, which the loop checks
 * after the tick. Exceptions end in main, which reports them and returns 1.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>

#include "base/Log.h"
#include "engine/Time.h"
#include "engine/assets/Art.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "game/App.h"
#include "platform/desktop/DesktopPlatform.h"

namespace velkaro {
namespace {

// A frame at 60 a second lasts about 16.7 ms, so this logs those that overrun it.
constexpr int kSlowFrameMs = 17;

int MillisecondsOf(const auto& work) {
  // The steady clock is not moved by changes to the system's time.
  const auto start = std::chrono::steady_clock::now();
  work();
  // The division drops fractions: 8.9 ms of update and 8.9 ms of drawing count as 16 together, not
  // 17.8.
  return static_cast<int>((std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1));
}

/// Returns false when the player has asked to quit.
bool Handle(const WindowEvent& event, App& app) {
  using enum WindowEvent::Kind;
  Input& input = Input::Get();
  // clang-format off
  switch (event.kind) {
    case PointerDown: input.Press(event.position); break;
    case PointerMove: input.Move(event.position); break;
    case PointerUp:   input.Release(event.position); break;
    case Wheel:       input.Wheel(event.position, event.wheel); break;
    case Back:        input.Back(); break;
    case KeyDown:     input.KeyDown(event.key); break;
    case KeyUp:       input.KeyUp(event.key); break;
    case Text:        input.Type(event.text); break;
    case Compose:     input.Compose(event.text); break;
    case Erase:       input.Erase(); break;
    case Minimize:    app.SetPaused(true); break;
    case Restore:     app.SetPaused(false); break;
    case Resize:      break;
    case Quit:        return false;
  }
  // clang-format on
  return true;
}

void Play(const std::filesystem::path& dataFolder, std::optional<Vec2> size) {
  Assets::Verify();
  DesktopPlatform platform(dataFolder);
  Window window({.title = "Velkaro", .size = size, .icon = Art("Shell/Icon")});
  platform.GetDevice().moveToBackground = [&window] { window.Minimize(); };
  // A player who says to leave the game means it here: the program ends, as when the window is closed.
  bool leaving = false;
  // Only sets a flag, so the tick that asks to quit runs to its end first.
  platform.GetDevice().quit = [&leaving] { leaving = true; };
  platform.GetDevice().halveResolution = [&window] { window.SetHalfResolution(true); };
  std::optional<std::string> givenUp;
  platform.GetDevice().giveUp = [&givenUp](const std::string& reason) { givenUp = reason; };

  // Declared last and so destroyed first, while the platform, the window and the locals that the
  // hooks refer to still exist.
  App app;
  Audio::Get().OpenDevice();
  // The first tick gets 0 seconds; each later one gets what WaitForNextFrame returned.
  for (float seconds = 0;; seconds = window.WaitForNextFrame(Time::PacedFrameRate())) {
    for (const WindowEvent& event : window.PollEvents()) {
      // Quitting drops the events still left in this batch and skips the frame's tick and drawing.
      if (!Handle(event, app)) return app.Quit();
    }
    const int updating = MillisecondsOf([&] { app.Tick(seconds); });
    // Tested before givenUp, so if one tick sets both, the game quits normally instead of
    // reporting an error.
    if (leaving) return app.Quit();
    // As when an asset is missing: what cannot start ends, rather than wait on a screen that never moves on.
    if (givenUp) throw std::runtime_error(*givenUp);
    const int drawing = MillisecondsOf([&] { window.Draw(); });
    // The wait for the next frame and the handling of events are not counted.
    if (updating + drawing > kSlowFrameMs)
      Log::Info("Slow frame: {} ms of update, {} ms of drawing", updating, drawing);
  }
}

int Main(int argc, char** argv) {
  std::filesystem::path dataFolder;
  std::string size;
  bool verbose = false;

  CLI::App flags{"Velkaro: dig deep, pick your cards, beat the boss."};
  flags.set_version_flag("--version", "Velkaro " VELKARO_VERSION);
  flags.add_option("--data-dir", dataFolder, "The folder of the save and the settings ($XDG_DATA_HOME/velkaro)");
  flags.add_option("--size", size, "The window's size, such as 540x960");
  flags.add_flag("--verbose", verbose, "Log what the game is doing");
  // The macro returns from Main by itself for --help, --version or a flag it can't parse, so
  // nothing below runs then.
  CLI11_PARSE(flags, argc, argv);

  Log::SetInfoEnabled(verbose);
  // An absent flag leaves its variable empty: the folder falls back to the default one, and the
  // window gets no size.
  Play(dataFolder.empty() ? DefaultDataFolder() : dataFolder,
       size.empty() ? std::nullopt : std::optional(Screen::ParseSize(size)));
  return 0;
}

}  // namespace
}  // namespace velkaro

int main(int argc, char** argv) {
  try {
    return velkaro::Main(argc, argv);
  } catch (const std::exception& failure) {
    // By now the exception has left Play and destroyed its window and app, so the message does not
    // depend on them.
    std::cerr << "velkaro: " << failure.what() << '\n';
    velkaro::Window::ShowError("Velkaro", failure.what());
    return 1;
  }
}
