/*
 * Runs a totem that aims early in its clip, waits, and leaps at the height it aimed at. `Strike`
 * may stop halfway through its wait to show the jump tutorial, when the lane is already full and
 * the leap is about to come. It calls `AfterAttack` itself, since sinking back outlasts the clip.
 */
#include "game/run/GameManager.h"
#include "game/run/UIManager.h"
#include "game/run/board/Board.h"
#include "game/run/bosses/Boss_Totem.h"
#include "game/run/hud/InGame_StopButton.h"
#include "game/run/hud/UI_InGame.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/tutorial/TutorialManager.h"

namespace velkaro {
namespace {

constexpr int kJumpTutorial = 2;

/// A sandstone ram that butts the board from below. It teaches the jump to a player who has not jumped.
class Boss_Totem_A final : public Boss_Totem {
 public:
  void BeforeAttack() override { Aim(0.5f); }
  void ProcessAttack() override { Strike(); }

 private:
  Task<> Strike() {
    co_await Delay(0.25f);
    // Comes 0.25 seconds before the leap. The two waits add up to the half second by which the
    // clip's event precedes `kLeap`, so the leap and its effects start together.
    if (NeedsTutorial()) TeachJump();
    co_await Delay(0.25f);
    co_await Leap(2.25f, 0.75f, Ease::OutBack);
    AfterAttack();
  }

  bool NeedsTutorial() const {
    // Checked again at each strike until the tutorial has been tried once, so a strike at a bad
    // moment merely puts it off.
    if (tutorialDone || IsDie() || !GameManager::Instance().IsPlaying()) return false;
    if (!PopupManager::Instance().IsEmpty()) return false;
    // The tutorial stops time, so a button that is waiting for time to pass would never take its tap.
    const bool canJump = !GameUI().GetJumpButton().IsProgressStop() && !GetBoard().IsKnockBack();
    // If the board has moved more than 4 from the aimed height, the leap no longer threatens it
    // and would make a poor lesson.
    return canJump && std::abs(GetBoardY() - boardY) <= 4;
  }

  void TeachJump() {
    // Set before the gauge is checked, so this totem makes one attempt, even if that ends without
    // a tutorial.
    tutorialDone = true;
    Board& board = GetBoard();
    // The tutorial asks for a jump, so the player must have one to spend. A gauge that already
    // holds one is left alone.
    if (board.GetLeftJumpCount() < 1) board.AddJumpGauge(Board::kFullJumpGauge, true);
    board.SetInvinvible(2);
    // A weakened gauge may not have filled.
    if (board.GetLeftJumpCount() < 1) return;
    TutorialManager::Instance().ShowTutorial(GameUI().GetJumpButton().node, kJumpTutorial, true, 0);
  }

  bool tutorialDone = false;
};

void BuildRamTotem(Node& root) {
  auto& totem = root.Add<Boss_Totem_A>();
  const BossRig rig(totem, {.art = "Boss_Totem/Ram_",
                            .collider = {.size = {7, 6}, .offset = {0, 4.3f}},
                            .color = Color::Hex(0x3fe0c8),
                            .center = {0, 170}});
  constexpr float kLeap = 1.5f;
  constexpr float kEnd = 3.1f;
  // The aim starts at 0.1 and its lane is full at 0.6, well before the strike begins at 1.
  Clip& attack =
      rig.AddAttack(kEnd).Event(0.1f, totem, &Boss::BeforeAttack).Event(kLeap - 0.5f, totem, &Boss::ProcessAttack);
  AddTotemLeap(rig, attack, kLeap);
  AddTotemJet(rig, attack, kLeap, Color::Hex(0xffd23f));

  Node& crest = rig.Part(rig.body, "Crest", {.at = {0, 240}, .sway = 3, .bob = 4});
  rig.Part(rig.body, "Throat", {.at = {0, 112}});
  Node& jaw = rig.Part(rig.body, "Jaw", {.at = {0, 90}, .bob = -4});
  const auto horns = rig.Pair(rig.body, "Horn", {.at = {92, 240}, .sway = 3, .bob = 4});
  rig.Eyes(rig.Part(rig.body, "Head", {.at = {0, 190}, .bob = 4}), {.at = {52, 10}, .reach = 3, .brow = 20});
  const auto fists = rig.Pair(rig.body, "Fist", {.at = {176, 96}, .angle = -8, .sway = 5, .bob = 12, .phase = 0.25f});

  attack.MoveY(jaw, {{0, 0}, {kLeap, Px(10)}, {kLeap + 0.15f, Px(-32), Ease::OutBack}, {2.4f, Px(-28)}, {kEnd, 0}})
      .Scale(crest, {{0, 1}, {kLeap, 0.75f}, {kLeap + 0.15f, 1.15f, Ease::OutBack}, {kEnd, 1}});
  for (Node* horn : horns) attack.Rotate(*horn, {{0, 0}, {kLeap, -14}, {kLeap + 0.2f, 16, Ease::OutBack}, {kEnd, 0}});
  for (Node* fist : fists) {
    // The fists drop by 60 while it crouches, then swing to 200 above their rest and stay up until
    // 2.3, while the totem sinks back.
    const Vec2 uppercut = Px(-10, 200);
    attack.Move(*fist,
                {{0, {}}, {kLeap, Px(0, -60)}, {kLeap + 0.25f, uppercut, Ease::OutBack}, {2.3f, uppercut}, {kEnd, {}}});
  }
}

const Template kRamTotem{"Boss_TotemA", BuildRamTotem};

}  // namespace
}  // namespace velkaro
