#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"

namespace velkaro {

/// The world units from the bottom of the screen to its top.
inline constexpr float kViewHeight = 28;
/// Reference pixels to a world unit.
inline constexpr float kPixelsPerUnit = Screen::kReferenceSize.y / kViewHeight;

struct ShakePreset {
  /// The largest offset on each axis, in world units. It fades over the duration.
  Vec2 strength{0.25f, 0.25f};
  float seconds = 0.4f;
  /// Swings a second.
  float frequency = 18;
  TimeBase base = TimeBase::Game;
};

/// Shows the world around its node. Without one, the world is shown around the origin.
/// Shaking moves only the picture: neither the node nor any conversion is affected.
class Camera : public Component {
 public:
  /// The live camera that was enabled last. `Main` throws when there is none.
  static Camera& Main();
  static Camera* FindMain();

  static constexpr Color kDefaultBackground = Color::Hex(0x1d1438);
  Color background = kDefaultBackground;
  /// Set to false to draw nothing of the world.
  bool drawsWorld = true;

  static float Aspect() { return Screen::Aspect(); }
  /// In world units.
  static Vec2 ViewSize() { return {kViewHeight * Aspect(), kViewHeight}; }
  Rect View() const { return Rect::Around(node.Position(), ViewSize()); }

  /// The viewport runs from (0, 0) at the bottom left to (1, 1).
  Vec2 ViewportToWorld(Vec2 point) const { return View().At(point); }
  Vec2 WorldToViewport(Vec2 point) const;
  Vec2 WorldToCanvas(Vec2 point) const;
  Vec2 CanvasToWorld(Vec2 point) const;

  /// Followed after everything has moved, while it exists. The camera aims at its position plus `offset`.
  Ref<Node> target;
  Vec2 offset;
  /// Roughly the game time it takes to catch up; 0 keeps it locked on.
  float smoothTime = 0.15f;
  bool followsX = true;
  bool followsY = true;
  void SnapToTarget();

  void AddShakePreset(std::string name, ShakePreset preset);
  /// Throws for an unknown name.
  void Shake(std::string_view name);
  /// Takes over from the running shake, unless that one is still the stronger.
  void Shake(const ShakePreset& preset);
  void StopShaking() { shake.reset(); }
  /// `View` as it is drawn, shake included.
  Rect DrawnView() const;

  /// Until `Unfreeze`, a quarter-size still of the world is shown in place of the world. Canvases stay live.
  void Freeze();
  void Unfreeze() { frozenAt.reset(); }
  /// The frame of the freeze that is in place, which tells one still from the next.
  std::optional<int64_t> FrozenAt() const { return frozenAt; }

 private:
  void OnEnable() override;
  void FinalUpdate() override;

  Vec2 Aim() const;
  Vec2 ShakeStrength() const;

  static inline Ref<Camera> main;

  Vec2 velocity;
  std::map<std::string, ShakePreset, std::less<>> presets;
  std::optional<ShakePreset> shake;
  float shakeAge = 0;
  std::optional<int64_t> frozenAt;
};

}  // namespace velkaro
