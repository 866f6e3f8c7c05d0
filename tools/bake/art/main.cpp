/*
 * Command line of the art baker, which turns SVG files into atlases, a JPEG or a contact sheet.
 * Run sorts the arguments into options and paths, and the first path's extension together with
 * --atlas decides which of the three is made. Apart from a failed atlas pairing, the inputs pass
 * through LoadPictures before anything is written. The exit code is 0 for success, 2 for wrong
 * usage and 1 for an exception, whose message main prints.
 */
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "AtlasBake.h"
#include "ContactSheet.h"

namespace velkaro {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = R"(Usage:
  bake_art --atlas [--pages LIST] OUT.atlas FOLDER...     bakes folders of assets/art, an atlas each, lending
                                                          pictures to each other's pages as LIST says
  bake_art OUT.jpg SVG                                    bakes one of assets/pictures
  bake_art [--zoom N] [--guides] OUT.png SVG|FOLDER...    draws a contact sheet
)";

// Climbs from the file to the nearest folder called "art", so /x/assets/art/Lobby/Star.svg gives
// /x/assets/art. References with @ are resolved against it. A file outside such a folder falls
// back to assets/art under the working directory.
fs::path ArtRootOf(const fs::path& file) {
  for (fs::path folder = file; folder.has_relative_path(); folder = folder.parent_path()) {
    if (folder.filename() == "art") return folder;
  }
  return fs::absolute("assets/art");
}

// A folder contributes its .svg files at any depth, while a path that is not a folder is taken as
// it is, whatever its extension. The order of the inputs is kept.
std::vector<Picture> LoadPictures(std::span<const std::string> inputs) {
  std::vector<Picture> pictures;
  for (const std::string& input : inputs) {
    const fs::path path = fs::absolute(input).lexically_normal();
    std::vector<fs::path> files;
    if (fs::is_directory(path)) {
      for (const fs::path& file : fs::recursive_directory_iterator(path)) {
        if (file.extension() == ".svg") files.push_back(file);
      }
      // Directory iteration has no defined order; sorting makes the result the same on every
      // machine.
      std::ranges::sort(files);
    } else {
      files.push_back(path);
    }
    for (const fs::path& file : files) pictures.emplace_back(file, ArtRootOf(file));
  }
  return pictures;
}

/// `paths` holds pairs of a manifest and its folder.
int BakeAtlasFolders(std::span<const std::string> paths, const fs::path& pageList) {
  // Run has already made sure of two paths or more, so an even count also means that
  // `atlases.front()` below exists.
  if (paths.size() % 2 != 0) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::vector<AtlasSource> atlases;
  for (size_t i = 0; i < paths.size(); i += 2) {
    const fs::path folder = fs::absolute(paths[i + 1]).lexically_normal();
    // A span of one, so each atlas gets the pictures of its own folder only.
    atlases.push_back({folder, fs::absolute(paths[i]), LoadPictures(std::span(&paths[i + 1], 1))});
  }
  const PageHosts hosts = pageList.empty() ? PageHosts{} : ReadPageHosts(pageList, atlases, pageList.parent_path());
  BakeAtlases(atlases, hosts, atlases.front().manifest.string() + ".d");
  return 0;
}

// Options may stand anywhere among the paths. One that lacks its value makes `at` throw, which
// ends in exit code 1 rather than in the usage text.
int Run(const std::vector<std::string>& arguments) {
  SheetStyle style;
  bool atlas = false;
  fs::path pageList;
  std::vector<std::string> paths;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--atlas") {
      atlas = true;
    } else if (arguments[i] == "--pages") {
      pageList = fs::absolute(arguments.at(++i)).lexically_normal();
    } else if (arguments[i] == "--guides") {
      style.guides = true;
    } else if (arguments[i] == "--zoom") {
      style.zoom = std::stod(arguments.at(++i));
    } else {
      paths.push_back(arguments[i]);
    }
  }
  const bool jpeg = paths.size() == 2 && paths[0].ends_with(".jpg");
  if (paths.size() < 2 || !(jpeg || paths[0].ends_with(atlas ? ".atlas" : ".png"))) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (atlas) return BakeAtlasFolders(paths, pageList);

  const std::vector<Picture> pictures = LoadPictures(std::span(paths).subspan(1));
  if (jpeg) {
    // `at` throws when the input was a folder without any SVG.
    pictures.at(0).SaveJpeg(paths[0]);
  } else {
    WriteContactSheet(pictures, style, paths[0]);
  }
  return 0;
}

}  // namespace
}  // namespace velkaro

int main(int argc, char** argv) {
  try {
    return velkaro::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
