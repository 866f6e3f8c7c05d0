#pragma once

#include "engine/audio/AudioClip.h"

namespace velkaro {

class Audio;

/// One playback of a clip, which falls silent when the voice is destroyed. It must not outlive its `Audio`.
/// Its state follows the engine's unscaled clock, never the device, so it is the same with and without one.
class Voice {
 public:
  Voice(Audio& audio, const AudioClip& clip);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  /// Goes on after a pause; otherwise starts from the beginning, even if it is playing.
  void Play();
  void Pause();
  void Stop();

  /// Clamped to [0, 1].
  void SetVolume(float value);
  /// For an effect, this counts from the next time it starts.
  void SetLoop(bool value);

  const AudioClip& Clip() const { return clip; }
  float Volume() const { return volume; }
  bool Loops() const { return loop; }
  bool IsPlaying() const { return state == State::Playing; }
  bool IsPaused() const { return state == State::Paused; }
  /// Seconds into the clip.
  float Position() const { return position; }

 private:
  friend class Audio;
  enum class State { Stopped, Playing, Paused };

  void Advance(float seconds);
  void UpdateDevice();

  Audio& audio;
  const AudioClip& clip;
  State state = State::Stopped;
  float position = 0;
  float volume = 1;
  bool loop = false;
};

}  // namespace velkaro
