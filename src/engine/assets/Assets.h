#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Atlas.h"

/// The baked content in the folder "assets" beside the program. It never changes, so it is indexed once a process.
/// Keys are looked up in that index and never joined into a path.
namespace velkaro::Assets {

const std::filesystem::path& Folder();
/// Throws, with one line fit for the player, when the assets are missing or damaged.
void Verify();

/// By key, such as "Atlas_Item"; null when there is none.
const Atlas* FindAtlas(std::string_view key);
/// In order of name.
std::vector<const Atlas*> Atlases();

/// A file's key is its path within the folder, such as "text/en.txt".
bool HasFile(std::string_view key);
/// Throws when there is no such file.
const std::filesystem::path& PathOf(std::string_view key);
/// Throws when there is no such file or it cannot be read.
std::string ReadText(std::string_view key);
/// The keys that start with `prefix`, in order.
std::vector<std::string> FileKeys(std::string_view prefix);

}  // namespace velkaro::Assets
