/*
 * Builds the crew: the worker, the diggers, the cheerleader and the disco figure, along with the
 * burst shown when a star is handed in. Worker and diggers share `AddWork`, which supplies the
 * star and the clips that `Worker` plays by name. Two animators work side by side there: the
 * root's plays the named clips, and the rig's, run by `Gait`, moves the body, and the worker's
 * feet, by the ground covered. Cheerleader and disco figure have no `Worker` and simply dance in a
 * loop.
 */
#include "engine/task/Wait.h"
#include "game/model/rules/Balancing.h"
#include "game/run/GameManager.h"
#include "game/run/RunParts.h"
#include "game/run/board/Worker.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::kGold;

/// Stands on the machine and blows reward bubbles: some at once, and more every 15 seconds.
class Disco final : public Component {
  void Awake() override {
    After(0.5f, [this] { Blow({}); });
    Every(15, [this] { Blow({0, 1.5f}); });
  }

  void Blow(Vec2 offset) const {
    const int count = Balancing::GetDiggerEquipValue_B(E_DiggerOptionType::Worker_Upgrade_B) ? 3 : 2;
    GameManager::Instance().SpawnBubble(count, node.Position() + offset);
  }
};

/// Plays the clip "Stride" of its own node by the ground that `walker` covers, so that a worker never glides, whatever
/// the speed of its own animator.
class Gait final : public Component {
 public:
  /// The ground covered by one round of the clip, which is as many seconds long.
  static constexpr float kStride = 0.8f;

  // `node` is the rig and `walker` the worker's root, so this animator is separate from the one
  // `Worker` drives and can have a speed of its own.
  explicit Gait(Node& walker) : walker(walker), animator(node.Add<Animator>()) {
    animator->AddClip("Stand", 1).Loop().AsDefault();
    animator->AddClip("Stride", kStride).Loop();
  }

  Clip& Stride() const { return animator->GetClip("Stride"); }

 private:
  // Taken at the start rather than at construction, so that being put in place by
  // `Board::AddWorker` need not count as a step.
  void Start() override { lastX = walker->LocalPosition().x; }

  void LateUpdate() override {
    if (Time::Delta() == 0) return;
    const float x = walker->LocalPosition().x;
    // A walker that covers 0.02 in 0.01 seconds gives a speed of 2: the clip of 0.8 seconds is
    // through in 0.4, in which the walker covers 0.8, one stride.
    animator->speed = std::abs(x - std::exchange(lastX, x)) / Time::Delta();
    animator->Ensure(animator->speed > 0 ? "Stride" : "Stand");
  }

  Ref<Node> walker;
  Ref<Animator> animator;
  float lastX = 0;
};

struct Figure {
  Node& rig;
  Node& frontFoot;
  Node& backFoot;
  Node& body;
};

Figure AddFigure(Node& root, Vec2 position = {}) {
  Node& rig = root.AddChild("Rig", position);
  return {rig, AddPart(rig, "Run/Worker_Foot", order::kWorker, Px(-8, 3)),
          AddPart(rig, "Run/Worker_Foot", order::kWorker, Px(9, 3)), rig.AddChild("Body", Px(0, 9))};
}

/// Two hops, leaning one way and then the other.
Clip& Dance(Clip& clip, Node& rig) {
  // The hops follow the clip's own length: at 0.8 seconds a beat is 0.2, with the peaks at 0.2 and
  // 0.6 and the landings at 0.4 and 0.8.
  const float beat = clip.Length() / 4;
  return clip
      .MoveY(rig, {{0, 0},
                   {beat, 0.45f, Ease::OutQuad},
                   {2 * beat, 0, Ease::InQuad},
                   {3 * beat, 0.45f, Ease::OutQuad},
                   {4 * beat, 0, Ease::InQuad}})
      .Rotate(rig, {{0, 0}, {beat, 14}, {3 * beat, -14}, {4 * beat, 0}});
}

