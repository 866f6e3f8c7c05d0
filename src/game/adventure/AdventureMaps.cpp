/*
 * Builds the adventure's scenery in code: three galaxies of objects, their skies, the ship and an
 * arrow, registered as templates by name. BuildMap lays out a galaxy from its plan, with a seeded
 * generator for the positions and a running index for the objects, so the same plan gives the same
 * map. The Add helpers hang art, a worker and a time label on an object and hand the refs to its
 * component, which later shows them. Order matters: a change early in the build moves or renumbers
 * what follows.
 */
#include <array>

#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "game/adventure/AdventureMap.h"
#include "game/adventure/AdventureMaps.h"
#include "game/adventure/SpaceBackground.h"
#include "game/adventure/SpaceShip.h"

namespace velkaro {
namespace {

using enum E_AdventureObjectType;

namespace order {
// The sky's four layers add their depth to this, which gives -100 to -97, all behind the border.
constexpr int kSky = -100;
constexpr int kBorder = -5;
constexpr int kObject = 10;
constexpr int kWorker = 11;
constexpr int kLabel = 20;
constexpr int kShip = 30;
}  // namespace order

/// A small generator of our own, so that the maps stand where they were drawn whatever else draws numbers.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state(seed) {}
  float Next(float min, float max) {
    // The state wraps at 32 bits. The low 8 bits, which repeat soonest in such a generator, are
    // dropped; the other 24 fit a float exactly. Half of their range, 2^23, lands halfway, so at 0
    // between -46 and 46.
    state = state * 1664525u + 1013904223u;
    return min + (max - min) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }

