/*
 * Runs a boss that leaves the display, then dashes at the board from above or below while the
 * player chooses between two buttons. The attack clip starts `Dive`, which holds the clip, splits
 * the buttons and calls `TakeAim`; that lets the clip run on to the event that starts `Dash`.
 * `Dash` gives the buttons back, returns the boss to its place below the board and calls
 * `AfterAttack`. `isBossTop`, drawn in `TakeAim`, sets the directions in `Dash`, and
 * `holdsButtons` tells `Die` whether the buttons must still be given back.
 */
#include "game/run/UIManager.h"
#include "game/run/bosses/BossLook.h"
#include "game/run/bosses/BossRig.h"
#include "game/run/bosses/ButtonPair.h"
#include "game/run/hud/InGame_StopButton.h"
#include "game/run/hud/UI_InGame.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

constexpr Color kCore = Color::Hex(0x2fd0f0);

/// Dives out of sight and dashes back from above or from below. The player gets both buttons, and must pick the right
/// one.
class Boss_IronDragon final : public Boss {
 public:
  Task<> EntryBoss() override {
    PlayMachinery("sfx_boss_irondragon_gear_2");
    co_await tween::MoveY(node, GetBoardY() - 16, 1).Eased(Ease::OutBack).Unscaled();
    look->Roar();
    co_await Delay(0.75f);
    SetMoveWithPlayer(true);
    elapsedAttackDelayTime = attackDelay * 0.6f;
  }

  void BeforeAttack() override { routine = Dive(); }
  void ShowAttackRange() override { TakeAim(); }
  // `Dive` has ended by now, so its task can be replaced: the clip stays held until `TakeAim`,
  // which `Dive` calls last, lets it go.
  void ProcessAttack() override { routine = Dash(); }

  void Die() override {
    if (IsDie()) return;
    Boss::Die();
    // The routine is cancelled before the sequence is killed, so that none of its later steps
    // starts a new one.
    routine.Cancel();
    KillCurrentSequence();
    // The size returns to 1 but y keeps its sign, so a boss that dies head down stays head down.
    node.SetScale({1, std::copysign(1.0f, node.Scale().y)});
    if (holdsButtons) GiveButtonsBack();
  }

 private:
  static void PlayMachinery(std::string_view sound) { SoundManager::Instance().PlaySfx(sound, 0.5f); }

  void Awake() override {
    Boss::Awake();
    LoadAttackRange();
  }

  void AfterInit() override {
    Boss::AfterInit();
    node.SetPosition({0, GetBoardY() - 32});
  }

  void MoveWithPlayer() override { KeepBelowBoard(16, 18); }

  // At rest its pictures rear up, since its face would be behind the jump button.
  void Update() override {
    if (IsDie()) return;
    const float rearing = state == E_UnitState::Idle ? 2.6f : 0;
    // Shifts the pictures and not `node`, which the tweens move. At 5 units a second, the full 2.6
    // takes about half a second.
    look->node.SetLocalY(MoveTowards(look->node.LocalPosition().y, rearing, 5 * Time::Delta()));
  }

  void KillCurrentSequence() { currentSequence.Kill(); }
  Tween NewSequence() {
    // Two sequences at once would pull the node both ways. `Die` can stop the one kept here.
    KillCurrentSequence();
    return currentSequence = tween::Sequence(*this);
  }
  Tween Rise(float distance, float seconds, Ease ease) {
    return tween::MoveY(node, distance, seconds).Relative().Eased(ease);
  }

  Task<> Dive() {
    holdsButtons = true;
    ButtonPair::SetEnableClick(false);
    PlayMachinery("sfx_boss_irondragon_danger");
    PlayMachinery("sfx_boss_irondragon_gear_1");
    // The moves last 0.2 + 0.55 = 0.75 seconds, which is `kAway`, so the clip is held just as the
    // boss has gone down.
    co_await NewSequence().Then(Rise(2, 0.2f, Ease::OutSine)).Then(Rise(-18, 0.55f, Ease::InCubic));

    HoldClip(true);
    co_await tween::MoveX(node, 3, 0.25f).Relative().Eased(Ease::InOutSine);
    node.SetX(PlayWidth() + 8);
    buttons.Split(ButtonPair::JumpSide::Right, 0.75f);
    co_await Delay(0.75f);
    // Clicks stay off while the buttons slide, and come on as the lane starts to show which way is
    // right.
    ButtonPair::SetEnableClick(true);
    ShowAttackRange();
  }

