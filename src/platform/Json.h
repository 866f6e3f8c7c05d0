#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace velkaro {

using Json = nlohmann::ordered_json;

/// Far deeper and longer than anything the game writes or publishes. Every JSON that comes from outside is held to
/// them: a value nested without limit would overflow the stack, one without end would fill the memory.
constexpr int kMaxJsonDepth = 32;
constexpr std::size_t kMaxJsonBytes = 16 << 20;

/// Throws, saying what is wrong, when the text is no JSON or goes past the limits.
Json ParseJson(std::string_view text);

/// Empty when there is no such file. Throws, naming the file, when it does not hold a JSON object within the limits.
std::optional<Json> ReadJsonObject(const std::filesystem::path& file);

/// Never fails on text that is not UTF-8. With an indent, the text ends in a line break.
std::string JsonText(const Json& value, int indent = -1);

}  // namespace velkaro