void AddCarriedStar(Node& root) {
  // `Worker` finds the holder by this name and switches it on and off. The moving star is a child,
  // so its animation leaves the holder's place alone.
  Node& holder = root.AddChild("Star", Px(0, 92));
  Node& star = AddPart(holder, "Run/Star", order::kWorker);
  star.SetScale(0.8f);
  Animator& animator = holder.Add<Animator>();
  animator.AddClip("Show", 0.3f)
      .AsDefault()
      .Scale(star, {{0, 0}, {0.3f, 1, Ease::OutBack}})
      .MoveY(star, {{0, -0.8f}, {0.3f, 0, Ease::OutBack}})
      .Then("Bob");
  animator.AddClip("Bob", 0.7f)
      .Loop()
      .MoveY(star, {{0, 0}, {0.35f, 0.14f}, {0.7f, 0}})
      .Rotate(star, {{0, 0}, {0.2f, 10}, {0.5f, -10}, {0.7f, 0}});
  holder.SetActive(false);
}

/// The gait, the pick, the star and the clips that `Worker` plays, for any figure.
Animator& AddWork(Node& root, Node& rig, Node& body) {
  // The body rises twice a stride, once for each foot. The clip "Move" below turns the body
  // without moving it, so the two do not collide.
  rig.Add<Gait>(root).Stride().MoveY(body, {{0, 0}, {0.2f, 0.13f}, {0.4f, 0}, {0.6f, 0.13f}, {0.8f, 0}});
  Node& pick = AddHiddenPart(body, "Run/Worker_Pick", order::kWorker, Px(-22, 12));
  AddCarriedStar(root);
  auto& sparks = root.AddChild("Sparks", Px(-56, 34))
                     .Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Spark")},
                                                       .colors = {kGold, kWhite},
                                                       .life = {0.25f, 0.4f},
                                                       .speed = {110, 240},
                                                       .direction = 60,
                                                       .spread = 120,
                                                       .gravity = 600,
                                                       .size = {0.3f, 0.5f}},
                                           order::kEffect);

  Animator& animator = root.Add<Animator>();
  animator.AddClip("Move", Gait::kStride).Loop().Rotate(body, {{0, 6}, {0.4f, -3}, {0.8f, 6}});
  // The pick comes down at 0.4 seconds, the body's lunge peaks then too, and the event throws
  // three sparks at that moment. Changing one of these times means changing the others.
  animator.AddClip("Farming", 0.55f)
      .Loop()
      .Active(pick, {{0, true}})
      .Rotate(pick, {{0, 55}, {0.32f, -20}, {0.4f, 62, Ease::InQuad}, {0.55f, 55}})
      .Rotate(body, {{0, 8}, {0.32f, -12}, {0.4f, 14, Ease::InQuad}, {0.55f, 8}})
      .Event(0.4f, [&sparks] { sparks.Emit(3); });
  Dance(animator.AddClip("Dance", 0.8f).Loop(), rig);
  animator.AddClip("Die", 0.5f)
      .MoveY(rig, {{0, 0}, {0.2f, 1.1f, Ease::OutQuad}, {0.5f, 0.5f, Ease::OutBounce}})
      .Rotate(rig, {{0, 0}, {0.35f, -90}});
  return animator;
}

void BuildWorker(Node& root) {
  root.Add<Worker>();
  const Figure figure = AddFigure(root);
  Node& calm = AddPart(figure.body, "Run/Worker_Body", order::kWorker);
  Node& happy = AddHiddenPart(figure.body, "Run/Worker_Body_Happy", order::kWorker);
  Node& dazed = AddHiddenPart(figure.body, "Run/Worker_Body_Dazed", order::kWorker);

  Animator& animator = AddWork(root, figure.rig, figure.body);
  // The feet take turns: the front one slides back along the ground until 0.4 and then lifts to
  // return, while the back one lifts first and slides afterwards.
  figure.rig.Get<Gait>()
      .Stride()
      .Move(figure.frontFoot, {{0, Px(-5, 0)}, {0.4f, Px(12, 0)}, {0.6f, Px(4, 6)}, {0.8f, Px(-5, 0)}})
      .Move(figure.backFoot, {{0, Px(5, 0)}, {0.2f, Px(-4, 6)}, {0.4f, Px(-12, 0)}, {0.8f, Px(5, 0)}});
  animator.GetClip("Dance").Active(calm, {{0, false}}).Active(happy, {{0, true}});
  animator.GetClip("Die").Active(calm, {{0, false}}).Active(dazed, {{0, true}});
}

