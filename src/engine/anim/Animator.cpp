/*
 * Advances one current clip through time, firing its events in order and posing its nodes. Begin,
 * Stop and SkipToEnd change take, which tells a running PlayTo that an event has changed the
 * playback under it. Animate then gives up the rest of the frame.
 */
#include "engine/anim/Animator.h"

#include "engine/Time.h"

#include <algorithm>
#include <stdexcept>

namespace velkaro {

Clip& Animator::AddClip(std::string name, float seconds) {
  // With a length of zero, Progress would divide by zero and a looping clip would spin in Animate
  // without using up any time.
  if (HasClip(name) || seconds <= 0) throw std::logic_error(node.Path() + " cannot take the clip " + name);
  // A deque leaves its elements in place as it grows at the end, so current and the references
  // handed out stay valid.
  return clips.emplace_back(std::move(name), seconds);
}

Clip& Animator::GetClip(std::string_view name) {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  if (found == clips.end()) throw std::runtime_error(node.Path() + " has no clip " + std::string(name));
  return *found;
}

bool Animator::HasClip(std::string_view name) const {
  return std::ranges::find(clips, name, &Clip::name) != clips.end();
}

void Animator::Play(std::string_view name) { Begin(GetClip(name)); }

void Animator::Ensure(std::string_view name) {
  if (CurrentClip() != name) Play(name);
}

void Animator::Stop() {
  ++take;
  if (Clip* stopped = std::exchange(current, nullptr)) stopped->RestorePose();
}

void Animator::SkipToEnd() {
  if (!current) return;
  // ended stays as it was, so a clip that was still running loops, hands over to its next one or
  // ends in a later Animate.
  ++take;
  time = current->length;
  nextEvent = current->events.size();
  if (current->posing) current->Pose(time);
}

std::string_view Animator::CurrentClip() const { return current ? std::string_view(current->name) : ""; }
float Animator::Progress() const { return current ? time / current->length : 0; }

void Animator::OnEnable() {
  if (current) {
    current->RememberPose();
    current->Pose(time);
  } else if (const auto found = std::ranges::find(clips, true, &Clip::isDefault); found != clips.end()) {
    Begin(*found);
  }
}

void Animator::Begin(Clip& clip) {
  // Puts the old pose back before RememberPose reads the nodes. Otherwise the old clip's offsets
  // would become part of the new clip's rest pose.
  Stop();
  current = &clip;
  time = 0;
  nextEvent = 0;
  ended = false;
  if (!IsLive()) return;
  clip.RememberPose();
  clip.Pose(0);
}

void Animator::Animate() {
  float remaining = Time::Delta(base) * speed;
  // A clip that loops is a flourish; one that ends is a motion to follow.
  if (current && !ended && !current->loops && remaining > 0) Time::NoteMotion();
  while (current && !ended && remaining > 0) {
    const float target = std::min(time + remaining, current->length);
    // Time that the clip has no room for carries over: at 0.75 of 0.8 with 0.1 to play, about 0.05
    // goes to the next round or clip.
    remaining = time + remaining - target;
    if (!PlayTo(target) || time < current->length) return;

    if (current->loops) {
      time = 0;
      nextEvent = 0;
    } else if (!current->next.empty()) {
      Play(current->next);
    } else {
      ended = true;
    }
  }
}

bool Animator::PlayTo(float target) {
  Clip& clip = *current;
  // Comparing take, not current, also catches an event that restarts the same clip.
  const uint32_t thisTake = take;
  while (nextEvent < clip.events.size() && clip.events[nextEvent].time <= target) {
    const Clip::TimedEvent& event = clip.events[nextEvent++];
    time = event.time;
    // Posed before the action runs, so that it finds the nodes as they are at the event's own
    // time, not at the frame's end.
    clip.Pose(time);
    Attempt(clip.name, event.action);
    // An event that stops the clock holds the clip at that very moment.
    if (take != thisTake || speed == 0) return false;
  }
  time = target;
  clip.Pose(time);
  return take == thisTake;
}

}  // namespace velkaro
