/*
 * Sends robots out of a factory one after another and lets physics carry them from hit to hit. An
 * attack plays the build clip, waits until it is over, then launches the row. A robot starts
 * behind the house, is thrown upwards, comes to the front and leaps again after a hit until its
 * attacks run out. The build functions at the end make the nodes and the clips that the two
 * classes play by name, so names and timings have to agree on both sides.
 */
#include "engine/physics/Body.h"
#include "game/run/GameManager.h"
#include "game/run/weapons/ProjectileRoot.h"
#include "game/run/weapons/UpgradeLook.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

using enum E_SkillType;

constexpr float kBuildSeconds = 0.5f;
constexpr int kInsideFactory = order::kGear - 1;
constexpr int kInTheOpen = order::kEffectPicture;

/// Stands on the machine and sends out a row of robots, until fever stops the line.
class RobotFactory final : public GearRoot {
 public:
  void UpdateAttackDelay() override {
    GearRoot::UpdateAttackDelay();
    Hasten(SkillValue(RobotFactory_Reduce_Delay));
  }

 private:
  void Attack() override { SendRobots(); }

  // The skills are read after the wait, so an upgrade gained while the house shakes still counts.
  // Level 3 with Upgrade_A gives 3 + 4 = 7 robots, and 8 with the bonus of Upgrade_B. A count of 0
  // plays the build clip and sends nothing.
  Task<> SendRobots() {
    PlayAnim("Spon");
    co_await Delay(kBuildSeconds);
    int count = SkillLevel(RobotFactory_Add);
    if (HasSkill(RobotFactory_Upgrade_A)) count += 4;
    if (DiggerBonus(RobotFactory_Upgrade_B)) count += 1;

    // Fever is tested again before each launch, so one that begins halfway drops the rest of the
    // row. Robots already out are not called back.
    for (int i = 0; i < count && !GameManager::Instance().IsFeverTime(); ++i) {
      PlayAnim("Pop");
      SoundManager::Instance().PlaySfx("sfx_robot_factory_pop");
      Launch("P_Robot", E_ProjectileIndex::Robot, *this);
      co_await Delay(0.25f);
    }
  }
};

/// Is thrown out of the factory and hops from hit to hit until its attacks are used up.
class Robot final : public ProjectileRoot {
 public:
  Robot(Body& rb, SpriteRenderer& spr) : rb(rb), spr(spr) {}

 private:
  /// Beyond this share of the way to a wall it only hops back.
  static constexpr float kRoaming = 0.65f;

  void OnEnable() override {
    // Set afresh on each enable, so the bonus does not pile up on an earlier one. The cast drops
    // the fraction: 6 attacks with a bonus of 0.25 give 6 + 1 = 7.
    maxAttackCount = DiggerBonus(RobotFactory_Upgrade_A) ? 7 : 6;
    maxAttackCount += static_cast<int>(SkillValue(RobotFactory_Upgrade_B) * maxAttackCount);
    Fire();
  }

  Task<> Fire() {
    const Life life(node);
    spr->order = kInsideFactory;
    // The extra 5 goes on top of the random lean, so the throw is 5 to 15 degrees off to one side
    // and never straight up.
    Leap(Random::Range(-10.0f, 10.0f), 5, 15);
    co_await Delay(0.5f);
    // The robot may have ended during the wait, and then its drawing order is left alone.
    if (life) spr->order = kInTheOpen;
  }

  // Past the edge, the half of the range that points at the near wall is cut off. With a play
  // width of 10 the edge is 3.25, so at x = 4 the lean is drawn from -7.5 to 0.
  void Jump() {
    const float edge = PlayWidth() / 2 * kRoaming;
    const float lean = Random::Range(node.X() < -edge ? 0 : -7.5f, node.X() > edge ? 0 : 7.5f);
    Leap(lean, 3.5f, Random::Range(8.0f, 10.0f));
  }

  /// `lean` is in degrees to the right of straight up; `extraLean` tips it further the same way.
  void Leap(float lean, float extraLean, float speed) {
    // A positive rotation turns to the left, hence the minus. A lean of -4 with 3.5 extra becomes
    // -7.5, which is 7.5 degrees to the left; a lean of 0 counts as right.
    rb->velocity = kUp.Rotated(-(lean < 0 ? lean - extraLean : lean + extraLean)) * speed;
    UpdateSpriteDirection(rb->velocity);
  }

  // Empty because the velocity and gravity of the body move the robot.
  void Move() override {}

