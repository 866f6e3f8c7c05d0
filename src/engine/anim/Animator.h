#pragma once

#include <deque>
#include <string_view>

#include "engine/anim/Clip.h"

namespace velkaro {

/// Plays one of its clips at a time. Deactivation ends the clip; activation starts the default one, if there is one.
/// For motion that runs beside another clip (a rotor, a blink), give the part an animator of its own.
class Animator final : public Component {
 public:
  explicit Animator(TimeBase base = TimeBase::Game) : base(base) {}

  /// 0 holds the clip where it is.
  float speed = 1;
  TimeBase base;

  Clip& AddClip(std::string name, float seconds);
  /// Throws for an unknown name, as do `Play` and `Ensure`.
  Clip& GetClip(std::string_view name);
  bool HasClip(std::string_view name) const;

  /// Starts a clip from its beginning, even the current one. While inactive, it starts on activation.
  void Play(std::string_view name);
  /// Starts a clip unless it is the current one.
  void Ensure(std::string_view name);
  void Stop();
  /// Jumps to the end of the current clip, passing over its remaining events.
  void SkipToEnd();

  /// Empty when there is none. A clip that has ended and holds its last pose is still current.
  std::string_view CurrentClip() const;
  /// How much of the current clip has played, from 0 to 1.
  float Progress() const;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Animate() override;

  void Begin(Clip& clip);
  /// Fires the events up to `target`. False when one of them has taken over the animator.
  bool PlayTo(float target);

  std::deque<Clip> clips;
  Clip* current = nullptr;
  float time = 0;
  size_t nextEvent = 0;
  /// Counts the clips begun and stopped, so that playback can tell when an event has interfered.
  uint32_t take = 0;
  bool ended = false;
};

}  // namespace velkaro
