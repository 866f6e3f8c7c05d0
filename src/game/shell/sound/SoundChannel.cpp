/*
 * Keeps one sound for each clip id and passes play, pause, stop, volume and time on to it. Entries
 * are added by Prepare and never erased, so the references and pointers handed out stay good for
 * the channel's life, even after Clear has destroyed the audio sources.
 */
#include "game/shell/sound/SoundChannel.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/shell/sound/AsyncSoundManager.h"

namespace velkaro {

SoundManagerAudio& SoundChannel::Get(int id) {
  if (auto* sound = Find(id)) return *sound;
  throw GetAudioException(fmt::format("Can't get {}", id));
}

SoundManagerAudio& SoundChannel::Get(const AudioClip& audioClip) {
  if (auto* sound = Find(audioClip)) return *sound;
  throw GetAudioException(fmt::format("Can't get {}", audioClip.name));
}

SoundManagerAudio* SoundChannel::Find(int id) {
  const auto found = cache.find(id);
  return found == cache.end() ? nullptr : &found->second;
}

SoundManagerAudio& SoundChannel::Prepare(const AudioClip& audioClip, SoundSettings settings) {
  if (type == SoundManagerType::Effect) settings.loop = false;
  // A kept sound returns from Stop before the manager's current music is cleared, so music is
  // never kept.
  if (type == SoundManagerType::Music) settings.doNotDestroy = false;
  // An existing entry ignores this group as it does the settings, so a change of mixer reaches
  // only clips not yet prepared.
  const auto& group = mixer ? mixer : manager.audioMixer;
  return cache.try_emplace(audioClip.id, manager, type, audioClip, settings, group).first->second;
}

SoundManagerAudio& SoundChannel::Play(const AudioClip& audioClip, SoundSettings settings, float fadeinTime) {
  SoundManagerAudio& sound = Prepare(audioClip, settings);
  sound.Play(fadeinTime);
  return sound;
}

void SoundChannel::Pause(const AudioClip& audioClip, float fadeoutTime) {
  if (auto* sound = Find(audioClip)) sound->Pause(fadeoutTime);
}

void SoundChannel::Stop(const AudioClip& audioClip, float fadeoutTime) {
  if (auto* sound = Find(audioClip)) sound->Stop(fadeoutTime);
}

std::vector<SoundManagerAudio*> SoundChannel::PauseAll(float fadeoutTime) {
  std::vector<SoundManagerAudio*> paused;
  for (auto& [id, sound] : cache) {
    if (!sound.IsPLaying()) continue;
    sound.Pause(fadeoutTime);
    paused.push_back(&sound);
  }
  return paused;
}

void SoundChannel::StopAll(float fadeoutTime) {
  for (auto& [id, sound] : cache) {
    if (sound.IsPLaying()) sound.Stop(fadeoutTime);
  }
}

void SoundChannel::Clear(bool includePlaying, bool force) {
  for (auto& [id, sound] : cache) {
    // With includePlaying but not force, a playing sound loses its source unless it is marked
    // doNotDestroy; force takes that one too.
    if (force || (!sound.DoNotDestroy() && (includePlaying || !sound.IsPLaying()))) sound.DestroyAudioSource();
  }
}

void SoundChannel::SetVolume(float value) {
  volume = std::clamp(value, 0.f, 1.f);
  // The sound's own volume does not change; setting it again applies the new channel volume.
  for (auto& [id, sound] : cache) sound.SetVolume(sound.Volume());
}

void SoundChannel::Update(float gameSeconds) {
  for (auto& [id, sound] : cache) sound.Update(gameSeconds);
}

}  // namespace velkaro
