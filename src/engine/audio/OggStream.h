#pragma once

#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace velkaro {

/// A stereo Ogg Vorbis file, decoded a little at a time.
class OggStream {
 public:
  /// Throws if the file cannot be opened or is not stereo Vorbis.
  explicit OggStream(const std::filesystem::path& path);
  ~OggStream();

  /// In seconds.
  float Length() const;

  /// Fills `samples` with interleaved left and right values and returns how many it wrote: all of them unless the
  /// file ends. With `loop` the start follows the end without a gap.
  size_t Read(std::span<float> samples, bool loop);

 private:
  std::unique_ptr<OggVorbis_File> file;
};

}  // namespace velkaro
