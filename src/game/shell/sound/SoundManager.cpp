/*
 * Turns sound names into clips and plays them on the music channel, on the effects channel or as
 * one-shots, subject to the player's switches and volumes. An effect passes IsCanPlaySfx, then
 * PreLoadAudioClip, then plays, and its name sits in nowPlayingAudioClip for a while to hold off
 * repeats. Music is tracked by name in three places: what plays, what would play if it could be
 * heard, and what was saved for later. Update drives the fades.
 */
#include "game/shell/sound/SoundManager.h"

#include "base/Log.h"
#include "base/Text.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

constexpr float kBgmVolumeRatio = 0.85f;
constexpr float kSavedBgmFadeTime = 0.75f;
/// The share of its length for which an effect played with `waitFinish` cannot start again.
constexpr float kWaitFinishShare = 0.8f;
/// The music sits a little behind the effects.
constexpr SmConfigurator kMix{.musicAudioMixer = MixerGroup{.gain = 0.75f}};

}  // namespace

void SoundManager::Awake() {
  Audio::Get().AddClips(Platform::Get().AssetsFolder() / "audio");
  // The mix goes in before any music is prepared, because a sound keeps the group it was made
  // with.
  channels.Configure(kMix);
  Init();
}

void SoundManager::Update() { channels.Update(Time::Delta()); }

void SoundManager::Init() {
  bgmVolume = Prefs().GetFloatClamped("bgm", 1, 0, 1);
  sfxVolume = Prefs().GetFloatClamped("sfx", 1, 0, 1);
  isBgmOn = Prefs().GetInt("bgm_on", 1) == 1;
  isSfxOn = Prefs().GetInt("sfx_on", 1) == 1;
}

void SoundManager::SetBgmOn(bool on) {
  Prefs().SetInt("bgm_on", on);
  // The switch has to change before PlayBgm is called, which would otherwise only note the name
  // again.
  if (std::exchange(isBgmOn, on) == on) return;
  if (on) return PlayBgm(playingBgmWhenOff);
  // Noted before StopBgm, which clears the current name.
  playingBgmWhenOff = currentPlayingBgm;
  StopBgm();
}

void SoundManager::SetSfxOn(bool on) {
  isSfxOn = on;
  Prefs().SetInt("sfx_on", on);
}

void SoundManager::SetBgmVolume(float vol) {
  bgmVolume = vol;
  channels.Music().SetVolume(vol);
}

void SoundManager::SetSfxVolume(float vol) {
  sfxVolume = vol;
  channels.Fx().SetVolume(vol);
}

void SoundManager::PlayBgm(std::string_view fileName, float fadeInTime, bool loop) {
  // PlaySavedBgm passes an empty name when nothing is saved.
  if (fileName.empty()) return;
  const std::string name = Text::ToLower(fileName);
  if (!IsBgmAudible()) {
    playingBgmWhenOff = name;
    return;
  }
  if (name == currentPlayingBgm || !PreLoadAudioClip(name)) return;
  const AudioClip* clip = FindLoadedClip(name);
  if (!clip) return;
  currentPlayingBgm = name;
  // At a bgmVolume of 1 the sound's own volume is 0.85, and the mix's gain of 0.75 brings it to
  // 0.6375 when the other volumes are 1.
  channels.Music().Play(*clip, {.volume = bgmVolume * kBgmVolumeRatio, .loop = loop}, fadeInTime);
}

void SoundManager::StopBgm(float fadeOutTime) {
  const AudioClip* clip = FindLoadedClip(currentPlayingBgm);
  if (!clip) return Log::Info("There is no music to stop");
  channels.Music().Stop(*clip, fadeOutTime);
  // Cleared at once even if the music is still fading, so PlayBgm can start the same tune again.
  currentPlayingBgm.clear();
}

void SoundManager::StopBgm(std::string_view fileName) {
  const AudioClip* clip = FindLoadedClip(fileName);
  if (!clip) return;
  currentPlayingBgm.clear();
  channels.Music().Stop(*clip);
}

