#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "base/BigNumber.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/audio/Audio.h"
#include "engine/render/OffscreenWindow.h"
#include "engine/scene/Node.h"
#include "game/App.h"
#include "platform/Json.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestPlatform.h"
#include "playtest/FrameTimes.h"

namespace velkaro {

/// What the game bot has put by for a planet weapon's next level. The driver keeps it from one `bot` command to the
/// next, as a player who comes back each day still knows what was put by the day before.
struct BotSavings {
  double starCoins = 0;
  /// The level they are put by for, and the star coins held at the last look.
  std::string savedFor;
  double starCoinsSeen = 0;
};

struct DriverOptions {
  uint64_t seed = 1;
  /// Empty: a temporary folder that goes with the driver.
  std::filesystem::path dataFolder;
  Vec2 size{540, 960};
  DateTime clock{2026, 1, 5, 12, 0, 0};
  bool allowErrors = false;
  /// The system's language, such as "ko".
  std::string language = "en";
  /// Shows the developer's cheat button, in a build that has it.
  bool developerTools = false;
};

/// Plays the real game without a window, on virtual time, through the real input path. Whatever goes wrong is thrown.
///
///   Driver game;
///   game.Run("wait-for LobbyScene\n tap Btn_Start");
///   game.WaitUntil([] { return GameManager::Instance != nullptr; });
///
/// Between calls the game stands still, so a test may reach into it.
class Driver {
 public:
  static constexpr float kFrame = 1 / 60.0f;
  static constexpr float kPatience = 30;

  /// Launches the game, without running a frame yet.
  explicit Driver(DriverOptions options = {});
  ~Driver();

  /// Runs one command a line. An error that the game has logged fails the line, unless errors are allowed.
  void Run(std::string_view script);
  /// A failure names the line by `number`.
  void RunLine(std::string_view line, int number);

  // --- Time ---

  void Tick(int frames = 1);
  void Wait(float seconds);
  /// Whether the condition came true in time.
  bool TryWaitUntil(const std::function<bool()>& condition, float seconds = kPatience);
  void WaitUntil(const std::function<bool()>& condition, std::string_view what = "the condition",
                 float seconds = kPatience);
  /// Until the lobby is there and uncovered.
  void WaitForLobby();
  /// The lobby, or the adventure map that an adventure run goes back to.
  void WaitForHome();

  // --- Looking ---

  /// Whether a scene, an open popup or an active node has that name.
  bool IsThere(std::string_view name) const;
  /// The active nodes of that name or path, the scene's first.
  std::vector<Node*> FindAll(std::string_view path) const;
  bool CanTap(std::string_view path) const { return FindTappable(path) != nullptr; }
  /// The node of every button that a tap would reach now.
  std::vector<Node*> TappableButtons() const;
  Json Dump(bool withSave = true) const;
  void Shot(const std::filesystem::path& file);
  Pixels Capture();
  /// Draws the screen afresh and tells each call of it: its texture, its triangles and the nodes that drew in it.
  Json TraceDrawCalls();
  /// For the frames since the last call.
  Json Stats();

  // --- Input, in window pixels ---

  /// Throws when it is hidden or covered.
  void Tap(std::string_view path, float holdSeconds = 0);
  void Tap(Node& node, float holdSeconds = 0);
  void TapAt(Vec2 point, float holdSeconds = 0);
  void Drag(Vec2 from, Vec2 to, float seconds);
  void Back();

  // --- The application ---

  App& GetApp() { return *app; }
  TestPlatform& GetPlatform() { return *platform; }
  /// Quits in the ordinary way and launches again, on the same device. `change` may alter the new platform.
  void Restart(const std::function<void(TestPlatformOptions&)>& change = {});
  void Quit();

  /// The errors that the game has logged and that nobody has taken yet.
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
  /// Throws the first of them, unless errors are allowed.
  void CheckErrors();

  DriverOptions options;
  /// For the choices of bots and monkeys, apart from the game's own chance.
  Rng chance;
  /// What `note-damage` last saw.
  BigNumber notedDamage;
  /// What `bot until` and `bot days` have put by, for the next of them.
  BotSavings botSavings;
  /// Where commands print.
  std::ostream* out;
  /// Called after every frame, if set.
  std::function<void()> onFrame;

 private:
  void Launch(const TestPlatformOptions& platformOptions);
  Node* FindTappable(std::string_view path) const;

  std::optional<TempFolder> tempFolder;
  std::vector<std::string> errors;
  Log::Sink previousSink;
  Audio::MissingListener previousMissingSound;
  std::unique_ptr<TestPlatform> platform;
  std::unique_ptr<App> app;
  OffscreenWindow window;
  FrameTimes frameTimes;
};

}  // namespace velkaro