 private:
  uint32_t state;
};

/// How a galaxy is laid out: which runs its planets and bosses start, and how many of each kind it has.
struct GalaxyPlan {
  uint32_t seed;
  std::vector<std::pair<E_GameMode, int>> planets;
  std::vector<std::pair<E_GameMode, int>> bosses;
  // Indexed by the enum's value; the loop in BuildMap starts at 1 and so passes over entry 0.
  std::array<int, 11> counts;  // Asteroid .. Alien_Special
};

const std::array<GalaxyPlan, 3> kPlans{{
    {11,
     {{E_GameMode::Adventure_A, 1},
      {E_GameMode::Adventure_B, 1},
      {E_GameMode::Adventure_C, 1},
      {E_GameMode::Adventure_D, 1}},
     {{E_GameMode::Adventure_Boss_A, 1}},
     {0, 9, 6, 5, 3, 4, 3, 4, 3, 3, 2}},
    {23,
     {{E_GameMode::Adventure_A, 2},
      {E_GameMode::Adventure_B, 2},
      {E_GameMode::Adventure_C, 2},
      {E_GameMode::Adventure_D, 2},
      {E_GameMode::Adventure_B, 3}},
     {{E_GameMode::Adventure_Boss_A, 2}, {E_GameMode::Adventure_Boss_B, 2}},
     {0, 8, 6, 5, 3, 5, 3, 5, 3, 4, 3}},
    {37,
     {{E_GameMode::Adventure_A, 3},
      {E_GameMode::Adventure_B, 3},
      {E_GameMode::Adventure_C, 3},
      {E_GameMode::Adventure_D, 3},
      {E_GameMode::Adventure_C, 4},
      {E_GameMode::Adventure_D, 4}},
     {{E_GameMode::Adventure_Boss_B, 3}, {E_GameMode::Adventure_Boss_C, 3}},
     {0, 8, 6, 4, 3, 6, 3, 5, 3, 4, 3}},
}};

/// Planets of each run wear their own colour.
Color PlanetTint(E_GameMode mode) {
  switch (mode) {
    case E_GameMode::Adventure_A:
      return Color::Hex(0xffb86b);
    case E_GameMode::Adventure_B:
      return Color::Hex(0x7fe3ff);
    case E_GameMode::Adventure_C:
      return Color::Hex(0xb9ff7a);
    default:
      return Color::Hex(0xff8ad8);
  }
}

SpriteRenderer& AddArt(Node& node, std::string_view art, int sortingOrder) {
  return node.Add<SpriteRenderer>(art, sortingOrder);
}

void AddWorker(Node& root, AdventureObject& obj) {
  Node& figure = root.AddChild("Digger", {1.1f, -0.7f});
  AddArt(figure, "Adventure/Worker", order::kWorker);
  auto& animator = figure.Add<Animator>();
  // No clip is the default: AdventureObject::CheckLeftTime wakes the figure and picks a clip by
  // name, so these names must match the ones it asks for.
  animator.AddClip("Dig", 0.6f).Loop().Rotate(figure, {{0, 0}, {0.3f, -25}, {0.6f, 0}});
  animator.AddClip("Magnifier", 1.2f).Loop().Move(figure, {{0, {0, 0}}, {0.6f, {0.25f, 0.1f}}, {1.2f, {0, 0}}});
  animator.AddClip("Welding", 0.3f).Loop().Flash(figure, {{0, 0}, {0.1f, 0.7f}, {0.3f, 0}});
  animator.AddClip("Talk", 0.8f).Loop().Scale(figure, {{0, 1}, {0.4f, 1.12f}, {0.8f, 1}});
  animator.AddClip("Dance", 0.7f)
      .Loop()
      .MoveY(figure, {{0, 0}, {0.35f, 0.45f, Ease::OutQuad}, {0.7f, 0, Ease::InQuad}});
  obj.digger = figure.Add<AdventureObjectDigger>();
  figure.SetActive(false);
}

void AddLeftTime(Node& root, AdventureObject& obj, float height) {
  Node& label = root.AddChild("LeftTime", {0, height});
  // The group sorts the label as one piece, so the orders 0 and 1 inside it count only against
  // each other.
  label.Add<SortingGroup>(order::kLabel);
  Node& time = label.AddChild("Time");
  AddArt(time, "Adventure/Label_Plate", 0).SetSize({3.2f, 0.9f});
  auto& text = time.AddChild("Text").Add<Label>("", TextStyle{.size = 26});
  text.order = 1;
  Node& done = label.AddChild("Done");
  AddArt(done, "Adventure/Done_Mark", 0);
  auto& leftTime = label.Add<AdventureObjectLeftTime>();
  leftTime.leftTimeContainer = time;
  leftTime.completeContainer = done;
  leftTime.leftTimeText = text;
  obj.leftTime = leftTime;
  label.SetActive(false);
}

AdventureObject& AddObject(Node& map, E_AdventureObjectType type, int objIdx, Vec2 position) {
  Node& root = map.AddChild(fmt::format("Obj_{}_{}", type, objIdx), position);
  const bool wanders = type == Alien || type == Alien_Special || type == Boss;
  AdventureObject& obj = wanders ? root.Add<AdventureMoveObject>() : root.Add<AdventureObject>();
  obj.objIdx = objIdx;
  obj.type = type;
  if (EnumName(type).find("_Special") != std::string_view::npos) {
    Node& glow = root.AddChild("Glow");
    AddArt(glow, "Adventure/Special_Glow", order::kObject - 1);
    glow.Add<Animator>().AddClip("Pulse", 1.6f).AsDefault().Loop().Scale(glow, {{0, 0.9f}, {0.8f, 1.1f}, {1.6f, 0.9f}});
  }
  AddArt(root, fmt::format("Adventure/{}", type), order::kObject);
  return obj;
}

void AddBorder(Node& map) {
  auto& border = map.AddChild("Border").Add<LineRenderer>();
  // The line runs 1.4 outside the ship's area. Its first point comes again at the end to close the
  // square.
  const float edge = SpaceShip::kAreaHalfSize + 1.4f;
  border.points = {{-edge, -edge}, {edge, -edge}, {edge, edge}, {-edge, edge}, {-edge, -edge}};
  border.width = 0.35f;
  border.sprite = Art("Adventure/Border");
  border.tiled = true;
  border.order = order::kBorder;
}

bool FarEnough(const std::vector<Vec2>& taken, Vec2 point, float spacing) {
  // The spacing is that of the new point alone: a planet asks for 9 from what stands already, a
  // later find for 5.5, even from a planet.
  return std::ranges::none_of(taken, [&](Vec2 other) { return Distance(other, point) < spacing; });
}

void BuildMap(Node& root, int galaxy) {
  const GalaxyPlan& plan = kPlans.at(galaxy - 1);
  auto& map = root.Add<AdventureMap>();
  AddBorder(root);
  Scatter scatter(plan.seed);
  std::vector<Vec2> taken{adventure::kShipStart};
  const auto place = [&](float spacing) {
    for (int attempt = 0; attempt < 400; ++attempt) {
      const Vec2 point{scatter.Next(-46, 46), scatter.Next(-46, 46)};
      if (FarEnough(taken, point, spacing)) return taken.emplace_back(point);
    }
    // All 400 tries were too close, so the next point is taken as it comes. The x is drawn in its
    // own statement because the order of function arguments is not fixed, while the braces above
    // draw from left to right.
    const float x = scatter.Next(-46, 46);
    return taken.emplace_back(x, scatter.Next(-46, 46));
  };
  // Galaxy 1 runs so: the first find is 1001, the four planets 1002 to 1005, the 42 objects of the
  // counts 1006 to 1047, the boss 1048. Saved records go by these numbers, so a changed count
  // shifts the index of what comes after it.
  int next = adventure::FirstObjectIdx(galaxy);

  // The tutorial's first find waits a short hop from where a season starts.
  AdventureObject& first = AddObject(root, Asteroid, next++, adventure::kShipStart + Vec2{3.5f, 4});
  AddWorker(first.node, first);
  AddLeftTime(first.node, first, 1.9f);
  // Listed as taken, at (3.5, -6), so that later points are measured against it too.
  taken.push_back(first.node.Position());
  map.firstTargetObject = first;
  map.objects.push_back(first);

  for (const auto& [mode, level] : plan.planets) {
    // Planets get a label but no worker: there is no job to show, just the done mark once the run
    // is cleared.
    AdventureObject& planet = AddObject(root, Planet, next++, place(9));
    planet.node.Add<AdventureModeInfo>(mode, level);
    planet.node.Get<SpriteRenderer>().color = PlanetTint(mode);
    AddLeftTime(planet.node, planet, 2.8f);
    map.objects.push_back(planet);
  }
  for (int kind = 1; kind < std::ssize(plan.counts); ++kind) {
    const auto type = static_cast<E_AdventureObjectType>(kind);
    for (int i = 0; i < plan.counts[kind]; ++i) {
      // Aliens draw a point here as well, though their Start moves them elsewhere; the draw still
      // counts for what follows.
      AdventureObject& obj = AddObject(root, type, next++, place(5.5f));
      AddWorker(obj.node, obj);
      AddLeftTime(obj.node, obj, 1.9f);
      map.objects.push_back(obj);
    }
  }
  for (const auto& [mode, level] : plan.bosses) {
    AdventureObject& boss = AddObject(root, Boss, next++, place(9));
    boss.node.Add<AdventureModeInfo>(mode, level);
    auto& wanderer = boss.node.Get<AdventureMoveObject>();
    // Speeds and ranges are set while the map is built, before Start draws the wanderer's points
    // from them.
    wanderer.minSpeed = 0.8f;
    wanderer.maxSpeed = 1.4f;
    wanderer.moveRangeX = wanderer.moveRangeY = 44;
    AddLeftTime(boss.node, boss, 3);
    map.objects.push_back(boss);
  }
  for (const Ref<AdventureObject>& obj : map.objects) {
    if (auto* wanderer = obj->node.TryGet<AdventureMoveObject>(); wanderer && obj->type != Boss) {
      wanderer->minSpeed = 0.6f;
      wanderer->maxSpeed = 1.6f;
      wanderer->moveRangeX = wanderer->moveRangeY = 46;
    }
  }
}

/// Each galaxy has its own sky: a far haze, its nebula and two depths of stars.
void BuildBackground(Node& root, int galaxy) {
  auto& sky = root.Add<SpaceBackground>();
  const auto layer = [&](std::string art, float parallax, int depth) {
    auto& sprite = root.AddChild(art).Add<SpriteRenderer>(fmt::format("Adventure/{}", art), order::kSky + depth);
    sprite.style.mode = DrawMode::Tiled;
    sky.layers.push_back({sprite, parallax});
  };
  // From back to front, with the parallax rising from 0.05 for the haze to 0.7 for the near stars.
  layer(fmt::format("Sky_{}", galaxy), 0.05f, 0);
  layer(fmt::format("Nebula_{}", galaxy), 0.15f, 1);
  layer("Stars_Far", 0.35f, 2);
  layer("Stars_Near", 0.7f, 3);
}

void BuildShip(Node& root) {
  auto& ship = root.Add<SpaceShip>();
  Node& flame = root.AddChild("Flame", {0, -1.25f});
  AddArt(flame, "Adventure/Ship_Flame", order::kShip - 1);
  // The art hangs on a child so that the clips move that and not the root, whose position goes
  // into the record.
  Node& body = root.AddChild("Body");
  AddArt(body, "Adventure/Ship", order::kShip);
  auto& animator = root.Add<Animator>();
  animator.AddClip("Idle", 1.6f)
      .AsDefault()
      .Loop()
      .MoveY(body, {{0, 0}, {0.8f, 0.12f}, {1.6f, 0}})
      .Scale(flame, {{0, 0.45f}, {0.8f, 0.55f}, {1.6f, 0.45f}});
  // The body's single key at 0 holds it still, so that nothing of the idle bob is left while the
  // ship flies.
  animator.AddClip("Move", 0.24f)
      .Loop()
      .MoveY(body, {{0, 0}})
      .Squash(flame, {{0, {0.9f, 1.1f}}, {0.12f, {1.1f, 1.45f}}, {0.24f, {0.9f, 1.1f}}});
  ship.animator = animator;
}

void BuildArrow(Node& root) {
  Node& arrow = root.AddChild("Arrow");
  AddArt(arrow, "Adventure/Arrow", order::kLabel + 1);
  arrow.Add<Animator>(TimeBase::Real)
      .AddClip("Bob", 0.8f)
      .AsDefault()
      .Loop()
      .MoveY(arrow, {{0, 2.2f}, {0.4f, 2.8f, Ease::OutQuad}, {0.8f, 2.2f, Ease::InQuad}});
}

// AdventureManager asks for maps and backgrounds by number, from 1 to 3, so the names must keep
// this form.
const Template kMap1{"Map_1", [](Node& root) { BuildMap(root, 1); }};
const Template kMap2{"Map_2", [](Node& root) { BuildMap(root, 2); }};
const Template kMap3{"Map_3", [](Node& root) { BuildMap(root, 3); }};
const Template kBg1{"Map_Bg_1", [](Node& root) { BuildBackground(root, 1); }};
const Template kBg2{"Map_Bg_2", [](Node& root) { BuildBackground(root, 2); }};
const Template kBg3{"Map_Bg_3", [](Node& root) { BuildBackground(root, 3); }};
const Template kShip{"SpaceShip", BuildShip};
const Template kArrow{"Arrow_For_Adventure", BuildArrow};

}  // namespace
}  // namespace velkaro
