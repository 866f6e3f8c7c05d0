/*
 * Builds a clip's tracks and events and applies the tracks to their nodes. Keys of several types
 * become curves over Color, so that one set of Read, Combine and Write serves all node channels.
 * When a clip plays, RememberPose has to come before Pose, which combines the remembered rest with
 * the curve's value; RestorePose finally writes the rest back.
 */
#include "engine/anim/Clip.h"

#include <algorithm>
#include <ranges>

namespace velkaro {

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
Clip& Clip::AddTrack(Node& node, const Keys<T>& keys, Channel channel) {
  if (keys.empty()) return *this;
  Keys<Color> channels;
  for (const Key<T>& key : keys) channels.push_back({key.time, TweenValue(key.value).channels, key.ease});
  // This rest is provisional: RememberPose reads it anew when the clip begins to pose.
  tracks.push_back({.node = node, .channel = channel, .curve = Curve<Color>(channels), .rest = Read(node, channel)});
  return *this;
}

Clip& Clip::Move(Node& node, Keys<Vec2> offsets) { return AddTrack(node, offsets, Channel::Move); }
Clip& Clip::MoveX(Node& node, Keys<float> offsets) { return AddTrack(node, offsets, Channel::MoveX); }
Clip& Clip::MoveY(Node& node, Keys<float> offsets) { return AddTrack(node, offsets, Channel::MoveY); }
Clip& Clip::Rotate(Node& node, Keys<float> degrees) { return AddTrack(node, degrees, Channel::Rotate); }

Clip& Clip::Scale(Node& node, Keys<float> factors) {
  Keys<Vec2> both;
  // One factor becomes a pair, so 0.8 runs through the Squash channel as 0.8 on both axes.
  for (const Key<float>& key : factors) both.push_back({key.time, Vec2::All(key.value), key.ease});
  return Squash(node, std::move(both));
}

Clip& Clip::Squash(Node& node, Keys<Vec2> factors) { return AddTrack(node, factors, Channel::Squash); }
Clip& Clip::Tint(Node& node, Keys<Color> colors) { return AddTrack(node, colors, Channel::Tint); }
Clip& Clip::Fade(Node& node, Keys<float> alphas) { return AddTrack(node, alphas, Channel::Fade); }
Clip& Clip::Flash(Node& node, Keys<float> amounts) { return AddTrack(node, amounts, Channel::Flash); }

Clip& Clip::Active(Node& node, Keys<bool> states) {
  Keys<float> steps;
  // Write takes any value but 0 as on, so a blend such as 0.5 would switch the node too early. The
  // step ease is there to avoid blending.
  for (const Key<bool>& key : states) steps.push_back({key.time, key.value ? 1.0f : 0.0f, Ease::Step});
  return AddTrack(node, steps, Channel::Active);
}

Clip& Clip::Value(Keys<float> values, std::function<void(float)> apply) {
  if (!values.empty()) valueTracks.push_back({Curve<float>(values), std::move(apply)});
  return *this;
}

Clip& Clip::Event(float time, Action action) {
  // Playback stops at length, so an event set any later would not be reached.
  time = std::clamp(time, 0.0f, length);
  // PlayTo walks the list with a single index and relies on it being sorted. upper_bound places an
  // event behind those of equal time, so they fire in the order in which they were added.
  events.insert(std::ranges::upper_bound(events, time, {}, &TimedEvent::time), {time, std::move(action)});
  return *this;
}

Clip& Clip::DeactivateAtEnd(Node& node) {
  // An ordinary event at the clip's length: SkipToEnd passes over it, and a looping clip fires it
  // on each round.
  return AtEnd(node, [&node] { node.SetActive(false); });
}

Color Clip::Read(const Node& node, Channel channel) {
  // Must lay out the channels just as Write expects them, since RestorePose hands these values
  // straight back to it.
  switch (channel) {
    case Channel::Move:
      return TweenValue(node.LocalPosition()).channels;
    case Channel::MoveX:
      return TweenValue(node.LocalPosition().x).channels;
    case Channel::MoveY:
      return TweenValue(node.LocalPosition().y).channels;
    case Channel::Rotate:
      return TweenValue(node.LocalRotation()).channels;
    case Channel::Squash:
      return TweenValue(node.Scale()).channels;
    case Channel::Tint:
      return node.tint;
    case Channel::Fade:
      return TweenValue(node.tint.a).channels;
    case Channel::Flash:
      return TweenValue(node.flash).channels;
    case Channel::Active:
      return TweenValue(node.IsActiveSelf() ? 1.0f : 0.0f).channels;
  }
  return {};
}

void Clip::Write(Node& node, Channel channel, Color value) {
  switch (channel) {
    case Channel::Move:
      return node.SetLocalPosition({value.r, value.g});
    case Channel::MoveX:
      return node.SetLocalX(value.r);
    case Channel::MoveY:
      return node.SetLocalY(value.r);
    case Channel::Rotate:
      return node.SetLocalRotation(value.r);
    case Channel::Squash:
      return node.SetScale({value.r, value.g});
    case Channel::Tint:
      // Keeps the node's present alpha, so that a Tint and a Fade can run on the same node.
      node.tint = value.WithAlpha(node.tint.a);
      return;
    case Channel::Fade:
      // An ease that overshoots can leave the range from 0 to 1.
      node.tint.a = Clamp01(value.r);
      return;
    case Channel::Flash:
      node.flash = value.r;
      return;
    case Channel::Active:
      return node.SetActive(value.r != 0);
  }
}

// Moves and turns add to the rest pose and scales multiply it; the looks are the keys themselves.
Color Clip::Combine(Channel channel, Color rest, Color key) {
  // A rest x of 10 with a key of 5 gives 15; a rest scale of 2 with a key of 0.8 gives 1.6.
  switch (channel) {
    case Channel::Move:
    case Channel::MoveX:
    case Channel::MoveY:
    case Channel::Rotate:
      return rest + key;
    case Channel::Squash:
      return rest * key;
    default:
      return key;
  }
}

void Clip::RememberPose() {
  posing = true;
  for (Track& track : tracks) {
    if (const Node* node = track.node.Get()) track.rest = Read(*node, track.channel);
  }
}

void Clip::RestorePose() {
  // A clip chosen while its animator was inactive has posed nothing yet, and its stored rest may
  // be out of date, so it must not be written. Clearing the flag also makes a second call do
  // nothing.
  if (!std::exchange(posing, false)) return;
  for (const Track& track : tracks | std::views::reverse) {
    if (Node* node = track.node.Get()) Write(*node, track.channel, track.rest);
  }
}

void Clip::Pose(float time) {
  // Each value is worked out from rest and not from the node's present state, so posing again and
  // again does not add up. Where two tracks drive the same property of a node, the one added later
  // wins.
  for (Track& track : tracks) {
    if (Node* node = track.node.Get())
      Write(*node, track.channel, Combine(track.channel, track.rest, track.curve.At(time)));
  }
  // Comes after the node tracks, so apply finds the nodes already posed for this time.
  for (ValueTrack& track : valueTracks) track.apply(track.curve.At(time));
}

}  // namespace velkaro
