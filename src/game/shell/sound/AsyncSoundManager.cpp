/*
 * Hands mix-wide calls on to three channels of cached sounds, and keeps one-shots in a list of
 * their own. Configure belongs before the first sound, since a sound takes its mixer group when it
 * is made. Update has to keep running, or fades stand still and finished one-shots pile up.
 */
#include "game/shell/sound/AsyncSoundManager.h"

#include <iterator>

namespace velkaro {

// The channels follow the order of SoundManagerType, whose value is the index in Channel; OneTime
// is 3, past the end, so at() throws.
AsyncSoundManager::AsyncSoundManager(Audio& audio)
    : audio(audio),
      channels{{{*this, SoundManagerType::Effect}, {*this, SoundManagerType::Fx}, {*this, SoundManagerType::Music}}} {}

void AsyncSoundManager::Configure(const SmConfigurator& configurator) {
  SetMainVolume(configurator.soundLevel);
  if (configurator.mainAudioMixer) audioMixer = configurator.mainAudioMixer;
  if (configurator.effectAudioMixer) Effect().mixer = configurator.effectAudioMixer;
  if (configurator.fxAudioMixer) Fx().mixer = configurator.fxAudioMixer;
  if (configurator.musicAudioMixer) Music().mixer = configurator.musicAudioMixer;
}

void AsyncSoundManager::PlayOnce(const AudioClip& audioClip, float volume, std::optional<MixerGroup> mixer) {
  oneShots.emplace_back(*this, SoundManagerType::OneTime, audioClip, SoundSettings{.volume = volume}, mixer).Play();
}

std::vector<SoundManagerAudio*> AsyncSoundManager::PauseAll(float fadeoutTime) {
  std::vector<SoundManagerAudio*> paused;
  for (SoundChannel& channel : channels) std::ranges::copy(channel.PauseAll(fadeoutTime), std::back_inserter(paused));
  return paused;
}

void AsyncSoundManager::StopAll(float fadeoutTime) {
  for (SoundChannel& channel : channels) channel.StopAll(fadeoutTime);
}

void AsyncSoundManager::ClearAll(bool includePlaying, bool force) {
  for (SoundChannel& channel : channels) channel.Clear(includePlaying, force);
}

void AsyncSoundManager::SetMainVolume(float value) {
  mainVolume = std::clamp(value, 0.f, 1.f);
  // Setting a channel to the volume it already has makes its sounds work out their level again
  // with the new main volume.
  for (SoundChannel& channel : channels) channel.SetVolume(channel.Volume());
}

void AsyncSoundManager::Update(float gameSeconds) {
  for (SoundChannel& channel : channels) channel.Update(gameSeconds);
  for (SoundManagerAudio& sound : oneShots) sound.Update(gameSeconds);
  // A one-shot is made without doNotDestroy, so the update above drops its audio source once the
  // clip ends, and that marks it for removal.
  oneShots.remove_if([](const SoundManagerAudio& sound) { return sound.StopExist(); });
}

}  // namespace velkaro
