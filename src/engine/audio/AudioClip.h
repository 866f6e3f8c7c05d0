#pragma once

#include <filesystem>
#include <string>

namespace velkaro {

/// A baked sound. Clips belong to `Audio` and stay where they are for as long as it lives.
struct AudioClip {
  int id = 0;
  std::string name;
  std::filesystem::path file;
  /// Music is decoded as it plays; effects are short and are loaded whole.
  bool isStreamed = false;
  /// In seconds.
  float length = 0;
};

/// Reads a sound file's length in seconds without decoding it. Throws if the file is not what the bake writes.
float ReadClipLength(const AudioClip& clip);

}  // namespace velkaro
