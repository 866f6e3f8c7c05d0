/*
 * Keeps the registered clips, counts their starts and passes time and suspension on to the voices
 * and the device. Clips sit in map nodes, so their addresses hold while others are added, and
 * Admit relies on that to tell them apart. Lengths are read from the files only when a clip is
 * first asked for.
 */
#include "engine/audio/Audio.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>
#include <utility>

#include "base/Log.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Voice.h"

namespace velkaro {
namespace {

Audio::MissingListener& Missing() {
  static Audio::MissingListener listener;
  return listener;
}

}  // namespace

// Defined here because destroying the device pointer needs the full AudioDevice type, which the
// header only declares.
Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::AddClips(const std::filesystem::path& folder) {
  // Sorted, so that ids do not depend on the file system.
  const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
  for (const auto& file : files) {
    // The id is the number of clips so far. Of two files with the same stem the first in order
    // stays, and as the count is then unchanged, no id is skipped.
    const AudioClip clip{.id = static_cast<int>(clips.size()),
                         .name = file.stem().string(),
                         .file = file,
                         .isStreamed = file.extension() == ".ogg"};
    clips.try_emplace(clip.name, Entry{clip});
  }
}

bool Audio::OpenDevice() {
  try {
    // After a failure device stays null, so a later call tries again.
    if (!device) device = std::make_unique<AudioDevice>();
  } catch (const std::exception& failure) {
    Log::Info("Playing without sound: {}", failure.what());
  }
  return device != nullptr;
}

void Audio::SetSuspended(bool suspended) {
  isSuspended = suspended;
  if (device) device->SetSuspended(suspended);
}

void Audio::Update(float seconds) {
  if (isSuspended) return;
  for (Voice* voice : voices) voice->Advance(seconds);
}

const AudioClip& Audio::GetClip(std::string_view key) {
  const auto found = clips.find(key);
  if (found == clips.end()) throw std::out_of_range(fmt::format("There is no sound \"{}\"", key));
  AudioClip& clip = found->second.clip;
  // Zero means not read yet. When reading throws it stays zero, and the next request tries again.
  if (clip.length == 0) clip.length = ReadClipLength(clip);
  return clip;
}

Audio::MissingListener Audio::SetMissingListener(MissingListener listener) {
  return std::exchange(Missing(), std::move(listener));
}

const AudioClip* Audio::FindClip(std::string_view key) {
  if (HasClip(key)) return &GetClip(key);
  if (Missing()) Missing()(key);
  return nullptr;
}

std::vector<std::string> Audio::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : clips) keys.push_back(key);
  return keys;
}

std::vector<const Voice*> Audio::Playing(std::string_view key) const {
  std::vector<const Voice*> playing;
  for (const Voice* voice : voices) {
    if (voice->IsPlaying() && voice->Clip().name == key) playing.push_back(voice);
  }
  return playing;
}

int Audio::PlayCount(std::string_view key) const {
  const auto found = clips.find(key);
  return found == clips.end() ? 0 : found->second.playCount;
}

void Audio::Admit(const AudioClip& clip) {
  ++clips.at(clip.name).playCount;
  int copies = 0;
  Voice* oldest = nullptr;
  for (Voice* voice : voices) {
    // Loops neither count as copies nor give way to one.
    if (&voice->Clip() != &clip || !voice->IsPlaying() || voice->Loops()) continue;
    ++copies;
    if (!oldest || voice->Position() > oldest->Position()) oldest = voice;
  }
  // With three copies playing nothing is stopped; with four, the one furthest into the clip is. A
  // count this high means that oldest is set.
  if (copies >= kMaxCopies) oldest->Stop();
}

}  // namespace velkaro
