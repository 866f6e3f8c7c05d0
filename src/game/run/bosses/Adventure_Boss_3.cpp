/*
 * Builds a narwhal boss whose only attack is a breach, along with the splash it makes. One
 * coroutine, DoBreaching, performs the whole move and serves both the entrance, without buttons,
 * and the attack, with them. The clip it plays calls nothing on the boss: it only animates parts
 * and plays sounds beside the moves, and the two keep step through shared durations. A breach
 * hides the buttons again while the narwhal falls, and the attack is closed with AfterAttack once
 * it is upright.
 */
#include "game/run/GameManager.h"
#include "game/run/UIManager.h"
#include "game/run/board/Board.h"
#include "game/run/bosses/Adventure_Boss.h"
#include "game/run/bosses/BossLook.h"
#include "game/run/bosses/BossRig.h"
#include "game/run/bosses/ButtonPair.h"
#include "game/run/hud/InGame_StopButton.h"
#include "game/run/hud/UI_InGame.h"

namespace velkaro {
namespace {

constexpr Color kViolet = Color::Hex(0x8a6cf5);
constexpr Color kSea = Color::Hex(0x7fe0ff);
// These four time both the moves in DoBreaching and the keys of the Attack clip. Together they
// make 4.05 s, the length of the clip, so a change here keeps both in step.
constexpr float kSinkSeconds = 0.6f;
constexpr float kLurkSeconds = 0.75f;
constexpr float kRiseSeconds = 1.5f;
constexpr float kFallSeconds = 1.2f;

/// The star narwhal. It breaches in a back flip to just above the board, and the player has the buttons only for that.
class Adventure_Boss_3 final : public Adventure_Boss {
 public:
  Task<> EntryBoss() override {
    const float endY = GetBoardY() - kDepth;
    node.SetPosition({0, GetBoardY() + 16});
    node.SetLocalRotation(90);
    co_await Delay(0.25f);

    PlaySfx("sfx_boss_whale_song");
    // Kept in a variable so that it can run beside the rest and be awaited last. The sideways
    // moves take 0.8 + 0.9 + 0.8 = 2.5 s, and the turn starts at 1.5 s and lasts 1 s, so all three
    // end with the swim.
    const Tween swim = tween::MoveY(node, endY, 2.5f).Eased(Ease::InOutSine);
    tween::Sequence(*this)
        .Then(tween::MoveX(node, -4.75f, 0.8f).Eased(Ease::InOutSine))
        .Then(tween::MoveX(node, 4.75f, 0.9f).Eased(Ease::InOutSine))
        .Then(tween::MoveX(node, 0, 0.8f).Eased(Ease::InOutSine));
    co_await Delay(1.5f);
    tween::Rotate(node, 0, 1).Eased(Ease::OutSine);
    co_await swim;

    co_await DoBreaching(false);
    // DoBreaching leaves the Attack state set, so it is put back here. Following is switched on
    // only after the entrance has finished moving the node.
    SetState(E_UnitState::Idle);
    SetMoveWithPlayer(true);
  }

  void Attack() override { BreachAtBoard(); }

 private:
  void Awake() override {
    Adventure_Boss::Awake();
    waterEffect = Instantiate("FX_Breach_Splash", GameManager::Instance().GetObjectArea());
    waterEffect->SetActive(false);
  }

  Task<> BreachAtBoard() {
    co_await DoBreaching(true);
    AfterAttack();
  }

