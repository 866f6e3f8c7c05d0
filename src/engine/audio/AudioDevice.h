#pragma once

#include <array>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/Limiter.h"
#include "engine/audio/OggStream.h"
#include "engine/audio/Voice.h"

struct Mix_Chunk;

namespace velkaro {

/// Makes voices audible. Effects play on SDL2_mixer's channels. Its own music player holds one tune at a time and so
/// cannot cross-fade; tunes are streamed here instead, on the audio thread. Call it from the main thread only.
class AudioDevice {
 public:
  /// Throws if there is no sound device.
  AudioDevice();
  ~AudioDevice();

  /// Plays the voice's clip from its start. An effect is left out when every channel is busy.
  void Start(const Voice& voice);
  /// Takes over the voice's volume, loop and pause.
  void Update(const Voice& voice);
  void Stop(const Voice& voice);
  /// Forgets the voice and lets its sound play to the end.
  void Release(const Voice& voice);
  void SetSuspended(bool suspended);

 private:
  static constexpr int kChannelCount = 48;

  struct Channel {
    const Voice* voice = nullptr;
    std::shared_ptr<Mix_Chunk> chunk;
  };

  struct Tune {
    const Voice* voice = nullptr;
    std::unique_ptr<OggStream> stream;
    float volume = 0;
    /// Follows `volume` smoothly, so that the steps of a fade are not heard.
    float gain = 0;
    bool loop = false;
    bool isPaused = false;
    bool hasEnded = false;
  };

  void StartEffect(const Voice& voice);
  void StartTune(const Voice& voice);
  std::shared_ptr<Mix_Chunk> LoadChunk(const AudioClip& clip);
  /// The channel that plays the voice, or -1.
  int ChannelOf(const Voice& voice) const;
  void MixTunes(std::span<float> mix);

  std::array<Channel, kChannelCount> channels;
  std::map<int, std::shared_ptr<Mix_Chunk>> chunksByClip;
  bool isSuspended = false;

  /// Guards `tunes` and changes to `isSuspended`. SDL2_mixer is never called while it is held.
  std::mutex mutex;
  std::list<Tune> tunes;

  // Only the audio thread uses these.
  std::vector<float> decoded;
  Limiter limiter;
};

}  // namespace velkaro
