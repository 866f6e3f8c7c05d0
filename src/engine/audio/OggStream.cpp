/*
 * Decodes a stereo Vorbis file through libvorbisfile into interleaved floats, and the
 * constructor's check for two channels is what lets Read copy channels 0 and 1 without looking
 * again.
 */
#include "engine/audio/OggStream.h"

#include <fmt/format.h>

#include <stdexcept>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace velkaro {

OggStream::OggStream(const std::filesystem::path& path) : file(std::make_unique<OggVorbis_File>()) {
  if (ov_fopen(path.c_str(), file.get()) != 0) throw std::runtime_error(fmt::format("Can't read {}", path.string()));
  if (ov_info(file.get(), -1)->channels != 2 || ov_pcm_total(file.get(), -1) <= 0) {
    // The destructor does not run when the constructor throws, so the opened file is cleared here.
    ov_clear(file.get());
    throw std::runtime_error(fmt::format("{} holds no stereo sound", path.string()));
  }
}

OggStream::~OggStream() { ov_clear(file.get()); }

float OggStream::Length() const { return static_cast<float>(ov_time_total(file.get(), -1)); }

size_t OggStream::Read(std::span<float> samples, bool loop) {
  size_t written = 0;
  bool mayRewind = loop;
  // A frame needs two slots, so a span of 5 gets at most 2 frames and the call returns 4.
  while (written + 1 < samples.size()) {
    float** channels = nullptr;
    const long frames = ov_read_float(file.get(), &channels, static_cast<int>(samples.size() - written) / 2, nullptr);
    if (frames <= 0) {
      if (!mayRewind || ov_pcm_seek(file.get(), 0) != 0) break;
      // A damaged file that yields nothing after the rewind must not hang the audio thread.
      mayRewind = false;
      continue;
    }
    // Decoded data earns another rewind, so a short loop can repeat several times in one call.
    mayRewind = loop;
    for (long frame = 0; frame < frames; ++frame) {
      samples[written++] = channels[0][frame];
      samples[written++] = channels[1][frame];
    }
  }
  return written;
}

}  // namespace velkaro