  Task<> DoBreaching(bool showBtns) {
    // A second breach would move the same node at the same time. The flag is therefore lowered
    // only at the very end, when the narwhal is upright again.
    if (isBreaching || IsDie()) co_return;
    isBreaching = true;
    SetState(E_UnitState::Attack);
    // Both heights are read before the first wait, so the breach keeps its course if the board
    // moves. With the board at 20 and the narwhal at 8, it sinks to 5, rises to 22 and falls back
    // to 8.
    const float targetY = GetBoardY() + 2;
    const float restY = node.Y();
    if (showBtns) {
      GetBoard().RefillJumps();
      co_await ShowButtons();
    }

    PlayAnim("Attack");
    tween::Rotate(node, -30, kSinkSeconds).Eased(Ease::InQuad);
    co_await tween::MoveY(node, restY - 3, kSinkSeconds).Eased(Ease::InQuad);
    co_await Delay(kLurkSeconds);

    Splash(node.Position());
    tween::Sequence(*this).Then(tween::Scale(node, 1.15f, 2.5f)).Then(tween::Scale(node, 1, 0.5f).Eased(Ease::InQuad));
    tween::Rotate(node, -180, 1.8f);
    co_await tween::MoveY(node, targetY, kRiseSeconds).Eased(Ease::OutCubic);
    // Not awaited: the buttons need 0.5 s to leave, and the fall of 1.2 s begins at once.
    if (showBtns) HideButtons();
    co_await tween::MoveY(node, restY, kFallSeconds).Eased(Ease::InCubic);

    Splash(node.Position() + kDown * 2.5f);
    // From -180 this turns on to -360, a full circle since the start. Setting the angle to 0 then
    // looks the same, and the next breach starts from a plain angle.
    co_await tween::RotateBy(node, -180, 1.2f).Eased(Ease::OutBack);
    node.SetLocalRotation(0);
    co_await Delay(0.2f);
    isBreaching = false;
  }

  void Splash(Vec2 position) {
    // DoBreaching checks for death only at its start, so a narwhal that dies midway can still get
    // here.
    if (IsDie()) return;
    ShakeCamera(kBossShake);
    waterEffect->SetPosition(position);
    waterEffect->SetActive(true);
  }

  Task<> ShowButtons() {
    constexpr int kClickDelayMs = 250;
    GameUI().GetJumpButton().UpdateClickDelay(kClickDelayMs);
    GameUI().GetDownButton().UpdateClickDelay(kClickDelayMs);
    buttons.Split(Random::Value() > 0.5f ? ButtonPair::JumpSide::Left : ButtonPair::JumpSide::Right, 0.25f);
    co_await Delay(0.25f);
    // Clicks are allowed only once the split of 0.25 s is over, so that no tap falls on a button
    // that is still moving.
    ButtonPair::SetEnableClick(true);
  }

  Task<> HideButtons() {
    co_await Delay(0.25f);
    buttons.Join(0.25f);
    co_await Delay(0.25f);
    GameUI().GetJumpButton().node.SetActive(false);
    GameUI().GetDownButton().node.SetActive(false);
  }