  // A hit without effect, or one after play has stopped, puts the robot away even if it has
  // attacks left.
  void Colided(bool withEffect) override {
    if (GameManager::Instance().IsPlaying() && withEffect && pierceCount < maxAttackCount) {
      node.Get<Animator>().Play("Attack");
      PlayEffect("FX_Robot_Stomp", node.Position());
      WaitForAttack();
    } else {
      node.SetActive(false);
      PlayEffect("FX_Ball_Smoke", node.Position());
    }
  }

  Task<> WaitForAttack() {
    const Life life(node);
    Jump();
    // The flag is cleared a moment after the leap, when the robot is already on its way from what
    // it hit.
    co_await Delay(0.05f);
    if (life) isCollided = false;
  }

  Ref<Body> rb;
  Ref<SpriteRenderer> spr;
  int maxAttackCount = 0;
};

void BuildFactory(Node& root) {
  auto& look = root.Add<UpgradeLook>(E_GearType::RobotFactory);
  root.Add<RobotFactory>();
  Node& house = root.AddChild("House");
  Node& crowd = look.Reveal(Upgrade::A, AddPart(house, "Weapons/RobotFactory_Crowd", order::kGear));
  AddLoop(crowd, 0.6f).MoveY(crowd, {{0, 0}, {0.3f, Px(5)}, {0.6f, 0}});
  look.AddPart(house, "Weapons/RobotFactory_Works", order::kGear);
  // The node sits 33 pixels up and its picture 33 down again, so squashing the door draws it up
  // towards that line.
  Node& door = house.AddChild("Shutter", Px(0, 33));
  AddPart(door, "Weapons/RobotFactory_Door", order::kGear, Px(0, -33));
  auto& steam = house.AddChild("Chimney", Px(22, 70))
                    .Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Puff")},
                                                      .rate = 1.5f,
                                                      .life = {0.5f, 0.8f},
                                                      .speed = {40, 110},
                                                      .spread = 50,
                                                      .rotation = {0, 360},
                                                      .size = 0.18f,
                                                      .endSize = 2.6f,
                                                      .local = true},
                                          order::kEffect);

  Animator& animator = root.Add<Animator>();
  animator.AddClip("Spon", kBuildSeconds)
      .Rotate(house, {{0, 0}, {0.1f, 5}, {0.2f, -5}, {0.3f, 5}, {0.4f, -5}, {kBuildSeconds, 0}})
      .Squash(house, {{0, {1, 1}}, {0.4f, {1.15f, 0.85f}}, {kBuildSeconds, {1, 1}}});
  // The door stays squashed for 0.3 seconds, longer than the 0.25 between robots, so the next Pop
  // comes before it has shut.
  animator.AddClip("Pop", 0.45f)
      .Squash(house, {{0, {0.86f, 1.2f}}, {0.45f, {1, 1}, Ease::OutElastic}})
      .Squash(door, {{0, {0.5f, 0.1f}}, {0.3f, {0.5f, 0.1f}}, {0.45f, {1, 1}}})
      .Event(0, [&steam] { steam.Emit(3); });
}

void BuildRobot(Node& root) {
  root.Add<Collider>(ColliderDef{.size = Px(30, 44), .offset = Px(0, -6), .listensTo = layer::kTargets});
  SpriteRenderer& robot =
      root.Add<UpgradeLook>(E_GearType::RobotFactory).AddSprite(root, "Weapons/RobotFactory_Robot", kInsideFactory);
  root.Add<Robot>(root.Add<Body>(BodyDef{.gravityScale = 4}), robot);

  Animator& animator = root.Add<Animator>();
  animator.AddClip("Fly", 0.7f)
      .AsDefault()
      .Scale(robot.node, {{0, 0.3f}, {0.2f, 1}})
      .Rotate(robot.node, {{0, 0}, {0.7f, 360, Ease::OutQuad}});
  animator.AddClip("Attack", 0.4f)
      .Squash(robot.node, {{0, {1.35f, 0.65f}}, {0.12f, {0.88f, 1.15f}}, {0.3f, {1, 1}}})
      .Rotate(robot.node, {{0, 0}, {0.2f, -18}, {0.4f, 14}});
}

void BuildStomp(Node& root) { Effect(root, 0.55f).Sparks(4, Color::Hex(0x7df0ff)).Debris(2); }

// These keys are the strings that Launch and PlayEffect use above.
const Template kFactory{"RobotFactory", BuildFactory};
const Template kRobot{"P_Robot", BuildRobot};
const Template kStomp{"FX_Robot_Stomp", BuildStomp};

}  // namespace
}  // namespace velkaro
