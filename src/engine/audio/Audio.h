#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Current.h"
#include "engine/audio/AudioClip.h"

namespace velkaro {

class AudioDevice;
class Voice;

/// The baked sounds by key, and the voices that play them. It is silent and decodes nothing until a device is opened;
/// everything that can be asked of it is the same either way.
class Audio : public Current<Audio> {
 public:
  /// When one more copy of a clip starts, the one that has played longest gives way.
  static constexpr int kMaxCopies = 4;

  Audio();
  ~Audio();

  /// Registers each sound file of the folder under its name without the extension.
  void AddClips(const std::filesystem::path& folder);
  /// Makes the voices started from now on audible. Without a sound device it returns false and all stays silent.
  bool OpenDevice();
  /// Holds all sound where it is, for as long as the application is in the background.
  void SetSuspended(bool suspended);
  /// Moves the voices on by a frame's unscaled time.
  void Update(float seconds);

  /// Told the key of each sound asked for that is not there. The game plays nothing for such a key and says nothing
  /// of it; a tool that must hear of it listens here. Returns the listener it replaces.
  using MissingListener = std::function<void(std::string_view key)>;
  static MissingListener SetMissingListener(MissingListener listener);

  /// Throws if there is no such sound or its file is unreadable.
  const AudioClip& GetClip(std::string_view key);
  /// None, after telling the missing listener, if there is no such sound; throws if its file is unreadable.
  const AudioClip* FindClip(std::string_view key);
  bool HasClip(std::string_view key) const { return clips.contains(key); }
  std::vector<std::string> Keys() const;

  /// The voices now playing that sound, oldest first.
  std::vector<const Voice*> Playing(std::string_view key) const;
  bool IsPlaying(std::string_view key) const { return !Playing(key).empty(); }
  /// How often the sound has been started so far.
  int PlayCount(std::string_view key) const;

 private:
  friend class Voice;

  struct Entry {
    AudioClip clip;
    int playCount = 0;
  };

  /// Counts a start of the clip and makes room for it.
  void Admit(const AudioClip& clip);

  std::map<std::string, Entry, std::less<>> clips;
  std::vector<Voice*> voices;
  std::unique_ptr<AudioDevice> device;
  bool isSuspended = false;
};

}  // namespace velkaro
