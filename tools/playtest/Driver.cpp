/*
 * Runs the game frame by frame on behalf of scripts and tests. A script line goes from RunLine
 * through the command table to a handler, which calls back into the driver; waiting and input
 * methods advance the game through Tick. Log and audio callbacks gather errors in one shared list,
 * which CheckErrors turns into an exception after each line. The callbacks are in place before the
 * game launches and are put back only after it has quit.
 */
#include "playtest/Driver.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>

#include "base/ScopeGuard.h"
#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Label.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextCheck.h"
#include "game/model/GameRoot.h"
#include "game/model/player/SaveFormat.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/Command.h"

namespace velkaro {
namespace {

// Rounds to the nearest frame, as float division may land just under a whole number: 0.15 s is 9
// frames. Anything under half a frame gives 0.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / Driver::kFrame)); }

/// A '#' inside a JSON string, as in a colour, starts no comment.
std::string_view WithoutComment(std::string_view line) {
  bool isQuoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && !isQuoted) return line.substr(0, i);
    if (line[i] == '"') isQuoted = !isQuoted;
    // Skips the escaped character, so that \" does not end the string.
    if (line[i] == '\\') ++i;
  }
  return line;
}

// Walks the tree parent first and leaves out everything under an inactive node. A path's parts
// need not be direct children of each other: "Popup/Btn" also finds a Btn inside a panel of Popup,
// because an unmatched part is handed further down.
void CollectActive(Node& node, std::string_view path, std::vector<Node*>& found) {
  if (!node.IsActive()) return;
  const size_t slash = path.find('/');
  const bool matches = node.name == path.substr(0, slash);
  if (matches && slash == std::string_view::npos) found.push_back(&node);
  const std::string_view below = matches && slash != std::string_view::npos ? path.substr(slash + 1) : path;
  for (Node* child : node.Children()) CollectActive(*child, below, found);
}

Vec2 CanvasPointOf(const Node& node) {
  return node.FindInParents<Canvas>() ? CenterOf(node) : Camera::Main().WorldToCanvas(node.Position());
}

/// Whether a tap at its centre would click this node's button, one around it or one inside it.
bool TakesTap(const HitList& hits, const Node& node) {
  const Button* button = hits.ButtonAt(CenterOf(node));
  return button && (button->node.IsWithin(node) || node.IsWithin(button->node));
}

/// Whether a finger could be put on it, be it a greyed button, a label or something in the world.
bool IsExposed(const Node& node) {
  if (!Screen::CanvasRect().Contains(CanvasPointOf(node))) return false;
  // What receives the touch at the node's centre decides. If it lies within the node, the node is
  // exposed. If the node has a target of its own that did not come out on top, it is covered. A
  // node without one, such as a label, counts when the topmost target encloses it, or when there
  // is no target at that point nor around the node.
  const PointerTarget* top = HitList().TargetAt(CanvasPointOf(node));
  if (top && top->node.IsWithin(node)) return true;
  if (node.FindInChildren<PointerTarget>()) return false;
  return top ? node.IsWithin(top->node) : !node.FindInParents<PointerTarget>();
}

