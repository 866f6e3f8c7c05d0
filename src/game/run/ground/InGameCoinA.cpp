/*
 * Registers the coin's template and launches its instances. Physics and animation share the work:
 * the body carries the root through the toss, while a clip of 0.625 seconds moves the fan and
 * squashes and fades the face beneath it, so the two motions add up.
 */
#include "game/run/ground/InGameCoinA.h"

#include "base/Random.h"
#include "engine/physics/Body.h"
#include "game/model/enums/ItemEnums.h"
#include "game/run/RunParts.h"
#include "game/shell/AtlasManager.h"

namespace velkaro {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kFadeSeconds = 0.125f;

void BuildCoin(Node& root) {
  root.Add<InGameCoinA>();
  root.Add<Body>(BodyDef{.gravityScale = 4});

  Node& fan = root.AddChild("Fan");
  Node& face = fan.AddChild("Face");
  face.Add<SpriteRenderer>(AtlasManager::Instance().GetItemSprite(E_ItemType::Coin_A), order::kCoin)
      .SetSize(Vec2::All(1.1f));
  constexpr float kSeconds = kFlightSeconds + kFadeSeconds;
  // The face narrows to 0.45 of its width twice, which reads as a spin. Its fade begins at 0.5
  // seconds and ends with the clip at 0.625.
  Effect(root, kSeconds)
      .clip
      .Squash(face, {{0, {1, 1}}, {0.16f, {0.45f, 1}}, {0.32f, {1, 1}}, {0.48f, {0.45f, 1}}, {kSeconds, {1, 1}}})
      // The picture flies higher and wider than the toss, or the four would stay in a clump among the rubble.
      .Value({{0, 0}, {kSeconds, 1, Ease::OutQuad}},
             [&root, &fan](float progress) { fan.SetLocalPosition({root.X() * 1.6f, progress * 2.6f}); })
      .Fade(face, {{kFlightSeconds, 1}, {kSeconds, 0}});
}

const Template kCoin{"CoinA", BuildCoin};

}  // namespace

void InGameCoinA::Drop(Vec2 position) {
  node.SetPosition(position);
  node.SetActive(true);
  // Up to 20 degrees either side of straight up.
  const Vec2 direction = kUp.Rotated(Random::Range(-20.0f, 20.0f));
  node.Get<Body>().AddImpulse(direction * Random::Range(10.0f, 14.0f));
}

}  // namespace velkaro
