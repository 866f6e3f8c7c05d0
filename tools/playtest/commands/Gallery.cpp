#include "engine/assets/Assets.h"
#include "engine/assets/Atlas.h"
#include "game/shell/SceneStackManager.h"
#include "game/widgets/TabGroup.h"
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

/// A player of the second galaxy, with every tab open and something to spend on each, before the sample sets up its
/// own part.
constexpr std::string_view kLateSave = R"(progress 1 2 1
gear-levels 60
give Coin_A 5000000
give Coin_B 200000
give Coin_C 200000
give Crystal 20000
give Energy 500
give Warp_Card 500
give Key_A 20
module Floor_Gun 9
module Machine_Speaker 3
equip Volcano
equip Digger_Saw_A 2
wait 1)";

/// A new game, in a folder of its own, on the script's seed, clock and language, with the sample opened and settled.
/// The same sample opens the same way every time.
void OpenSample(Driver& game, const std::string& key, const GallerySample::Opener& open, bool late = false) {
  game.Restart([&](TestPlatformOptions& next) {
    next = {.seed = game.options.seed, .clock = game.options.clock, .language = game.options.language};
  });
  game.WaitForLobby();
  if (late) game.Run(kLateSave);
  open(game);
  if (!key.starts_with("Page") && key != kSplashScene) game.Wait(kSettleSeconds);
}

void Gallery(Driver& game, Arguments& args) {
  const std::filesystem::path folder = args.Word();
  const std::string prefix = args.HasMore() ? args.Word() : "";
  std::filesystem::create_directories(folder);
  if (prefix.empty()) SaveAtlasSheets(folder);

  // The script's game comes back afterwards.
  const TestPlatformOptions original = game.GetPlatform().RestartOptions();
  // Texts that cannot be read fail the command once every picture has been taken, so that all can be looked at.
  std::string faults;
  for (const auto& [key, open] : GallerySample::All()) {
    if (!key.starts_with(prefix)) continue;
    try {
      OpenSample(game, key, open);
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

/// Long enough for whatever a tap starts to show: a popup's entrance, a page's slide, a toast.
constexpr float kAnswerSeconds = 1.5f;

/// What a player could tell apart: the scene, the popups, the visible texts, the buttons, the save, the picture and
/// the links opened outside the game. The window's pace is left out, since any touch quickens it.
struct Observed {
  Json dump;
  Pixels picture;

  explicit Observed(Driver& game) : dump(game.Dump()), picture(game.Capture()) {
    dump.erase("frame_rate");
    dump["links"] = game.GetPlatform().OpenedLinks();
  }

  /// How many pixels of the pictures differ.
  int PixelsApart(const Observed& other) const {
    int apart = 0;
    for (size_t i = 0; i < picture.data.size(); ++i) apart += picture.data[i] != other.picture.data[i] ? 1 : 0;
    return apart;
  }
};

/// Fewer changed pixels than this, beyond the twinkling of a screen left alone, are no answer a player would see.
constexpr int kSmallestVisibleAnswer = 400;

/// The tab on show, which a tap leaves as it is.
bool IsCurrentTab(const Node& button) {
  const Tab* tab = button.TryGet<Tab>();
  const TabGroup* group = tab ? button.FindInParents<TabGroup>() : nullptr;
  return group && group->GetCurrentTabIndex() == tab->GetIndex();
}

/// A button switched off, or drawn grey or dimmed with what holds it, says by its look that it takes no tap now.
bool LooksSwitchedOff(const Node& node) {
  constexpr float kDimmest = 0.7f;
  if (const Button* button = node.TryGet<Button>(); button && !button->IsInteractable()) return true;
  for (const Node* at = &node; at; at = at->Parent()) {
    if (at->grey || at->tint.r < kDimmest) return true;
  }
  return false;
}

/// Samples that lay cards out on a blank page, away from the screen that wires them up.
constexpr std::array kShowcases{"Shop_Item"};

/// `check-buttons [PREFIX] [late]`: on every screen of the gallery, taps each button that would take a tap, one at a
/// time on a screen opened afresh, and fails for each after whose tap nothing differs from the same screen left alone
/// for the same time: a button that looks tappable and does nothing. `late` opens each screen for a player far on.
void CheckButtons(Driver& game, Arguments& args) {
  std::string prefix;
  bool late = false;
  while (args.HasMore()) {
    std::string word = args.Word();
    if (word == "late") {
      late = true;
    } else {
      prefix = std::move(word);
    }
  }
  const TestPlatformOptions original = game.GetPlatform().RestartOptions();
  // A tap takes one frame; the screen left alone is given the same.
  const auto leaveAlone = [&](const std::string& key, const GallerySample::Opener& open) {
    OpenSample(game, key, open, late);
    game.Tick();
    game.Wait(kAnswerSeconds);
    return Observed(game);
  };
  std::string dead;
  std::string unsteady;
  std::string tabs;
  int tapped = 0;
  for (const auto& [key, open] : GallerySample::All()) {
    if (!key.starts_with(prefix) || std::ranges::find(kShowcases, key) != kShowcases.end()) continue;
    try {
      OpenSample(game, key, open, late);
      std::vector<std::string> names;
      for (const Node* button : game.TappableButtons()) {
        names.push_back(IsCurrentTab(*button) || LooksSwitchedOff(*button) ? "" : button->Path());
      }
      const Observed alone = leaveAlone(key, open);
      // Background flourishes twinkle at random; the rest of a screen opens the same way every time.
      const Observed again = leaveAlone(key, open);
      if (again.dump != alone.dump) {
        unsteady += " " + key;
        continue;
      }
      const int twinkle = again.PixelsApart(alone);
      for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) continue;
        OpenSample(game, key, open, late);
        const std::vector<Node*> buttons = game.TappableButtons();
        if (i >= buttons.size() || buttons[i]->Path() != names[i]) {
          throw std::runtime_error("the screen opened differently the second time, at " + names[i]);
        }
        game.Tap(*buttons[i]);
        game.Wait(kAnswerSeconds);
        game.CheckErrors();
        ++tapped;
        const Observed answer(game);
        if (answer.dump != alone.dump || answer.PixelsApart(alone) > 2 * twinkle + kSmallestVisibleAnswer) continue;
        // A row of tabs of its own making: the one on show stays as it is.
        const bool isTab = names[i].substr(names[i].rfind('/') + 1).find("Tab") != std::string::npos;
        (isTab ? tabs : dead) += "\n  " + key + ": " + names[i];
      }
    } catch (const std::exception& failure) {
      throw std::runtime_error(key + ": " + failure.what());
    }
  }
  game.Restart([&](TestPlatformOptions& next) { next = original; });
  *game.out << fmt::format("{} buttons tapped", tapped) << std::endl;
  if (!tabs.empty()) *game.out << "tabs that stayed as they were, as the one on show does:" << tabs << std::endl;
  if (!unsteady.empty()) *game.out << "not judged, since they open differently each time:" << unsteady << std::endl;
  if (!dead.empty()) throw std::runtime_error("buttons that do nothing:" + dead);
}

const Command kGallery{"gallery", Gallery};
const Command kCheckButtons{"check-buttons", CheckButtons};

}  // namespace
}  // namespace velkaro
