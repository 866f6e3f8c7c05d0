#include "playtest/RunBot.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/HitList.h"
#include "game/model/rules/Const.h"
#include "game/run/GameManager.h"
#include "game/run/RunLayers.h"
#include "game/run/RunParts.h"
#include "game/run/board/Board.h"
#include "game/run/bubbles/Boss_Cab_Bubble.h"
#include "game/run/ground/GroundComponent.h"
#include "game/run/hud/cards/Item_SkillCard.h"
#include "game/run/hud/cards/SkillSelectRootPopup.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/tutorial/TutorialManager.h"
#include "playtest/RunThreats.h"

namespace velkaro {
namespace {

constexpr std::string_view kResultPopup = "PopupStageResult";
/// A Stage run ends at its goal within minutes. An event's run goes on down until its lives are gone, and a rig that
/// has outgrown the season it began in may dig on for half an hour.
constexpr double kLongestRun = 20 * 60;
constexpr double kLongestEventRun = 60 * 60;
/// After this long in an event's run, a player has had enough of a rig that no longer loses, and leaves it by its exit
/// with the score it has made.
constexpr double kPatienceInEvent = 45 * 60;
/// A person's pace, between two taps and over a choice.
constexpr float kTapSeconds = 0.2f;
constexpr float kReadingSeconds = 0.5f;

/// Keeps a run's `Course` up to date, for as long as it is asked every few frames.
class Logbook {
 public:
  void Update() {
    GameManager& run = GameManager::Instance();
    const Board& board = run.GetBoard();
    course.jumps += std::max(std::exchange(charges, board.GetLeftJumpCount()) - board.GetLeftJumpCount(), 0);
    course.livesLost += std::max(std::exchange(lives, board.GetLives()) - board.GetLives(), 0);

    const double seconds = Time::Now() - std::exchange(updatedAt, Time::Now());
    if (!run.IsPlaying() || run.IsFeverTime() || run.IsBossEnterEvent()) return;
    const float gap = run.GetBoardY() - run.GetGc().GetNearstGroundY();
    course.seconds += seconds;
    if (gap <= kGunRange || run.IsBossBattle()) course.busySeconds += seconds;
    if (gap <= kCloseGap) course.closeSeconds += seconds;
    if (run.IsBossBattle()) course.bossSeconds += seconds;
  }

  RunBot::Course course;

 private:
  static constexpr float kGunRange = 12;
  static constexpr float kCloseGap = 5;

