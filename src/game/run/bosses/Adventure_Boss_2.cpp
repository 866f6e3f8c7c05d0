/*
 * Builds a kraken boss and runs its two attacks, chosen by a fixed cycle of five turns. A sweep
 * lives in one clip: its events draw two warning lines and place the arms, then show the arms,
 * then finish the attack. A grab starts with the Skill_Ready clip, which seizes the board and
 * stores its height, and then hands over to a coroutine that climbs to that height while the Climb
 * clip loops. The coroutine lets go and returns the boss to idle. A separate step on each update
 * lowers the drawing and the collider near the board.
 */
#include "game/model/tables/EnemyData.h"
#include "game/run/GameManager.h"
#include "game/run/UIManager.h"
#include "game/run/board/Board.h"
#include "game/run/bosses/Adventure_Boss.h"
#include "game/run/bosses/BossAttackLines.h"
#include "game/run/bosses/BossLook.h"
#include "game/run/bosses/BossRig.h"
#include "game/run/hud/UI_InGame.h"

namespace velkaro {
namespace {

constexpr Color kPink = Color::Hex(0xff5f9a);
constexpr ColliderDef kBody{.size = {8, 6.4f}, .offset = {0, 2.8f}};
/// A climb ends this far below where the board was seized.
constexpr float kClimbShortBy = 1.5f;
/// It ducks so far that the end of a climb touches a board that has stayed, but not one that has jumped.
constexpr float kFullDuck = 4.6f;

/// The kraken. It sweeps an arm above the board and one below it, or holds the board and climbs up to it, while the
/// player taps the arms off the jump button.
class Adventure_Boss_2 final : public Adventure_Boss {
 public:
  void Attack() override {
    if (IsDie()) return;
    // Counted from 0, turns 1 and 4 are grabs, so the cycle runs sweep, grab, sweep, sweep, grab.
    // Only a grab sets the Attack state here, and ReturnToOriginalPosition sets it back to Idle.
    const int turn = attackCounter++ % 5;
    const bool grabs = turn == 1 || turn == 4;
    if (grabs) SetState(E_UnitState::Attack);
    PlayAnim(grabs ? "Skill_Ready" : "Attack");
  }

  void BeforeAttack() override { ShowAttackRange(); }

  void ShowAttackRange() override {
    const float edge = PlayWidth() / 2;
    ShowHorizontalAttackLine(0, GetBoardY() + Random::Range(3.0f, 6.0f), -edge, edge);
    ShowHorizontalAttackLine(1, GetBoardY() - Random::Range(3.0f, 6.0f), edge, -edge);
  }

  void ProcessAttack() override {
    // Only shows the arms. ShowHorizontalAttackLine placed and turned them when it drew the lines,
    // so they strike where the warning was, even if the board has moved since.
    for (const Ref<Node>& tentacle : tentacles) tentacle->SetActive(true);
  }

  void BeforeSkill() {
    attackDelay = 2 * GetData().delay;
    // Raised before use: from 8, the first grab passes 10, the second 12 and the third 14.
    meltCount += 2;
    SeizeBoard(meltCount, false);
    // The climb aims at this stored height and not at the board itself, so a board that breaks
    // free and jumps is not followed.
    skillTargetY = GetBoardY();
    grip->SetActive(true);
  }

  void ProcessSkill() { MoveToSkillTarget(); }

  void Die() override {
    attackLineRenderers->HideAll();
    for (const Ref<Node>& tentacle : tentacles) tentacle->SetActive(false);
    LetGo();
    Adventure_Boss::Die();
  }

 private:
  static constexpr int kGrabLine = 2;

  void AfterInit() override {
    Adventure_Boss::AfterInit();
    attackLineRenderers = node.Add<BossAttackLines>("AttackLine_");
    LoadTentacles();
  }

  void LoadTentacles() {
    for (Ref<Node>& tentacle : tentacles) {
      tentacle = Instantiate("Adventure_Tentacle", GameManager::Instance().GetObjectArea());
      tentacle->SetActive(false);
    }
    grip = Instantiate("Adventure_Tentacle_Skill", GetBoard().node);
    grip->SetActive(false);
  }

  void CheckUpdate() override {
    Adventure_Boss::CheckUpdate();
    if (!IsBossReady() || IsDie()) return;
    if (IsBoardLoose()) grip->SetActive(false);
    Duck();
  }