/// A digger idles beside the machine, or does a worker's job once the board has given it that component. Its picture
/// has the name of its template.
void BuildDigger(Node& root) {
  Node& rig = root.AddChild("Rig");
  Node& body = rig.AddChild("Body", Px(0, 9));
  // The body's pivot is 9 pixels up and the picture is set 9 down again, so its origin stays at
  // that of the rig. `root.name` has to be set by the time this runs.
  Node& picture = AddPart(body, "Digger/" + root.name, order::kDigger, Px(0, -9));
  picture.SetScale(0.46f);

  // Each breathes at a pace of its own.
  const float breath = 1 + 0.13f * (root.SiblingIndex() % 5);
  // A digger with sibling index 7 breathes in 1 + 0.13 * 2 = 1.26 seconds. "Idle" is the default
  // clip, so a digger without a `Worker` has something to play.
  AddWork(root, rig, body)
      .AddClip("Idle", breath)
      .Loop()
      .AsDefault()
      .Squash(rig, {{0, {1, 1}}, {breath / 2, {1.04f, 0.94f}}, {breath, {1, 1}}});
}

void BuildCheerleader(Node& root) {
  const Figure figure = AddFigure(root, {0, -0.35f});
  AddPart(figure.body, "Run/Worker_Body_Cheer", order::kWorker);
  Clip& clip = Dance(AddLoop(root, 0.9f), figure.rig);
  for (const float side : {-1.0f, 1.0f}) {
    Node& pompom = AddPart(figure.body, "Run/Worker_Pompom", order::kWorker, Px(32 * side, 32));
    // The sign sets the pompoms half a loop apart: one goes down while the other goes up. In these
    // keys 0.45 is both the half time and the height.
    clip.MoveY(pompom, {{0, 0.45f * side}, {0.45f, -0.45f * side}, {0.9f, 0.45f * side}});
  }
}

void BuildDisco(Node& root) {
  root.Add<Disco>();
  const Figure figure = AddFigure(root, {0, 0.45f});
  figure.rig.SetScale(0.8f);
  AddPart(figure.body, "Run/Worker_Body_Disco", order::kWorker);
  Dance(AddLoop(root, 1), figure.rig);

  Node& ball = AddPart(root, "Run/Disco_Ball", order::kWorker, Px(-62, 70));
  AddLoop(ball, 2).MoveY(ball, {{0, 0}, {1, 0.25f}, {2, 0}}).Rotate(ball, {{0, -15}, {1, 15}, {2, -15}});
  ball.Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Spark")},
                                        .colors = {kGold, Color::Hex(0xff7ad9), Color::Hex(0x7df0ff)},
                                        .rate = 8,
                                        .radius = 22,
                                        .speed = {40, 110},
                                        .size = {0.3f, 0.6f},
                                        .local = true},
                            order::kEffect);
}

void BuildHandIn(Node& root) {
  Effect(root, 0.5f)
      .Flare({.color = kGold, .size = 4, .seconds = 0.3f})
      .Particles({.sprites = {Art("Fx/Star")},
                  .colors = {kGold},
                  .burst = 6,
                  .life = {0.35f, 0.5f},
                  .radius = 16,
                  .speed = {180, 300},
                  .drag = 4,
                  .spin = {-300, 300},
                  .size = {0.35f, 0.55f},
                  .endSize = 0.4f});
}

const Template kWorker{"Worker", BuildWorker};
const Template kCheerleader{"Worker_Cheer", BuildCheerleader};
const Template kDisco{"Worker_Disco", BuildDisco};
const std::vector<Template> kDiggers = [] {
  std::vector<Template> diggers;
  // One template for each digger type, all with the same builder. The name picks the picture, so
  // each new type needs one called "Digger_" plus the type under "Digger/".
  for (const E_DiggerType type : EnumValues<E_DiggerType>())
    diggers.emplace_back("Digger_" + EnumName(type), BuildDigger);
  return diggers;
}();
const Template kHandIn{"FX_Star_HandIn", BuildHandIn};

}  // namespace

}  // namespace velkaro
