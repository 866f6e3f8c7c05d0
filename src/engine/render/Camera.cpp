/*
 * Converts between world, viewport and canvas, follows a target in the final update and works out
 * a fading shake. The shake enters only through `DrawnView`, so following and conversions work
 * from the steady node.
 */
#include "engine/render/Camera.h"

#include <fmt/format.h>

#include <stdexcept>

namespace velkaro {

Camera& Camera::Main() {
  Camera* camera = FindMain();
  if (!camera) throw std::logic_error("The scene has no camera");
  return *camera;
}

Camera* Camera::FindMain() { return main && main->IsLive() ? main.Get() : nullptr; }

void Camera::OnEnable() { main = this; }

Vec2 Camera::WorldToViewport(Vec2 point) const {
  const Rect view = View();
  return {(point.x - view.min.x) / view.Width(), (point.y - view.min.y) / view.Height()};
}

// Canvas points are measured from the camera's position: on a canvas 1120 high a unit is 40, so a
// point 2 units to the right lands at x = 80.
Vec2 Camera::WorldToCanvas(Vec2 point) const {
  return (point - node.Position()) * (Screen::CanvasSize().y / kViewHeight);
}

Vec2 Camera::CanvasToWorld(Vec2 point) const {
  return node.Position() + point * (kViewHeight / Screen::CanvasSize().y);
}

// Needs a target, which both callers check. An axis that is not followed aims at where the node
// already is.
Vec2 Camera::Aim() const {
  const Vec2 aim = target->DrawnWorld().origin + offset;
  return {followsX ? aim.x : node.X(), followsY ? aim.y : node.Y()};
}

void Camera::SnapToTarget() {
  if (!target) return;
  node.SetPosition(Aim());
  // Leftover speed would make the next smooth step overshoot from the new place.
  velocity = {};
}

void Camera::FinalUpdate() {
  if (smoothTime <= 0) {
    SnapToTarget();
  } else if (target) {
    node.SetPosition(SmoothDamp(node.Position(), Aim(), velocity, smoothTime, Time::Delta()));
  }
  // Ending at the full duration keeps the factor in `ShakeStrength` above 0 while a shake runs.
  if (shake && (shakeAge += Time::Delta(shake->base)) >= shake->seconds) StopShaking();
}

void Camera::AddShakePreset(std::string name, ShakePreset preset) { presets[std::move(name)] = preset; }

void Camera::Shake(std::string_view name) {
  const auto preset = presets.find(name);
  if (preset == presets.end()) throw std::out_of_range(fmt::format("The camera has no shake named {}", name));
  Shake(preset->second);
}

void Camera::Shake(const ShakePreset& preset) {
  // The running shake counts at its faded strength: after 0.3 of 0.4 seconds, (1, 0) is down to
  // (0.25, 0), so (0.3, 0) takes over. A duration of 0 would be divided by.
  if (preset.seconds <= 0 || preset.strength.LengthSquared() < ShakeStrength().LengthSquared()) return;
  shake = preset;
  shakeAge = 0;
}

Vec2 Camera::ShakeStrength() const { return shake ? shake->strength * (1 - shakeAge / shake->seconds) : Vec2{}; }

Rect Camera::DrawnView() const {
  const Vec2 center = node.DrawnWorld().origin;
  const Vec2 size = ViewSize();
  if (!shake) return Rect::Around(center, size);

  // Unrelated rates on the two axes keep the path from looking like a line or a circle.
  const float phase = 2 * kPi * shake->frequency * shakeAge;
  const Vec2 strength = ShakeStrength();
  const Vec2 swing = strength * Vec2{std::sin(phase * 0.73f), std::cos(phase)};
  // Closing in by as much as it swings keeps the edges of screen-sized scenery out of sight.
  const float zoom = 1 - 2 * std::max(strength.x / size.x, strength.y / size.y);
  // A vertical strength of 0.28 on a height of 28 gives 0.98, which frees 0.28 at top and bottom.
  // The floor of 0.8 limits the zoom for strong shakes.
  return Rect::Around(center + swing, size * std::max(zoom, 0.8f));
}

void Camera::Freeze() {
  // A second call keeps the first frame number, so the still in place remains the same one.
  if (!frozenAt) frozenAt = Time::Frame();
}

}  // namespace velkaro
