/*
 * Runs one clip's audio source through play, pause, stop and fades. Pause and Stop with a time
 * only set up a fade; Update moves it on, and at its end calls them again without a time to do the
 * real work. Levels reach the source through ApplyVolume, and music sounds share the manager's
 * currentMusic, so that a new one can fade out the last.
 */
#include "game/shell/sound/SoundManagerAudio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/shell/sound/AsyncSoundManager.h"

namespace velkaro {

SoundManagerAudio::SoundManagerAudio(AsyncSoundManager& manager, SoundManagerType type, const AudioClip& audioClip,
                                     SoundSettings settings, std::optional<MixerGroup> mixer)
    : manager(manager), type(type), audioClip(audioClip), settings(settings), mixer(mixer) {
  this->settings.volume = std::clamp(settings.volume, 0.f, 1.f);
}

void SoundManagerAudio::Play(float fadeinTime) {
  fadeinTime = std::clamp(fadeinTime, 0.f, Duration());
  if (type == SoundManagerType::Music) {
    manager.SetMusicTransitionTime(fadeinTime);
    // The new music takes charge first: the old one's Stop clears currentMusic only while it still
    // points to the old one, and so leaves the new one in place.
    SoundManagerAudio* previous = std::exchange(manager.currentMusic, this);
    if (previous && previous != this) {
      if (previous->IsPLaying()) return previous->MusicTransition(*this);
      previous->Stop();
    }
  }
  Fadein(fadeinTime);
}

void SoundManagerAudio::Pause(float fadeoutTime) {
  if (!audioSource) return;
  if (fadeoutTime > 0) return Fadeout(fadeoutTime, AfterFade::Pause);
  audioSource->Pause();
  // The source is paused before the fade is dropped, because CancelFade puts the volume back to
  // full.
  CancelFade();
}

void SoundManagerAudio::Stop(float fadeoutTime) {
  if (!audioSource) return;
  if (fadeoutTime > 0) return Fadeout(fadeoutTime, AfterFade::Stop);
  audioSource->Stop();
  CancelFade();
  if (DoNotDestroy()) return;
  DestroyAudioSource();
  if (manager.currentMusic == this) manager.currentMusic = nullptr;
}

void SoundManagerAudio::DestroyAudioSource() {
  audioSource.reset();
  CancelFade();
}

void SoundManagerAudio::SetVolume(float value) {
  if (!audioSource) return;
  settings.volume = value;
  ApplyVolume();
}

void SoundManagerAudio::SetLoop(bool value) {
  if (!audioSource) return;
  settings.loop = value;
  audioSource->SetLoop(value);
}

void SoundManagerAudio::Update(float gameSeconds) {
  if (!audioSource) return;
  // A paused source is tested for apart, or it could be taken for one that has ended and be
  // destroyed.
  if (!audioSource->IsPlaying() && !audioSource->IsPaused() && !DoNotDestroy()) return DestroyAudioSource();
  if (!fade) return;

  fade->elapsed += gameSeconds;
  if (fade->elapsed < fade->duration) {
    fadeLevel = std::lerp(fade->from, fade->to, fade->elapsed / fade->duration);
    return ApplyVolume();
  }
  switch (fade->next) {
    case AfterFade::Nothing:
      return CancelFade();
    case AfterFade::Pause:
      return Pause();
    case AfterFade::Stop:
      return Stop();
  }
}

void SoundManagerAudio::Fadein(float time) {
  if (!audioSource) audioSource.emplace(manager.audio, audioClip);
  fade.reset();
  if (time > 0) fade = Fade{.from = 0, .to = 1, .duration = time};
  fadeLevel = fade ? 0 : 1;
  ApplyVolume();
  audioSource->SetLoop(Loop());
  audioSource->Play();
}

void SoundManagerAudio::Fadeout(float time, AfterFade next) {
  // Starting from the level reached keeps a fade-in cut short at 0.4 from jumping to 1 first.
  fade = Fade{.from = fadeLevel, .to = 0, .duration = std::min(time, Duration()), .next = next};
}

void SoundManagerAudio::MusicTransition(SoundManagerAudio& next) {
  // Both sides use the time that Play has already limited to the new clip's length; at 0 the old
  // music is cut off at once.
  next.Fadein(manager.MusicTransitionTime());
  Stop(manager.MusicTransitionTime());
}

void SoundManagerAudio::CancelFade() {
  fade.reset();
  fadeLevel = 1;
  ApplyVolume();
}

void SoundManagerAudio::ApplyVolume() {
  if (!audioSource) return;
  // One-shots have no channel, and Channel throws for OneTime.
  const float mainVolumeGroup = type == SoundManagerType::OneTime ? 1 : manager.Channel(type).Volume();
  const float groupGain = mixer ? mixer->gain : 1;
  // Halfway through a linear fade, with an own volume of 0.85, a group gain of 0.75 and the rest
  // at 1, this gives 0.31875.
  audioSource->SetVolume(fadeLevel * Volume() * mainVolumeGroup * manager.MainVolume() * groupGain);
}

}  // namespace velkaro
