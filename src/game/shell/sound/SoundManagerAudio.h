#pragma once

#include <optional>

#include "engine/audio/Voice.h"

namespace velkaro {

class AsyncSoundManager;

enum class SoundManagerType { Effect, Fx, Music, OneTime };

/// A group of sounds that are turned down together.
struct MixerGroup {
  float gain = 1;
};

struct SoundSettings {
  float volume = 1;
  bool loop = false;
  /// Keeps the audio source after the sound stops or ends.
  bool doNotDestroy = false;
};

/// One clip on one channel. Its audio source is made when it plays, and sounds at its own volume times those of its
/// channel, the manager and its mixer group. Fades take game time and are never longer than the clip.
class SoundManagerAudio {
 public:
  SoundManagerAudio(AsyncSoundManager& manager, SoundManagerType type, const AudioClip& audioClip,
                    SoundSettings settings, std::optional<MixerGroup> mixer);

  /// On the music channel this cross-fades from the current music.
  void Play(float fadeinTime = 0);
  void Pause(float fadeoutTime = 0);
  void Stop(float fadeoutTime = 0);
  void DestroyAudioSource();

  /// These do nothing to a sound without an audio source.
  void SetVolume(float value);
  void SetLoop(bool value);

  const AudioClip& Clip() const { return audioClip; }
  float Volume() const { return settings.volume; }
  bool Loop() const { return settings.loop; }
  bool DoNotDestroy() const { return settings.doNotDestroy; }
  float Duration() const { return audioClip.length; }
  bool IsPLaying() const { return audioSource && audioSource->IsPlaying(); }
  bool StopExist() const { return !audioSource; }

  /// Moves a fade on, and lets go of the source of a sound that has ended.
  void Update(float gameSeconds);

 private:
  enum class AfterFade { Nothing, Pause, Stop };

  struct Fade {
    float from = 0;
    float to = 1;
    float duration = 0;
    float elapsed = 0;
    AfterFade next = AfterFade::Nothing;
  };

  void Fadein(float time);
  void Fadeout(float time, AfterFade next);
  void MusicTransition(SoundManagerAudio& next);
  /// Ends any fade and goes back to the full volume.
  void CancelFade();
  void ApplyVolume();

  AsyncSoundManager& manager;
  SoundManagerType type;
  const AudioClip& audioClip;
  SoundSettings settings;
  std::optional<MixerGroup> mixer;
  std::optional<Voice> audioSource;
  std::optional<Fade> fade;
  /// The share of the full volume that a fade has reached.
  float fadeLevel = 1;
};

}  // namespace velkaro