  /// Sinks below its own origin as it nears the board, being taller than the room that a jump makes.
  void Duck() {
    // Starts at a distance of 10 and is complete at 4: at 7 it is half, or 2.3 down. At 12 a
    // second the full duck takes about 0.4 s.
    const float wanted = -kFullDuck * InverseLerp(10, 4, DistanceToBoard());
    const float y = MoveTowards(look->node.LocalPosition().y, wanted, 12 * Time::Delta());
    look->node.SetLocalY(y);
    // Counted from the constant offset, so nothing adds up over the frames. Fully ducked, the
    // collider's top lies 2.8 - 4.6 + 3.2 = 1.4 above the node. At the end of a climb the node is
    // 1.5 below the seized height, which leaves the top just 0.1 under it.
    boxCollider2D->offset.y = kBody.offset.y + y;
  }

  void ShowHorizontalAttackLine(int index, float y, float startX, float endX) {
    ShowLine(index, {.from = {startX, y}, .to = {endX, y}, .width = 3.5f, .seconds = 0.5f}, 1.5f);
    tentacles.at(index)->SetPosition({startX, y});
    tentacles.at(index)->SetScale({startX < endX ? -1.0f : 1.0f, 1});
  }

  void ShowVerticalSkillRange(float startY, float endY) {
    ShowLine(kGrabLine,
             {.from = {0, startY}, .to = {0, endY}, .width = 5, .seconds = 2, .art = "Boss/Range_Line_Violet"}, 4);
  }

  Task<> ShowLine(int index, AttackLineDef line, float staySeconds) {
    // Die does not cancel the climb, which may therefore ask for its line after death. Without
    // this check the line would appear after HideAll.
    if (IsDie()) co_return;
    co_await attackLineRenderers->Draw(index, line);
    co_await Delay(staySeconds);
    attackLineRenderers->Hide(index);
  }

  Task<> MoveToSkillTarget() {
    const float startY = node.Y() - 6;
    co_await tween::MoveY(node, startY, 0.2f);
    // Not awaited, so the line grows and stays while the climb goes on. With the board at 20 and
    // the kraken at 8, the dip ends at 2, the line reaches 21.5 and the climb covers 16.5, up to
    // 18.5.
    ShowVerticalSkillRange(startY, skillTargetY + kClimbShortBy);
    co_await Delay(0.75f);
    co_await MoveInStages(startY, skillTargetY - kClimbShortBy - startY);
    ReturnToOriginalPosition();
  }

  Task<> MoveInStages(float startY, float totalDistance) {
    using enum Ease;
    constexpr std::array kEases{OutSine, Linear, InOutSine, InSine, InQuad, InCubic};
    constexpr int kStages = 2 * kEases.size();
    // Twelve stages, two for each ease, with moves that shorten from 0.4 s to 0.18 s and pauses
    // from 0.1 s to 0.04 s, about 4.25 s in all. Each goal is worked out from startY, so the last
    // one is exactly the full distance.
    for (int i = 0; i < kStages; ++i) {
      if (!IsDie()) PlaySfx("sfx_boss_kraken_climb");
      co_await tween::MoveY(node, startY + (i + 1) * totalDistance / kStages, 0.4f - 0.02f * i).Eased(kEases[i / 2]);
      if (i + 1 < kStages) co_await Delay(0.1f - 0.006f * i);
    }
  }

  /// It does not move here: following takes it back down once the board sinks again.
  Task<> ReturnToOriginalPosition() {
    ShowHpBar(true);
    LetGo();
    // Climb loops and would go on without end, so another clip has to replace it. The state
    // follows 0.75 s later, which keeps the kraken at the top for that long.
    PlayAnimSafe("Idle");
    co_await Delay(0.75f);
    SetState(E_UnitState::Idle);
  }

  void LetGo() {
    GameUI().HideFreezeJumpButton();
    grip->SetActive(false);
  }