  double updatedAt = Time::Now();
  int charges = 0;
  int lives = 0;
};

}  // namespace

Json RunBot::Course::ToJson() const {
  const auto share = [this](double part) { return seconds > 0 ? std::round(100 * part / seconds) / 100 : 0; };
  return {{"busy", share(busySeconds)},
          {"close", share(closeSeconds)},
          {"boss_seconds", std::round(bossSeconds)},
          {"jumps", jumps},
          {"lives_lost", livesLost}};
}

Json RunBot::Outcome::ToJson() const {
  return {{"cleared", cleared},
          {"depth", depth},
          {"seconds", std::round(seconds * 10) / 10},
          {"level", level},
          {"coins", std::floor(coins)}};
}

RunBot::Outcome RunBot::Play() {
  game.WaitUntil([] { return GameManager::GetInstance() && GameManager::Instance().HasBoard(); }, "a run");
  const double start = Time::RealNow();
  bool cleared = false;
  Logbook logbook;
  PlayUntil([&] {
    if (!GameManager::GetInstance()) {
      throw std::runtime_error("the run went away without a result: " + game.Dump(false).dump());
    }
    logbook.Update();
    if (GameManager::Instance().GetGameState() == E_GameState::End) cleared |= game.IsThere("StageResult/Clear");
    return IsAtResult();
  });
  const GameManager& run = GameManager::Instance();
  return {.cleared = cleared,
          .depth = static_cast<int>(-run.GetBoardY()),
          .seconds = Time::RealNow() - start,
          .level = run.GetLevel(),
          .coins = run.GetCoinA_ForStageResult().ToDouble(),
          .course = logbook.course};
}

void RunBot::PlayUntil(const std::function<bool()>& done) {
  const bool isEvent = Const::IsOneTimeEventMode();
  const double start = Time::RealNow();
  const double deadline = start + (isEvent ? kLongestEventRun : kLongestRun);
  while (!done()) {
    if (IsAtResult()) throw std::runtime_error("the run ended before the bot was done");
    if (Time::RealNow() > deadline) throw std::runtime_error("the run does not end: " + game.Dump(false).dump());
    if (isEvent && Time::RealNow() > start + kPatienceInEvent && LeaveEventRun()) continue;
    Step();
    game.CheckErrors();
  }
}

bool RunBot::LeaveEventRun() {
  if (PopupManager::Instance().IsShowDialog("PopupAlert")) return TryTap("Btn_Positive");
  return PopupManager::Instance().IsEmpty() && GameManager::Instance().IsPlaying() && TryTap("Btn_Exit");
}

void RunBot::Leave() {
  const auto hasLeft = [this] {
    // An interstitial's popups open in front of the result.
    const RootPopup* front = PopupManager::Instance().GetFrontPopup();
    if (front && front->node.name != kResultPopup) {
      AnswerPopup();
    } else if (!TryTap("Btn_Okay")) {
      TryTap("Btn_Skip");
    }
    return Scene::Name() != kInGameScene;
  };
  if (!game.TryWaitUntil(hasLeft)) throw std::runtime_error("the result cannot be left: " + game.Dump(false).dump());
}

bool RunBot::IsAtResult() const { return PopupManager::Instance().IsShowDialog(kResultPopup); }

void RunBot::Step() {
  // A popup that came over a tutorial's target, as a level-up may, is answered first, as a player would.
  const Node* target = TutorialManager::Instance().GetTarget();
  if (target && !TutorialManager::IsBehindPopup(*target)) {
    if (TryTap(target->name)) return;
  } else if (!PopupManager::Instance().IsEmpty()) {
    if (AnswerPopup()) return;
  } else if (style == Style::Active && GameManager::Instance().IsPlaying()) {
    if (Dodge()) return;
    if (Time::RealNow() >= restsUntil) {
      restsUntil = Time::RealNow() + kTapSeconds;
      if (TryTap("Btn_Freeze") || PopBubble() || TryTap("Btn_Fever")) return;
    }
  }
  game.Tick();
}

bool RunBot::AnswerPopup() {
  const RootPopup* popup = PopupManager::Instance().GetFrontPopup();
  // An ad ends by itself.
  if (!popup || popup->IsClosing() || popup->node.name == "PageAd") return false;
  // An ad break's gift may lie over the cards, although it came before them.
  if (dynamic_cast<const SkillSelectRootPopup*>(popup)) return PickCard() || TryTap("PopupBreakReward/Btn_Close");
  return TryTap("Btn_GiveUp") || TryTap("Btn_Close") || TryTap("Btn_Negative") || TryTap("Btn_Positive");
}

bool RunBot::PickCard() {
  game.Wait(kReadingSeconds);
  std::vector<Node*> cards = game.TappableButtons();
  std::erase_if(cards, [](const Node* button) { return !button->TryGet<Item_SkillCard>(); });
  if (cards.empty()) return false;
  const auto recommended = std::ranges::find_if(cards, [](Node* card) { return card->Find("Recommend")->IsActive(); });
  game.Tap(recommended != cards.end() ? **recommended : *cards[game.chance.Range(0, static_cast<int>(cards.size()))]);
  return true;
}

bool RunBot::Dodge() {
  const Move move = ChooseMove();
  return move != Move::Stay && TryTap(move == Move::Jump ? "Btn_Jump" : "Btn_Down");
}

bool RunBot::PopBubble() {
  const Camera& camera = GameManager::Instance().GetDefaultCamera();
  Node* best = nullptr;
  for (const auto& collider : physics::OverlapBox(PlayField(camera).Grown(-1.5f), MaskOf(layer::kBubble))) {
    Node& bubble = collider->node;
    if (bubble.Get<BubbleRoot>().IsPop() || HitList().TargetAt(camera.WorldToCanvas(bubble.Position()))) continue;
    // A tap there would open the offer of workers.
    if (physics::Pick(bubble.Position(), MaskOf(layer::kAd))) continue;
    if (!best || bubble.TryGet<Boss_Cab_Bubble>()) best = &bubble;
  }
  if (!best) return false;
  restsUntil = Time::RealNow() + 2 * kTapSeconds;
  game.Tap(*best);
  return true;
}

bool RunBot::TryTap(std::string_view name) {
  if (!game.CanTap(name)) return false;
  restsUntil = Time::RealNow() + kTapSeconds;
  game.Tap(name);
  return true;
}

}  // namespace velkaro