// Silenced music is saved too, or switching it on after a fever would play the fever's tune for the rest of the run.
void SoundManager::SaveBgm() { savedBgm = IsBgmAudible() ? currentPlayingBgm : playingBgmWhenOff; }

void SoundManager::PlaySavedBgm() { PlayBgm(std::exchange(savedBgm, {}), kSavedBgmFadeTime); }

bool SoundManager::IsPlayingThisBgm(std::string_view fileName) const {
  return !fileName.empty() && fileName == currentPlayingBgm;
}

void SoundManager::PlaySfx(std::string_view fileName, float ratio, float fadeIn, bool loop, bool waitFinish) {
  if (!IsCanPlaySfx(fileName) || !PreLoadAudioClip(fileName)) return;
  const AudioClip* clip = FindLoadedClip(fileName);
  if (!clip) return;
  // Because doNotDestroy keeps the audio source after the clip ends, the next play reuses it.
  channels.Fx().Play(*clip, {.volume = sfxVolume * ratio, .loop = loop, .doNotDestroy = true}, fadeIn);
  if (waitFinish) {
    // A 2 s clip is held back for 1.6 s from its start.
    WaitFinish(clip->name, kWaitFinishShare * clip->length);
  } else {
    WaitOneFrame(clip->name);
  }
}

void SoundManager::PlaySfxOneTime(std::string_view fileName, float ratio) {
  if (!IsCanPlaySfx(fileName) || !PreLoadAudioClip(fileName)) return;
  // A copy belongs to no channel, so a later SetSfxVolume does not reach it.
  if (const AudioClip* clip = FindLoadedClip(fileName)) channels.PlayOnce(*clip, sfxVolume * ratio);
  WaitOneFrame(std::string(fileName));
}

void SoundManager::StopSfx(std::string_view fileName, float fadeOutTime) {
  if (const AudioClip* clip = FindLoadedClip(fileName)) channels.Fx().Stop(*clip, fadeOutTime);
}

void SoundManager::PauseFx(std::string_view fileName) {
  if (const AudioClip* clip = FindLoadedClip(fileName)) channels.Fx().Pause(*clip);
}

void SoundManager::StopAllSfx() { channels.Fx().StopAll(); }

void SoundManager::StopAll() { channels.StopAll(); }

bool SoundManager::IsCanPlaySfx(std::string_view fileName) const {
  if (fileName.empty() || !isSfxOn || sfxVolume <= 0 || nowPlayingAudioClip.contains(fileName)) return false;
  // An empty keyword is found at position 0 of every name, so it shuts nothing out; with "pop"
  // set, sfx_pop passes and sfx_gatling_fire does not.
  return fileName == "sfx_offline_reward" || fileName == "sfx_tap" ||
         fileName.find(ignoreExclusiveKeyword) != std::string_view::npos;
}

// The name comes by value because the coroutine needs its own copy after the wait, when the
// caller's string may be gone.
Task<> SoundManager::WaitFinish(std::string fileName, float duration) {
  nowPlayingAudioClip.insert(fileName);
  co_await Delay(duration);
  nowPlayingAudioClip.erase(fileName);
}

Task<> SoundManager::WaitOneFrame(std::string fileName) {
  nowPlayingAudioClip.insert(fileName);
  co_await NextFrame();
  nowPlayingAudioClip.erase(fileName);
}

// A name without a sound plays nothing and is no fault: the first request for it is granted with nothing loaded, and
// like a name whose file would not load, it is refused from then on.
bool SoundManager::PreLoadAudioClip(std::string_view clipName) {
  if (const auto found = audioClipsMap.find(clipName); found != audioClipsMap.end()) return found->second != nullptr;
  // The entry starts as null and stays so when FindClip throws, which is how later requests know
  // to refuse.
  const AudioClip*& clip = audioClipsMap[std::string(clipName)];
  try {
    clip = Audio::Get().FindClip(clipName);
    return true;
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return false;
  }
}

// Null covers both a name never asked for and one that has no clip, so callers check before they
// play.
const AudioClip* SoundManager::FindLoadedClip(std::string_view name) const {
  const auto found = audioClipsMap.find(name);
  return found == audioClipsMap.end() ? nullptr : found->second;
}

}  // namespace velkaro
