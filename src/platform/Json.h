#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace velkaro {

using Json = nlohmann::ordered_json;

/// Empty when there is no such file. Throws, naming the file, when it does not hold a JSON object.
std::optional<Json> ReadJsonObject(const std::filesystem::path& file);

/// Never fails on text that is not UTF-8. With an indent, the text ends in a line break.
std::string JsonText(const Json& value, int indent = -1);

}  // namespace velkaro
