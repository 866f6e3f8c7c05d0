#include <ostream>
#include <set>

#include "engine/render/Screen.h"
#include "engine/ui/HitList.h"
#include "engine/ui/RectTransform.h"
#include "game/run/GameManager.h"
#include "game/run/bosses/Boss.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/tutorial/TutorialManager.h"
#include "playtest/Command.h"

namespace velkaro {
namespace {

/// Throws when something has gone on for too long. It counts only the time that it is told about.
class Patience {
 public:
  Patience(const char* complaint, double limit) : complaint(complaint), limit(limit) {}

  void Note(bool goesOn, double seconds) {
    lasted = goesOn ? lasted + seconds : 0;
    if (lasted > limit) throw std::runtime_error(fmt::format("for {} s, {}", limit, complaint));
  }
  bool IsTried() const { return lasted > 0; }
  bool WearsThin() const { return lasted > limit / 8; }

 private:
  const char* complaint;
  double limit;
  double lasted = 0;
};

/// Tells a stuck game from a live one. The back key opens an alert over a dead screen too, so the scene is judged
/// apart from the popups, by the time that it has had without them.
class Watchdog {
 public:
  void Check(const Driver& game) {
    const double seconds = Time::RealNow() - std::exchange(checkedAt, Time::RealNow());
    const std::vector<PopupInfo>& popups = PopupManager::Instance().GetPopupList();
    const Ref<RootPopup> oldest = popups.empty() ? Ref<RootPopup>() : Ref(popups.front().GetPopup());
    popupStays.Note(oldest && std::exchange(oldestPopup, oldest) == oldest, seconds);
    suspectsFreeze = false;
    if (oldest) return;

    nothingToTap.Note(game.TappableButtons().empty(), seconds);
    if (TutorialManager::Instance().GetTarget()) return;
    timeStands.Note(Time::Scale() == 0, seconds);
    Json run = game.Dump(false).at("run");
    // Jumping is possible in a run that gets nowhere, too.
    if (!run.is_null()) run.erase("jumps");
    runStands.Note(std::exchange(lastRun, run) == run && !run.is_null(), seconds);
    suspectsFreeze = timeStands.WearsThin() || runStands.WearsThin();
  }

  /// Hands off then: leaving the run, or merely being asked whether to, would end the freeze and hide it.
  bool SuspectsFreeze() const { return suspectsFreeze; }

  /// Whether the game may be stuck right now.
  bool HasDoubts() const {
    return popupStays.IsTried() || nothingToTap.IsTried() || timeStands.IsTried() || runStands.IsTried();
  }

 private:
  Patience popupStays{"a popup has stayed open", 240};
  Patience nothingToTap{"no button has taken a tap", 40};
  Patience timeStands{"time has stood still without a popup", 6};
  Patience runStands{"the run has got nowhere", 60};
  double checkedAt = Time::RealNow();
  Ref<RootPopup> oldestPopup;
  Json lastRun;
  bool suspectsFreeze = false;
};

class Monkey {
 public:
  explicit Monkey(Driver& game) : game(game) {}

  /// Goes on past the count for as long as it takes to tell whether the game was left stuck.
  void Play(int actions) {
    for (; actions > 0 || watchdog.HasDoubts(); --actions) {
      if (!watchdog.SuspectsFreeze()) DoAnything();
      // Only a few frames, since faults hide in taps that come while something is still opening or closing.
      game.Tick(game.chance.Range(0, 10));
      game.CheckErrors();
      watchdog.Check(game);
      LookAround();
    }
  }

  Json Report() const { return {{"runs", runs}, {"met", met}, {"tapped", tapped}}; }

