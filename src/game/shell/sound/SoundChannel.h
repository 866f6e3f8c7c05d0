#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "game/shell/sound/SoundManagerAudio.h"

namespace velkaro {

/// A channel was asked for a sound it has never prepared.
class GetAudioException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The sounds of one kind, one for each clip, under a common volume. A sound stays once it has been prepared.
class SoundChannel {
 public:
  SoundChannel(AsyncSoundManager& manager, SoundManagerType type) : manager(manager), type(type) {}

  /// By clip or clip id. `Get` throws `GetAudioException` where `Find` returns null.
  SoundManagerAudio& Get(int id);
  SoundManagerAudio& Get(const AudioClip& audioClip);
  SoundManagerAudio* Find(int id);
  SoundManagerAudio* Find(const AudioClip& audioClip) { return Find(audioClip.id); }

  /// Finds or makes the clip's sound. One that exists keeps its first settings.
  SoundManagerAudio& Prepare(const AudioClip& audioClip, SoundSettings settings);
  SoundManagerAudio& Play(const AudioClip& audioClip, SoundSettings settings, float fadeinTime = 0);
  /// These do nothing for a clip that was never prepared here.
  void Pause(const AudioClip& audioClip, float fadeoutTime = 0);
  void Stop(const AudioClip& audioClip, float fadeoutTime = 0);

  /// Returns the sounds that were playing.
  std::vector<SoundManagerAudio*> PauseAll(float fadeoutTime = 0);
  void StopAll(float fadeoutTime = 0);
  /// Destroys audio sources: idle ones, playing ones too with `includePlaying`, and even kept ones with `force`.
  void Clear(bool includePlaying, bool force);

  float Volume() const { return volume; }
  /// Clamped to [0, 1].
  void SetVolume(float value);

  void Update(float gameSeconds);

  /// The group of the sounds prepared from now on; without one they join the manager's.
  std::optional<MixerGroup> mixer;

 private:
  AsyncSoundManager& manager;
  SoundManagerType type;
  std::map<int, SoundManagerAudio> cache;
  float volume = 1;
};

}  // namespace velkaro
