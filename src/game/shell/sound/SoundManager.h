#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/scene/Singleton.h"
#include "engine/task/Task.h"
#include "game/shell/sound/AsyncSoundManager.h"

namespace velkaro {

/// Plays music and effects by name, and keeps the player's sound settings. No call fails: an unknown name logs an
/// error the first time and plays nothing. An effect starts at most once a frame, however often it is asked for.
class SoundManager : public Singleton<SoundManager> {
 public:
  /// Reads the switches and volumes from the device preferences.
  void Init();

  bool IsBgmOn() const { return isBgmOn; }
  /// Switching on starts the music that would be playing by now.
  void SetBgmOn(bool on);
  bool IsSfxOn() const { return isSfxOn; }
  /// Effects that are playing go on.
  void SetSfxOn(bool on);
  void SetBgmVolume(float vol);
  void SetSfxVolume(float vol);

  /// Cross-fades from the current music, unless it is the same. The name may have capitals. Fades take game time.
  void PlayBgm(std::string_view fileName, float fadeInTime = 0, bool loop = true);
  void StopBgm(float fadeOutTime = 0);
  void StopBgm(std::string_view fileName);
  /// Remembers the current music for `PlaySavedBgm`, which brings it back once.
  void SaveBgm();
  void PlaySavedBgm();
  bool IsPlayingThisBgm(std::string_view fileName) const;
  const std::string& GetCurrentBgm() const { return currentPlayingBgm; }

  /// Plays the effect on its one voice, restarting it if need be. It keeps the `ratio` and `loop` of its first play.
  /// With `waitFinish` it cannot start again until most of it has been heard.
  void PlaySfx(std::string_view fileName, float ratio = 1, float fadeIn = 0, bool loop = false,
               bool waitFinish = false);
  /// Plays a fresh copy of the effect, which may overlap earlier ones and cannot be stopped.
  void PlaySfxOneTime(std::string_view fileName, float ratio = 1);
  void StopSfx(std::string_view fileName, float fadeOutTime = 0);
  void PauseFx(std::string_view fileName);
  void StopAllSfx();
  void StopAll();

  /// While the keyword is not empty, only effects with it in their name may start, besides taps and offline rewards.
  void SetIgnoreExclusiveKeyword(std::string keyword) { ignoreExclusiveKeyword = std::move(keyword); }
  bool IsCanPlaySfx(std::string_view fileName) const;
  /// Keeps the effect from starting for `duration` seconds of game time.
  Task<> WaitFinish(std::string fileName, float duration);
  /// Loads the sound on its first request. False from then on when that request found no sound or could not load it.
  bool PreLoadAudioClip(std::string_view clipName);

 private:
  void Awake() override;
  void Update() override;

  bool IsBgmAudible() const { return isBgmOn && bgmVolume > 0; }
  const AudioClip* FindLoadedClip(std::string_view name) const;
  Task<> WaitOneFrame(std::string fileName);

  AsyncSoundManager channels{Audio::Get()};
  std::string savedBgm;
  std::string currentPlayingBgm;
  std::string playingBgmWhenOff;
  /// Every name asked for so far; null where loading failed.
  std::map<std::string, const AudioClip*, std::less<>> audioClipsMap;
  /// The effects that may not start again yet.
  std::set<std::string, std::less<>> nowPlayingAudioClip;
  float bgmVolume = 1;
  float sfxVolume = 1;
  std::string ignoreExclusiveKeyword;
  bool isBgmOn = true;
  bool isSfxOn = true;
};

}  // namespace velkaro
