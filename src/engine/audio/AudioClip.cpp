/*
 * Finds a clip's length from its Ogg stream or, for a wave file, from fixed places in the header.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "engine/audio/OggStream.h"

namespace velkaro {
namespace {

// The layout of a plain PCM wave file's header.
constexpr size_t kBytesPerSecondAt = 28;
constexpr size_t kDataTagAt = 36;
constexpr size_t kDataSizeAt = 40;
constexpr size_t kHeaderSize = 44;

float ReadWaveLength(const std::filesystem::path& path) {
  std::array<char, kHeaderSize> header{};
  std::ifstream(path, std::ios::binary).read(header.data(), header.size());
  const auto numberAt = [&](size_t offset) {
    uint32_t number = 0;
    // The lowest byte comes first: 68, 172, 0, 0 gives 68 + 172 * 256 = 44100. The cast to uint8_t
    // keeps bytes above 127 from turning negative.
    for (size_t i = 0; i < 4; ++i) number |= uint32_t{static_cast<uint8_t>(header[offset + i])} << (8 * i);
    return static_cast<float>(number);
  };
  // A missing file leaves the header all zeros and fails here. The zero test also guards the
  // division below.
  if (std::string_view(&header[kDataTagAt], 4) != "data" || numberAt(kBytesPerSecondAt) == 0) {
    throw std::runtime_error(fmt::format("Can't read {}", path.string()));
  }
  // 176400 bytes at 88200 a second last 2 seconds.
  return numberAt(kDataSizeAt) / numberAt(kBytesPerSecondAt);
}

}  // namespace

float ReadClipLength(const AudioClip& clip) {
  return clip.isStreamed ? OggStream(clip.file).Length() : ReadWaveLength(clip.file);
}

}  // namespace velkaro
