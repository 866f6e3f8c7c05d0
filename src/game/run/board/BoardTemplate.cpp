/*
 * Builds the node trees of the board and of four effects: its hit, the wrecked machine, confetti
 * and the fever flame. Each build function is tied to a name by a `Template` at the end. The
 * machine and the ad sign are made first and handed to `Board` as its parts. `DeckRig` works on
 * the same deck renderer as `Board`: one fits its width to the shaft each frame, the other may
 * change its picture.
 */
#include "engine/render/Label.h"
#include "game/run/RunParts.h"
#include "game/run/board/AdWorkerAdder.h"
#include "game/run/board/Board.h"
#include "game/run/board/BoardMachine.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::kGold;
using theme::kOrange;
constexpr Color kSoot = Color::Hex(0x4a4060);

/// Keeps the deck spanning the shaft, and burns its two thrusters according to how the board moves.
class DeckRig final : public Component {
 public:
  explicit DeckRig(SpriteRenderer& deck) : deck(deck), thrusters{AddThruster(), AddThruster()} {}

 private:
  static constexpr float kWallGap = 0.3f;

  Ref<Node> AddThruster() {
    Node& thruster = node.AddChild("Thruster");
    // The flicker scales this inner node and `LateUpdate` the outer one, so the two multiply
    // instead of overwriting each other.
    Node& flame = AddPart(thruster, "Run/Thruster_Flame", order::kGear);
    AddLoop(flame, 0.14f).Squash(flame, {{0, {1, 1}}, {0.07f, {0.88f, 0.72f}}, {0.14f, {1, 1}}});
    return thruster;
  }

  void LateUpdate() override {
    const float width = PlayWidth() - 2 * kWallGap;
    deck->SetSize({width, deck->Size().y});

    // While time stands still `lastY` and `thrust` are left alone, so the thrusters hold their
    // length.
    if (Time::Delta() > 0) {
      // `std::exchange` hands back last frame's height while storing this one. A rise sets the
      // thrust to 3.4 at once; afterwards it sinks by 4 a second and is back at 1 after 0.6
      // seconds.
      const bool isRising = node.Y() > std::exchange(lastY, node.Y());
      thrust = isRising ? 3.4f : MoveTowards(thrust, 1, 4 * Time::Delta());
    }
    for (float side = -1; const Ref<Node>& thruster : thrusters) {
      thruster->SetLocalPosition({side * (width / 2 - Px(33)), Px(-42)});
      // At rest the thruster keeps its size; at full thrust it is 1.48 times as wide and 3.4 times
      // as long.
      thruster->SetScale({0.8f + thrust * 0.2f, thrust});
      side = -side;
    }
  }

  Ref<SpriteRenderer> deck;
  std::array<Ref<Node>, 2> thrusters;
  float lastY = 0;
  float thrust = 1;
};

Node& AddMachine(Node& board) {
  Node& machine = board.AddChild("Machine", {0, Board::kDeckTop});
  machine.Add<BoardMachine>(Px(124));

  Node& body = AddPart(machine, "Run/Machine", order::kMachine);
  Node& star = AddPart(body, "Run/Star", order::kMachine, Px(0, 40));
  star.SetScale(0.6f);
  AddSpin(star, -90);
  // The hum squashes the body, not the root, which leaves the root's scale free for the bump that
  // `Worker::HandInStar` gives the machine.
  AddEngineHum(body);

  machine.AddChild("Exhaust", Px(58, 108))
      .Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Puff")},
                                        .colors = {kWhite.WithAlpha(0.4f)},
                                        .rate = 3,
                                        .life = 1,
                                        .speed = {30, 50},
                                        .direction = 80,
                                        .spread = 30,
                                        .rotation = {0, 360},
                                        .size = 0.18f,
                                        .endSize = 3,
                                        .fadeOut = 0.7f},
                            order::kEffect);
  return machine;
}

AdWorkerAdder& AddAdSign(Node& board) {
  Node& sign = board.AddChild("AdWorkerAdder", {-3.4f, Board::kDeckTop});
  sign.SetLayer(layer::kAd);
  // The collider sits on the sign itself, so it stays still while the face rocks.
  sign.Add<Collider>(ColliderDef{.size = Px(170, 90), .offset = Px(0, 120)});

  Node& face = AddPart(sign, "Run/Ad_Sign", order::kDeck);
  AddLoop(face, 1.6f).Rotate(face, {{0, -3}, {0.8f, 3}, {1.6f, -3}});
  auto& text = face.AddChild("Text", Px(23, 123)).Add<Label>("", TextStyle{.size = 24, .wrap = true, .lineHeight = 1});
  text.maxSize = {96, 58};
  text.order = order::kDeck;
  return sign.Add<AdWorkerAdder>(text);
}