  Task<> TakeAim() {
    isBossTop = Random::Value() > 0.5f;
    const float boardY = GetBoardY();
    const float side = isBossTop ? 1 : -1;
    // From above, the lane starts 24 over the board and runs 32 down, to 8 under it. From below,
    // it starts 24 under and runs up to the board.
    GrowAttackRange({0, boardY + 24 * side}, 8, isBossTop ? -32 : 24, 0.75f).Eased(Ease::OutCubic);
    // It changes place while it is small. The y scale then becomes `-side`: -1 above, which turns
    // it head down, and 1 below.
    co_await NewSequence()
        .Then(tween::Scale(node, 0.9f, 0.25f).Eased(Ease::InSine))
        .Call([this, lair = Vec2{0, boardY + 32 * side}] { node.SetPosition(lair); })
        .Then(tween::Scale(node, {1, -side}, 0.3f).Eased(Ease::OutBack));

    // Out and back takes 2 * 0.4 = 0.8 seconds, which fits into the 0.85 that the clip runs from
    // `kAway` to `kDash`.
    tween::MoveX(node, 2, 0.4f).Relative().Eased(Ease::InOutSine).Loops(2, LoopMode::Yoyo);
    HoldClip(false);
  }

  Task<> Dash() {
    PlayMachinery("sfx_boss_irondragon_gear_3");
    // The steps are relative to the lair. From above they add up to 3 - 33 + 2 = -28, which leads
    // from 32 over the aimed height to 4 over it; from below, to -3 + 25 - 2 = 20, from 32 under
    // to 12 under.
    co_await NewSequence()
        .Then(Rise(isBossTop ? 3 : -3, 0.15f, Ease::InSine))
        .Then(Rise(isBossTop ? -33 : 25, 0.6f, Ease::OutQuint))
        .Then(Rise(isBossTop ? 2 : -2, 0.2f, Ease::InOutSine));
    HideAttackRange();
    co_await GiveButtonsBack();
    if (isBossTop) co_await ComeRoundBelow();

    PlayMachinery("sfx_boss_irondragon_gear_2");
    const float restY = GetBoardY() - 18;
    co_await NewSequence()
        .Then(tween::MoveY(node, restY - 2, 0.25f).Eased(Ease::OutCubic))
        .Then(tween::MoveY(node, restY + 1, 0.15f).Eased(Ease::InOutSine))
        .Then(tween::MoveY(node, restY, 0.1f).Eased(Ease::InOutSine));
    // The whole dash takes 1.95 seconds from below and 2.9 from above, but the clip has 1.6 left
    // after `kDash`. The attack is therefore ended here and not by the clip.
    AfterAttack();
  }

  Tween ComeRoundBelow() {
    return NewSequence()
        .Then(Rise(14, 0.5f, Ease::InCubic))
        .Then(tween::Scale(node, 0.85f, 0.15f).Eased(Ease::InOutSine))
        .Call([this] {
          node.SetScale(1);
          node.SetPosition({0, GetBoardY() - 28});
        })
        .Then(tween::Scale(node, 1.1f, 0.2f).Eased(Ease::OutBack))
        .Then(tween::Scale(node, 1, 0.1f).Eased(Ease::OutSine));
  }

  Task<> GiveButtonsBack() {
    holdsButtons = false;
    ButtonPair::SetEnableClick(false);
    buttons.Join(0.5f);
    // As long as the slide, so that the down button is hidden once it is back in the shared place.
    co_await Delay(0.5f);
    GameUI().GetJumpButton().SetEnableClick(true);
    GameUI().GetDownButton().node.SetActive(false);
  }

  bool isBossTop = false;
  Tween currentSequence;
  /// The part of the attack that is under way.
  Task<> routine;
  ButtonPair buttons;
  bool holdsButtons = false;
};

