#include "game/equipment/Electron.h"

#include <numbers>

#include "game/model/GameRoot.h"
#include "game/shell/AtlasManager.h"

namespace velkaro {
namespace {

constexpr float kNearScale = 1.1f;
constexpr float kFarScale = 0.75f;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

}  // namespace

void Electron::Initialize(int index, int total) {
  totalElectrons = total;
  electronIndex = index;
  image->sprite = AtlasManager::Instance().GetPlanetSprite(GameRoot::UDS().GetChapterLoop(), index, true);

  const float start = StartAngle();
  orbit.Kill();
  orbit = tween::Value(node, start, start + 360, orbitDuration, Bind(*this, &Electron::Place))
              .Eased(Ease::Linear)
              .Loops(-1)
              .Unscaled();
  Place(start);
}

void Electron::Place(float degrees) {
  const float angle = Radians(degrees);
  const float tilt = Radians(tiltAngle);
  // The flat orbit's y, turned about the x axis, splits into what is seen as height and a depth into the screen.
  const float flatY = std::sin(angle) * minorAxis;
  node.SetLocalPosition({std::cos(angle) * majorAxis, flatY * std::cos(tilt)});
  depth = flatY * std::sin(tilt);
  const float nearness = minorAxis > 0 ? 0.5f - 0.5f * std::sin(angle) : 0.5f;
  node.SetScale(kFarScale + (kNearScale - kFarScale) * nearness);
  ReorderSiblings();
}

void Electron::ReorderSiblings() {
  Node* parent = node.Parent();
  if (!parent) return;
  std::vector<Node*> planets;
  for (Node* child : parent->Children()) planets.push_back(child);
  const auto depthOf = [](const Node* planet) {
    const auto* electron = planet->TryGet<Electron>();
    return electron ? electron->depth : 0;
  };
  // The farthest first, so that the nearer ones are drawn over them; the order so far breaks ties.
  std::ranges::sort(planets, [&](const Node* a, const Node* b) {
    const float depthA = depthOf(a), depthB = depthOf(b);
    return depthA != depthB ? depthA > depthB : a->SiblingIndex() < b->SiblingIndex();
  });
  for (int i = 0; i < std::ssize(planets); ++i) {
    if (planets[i]->SiblingIndex() != i) planets[i]->SetSiblingIndex(i);
  }
}

}  // namespace velkaro
