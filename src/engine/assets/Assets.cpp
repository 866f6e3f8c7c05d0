/*
 * Indexes the asset folder on first use and answers lookups from that index. GetIndex walks the
 * folder, noting regular files by key and loading each .atlas manifest, and the lookups search the
 * two maps. The index does not change afterwards, so the paths and atlas pointers handed out stay
 * valid until static objects are destroyed at exit. A manifest that fails to load throws out of
 * whichever call needed the index first.
 */
#include "engine/assets/Assets.h"

#include <SDL.h>
#include <fmt/format.h>

#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

namespace velkaro::Assets {
namespace {

namespace fs = std::filesystem;

struct Index {
  Index() {
    std::error_code noFolder;
    // With the error code, a missing folder gives an empty index instead of an exception, and
    // Verify then reports it.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Folder(), noFolder)) {
      if (!entry.is_regular_file()) continue;
      const fs::path& path = entry.path();
      // generic_string writes forward slashes on every platform, which keeps the keys alike.
      files.emplace(path.lexically_relative(Folder()).generic_string(), path);
      if (path.extension() != ".atlas") continue;
      auto atlas = std::make_unique<const Atlas>(path);
      atlases.emplace(atlas->Name(), std::move(atlas));
    }
  }

  std::map<std::string, fs::path, std::less<>> files;
  std::map<std::string, std::unique_ptr<const Atlas>, std::less<>> atlases;
};

const Index& GetIndex() {
  static const Index kIndex;
  return kIndex;
}

}  // namespace

const fs::path& Folder() {
  static const fs::path kFolder = [] {
    // SDL allocates this string, so SDL must free it. It may be null, and then the working
    // directory serves.
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    return fs::path(base ? base.get() : ".") / "assets";
  }();
  return kFolder;
}

void Verify() {
  const auto missing = [](const fs::path& path) {
    return std::runtime_error(fmt::format("The game's assets are missing: {}", path.string()));
  };
  if (Atlases().empty()) throw missing(Folder());
  if (FileKeys("fonts/").empty()) throw missing(Folder() / "fonts");
  for (const Atlas* atlas : Atlases()) {
    for (const AtlasPage& page : atlas->Pages()) {
      // Loading a manifest notes its page files without checking them, so a lost one has to be
      // found here.
      if (!fs::exists(page.file)) throw missing(page.file);
    }
  }
}

const Atlas* FindAtlas(std::string_view key) {
  const auto found = GetIndex().atlases.find(key);
  return found == GetIndex().atlases.end() ? nullptr : found->second.get();
}

std::vector<const Atlas*> Atlases() {
  std::vector<const Atlas*> all;
  for (const auto& [name, atlas] : GetIndex().atlases) all.push_back(atlas.get());
  return all;
}

bool HasFile(std::string_view key) { return GetIndex().files.contains(key); }

const fs::path& PathOf(std::string_view key) {
  const auto found = GetIndex().files.find(key);
  if (found == GetIndex().files.end()) throw std::runtime_error(fmt::format("There is no asset {}", key));
  return found->second;
}

std::string ReadText(std::string_view key) {
  // Binary mode keeps the line ends as they are in the file.
  std::ifstream stream(PathOf(key), std::ios::binary);
  if (!stream) throw std::runtime_error(fmt::format("Cannot read the asset {}", key));
  return {std::istreambuf_iterator<char>(stream), {}};
}

std::vector<std::string> FileKeys(std::string_view prefix) {
  std::vector<std::string> keys;
  for (const auto& [key, path] : GetIndex().files) {
    if (key.starts_with(prefix)) keys.push_back(key);
  }
  return keys;
}

}  // namespace velkaro::Assets