void BuildBoard(Node& root) {
  root.SetLayer(layer::kBoard);
  // The offset is the midpoint of top and bottom, so the box covers exactly the deck's height. Its
  // width is fixed and, unlike the picture's, not adjusted by `DeckRig`.
  root.Add<Collider>(ColliderDef{.size = {kMaxViewWidth, Board::kDeckTop - Board::kDeckBottom},
                                 .offset = {0, (Board::kDeckTop + Board::kDeckBottom) / 2},
                                 .listensTo = layer::kTargets});

  SpriteRenderer& deck = AddSprite(root, "Run/Deck", order::kDeck);
  root.Add<Board>(Board::Parts{.deck = deck, .centerMachine = AddMachine(root), .adWorkerAdder = AddAdSign(root)});
  root.Add<DeckRig>(deck);
}

void BuildHit(Node& root) {
  // The effect lasts 0.7 seconds, as long as its longest-lived particle.
  Effect(root, 0.7f)
      .Flare({.color = Color::Hex(0xff6078), .size = 12, .seconds = 0.35f})
      .Particles({.sprites = {Art("Fx/Chip"), Art("Fx/Spark")},
                  .colors = {kOrange, kGold, kWhite},
                  .burst = 22,
                  .life = {0.4f, 0.7f},
                  .area = {520, 10},
                  .speed = {250, 620},
                  .spread = 150,
                  .gravity = 1300,
                  .spin = {-500, 500},
                  .size = {0.5f, 1}});
}

void BuildWreck(Node& root) {
  AddPart(root, "Run/Machine_Wreck", order::kMachine);
  Node& core = root.AddChild("Core", Px(0, 60));
  core.Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Puff")},
                                        .colors = {kSoot, Color::Hex(0x7a7090)},
                                        .rate = 12,
                                        .life = {0.9f, 1.4f},
                                        .area = {70, 10},
                                        .speed = {80, 150},
                                        .spread = 30,
                                        .rotation = {0, 360},
                                        .size = {0.35f, 0.6f},
                                        .endSize = 2.2f},
                            order::kEffect);
  // The blast has a node of its own below the core: it is over in 0.7 seconds, while the smoke
  // above comes at a steady rate. The event at time 0 makes the explosion heard as the blast
  // starts.
  Effect(core.AddChild("Blast"), 0.7f)
      .Flare({.color = kOrange, .size = 12, .seconds = 0.5f})
      .Smoke(10, 2.6f, kSoot)
      .Flare({.art = "Fx/Burst", .color = kGold, .size = 7, .seconds = 0.3f, .additive = false})
      .Sparks(18, kGold, 900)
      .clip.Event(0, [] { SoundManager::Instance().PlaySfx("sfx_explosion"); });
}

void BuildConfetti(Node& root) {
  // Lasts as long as its longest-lived particle, 2.2 seconds.
  Effect(root, 2.2f)
      .Flare({.art = "Fx/Ring", .color = kGold, .size = 16, .seconds = 0.5f})
      .Particles({.sprites = {Art("Fx/Star"), Art("Fx/Streak"), Art("Fx/Spark")},
                  .colors = {kGold, Color::Hex(0xff7ad9), Color::Hex(0x7df0ff), Color::Hex(0x5fdd6b)},
                  .burst = 70,
                  .life = {1.3f, 2.2f},
                  .area = {480, 0},
                  .speed = {450, 1200},
                  .spread = 70,
                  .gravity = 800,
                  .drag = 2,
                  .rotation = {0, 360},
                  .spin = {-400, 400},
                  .size = {0.4f, 0.8f},
                  .fadeOut = 0.2f});
}

/// The bow wave of fire ahead of the fever drill. Its origin is its tip.
void BuildFeverFlame(Node& root) {
  Node& body = root.AddChild("Body");
  // The fire fades in over 1.25 seconds with a slow start: by half that time it has reached a
  // quarter of its strength.
  body.Add<Animator>().AddClip("Kindle", 1.25f).AsDefault().Fade(body, {{0, 0}, {1.25f, 1, Ease::InQuad}});
  SpriteRenderer& flame = AddSprite(body, "Run/Fever_Flame", order::kProjectile);
  AddLoop(flame.node, 0.12f).Squash(flame.node, {{0, {1, 1}}, {0.06f, {1.05f, 1.1f}}, {0.12f, {1, 1}}});
  AddGlow(body, kGold.WithAlpha(0.55f), 9).node.SetLocalY(1);
  // At 45 a second and lives of up to 0.9 seconds, some 40 particles at most are alive at once.
  body.Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Star"), Art("Fx/Spark")},
                                        .colors = {kGold, kWhite, Color::Hex(0xff7ad9), Color::Hex(0x7df0ff)},
                                        .rate = 45,
                                        .life = {0.5f, 0.9f},
                                        .area = {120, 0},
                                        .speed = {500, 900},
                                        .spread = 100,
                                        .gravity = -700,
                                        .spin = {-400, 400},
                                        .size = {0.4f, 0.9f},
                                        .local = true},
                            order::kEffect);
}

// Callers name a template by its string, as in `Instantiate` and `PlayEffect`, so a string changed
// here has to change with them.
const Template kBoard{"Board", BuildBoard};
const Template kHit{"FX_Board_Hit", BuildHit};
const Template kWreck{"FX_Machine_Smoke", BuildWreck};
const Template kConfetti{"FX_Confetti", BuildConfetti};
const Template kFeverFlame{"FX_Fever_Time", BuildFeverFlame};

}  // namespace

}  // namespace velkaro
