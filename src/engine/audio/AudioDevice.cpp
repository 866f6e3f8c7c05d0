/*
 * Plays voices through SDL_mixer by two routes. Effects are loaded whole and get a mixer channel
 * each; tunes are decoded a buffer at a time and added to the finished mix in the post-mix
 * callback, after which the limiter runs over the sum. That callback runs on the audio thread, so
 * the mutex guards the tunes and the writing of isSuspended, while the callback leaves channels
 * and chunksByClip alone. Update, Stop and Release look for the voice among the channels first and
 * then among the tunes.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/Log.h"

namespace velkaro {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
/// How long a released effect may still sound: well over what the device lags behind.
constexpr int kReleaseMs = 250;
/// Effects that are not playing are unloaded once the loaded ones take more than this.
constexpr size_t kChunkBudgetBytes = 8 << 20;
/// The most a tune's gain moves in one sample: its whole range in about 25 ms.
constexpr float kGainStep = 1.f / 2200;

// This relies on the device being opened with float samples: 8192 bytes are 2048 of them.
std::span<float> AsSamples(Uint8* bytes, int size) { return {reinterpret_cast<float*>(bytes), size / sizeof(float)}; }

// The mixer takes whole steps up to 128, so a volume of 0.5 becomes 64.
int ChannelVolume(const Voice& voice) { return static_cast<int>(std::lround(voice.Volume() * MIX_MAX_VOLUME)); }

}  // namespace

AudioDevice::AudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
  // Floats may add up to more than full scale unharmed, which leaves it to the limiter to bring them back.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    // The message is copied before the shutdown can replace it. No destructor runs for a
    // constructor that throws, so the audio subsystem is closed by hand.
    const std::runtime_error failure(Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw failure;
  }
  Mix_AllocateChannels(kChannelCount);
  Mix_SetPostMix(
      [](void* self, Uint8* bytes, int size) {
        auto& device = *static_cast<AudioDevice*>(self);
        device.MixTunes(AsSamples(bytes, size));
        device.limiter.Process(AsSamples(bytes, size));
      },
      this);
}

AudioDevice::~AudioDevice() {
  // The order matters: the callback uses members of this object, and the chunks are freed while
  // the mixer is still open.
  Mix_SetPostMix(nullptr, nullptr);
  channels = {};
  chunksByClip.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Start(const Voice& voice) {
  try {
    voice.Clip().isStreamed ? StartTune(voice) : StartEffect(voice);
  } catch (const std::exception& failure) {
    Log::Error("Can't play {}: {}", voice.Clip().name, failure.what());
  }
}

void AudioDevice::Update(const Voice& voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) {
    Mix_Volume(channel, ChannelVolume(voice));
    voice.IsPaused() || isSuspended ? Mix_Pause(channel) : Mix_Resume(channel);
    return;
  }
  const std::scoped_lock lock(mutex);
  if (const auto tune = std::ranges::find(tunes, &voice, &Tune::voice); tune != tunes.end()) {
    tune->volume = voice.Volume();
    tune->loop = voice.Loops();
    tune->isPaused = voice.IsPaused();
  }
}

void AudioDevice::Stop(const Voice& voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) {
    Mix_HaltChannel(channel);
    channels[channel] = {};
    return;
  }
  const std::scoped_lock lock(mutex);
  tunes.remove_if([&](const Tune& tune) { return tune.voice == &voice; });
}

void AudioDevice::Release(const Voice& voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) {
    // Were it started as a loop, it would never end by itself.
    Mix_ExpireChannel(channel, kReleaseMs);
    // Only the link to the voice is cut. The channel keeps its chunk, which may still be sounding.
    channels[channel].voice = nullptr;
    return;
  }
  const std::scoped_lock lock(mutex);
  if (const auto tune = std::ranges::find(tunes, &voice, &Tune::voice); tune != tunes.end()) tune->voice = nullptr;
}

void AudioDevice::SetSuspended(bool suspended) {
  {
    const std::scoped_lock lock(mutex);
    isSuspended = suspended;
  }
  for (int channel = 0; channel < kChannelCount; ++channel) {
    const Voice* voice = channels[channel].voice;
    // When sound returns, a voice that was paused by itself stays paused.
    suspended || (voice && voice->IsPaused()) ? Mix_Pause(channel) : Mix_Resume(channel);
  }
}

void AudioDevice::StartEffect(const Voice& voice) {
  const int channel = Mix_GroupAvailable(-1);
  // With all channels busy the effect is dropped, and nothing is logged.
  if (channel < 0) return;
  // The channel's share in the chunk keeps LoadChunk from unloading it during play. If loading
  // throws, the channel's entry stays as it was.
  channels[channel] = {&voice, LoadChunk(voice.Clip())};
  Mix_Volume(channel, ChannelVolume(voice));
  Mix_PlayChannel(channel, channels[channel].chunk.get(), voice.Loops() ? -1 : 0);
  if (isSuspended) Mix_Pause(channel);
}

void AudioDevice::StartTune(const Voice& voice) {
  // Opened before the lock is taken, so that the audio thread does not wait for the file.
  auto stream = std::make_unique<OggStream>(voice.Clip().file);
  const std::scoped_lock lock(mutex);
  // MixTunes only marks ended tunes. Removing them here keeps the freeing off the audio thread.
  tunes.remove_if([](const Tune& tune) { return tune.hasEnded; });
  tunes.push_back({.voice = &voice, .stream = std::move(stream), .volume = voice.Volume(), .loop = voice.Loops()});
}

std::shared_ptr<Mix_Chunk> AudioDevice::LoadChunk(const AudioClip& clip) {
  if (const auto found = chunksByClip.find(clip.id); found != chunksByClip.end()) return found->second;

  size_t loadedBytes = 0;
  for (const auto& [id, chunk] : chunksByClip) loadedBytes += chunk->alen;
  if (loadedBytes > kChunkBudgetBytes) {
    // A count of 1 means that only the cache holds the chunk. This happens before the new one is
    // loaded, so the total can still pass the budget.
    std::erase_if(chunksByClip, [](const auto& entry) { return entry.second.use_count() == 1; });
  }

  Mix_Chunk* chunk = Mix_LoadWAV(clip.file.c_str());
  if (!chunk) throw std::runtime_error(Mix_GetError());
  return chunksByClip[clip.id] = std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
}

int AudioDevice::ChannelOf(const Voice& voice) const {
  const auto found = std::ranges::find(channels, &voice, &Channel::voice);
  return found == channels.end() ? -1 : static_cast<int>(found - channels.begin());
}

void AudioDevice::MixTunes(std::span<float> mix) {
  decoded.resize(mix.size());
  const std::scoped_lock lock(mutex);
  // Nothing is read while suspended, so each tune goes on from the same place.
  if (isSuspended) return;
  for (Tune& tune : tunes) {
    if (tune.isPaused || tune.hasEnded) continue;
    const size_t count = tune.stream->Read(decoded, tune.loop);
    for (size_t i = 0; i < count; ++i) {
      // From 0 to 1 takes 2200 steps, 1100 for each side of the stereo pair, or about 25 ms at
      // 44100 Hz. A jump in volume would otherwise be heard as a click.
      tune.gain += std::clamp(tune.volume - tune.gain, -kGainStep, kGainStep);
      mix[i] += decoded[i] * tune.gain;
    }
    // A short read marks the end of the tune, and the rest of the buffer gets nothing from it.
    tune.hasEnded = count < mix.size();
  }
}

}  // namespace velkaro
