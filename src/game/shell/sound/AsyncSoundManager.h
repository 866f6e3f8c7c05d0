#pragma once

#include <algorithm>
#include <array>
#include <list>
#include <optional>
#include <vector>

#include "game/shell/sound/SoundChannel.h"

namespace velkaro {

/// The balance of the whole mix. A group left empty stays as it was.
struct SmConfigurator {
  std::optional<MixerGroup> effectAudioMixer;
  std::optional<MixerGroup> fxAudioMixer;
  std::optional<MixerGroup> mainAudioMixer;
  std::optional<MixerGroup> musicAudioMixer;
  float soundLevel = 1;
};

/// The layer below `SoundManager`: three channels of cached sounds and the one-shots, under one main volume.
/// At most one music is in charge at a time.
class AsyncSoundManager {
 public:
  explicit AsyncSoundManager(Audio& audio);
  AsyncSoundManager(const AsyncSoundManager&) = delete;
  AsyncSoundManager& operator=(const AsyncSoundManager&) = delete;

  void Configure(const SmConfigurator& configurator);

  /// Throws for `OneTime`, whose sounds are not cached.
  SoundChannel& Channel(SoundManagerType type) { return channels.at(static_cast<size_t>(type)); }
  /// Effects that never loop.
  SoundChannel& Effect() { return Channel(SoundManagerType::Effect); }
  SoundChannel& Fx() { return Channel(SoundManagerType::Fx); }
  SoundChannel& Music() { return Channel(SoundManagerType::Music); }

  /// Plays a sound of its own that is gone when the clip ends.
  void PlayOnce(const AudioClip& audioClip, float volume, std::optional<MixerGroup> mixer = {});

  /// As the channels' own operations; one-shots are not touched.
  std::vector<SoundManagerAudio*> PauseAll(float fadeoutTime = 0);
  void StopAll(float fadeoutTime = 0);
  void ClearAll(bool includePlaying, bool force);

  float MainVolume() const { return mainVolume; }
  /// Clamped to [0, 1].
  void SetMainVolume(float value);
  float MusicTransitionTime() const { return musicTransitionTime; }
  void SetMusicTransitionTime(float seconds) { musicTransitionTime = std::max(seconds, 0.f); }

  void Update(float gameSeconds);

 private:
  friend class SoundChannel;
  friend class SoundManagerAudio;

  Audio& audio;
  std::optional<MixerGroup> audioMixer;
  std::array<SoundChannel, 3> channels;
  std::list<SoundManagerAudio> oneShots;
  SoundManagerAudio* currentMusic = nullptr;
  float musicTransitionTime = 0;
  float mainVolume = 1;
};

}  // namespace velkaro
