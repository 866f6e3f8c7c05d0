#include "engine/anim/Clip.h"

#include <algorithm>
#include <ranges>

namespace velkaro {
namespace {

template <class T>
T Sample(const Keys<T>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
  if (next == keys.begin()) return next->value;
  const Key<T>& previous = *(next - 1);
  if (next == keys.end()) return previous.value;
  return Lerp(previous.value, next->value, Evaluate(next->ease, InverseLerp(previous.time, next->time, time)));
}

TweenValue Offset(TweenValue rest, TweenValue key) { return rest.channels + key.channels; }
TweenValue Factor(TweenValue rest, TweenValue key) { return rest.channels * key.channels; }
TweenValue Replace(TweenValue, TweenValue key) { return key; }

}  // namespace

Clip& Clip::Loop() {
  loops = true;
  return *this;
}

Clip& Clip::AsDefault() {
  isDefault = true;
  return *this;
}

Clip& Clip::Then(std::string nextClip) {
  next = std::move(nextClip);
  return *this;
}

template <class T>
Clip& Clip::AddTrack(Node& node, const Keys<T>& keys, Track track) {
  if (keys.empty()) return *this;
  track.node = node;
  track.rest = track.read(node);
  for (const Key<T>& key : keys) track.keys.push_back({key.time, TweenValue(key.value).channels, key.ease});
  tracks.push_back(std::move(track));
  return *this;
}

Clip& Clip::Move(Node& node, Keys<Vec2> offsets) {
  return AddTrack(node, offsets,
                  {.read = [](const Node& each) -> TweenValue { return each.LocalPosition(); },
                   .write = [](Node& each, TweenValue value) { each.SetLocalPosition(value.AsVec2()); },
                   .combine = Offset});
}

Clip& Clip::MoveX(Node& node, Keys<float> offsets) {
  return AddTrack(node, offsets,
                  {.read = [](const Node& each) -> TweenValue { return each.LocalPosition().x; },
                   .write = [](Node& each, TweenValue value) { each.SetLocalX(value.AsFloat()); },
                   .combine = Offset});
}

Clip& Clip::MoveY(Node& node, Keys<float> offsets) {
  return AddTrack(node, offsets,
                  {.read = [](const Node& each) -> TweenValue { return each.LocalPosition().y; },
                   .write = [](Node& each, TweenValue value) { each.SetLocalY(value.AsFloat()); },
                   .combine = Offset});
}

Clip& Clip::Rotate(Node& node, Keys<float> degrees) {
  return AddTrack(node, degrees,
                  {.read = [](const Node& each) -> TweenValue { return each.LocalRotation(); },
                   .write = [](Node& each, TweenValue value) { each.SetLocalRotation(value.AsFloat()); },
                   .combine = Offset});
}

Clip& Clip::Scale(Node& node, Keys<float> factors) {
  Keys<Vec2> both;
  for (const Key<float>& key : factors) both.push_back({key.time, Vec2::All(key.value), key.ease});
  return Squash(node, std::move(both));
}

Clip& Clip::Squash(Node& node, Keys<Vec2> factors) {
  return AddTrack(node, factors,
                  {.read = [](const Node& each) -> TweenValue { return each.Scale(); },
                   .write = [](Node& each, TweenValue value) { each.SetScale(value.AsVec2()); },
                   .combine = Factor});
}

Clip& Clip::Tint(Node& node, Keys<Color> colors) {
  return AddTrack(node, colors,
                  {.read = [](const Node& each) -> TweenValue { return each.tint; },
                   .write = [](Node& each, TweenValue value) { each.tint = value.channels.WithAlpha(each.tint.a); },
                   .combine = Replace});
}

Clip& Clip::Fade(Node& node, Keys<float> alphas) {
  return AddTrack(node, alphas,
                  {.read = [](const Node& each) -> TweenValue { return each.tint.a; },
                   .write = [](Node& each, TweenValue value) { each.tint.a = Clamp01(value.AsFloat()); },
                   .combine = Replace});
}

Clip& Clip::Flash(Node& node, Keys<float> amounts) {
  return AddTrack(node, amounts,
                  {.read = [](const Node& each) -> TweenValue { return each.flash; },
                   .write = [](Node& each, TweenValue value) { each.flash = value.AsFloat(); },
                   .combine = Replace});
}

Clip& Clip::Active(Node& node, Keys<bool> states) {
  Keys<float> steps;
  for (const Key<bool>& key : states) steps.push_back({key.time, key.value ? 1.0f : 0.0f, Ease::Step});
  return AddTrack(node, steps,
                  {.read = [](const Node& each) -> TweenValue { return each.IsActiveSelf() ? 1.0f : 0.0f; },
                   .write = [](Node& each, TweenValue value) { each.SetActive(value.AsFloat() != 0); },
                   .combine = Replace});
}

Clip& Clip::Value(Keys<float> values, std::function<void(float)> apply) {
  if (!values.empty()) valueTracks.push_back({std::move(values), std::move(apply)});
  return *this;
}

Clip& Clip::Event(float time, Action action) {
  time = std::clamp(time, 0.0f, length);
  events.insert(std::ranges::upper_bound(events, time, {}, &TimedEvent::time), {time, std::move(action)});
  return *this;
}

Clip& Clip::DeactivateAtEnd(Node& node) {
  return AtEnd(node, [&node] { node.SetActive(false); });
}

void Clip::RememberPose() {
  posing = true;
  for (Track& track : tracks) {
    if (track.node) track.rest = track.read(*track.node);
  }
}

void Clip::RestorePose() {
  if (!std::exchange(posing, false)) return;
  for (const Track& track : tracks | std::views::reverse) {
    if (track.node) track.write(*track.node, track.rest);
  }
}

void Clip::Pose(float time) {
  for (const Track& track : tracks) {
    if (track.node) track.write(*track.node, track.combine(track.rest, Sample(track.keys, time)));
  }
  for (const ValueTrack& track : valueTracks) track.apply(Sample(track.keys, time));
}

}  // namespace velkaro
