#pragma once

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "game/run/RunLayers.h"

namespace velkaro {

// What the templates of a run are put together from.

/// Reference pixels, in which pictures are drawn, as world units.
constexpr float Px(float pixels) { return pixels / kPixelsPerUnit; }
constexpr Vec2 Px(float x, float y) { return {Px(x), Px(y)}; }

/// The run is played on a field as wide as the window up to the widest phone's shape, 9:16, so that a run plays the
/// same in every window: a wider one shows more of the shaft's walls on either side, and nothing of play.
inline constexpr float kMaxPlayWidth = kViewHeight * 9 / 16;
/// The field's width in world units.
inline float PlayWidth() { return std::min(Camera::ViewSize().x, kMaxPlayWidth); }
/// The field around the camera's position, as `Camera::View` is the whole view.
inline Rect PlayField(const Camera& camera) { return Rect::Around(camera.node.Position(), {PlayWidth(), kViewHeight}); }
/// The most that the view's width can be, at 3:4. Scenery that spans this spans every window.
inline constexpr float kMaxViewWidth = kViewHeight * 3 / 4;

/// The shake presets of the run's camera.
inline constexpr std::string_view kBossShake = "Boss Shake";
inline constexpr std::string_view kStopShake = "Stop Shake";
inline constexpr std::string_view kRumbleShake = "Rumble Shake";
inline void ShakeCamera(std::string_view preset) { Camera::Main().Shake(preset); }

/// A child that shows one picture, such as "Run/Star", and is named after it.
SpriteRenderer& AddSprite(Node& parent, std::string_view art, int order, Vec2 position = {});
inline Node& AddPart(Node& parent, std::string_view art, int order, Vec2 position = {}) {
  return AddSprite(parent, art, order, position).node;
}
/// The same, switched off until a clip wants it.
Node& AddHiddenPart(Node& parent, std::string_view art, int order, Vec2 position = {});

/// A soft light, `size` world units across.
SpriteRenderer& AddGlow(Node& parent, Color color, float size, int order = order::kEffect);

/// A clip that loops for as long as `node` is active, on an animator of its own.
Clip& AddLoop(Node& node, float seconds);
/// Turns `node` by `degrees` every second.
void AddSpin(Node& node, float degrees);
/// Cycles through the pictures `art` + 1 to `art` + `frames`.
void AddFlipbook(SpriteRenderer& renderer, std::string_view art, int frames, float secondsPerFrame);

/// Blinks `node` and everything below it towards white.
Tween FlashWhite(Node& node, float strength = 0.6f, float seconds = 0.15f);

/// A picture that swells and fades at the start of an effect.
struct FlareDef {
  std::string_view art = "Fx/Glow";
  Color color;
  /// Across, in world units, when it has swollen.
  float size = 2;
  float seconds = 0.2f;
  bool additive = true;
};

/// Builds a one-shot effect, to be played with `PlayEffect`. It switches itself off after `seconds`.
///   Effect(root, 0.5f).Flare({.color = gold}).Sparks(6, gold).Debris(3);
class Effect {
 public:
  Effect(Node& root, float seconds);

  Effect& Flare(const FlareDef& def);
  Effect& Particles(ParticleDef def);
  /// Streaks that fly out at about `speed` reference pixels a second, for 0.3 s.
  Effect& Sparks(int count, Color color, float speed = 420);
  /// Chips of this run's ground, thrown upwards, for 0.55 s.
  Effect& Debris(int count);
  /// Puffs about `size` world units across, for 0.6 s.
  Effect& Smoke(int count, float size, Color color = kWhite);

  Node& root;
  /// For tracks and events of the caller's own.
  Clip& clip;
};

/// The colours of the ground of this run's mode and stage.
std::vector<Color> GroundColors();

}  // namespace velkaro