  bool isBreaching = false;
  Ref<Node> waterEffect;
  ButtonPair buttons;
};

ParticleDef Drops(float speed, float spread) {
  // The slowest drops get 55% of the given speed: 1250 gives 687.5 to 1250.
  return {.sprites = {Art("Boss_Whale/Drop")},
          .life = {0.6f, 0.95f},
          .speed = {0.55f * speed, speed},
          .spread = spread,
          .gravity = 1300,
          .alignToVelocity = true,
          .size = {0.5f, 1.1f}};
}

void BuildNarwhal(Node& root) {
  // The collider lies above the origin, so that on its back at the top of a breach it hangs below: two or three jumps
  // clear it.
  const BossRig rig(root.Add<Adventure_Boss_3>(), {.art = "Boss_Whale/",
                                                   .collider = {.size = {7, 4.2f}, .offset = {0, 2.6f}},
                                                   .color = kViolet,
                                                   .center = {0, 110},
                                                   .scale = 1.15f});
  rig.look.SetLocalX(Px(-24));
  Node& tail = rig.Part(rig.body, "Tail", {.at = {160, 126}, .sway = 11, .bob = 4, .period = 1.6f});
  rig.Part(rig.body, "Sail", {.at = {30, 196}, .sway = 4, .bob = 4, .period = 1.6f});
  Node& horn = rig.Part(rig.body, "Horn", {.at = {-150, 172}, .angle = -38, .bob = 4, .period = 1.6f});
  rig.Part(rig.body, "Throat", {.at = {-44, 66}, .bob = 4, .period = 1.6f});
  Node& jaw = rig.Part(rig.body, "Jaw", {.at = {-36, 58}, .angle = 5, .sway = 4, .bob = 4, .period = 1.6f});
  Node& body = rig.Part(rig.body, "Body", {.at = {0, 100}, .bob = 4, .period = 1.6f});
  rig.Eye(body, {.at = {-78, 22}, .reach = 7});
  rig.Part(body, "Brow", {.at = {-78, 38}, .sway = 3});
  Node& fin = rig.Part(rig.body, "Fin", {.at = {24, 50}, .sway = 16, .period = 1.6f, .phase = 0.25f});
  BossRig::Emitter(horn, {-120, 0},
                   {.sprites = {Art("Fx/Spark")},
                    .colors = {Color::Hex(0xffe95a), kWhite},
                    .rate = 12,
                    .life = 0.7f,
                    .speed = {20, 70},
                    .size = {0.3f, 0.7f},
                    .endSize = 0.1f});
  ParticleDef jet = Drops(1250, 16);
  jet.rate = 70;
  jet.direction = 120;
  Node& spout = BossRig::Emitter(body, {-66, 104}, std::move(jet));
  spout.SetActive(false);

  // The spout reaches up to the board while it lurks, as its warning.
  constexpr float kBurst = kSinkSeconds + kLurkSeconds;
  constexpr float kTop = kBurst + kRiseSeconds;
  constexpr float kEnd = kTop + kFallSeconds;
  // The burst comes at 1.35 s, the top at 2.85 s and the end at 4.05 s, counted from PlayAnim in
  // DoBreaching. That call comes after the buttons are shown, so their delay does not shift these
  // keys.
  Clip& breach =
      rig.AddAttack(kEnd)
          .Event(0, Sound("sfx_warning", 0.5f))
          .Event(kBurst, Sound("sfx_boss_whale_song"))
          .Active(spout, {{0, true}, {kTop, false}})
          .Rotate(jaw, {{kBurst - 0.2f, 0}, {kBurst + 0.2f, 22, Ease::OutBack}, {kTop, 16}, {kEnd, 0}})
          .Rotate(tail, {{0, 0}, {kBurst, 34}, {kBurst + 0.2f, -38}, {kBurst + 0.6f, 20}, {kTop, -20}, {kEnd, 0}})
          .Rotate(fin, {{0, 0}, {kBurst, 30}, {kBurst + 0.3f, -50}, {kEnd, 0}})
          .Flash(horn, {{0, 0}, {kBurst, 0.8f}, {kTop, 0}});
  rig.Tremble(breach, kSinkSeconds, kBurst);
}

void BuildSplash(Node& root) {
  Node& crown = AddPart(root, "Boss_Whale/Splash", order::kEffect);
  ParticleDef drops = Drops(1200, 80);
  drops.burst = 46;
  drops.area = {380, 20};
  Effect(root, 1)
      .Flare({.art = "Fx/Ring", .color = kSea, .size = 16, .seconds = 0.5f})
      .Particles(std::move(drops))
      .clip
      .Squash(crown, {{0, {0.8f, 0.1f}}, {0.25f, {1.5f, 1.7f}, Ease::OutCubic}, {0.8f, {2.1f, 0.2f}, Ease::InQuad}})
      .Fade(crown, {{0.45f, 0.95f}, {0.8f, 0}})
      .Event(0, Sound("sfx_splash"));
}

const Template kNarwhal{"Boss_Adventure_3", BuildNarwhal};
// Awake asks for the splash by this name, so the two strings have to stay equal.
const Template kSplash{"FX_Breach_Splash", BuildSplash};

}  // namespace
}  // namespace velkaro
