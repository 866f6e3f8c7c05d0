/*
 * Builds the node tree of a run under one root and registers the builder as the template
 * "InGameScene". The camera comes first, because the shaft's walls, the shade and the fever
 * backdrops hang from it. The canvases, the pool and the UI manager follow, and GameManager comes
 * last, taking references to the nodes it is set up with. Names and child order matter here, since
 * other code finds some nodes by them.
 */
#include "engine/render/GradientRenderer.h"
#include "engine/ui/Element.h"
#include "game/run/GameManager.h"
#include "game/run/PoolManager.h"
#include "game/run/RunParts.h"
#include "game/run/UIManager.h"
#include "game/run/ground/Ground.h"
#include "game/run/ground/Walls.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::kGold;

Camera& AddCamera(Node& root) {
  auto& camera = root.AddChild("Camera").Add<Camera>();
  camera.node.AddChild("ObjectCamera").tag = "ObjectCamera";
  camera.smoothTime = 0.12f;
  // Up and down only: a sideways shake would show what lies beyond the walls.
  camera.AddShakePreset(std::string(kBossShake), {.strength = {0, 0.5f}, .seconds = 0.45f, .base = TimeBase::Real});
  camera.AddShakePreset(std::string(kStopShake), {.strength = {0, 0.12f}, .seconds = 0.25f});
  camera.AddShakePreset(std::string(kRumbleShake), {.strength = {0, 0.08f}, .seconds = 0.15f, .frequency = 22});
  return camera;
}

Node& AddLayer(Node& camera, std::string name, int order, Sprite sprite = {}) {
  return camera.AddChild(std::move(name)).Add<SpriteRenderer>(sprite, order).node;
}

void AddShaft(Node& camera) {
  AddLayer(camera, "BackWall", order::kFarBackdrop).Add<BackWall>("Back", 0.45f);

  // The shade thins out along its four stops, from 0.8 through 0.35 to nothing. The last two stops
  // are both clear, so the final third of the gradient leaves the picture untouched.
  const Color night = Color::Hex(0x140d33);
  auto& shade = camera.AddChild("Shade").Add<GradientRenderer>(
      std::vector{night.WithAlpha(0.8f), night.WithAlpha(0.35f), night.WithAlpha(0), night.WithAlpha(0)});
  shade.order = order::kFarBackdrop;

  for (const SidePosition side : {SidePosition::Left, SidePosition::Right}) {
    // The far wall is one order below the near one, so the near wall is drawn over it where they
    // overlap.
    AddLayer(camera, "FarWall", order::kWall - 1).Add<SideWall>("Side_2", side, 0.7f);
    AddLayer(camera, "SideWall", order::kWall).Add<SideWall>("Side_1", side, 1.0f);
  }
}

Ref<Node> AddFeverLayer(Node& camera, std::string_view art, float parallax) {
  Node& layer = AddLayer(camera, "FeverBg", order::kBackdrop, Art(art));
  layer.Add<FillWidth>(parallax);
  // The layer starts switched off. Its reference goes into `feverBgList`, which gives GameManager
  // the means to show it.
  layer.SetActive(false);
  return layer;
}

/// The tape under the last row, and the planet's heart waiting below it.
Node& AddFinishLine(Node& root) {
  Node& finish = root.AddChild("FinishLine");
  Node& heart = finish.AddChild("Heart", {0, -12.5f});
  SpriteRenderer& rays = AddSprite(heart, "Fx/Rays", order::kScenery);
  rays.color = kGold.WithAlpha(0.6f);
  rays.SetSize(Vec2::All(20));
  AddSpin(rays.node, 15);
  AddGlow(heart, kGold.WithAlpha(0.6f), 13, order::kScenery);
  Node& star = AddPart(heart, "Run/Finish_Star", order::kScenery);
  // Both tracks end on the value they began with, at 2.4 seconds, so the loop repeats without a
  // jump.
  AddLoop(star, 2.4f)
      .MoveY(star, {{0, 0}, {1.2f, 0.4f}, {2.4f, 0}})
      .Rotate(star, {{0, 0}, {0.6f, 5}, {1.8f, -5}, {2.4f, 0}});

  SpriteRenderer& tape = AddSprite(finish, "Run/Finish_Line", order::kScenery, {0, -Ground::kHeight});
  // Tiling repeats the art across the widest view instead of stretching it, while the height stays
  // that of the sprite.
  tape.style.mode = DrawMode::Tiled;
  tape.SetSize({kMaxViewWidth, tape.Size().y});
  return finish;
}

// `UIManager::InitUI` finds "MainCanvas" by name and takes its child 0 as the sub canvas, so
// "SubCanvas" must stay the first child.
void AddCanvases(Node& root) { ui::Canvas().Name("MainCanvas").Add(ui::Canvas(1).Name("SubCanvas")).AddTo(root); }

void BuildRunScene(Node& root) {
  Camera& camera = AddCamera(root);
  AddShaft(camera.node);
  AddCanvases(root);
  root.AddChild("PoolManager").Add<PoolManager>();
  root.AddChild("UIManager").Add<UIManager>();
  root.AddChild("GameManager")
      .Add<GameManager>(GameManager::Setup{.defaultCamera = camera,
                                           .objectArea = root.AddChild("ObjectArea"),
                                           .finishLine = AddFinishLine(root),
                                           .feverBgList = {AddFeverLayer(camera.node, "Run/Fever_Back", 0.5f),
                                                           AddFeverLayer(camera.node, "Run/Fever_Streaks", 1.3f)}});
}

const Template kRunScene{"InGameScene", BuildRunScene};

}  // namespace

}  // namespace velkaro
