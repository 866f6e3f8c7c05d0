#include "game/run/GameManager.h"
#include "game/run/PoolManager.h"
#include "game/run/RunParts.h"
#include "game/run/weapons/BM_GearRoot.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

constexpr Color kCyan = Color::Hex(0x7df0ff);
/// From the attack until the bolt lands.
constexpr float kFallSeconds = 0.35f;
/// How far into its target the bolt reaches.
constexpr float kStrikeDepth = 0.5f;

/// Stands where the lightning will strike, and keeps its bolt stretched from there to the coil.
class Lightning final : public Component {
 public:
  explicit Lightning(SpriteRenderer& bolt) : bolt(bolt) {}

  Ref<Node> coil;

 private:
  static constexpr float kElectrodeDrop = Px(77);

  void FinalUpdate() override {
    const float length = std::max(coil->Y() - kElectrodeDrop - node.Y(), 0.0f);
    bolt->node.SetLocalY(length);
    bolt->SetSize({bolt->Size().x, length});
  }

  Ref<SpriteRenderer> bolt;
};

/// Drops a bolt on the top of the nearest target. It hurts one unit that is there when it lands.
class BM_Electro final : public BM_GearRoot {
  void Attack() override { Strike(); }

  Task<> Strike() {
    PlayAnim("Attack");
    const Vec2 spot{node.X(), GameManager::Instance().GetNearstEnemyY() - kStrikeDepth};
    PoolManager::Instance().Spawn<Lightning>("P_Electronic", spot).coil = node;
    co_await Delay(kFallSeconds);
    SoundManager::Instance().PlaySfx("sfx_zap", 0.7f);
    StrikeArea(Rect::Around(spot, {2, 2}), 1);
  }
};

void BuildCoil(Node& root) {
  root.Add<BM_Electro>();
  AddPart(root, "Weapons/BM_Electro_Coil", order::kModule);
  Node& top = root.AddChild("Top", Px(0, 34));
  Node& glow = AddGlow(top, kCyan.WithAlpha(0.7f), 1.8f, order::kProjectile - 1).node;
  Node& globe = AddPart(top, "Weapons/BM_Electro_Globe", order::kModule);
  Node& arcs = AddHiddenPart(top, "Weapons/BM_Electro_Arcs", order::kModule);
  AddLoop(arcs, 0.16f).Squash(arcs, {{0, {1, 1}}, {0.08f, {-1.15f, 1.15f}, Ease::Step}, {0.16f, {1, 1}, Ease::Step}});

  root.Add<Animator>()
      .AddClip("Attack", 0.8f)
      .Active(arcs, {{0, true}, {0.65f, false}})
      .Scale(glow, {{0, 1}, {kFallSeconds, 2.6f}, {0.8f, 1}})
      .Scale(globe, {{0, 1}, {kFallSeconds, 1.25f}, {0.42f, 0.85f}, {0.8f, 1, Ease::OutElastic}})
      .Flash(globe, {{0, 0}, {kFallSeconds, 0.8f}, {0.5f, 0}});
}

void BuildLightning(Node& root) {
  constexpr float kSeconds = kFallSeconds + 0.55f;
  SpriteRenderer& bolt = AddSprite(root, "Weapons/BM_Electro_Bolt", order::kProjectile);
  bolt.style.mode = DrawMode::Tiled;
  bolt.style.fillMode = FillMode::FromTop;
  root.Add<Lightning>(bolt);

  Node& impact = root.AddChild("Impact", {0, kStrikeDepth});
  Effect(impact, 0.55f)
      .Flare({.color = kCyan, .size = 7, .seconds = 0.35f})
      .Flare({.art = "Fx/Burst", .size = 2.6f, .seconds = 0.3f})
      .Sparks(10, kCyan, 640)
      .Debris(4);
  impact.SetActive(false);

  // A thin leader feels its way down, then the bolt thrashes from side to side.
  const auto after = [](float seconds) { return kFallSeconds + seconds; };
  Effect(root, kSeconds)
      .clip.Value({{0, 0}, {kFallSeconds, 1, Ease::InQuad}}, [&bolt](float share) { bolt.style.fill = share; })
      .Squash(bolt.node, {{0, {0.3f, 1}},
                          {after(0), {1.3f, 1}, Ease::Step},
                          {after(0.07f), {-1.1f, 1}, Ease::Step},
                          {after(0.14f), {0.9f, 1}, Ease::Step},
                          {after(0.21f), {-0.6f, 1}, Ease::Step}})
      .Fade(bolt.node, {{0, 0.6f}, {after(0), 1}, {after(0.2f), 1}, {after(0.32f), 0}})
      .Event(kFallSeconds, [&impact] { impact.SetActive(true); });
}

const Template kCoil{"BM_Electro", BuildCoil};
const Template kLightning{"P_Electronic", BuildLightning};

}  // namespace
}  // namespace velkaro