 private:
  void DoAnything() {
    const int roll = game.chance.Range(0, 100);
    if (roll < 52) {
      TapAnyButton();
    } else if (roll < 70) {
      const Vec2 point = AnyPoint();
      game.TapAt(point, game.chance.Range(0.0f, 0.1f));
    } else if (roll < 76) {
      const Vec2 from = AnyPoint();
      const Vec2 to = AnyPoint();
      game.Drag(from, to, game.chance.Range(0.05f, 0.4f));
    } else if (roll < 80) {
      game.Back();
    } else if (roll < 81) {
      Pause();
    } else if (roll < 82) {
      // A busy device makes one frame last long.
      game.GetApp().Tick(game.chance.Range(0.05f, 0.5f));
    } else {
      game.Wait(game.chance.Range(0.0f, 2.5f));
    }
  }

  Vec2 AnyPoint() { return Screen::Viewport().At({game.chance.Value(), game.chance.Value()}); }

  void TapAnyButton() {
    std::vector<Node*> buttons = game.TappableButtons();
    // A question in a run is most often whether to leave it; a notice with one button has to be taken.
    const bool asks = std::ranges::find(buttons, "Btn_Negative", &Node::name) != buttons.end();
    if (staysInRun && run && asks && PopupManager::Instance().IsShowDialog("PopupAlert")) {
      std::erase_if(buttons, [](const Node* button) { return button->name == "Btn_Positive"; });
    }
    if (buttons.empty()) return;
    // Or it would spend most of its life in the lobby's many popups.
    const auto start = std::ranges::find(buttons, "Btn_Start", &Node::name);
    const bool starts = start != buttons.end() && game.chance.Value() < 0.2f;
    Node& button = starts ? **start : *buttons[game.chance.Range(0, static_cast<int>(buttons.size()))];
    tapped.insert(button.name);
    game.Tap(button);
  }

  /// Now and then for hours, which brings energy and the next day.
  void Pause() {
    game.GetApp().SetPaused(true);
    game.Wait(game.chance.Range(0.0f, 2.0f));
    if (game.chance.Value() < 0.2f) game.GetPlatform().SkipTime(TimeSpan::FromHours(game.chance.Range(0.0f, 30.0f)));
    game.GetApp().SetPaused(false);
  }

  void LookAround() {
    if (!run && GameManager::GetInstance()) {
      run = GameManager::GetInstance();
      ++runs;
      staysInRun = game.chance.Value() < 0.6f;
    }
    if (run) met.insert(EnumName(RunMode()));
    if (run && run->GetBoss()) met.insert(run->GetBoss()->node.name);
    for (const PopupInfo& info : PopupManager::Instance().GetPopupList()) met.insert(info.GetPopupName());
  }

  Driver& game;
  Watchdog watchdog;
  Ref<GameManager> run;
  /// Agreeing to every offer to leave, it would hardly ever see a boss.
  bool staysInRun = false;
  int runs = 0;
  std::set<std::string> met;
  std::set<std::string> tapped;
};

/// What a press reaches at the middle of the screen and at the tutorial's target, for telling what holds a stuck game.
std::string WhatTakesPresses() {
  const HitList hits;
  const auto reached = [&](Vec2 point) {
    const PointerTarget* target = hits.TargetAt(point);
    return target ? target->node.Path() : std::string("nothing");
  };
  std::string said = fmt::format("the middle of the screen reaches {}", reached(Screen::CanvasRect().Center()));
  if (const Node* target = TutorialManager::Instance().GetTarget()) {
    said += fmt::format(", the tutorial's target {} reaches {}", target->Path(), reached(CenterOf(*target)));
  }
  return said;
}

void LetLoose(Driver& game, Arguments& args) {
  const int actions = args.Int();
  Monkey monkey(game);
  try {
    monkey.Play(actions);
  } catch (const std::exception& failure) {
    throw std::runtime_error(fmt::format("{}: {}; {}", failure.what(), JsonText(game.Dump(false)), WhatTakesPresses()));
  }
  *game.out << JsonText(monkey.Report()) << std::endl;
}

const Command kMonkey{"monkey", LetLoose};

}  // namespace
}  // namespace velkaro