// statm counts in pages, total size first and resident second: 25600 resident pages of 4096 bytes
// are 100 MB. Where the file cannot be read the result is 0.
double ResidentMegabytes() {
  size_t total = 0;
  size_t resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

Driver::Driver(DriverOptions driverOptions) : options(std::move(driverOptions)), chance(options.seed), out(&std::cout) {
  if (options.dataFolder.empty()) options.dataFolder = tempFolder.emplace().Path();
  previousSink = Log::SetSink([this](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
    std::cerr << line << '\n';
  });
  // The game is silent about a sound that is not there; a script that asks for one fails all the same.
  previousMissingSound = Audio::SetMissingListener([this](std::string_view key) {
    errors.push_back(fmt::format("There is no sound \"{}\"", key));
    std::cerr << errors.back() << '\n';
  });
  // The destructor does not run when a constructor throws, so a failed launch needs this guard to
  // remove callbacks that capture `this`.
  ScopeGuard restoreSink{[this] {
    Log::SetSink(std::move(previousSink));
    Audio::SetMissingListener(std::move(previousMissingSound));
  }};
  Launch({.dataFolder = options.dataFolder,
          .seed = options.seed,
          .clock = options.clock,
          .language = options.language,
          .developerTools = options.developerTools});
  restoreSink.Dismiss();
}

Driver::~Driver() {
  // Quits first, so that errors logged on the way out still reach this driver's sink.
  Quit();
  Log::SetSink(std::move(previousSink));
  Audio::SetMissingListener(std::move(previousMissingSound));
}

void Driver::Launch(const TestPlatformOptions& platformOptions) {
  platform = std::make_unique<TestPlatform>(platformOptions);
  app = std::make_unique<App>();
  Screen::SetPixelSize(options.size);
}

// Takes things down in the reverse order of Launch, the app before its platform. May be called
// twice, as the destructor calls it again after an explicit Quit.
void Driver::Quit() {
  if (app) app->Quit();
  app.reset();
  platform.reset();
}

void Driver::Restart(const std::function<void(TestPlatformOptions&)>& change) {
  // Has to be read before Quit, which destroys the platform. For the same reason Restart cannot
  // follow a Quit.
  TestPlatformOptions next = platform->RestartOptions();
  if (change) change(next);
  Quit();
  Launch(next);
}

void Driver::Run(std::string_view script) {
  int number = 0;
  // Blank lines and comments are counted too, so the number in a failure matches the script.
  for (const std::string& line : Text::Split(script, '\n')) RunLine(line, ++number);
}

void Driver::RunLine(std::string_view line, int number) try {
  Arguments arguments(WithoutComment(line));
  if (!arguments.HasMore()) return;
  Command::Find(arguments.Word())(*this, arguments);
  // Surplus words are noticed only after the command has run, since each handler takes as many as
  // it needs.
  if (arguments.HasMore()) throw std::runtime_error("too many arguments");
  CheckErrors();
} catch (const std::exception& failure) {
  throw std::runtime_error(fmt::format("line {} ({}): {}", number, line, failure.what()));
}

void Driver::CheckErrors() {
  // Only the first error is reported, but the whole list is emptied, so the next line does not
  // fail for the same trouble. With allowErrors the list is left for TakeErrors.
  if (!options.allowErrors && !errors.empty()) throw std::runtime_error("the game logged: " + TakeErrors().front());
}

void Driver::Tick(int frames) {
  for (; frames > 0; --frames) {
    const auto start = std::chrono::steady_clock::now();
    app->Tick(kFrame);
    // Covers the game's own tick and leaves out onFrame.
    frameTimes.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (onFrame) onFrame();
  }
}

void Driver::Wait(float seconds) { Tick(FramesIn(seconds)); }

// Checks before each frame and once more after the last: 0.15 s means up to 9 frames and 10
// checks. A condition that already holds costs no frame.
bool Driver::TryWaitUntil(const std::function<bool()>& condition, float seconds) {
  for (int frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Tick();
  }
  return true;
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds) {
  if (TryWaitUntil(condition, seconds)) return;
  // An error that the game logged meanwhile says more than a timeout, so it is thrown first.
  CheckErrors();
  throw std::runtime_error(fmt::format("waited {} s in vain for {}", seconds, what));
}

void Driver::WaitForLobby() {
  WaitUntil([] { return Scene::Name() == kLobbyScene && !PopupManager::Instance().IsShowTransition(); }, "the lobby");
}

void Driver::WaitForHome() {
  WaitUntil(
      [] {
        const bool home = Scene::Name() == kLobbyScene || Scene::Name() == kAdventureScene;
        return home && !PopupManager::Instance().IsShowTransition();
      },
      "the lobby or the map");
}

bool Driver::IsThere(std::string_view name) const { return !FindAll(name).empty(); }

std::vector<Node*> Driver::FindAll(std::string_view path) const {
  std::vector<Node*> found;
  for (Node* root : {&Scene::Root(), &Scene::Persistent()}) CollectActive(*root, path, found);
  return found;
}

Node* Driver::FindTappable(std::string_view path) const {
  const std::vector<Node*> candidates = FindAll(path);
  if (candidates.empty()) return nullptr;
  // One list of hits serves all candidates, since no frame runs in between. The first match in
  // FindAll's order wins.
  const HitList hits;
  const auto found = std::ranges::find_if(candidates, [&](const Node* node) { return TakesTap(hits, *node); });
  return found == candidates.end() ? nullptr : *found;
}

// The pointers do not own their nodes, so do not keep them across frames that may destroy one.
std::vector<Node*> Driver::TappableButtons() const {
  std::vector<Node*> nodes;
  for (Button* button : HitList().TappableButtons()) nodes.push_back(&button->node);
  return nodes;
}

Json Driver::Dump(bool withSave) const {
  Json dump{{"scene", Scene::Name()},   {"popups", Json::array()}, {"texts", Json::array()},
            {"buttons", Json::array()}, {"time_scale", 1},         {"run", nullptr}};
  // Through text, so that 1.35f reads 1.35 and not 1.350000023841858.
  dump["time_scale"] = Json::parse(fmt::to_string(Time::Scale()));
  // That of the window's loop, which ticks more slowly while only flourishes move.
  dump["frame_rate"] = Time::PacedFrameRate();
  for (const PopupInfo& info : PopupManager::Instance().GetPopupList()) dump["popups"].push_back(info.GetPopupName());
  for (const Label* label : TextCheck().VisibleLabels()) dump["texts"].push_back(label->PlainText());
  for (const Button* button : HitList().TappableButtons()) dump["buttons"].push_back(button->node.name);
  // Comes after the built-in members, which a section may therefore replace, and before the save,
  // which it may not.
  DumpSection::AddAllTo(dump);
  if (withSave) {
    // Null while the game root is not initialised; without `withSave` the member is missing
    // altogether.
    dump["save"] = GameRoot::Instance().IsInit() ? Json::parse(SerializeUserData(GameRoot::UDS().GetUD())) : Json();
  }
  return dump;
}

void Driver::Shot(const std::filesystem::path& file) {
  // A bare file name has an empty parent, for which there is no folder to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  window.SavePng(file);
}

Pixels Driver::Capture() { return window.Capture(); }

Json Driver::TraceDrawCalls() {
  Json calls = Json::array();
  for (const DrawCall& call : window.TraceDrawCalls()) {
    calls.push_back({{"texture", call.texture}, {"triangles", call.triangles}, {"sources", call.sources}});
  }
  return calls;
}

Json Driver::Stats() {
  // Taking the times resets them, so two calls measure separate stretches. The counts, the memory
  // and the draw calls are not reset here.
  const FrameTimes times = std::exchange(frameTimes, {});
  const Engine::Counts counts = Engine::Get().Count();
  return {{"frames", times.Count()},      {"update_ms_mean", times.Mean()}, {"update_ms_p99", times.Percentile(0.99)},
          {"update_ms_max", times.Max()}, {"nodes", counts.nodes},          {"tasks", counts.tasks},
          {"tweens", counts.tweens},      {"rss_mb", ResidentMegabytes()},  {"draw_calls", window.DrawCalls()}};
}

void Driver::Tap(std::string_view path, float holdSeconds) {
  // A canvas ignores taps for a moment after each one.
  if (TryWaitUntil([&] { return CanTap(path); }, 0.15f)) return Tap(*FindTappable(path), holdSeconds);
  // No button took the tap in time. A node that is merely exposed, such as a greyed button, is
  // still tapped, so that a script can check that nothing happens; otherwise the error tells a
  // missing node from a hidden one.
  const std::vector<Node*> found = FindAll(path);
  if (found.empty()) throw std::runtime_error(fmt::format("{} is not there", path));
  const auto exposed = std::ranges::find_if(found, [](const Node* node) { return IsExposed(*node); });
  if (exposed == found.end()) throw std::runtime_error(fmt::format("{} is covered or off the screen", path));
  Tap(**exposed, holdSeconds);
}

void Driver::Tap(Node& node, float holdSeconds) { TapAt(Screen::CanvasToWindow(CanvasPointOf(node)), holdSeconds); }

// Without a hold, no frame runs between press and release. The closing Tick gives the game one
// frame to react, so holding for 0.5 s takes 31 frames.
void Driver::TapAt(Vec2 point, float holdSeconds) {
  Input::Get().Press(point);
  Tick(FramesIn(holdSeconds));
  Input::Get().Release(point);
  Tick();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  Input::Get().Press(from);
  // At least one step, so that even an instant drag moves. The press gets a frame before the first
  // move, and the last step has the fraction 1 and lands exactly on `to`: 0.1 s makes 6 moves, a
  // sixth of the way each.
  const int frames = std::max(FramesIn(seconds), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    Tick();
    Input::Get().Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  Input::Get().Release(to);
  Tick();
}

void Driver::Back() {
  Input::Get().Back();
  Tick();
}

}  // namespace velkaro