  /// The upper one and the lower.
  std::array<Ref<Node>, 2> tentacles;
  Ref<Node> grip;
  Ref<BossAttackLines> attackLineRenderers;
  int attackCounter = 0;
  int meltCount = 8;
  float skillTargetY = 0;
};

struct KrakenParts {
  std::array<Node*, 2> highArms;
  std::array<Node*, 2> midArms;
  Node& head;
  Node& mouth;
};

KrakenParts AddKraken(const BossRig& rig) {
  const auto highArms = rig.Pair(rig.body, "Arm_High", {.at = {84, 60}, .sway = 8, .period = 2.4f});
  const auto midArms = rig.Pair(rig.body, "Arm_Mid", {.at = {80, 44}, .sway = 10, .period = 2.4f, .phase = 0.3f});
  rig.Pair(rig.body, "Arm_Low", {.at = {44, 30}, .sway = 13, .period = 2.4f, .phase = 0.6f});
  Node& head = rig.Part(rig.body, "Head", {.at = {0, 136}, .bob = 6, .pulse = 0.015f, .period = 2.4f});
  rig.Eyes(head, {.at = {58, -20}, .reach = 9, .brow = 12});
  Node& mouth = rig.Part(head, "Mouth", {.at = {0, -84}, .pulse = 0.06f, .period = 1.2f});
  rig.Part(head, "Wreck", {.at = {6, 126}, .angle = -6, .scale = 0.85f, .sway = 5, .period = 2.4f, .phase = 0.2f});
  BossRig::Emitter(head, {0, -40},
                   {.sprites = {Art("Boss_Kraken/Bubble")},
                    .rate = 4,
                    .life = {1.2f, 2},
                    .area = {460, 120},
                    .speed = {60, 130},
                    .spread = 20,
                    .size = {0.35f, 0.9f},
                    .fadeIn = 0.2f});
  return {highArms, midArms, head, mouth};
}

void AddSweep(const BossRig& rig, Adventure_Boss_2& kraken, const KrakenParts& parts) {
  // The arms peep out while the lines still show, and lash once the board has had time to sink towards the lower one.
  constexpr float kSend = 1.7f;
  constexpr float kEnd = 3.2f;
  Clip& sweep =
      rig.AddAttack(kEnd)
          .Event(0.05f, kraken, &Boss::BeforeAttack)
          .Event(0.5f, Sound("sfx_splash"))
          .Event(kSend, kraken, &Boss::ProcessAttack)
          .AtEnd(kraken, &Boss::AfterAttack)
          .Scale(parts.mouth, {{0, 1}, {kSend + 0.4f, 0.7f}, {kSend + 0.6f, 1.5f, Ease::OutBack}, {kEnd, 1}})
          .Squash(parts.head,
                  {{0, {1, 1}}, {kSend + 0.4f, {1.08f, 0.9f}}, {kSend + 0.6f, {0.94f, 1.08f}}, {kEnd, {1, 1}}});
  for (Node* arm : parts.highArms) {
    sweep.Rotate(*arm, {{0, 0}, {0.3f, 16}, {0.8f, -75, Ease::InBack}, {kEnd - 0.5f, -75}, {kEnd, 0, Ease::OutBack}})
        .Scale(*arm, {{0.4f, 1}, {0.9f, 1.45f}, {kEnd - 0.5f, 1.45f}, {kEnd, 1}});
  }
}

void AddGrab(const BossRig& rig, Adventure_Boss_2& kraken, const KrakenParts& parts) {
  // With the climb, this leaves time for two dozen taps and a jump at a brisk four a second.
  constexpr float kSeize = 0.6f;
  // Seizing leaves 1.1 s of this clip, then come the dip of 0.2 s, the wait of 0.75 s and the
  // climb of 4.25 s: 6.3 s, or 25 taps at four a second.
  constexpr float kDive = 1.7f;
  Clip& ready = rig.animator.AddClip("Skill_Ready", kDive)
                    .Then("Climb")
                    .Event(kSeize - 0.2f, rig.look.Get<BossLook>(), &BossLook::Roar)
                    .Event(kSeize, kraken, &Adventure_Boss_2::BeforeSkill)
                    .AtEnd(kraken, &Adventure_Boss_2::ProcessSkill)
                    .Scale(parts.mouth, {{0, 1}, {kSeize, 1.6f, Ease::OutBack}})
                    .Tint(parts.head, {{0, kWhite}, {kSeize, Color::Hex(0xd9a8ff)}});
  // Begins with the mouth scale, tint and arm angles that Skill_Ready ends on, and its last keys
  // match its first, so neither the change of clip nor the loop makes a jump.
  Clip& climb = rig.animator.AddClip("Climb", 0.44f)
                    .Loop()
                    .Scale(parts.mouth, {{0, 1.6f}, {0.22f, 1.1f}, {0.44f, 1.6f}})
                    .Tint(parts.head, {{0, Color::Hex(0xd9a8ff)}})
                    .Squash(parts.head, {{0, {1, 1}}, {0.22f, {1.07f, 0.92f}}, {0.44f, {1, 1}}});
  for (const auto& arms : {parts.highArms, parts.midArms}) {
    for (Node* arm : arms) {
      ready.Rotate(*arm, {{0, 0}, {kSeize - 0.2f, -30}, {kSeize, 22, Ease::OutBack}, {kDive, 0}});
      climb.Rotate(*arm, {{0, 0}, {0.22f, -32}, {0.44f, 0}});
    }
  }
}

void BuildKraken(Node& root) {
  auto& kraken = root.Add<Adventure_Boss_2>();
  const BossRig rig(kraken, {.art = "Boss_Kraken/", .collider = kBody, .color = kPink, .center = {0, 130}});
  const KrakenParts parts = AddKraken(rig);
  AddSweep(rig, kraken, parts);
  AddGrab(rig, kraken, parts);
}

const Template kKraken{"Boss_Adventure_2", BuildKraken};

}  // namespace
}  // namespace velkaro