void AddTail(const BossRig& rig) {
  constexpr int kSegments = 8;
  // Lying on its side, a joint bobs from left to right.
  for (int i = kSegments - 1; i >= 0; --i) {
    Node& spine = rig.body.AddChild("Spine", Px(0, 20.0f - 84 * i));
    spine.SetLocalRotation(90);
    // The -90 cancels the turn of the spine, so the picture stands upright while it bobs sideways.
    // The bob grows by 7 a joint until the fourth, where 6 + 21 = 27 is cut to 26.
    rig.Part(spine, "Segment",
             {.angle = -90, .bob = std::min(6.0f + 7 * i, 26.0f), .period = 1.4f, .phase = -0.14f * i});
  }
}

void BuildIronDragon(Node& root) {
  auto& dragon = root.Add<Boss_IronDragon>();
  const BossRig rig(dragon, {.art = "Boss_Dragon/",
                             .collider = {.size = {7.5f, 9}, .offset = {0, 4.5f}},
                             .color = kCore,
                             .center = {0, 230}});
  AddTail(rig);
  const auto wings = rig.Pair(rig.body, "Wing", {.at = {96, 110}, .sway = 10, .period = 1.4f});
  Node& chest = rig.Part(rig.body, "Chest", {.at = {0, 84}});
  AddGlow(chest, kCore.WithAlpha(0.6f), 3.5f, 0).node.SetLocalY(Px(-18));
  rig.Pair(rig.body, "Gear", {.at = {112, 112}, .spin = 1, .period = 3});
  const auto horns = rig.Pair(rig.body, "Horn", {.at = {62, 316}, .sway = 2, .bob = 5, .period = 1.4f});
  Node& drill = rig.Part(rig.body, "Drill", {.at = {0, 338}, .scale = 0.9f, .bob = 5, .period = 1.4f});
  rig.Part(rig.body, "Throat", {.at = {0, 184}});
  Node& jaw = rig.Part(rig.body, "Jaw", {.at = {0, 164}, .bob = -3, .period = 1.4f});
  rig.Pair(rig.body, "Whisker", {.at = {66, 208}, .sway = 14, .bob = 5, .period = 1.4f, .phase = 0.1f});
  Node& head = rig.Part(rig.body, "Head", {.at = {0, 262}, .bob = 5, .period = 1.4f});
  rig.Eyes(head, {.at = {58, 6}, .reach = 3, .brow = 14});
  Node& sparks = BossRig::Emitter(drill, {0, 90},
                                  {.sprites = {Art("Fx/Streak")},
                                   .colors = {Color::Hex(0xffd23f), kWhite},
                                   .rate = 90,
                                   .life = 0.25f,
                                   .speed = {350, 800},
                                   .alignToVelocity = true,
                                   .size = {0.5f, 0.9f}});
  sparks.SetActive(false);

  // The clip is held at `kAway` while the lane is laid, and leaves the player a moment more to choose.
  constexpr float kAway = 0.75f;
  constexpr float kDash = kAway + 0.85f;
  constexpr float kEnd = kDash + 1.6f;
  Clip& attack = rig.AddAttack(kEnd)
                     .Event(0, dragon, &Boss::BeforeAttack)
                     .Event(kDash, dragon, &Boss::ProcessAttack)
                     .Event(kDash + 0.3f, [] { ShakeCamera(kBossShake); })
                     .Event(kDash + 0.2f, Sound("sfx_drill"))
                     .Active(sparks, {{0, false}, {kDash, true}, {kDash + 1, false}})
                     .Scale(drill, {{kAway, 1}, {kDash, 1.35f}, {kDash + 1, 1.35f}, {kEnd, 1}})
                     .MoveY(jaw, {{0, 0}, {0.2f, Px(-36)}, {kDash + 1, Px(-36)}, {kEnd, 0}});
  for (Node* wing : wings) {
    attack.Rotate(
        *wing, {{0, 0}, {0.2f, 28}, {kDash, -60}, {kDash + 0.3f, -60}, {kDash + 0.6f, 22, Ease::OutBack}, {kEnd, 0}});
  }
  for (Node* horn : horns) attack.Rotate(*horn, {{0, 0}, {kDash, -24}, {kDash + 0.8f, -24}, {kEnd, 0}});
}

const Template kIronDragon{"Boss_IronDragon", BuildIronDragon};

}  // namespace
}  // namespace velkaro
