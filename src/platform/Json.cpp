#include "platform/Json.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/SafeFile.h"

namespace velkaro {
namespace {

/// How deep the arrays and objects go, strings aside; it stops counting once past the limit.
int DepthOf(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool isInString = false;
  for (std::size_t at = 0; at < text.size() && deepest <= kMaxJsonDepth; ++at) {
    const char c = text[at];
    if (isInString) {
      if (c == '\\') ++at;
      if (c == '"') isInString = false;
    } else if (c == '"') {
      isInString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

Json ParseJson(std::string_view text) {
  if (text.size() > kMaxJsonBytes) throw std::runtime_error(fmt::format("longer than {} bytes", kMaxJsonBytes));
  if (DepthOf(text) > kMaxJsonDepth) throw std::runtime_error(fmt::format("nested deeper than {}", kMaxJsonDepth));
  return Json::parse(text);
}

std::optional<Json> ReadJsonObject(const std::filesystem::path& file) {
  const std::optional<std::string> text = SafeFile::Read(file, FileIo::System(), kMaxJsonBytes);
  if (!text) return std::nullopt;
  Json value;
  try {
    value = ParseJson(*text);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{} is not a JSON object: {}", file.string(), error.what()));
  }
  if (!value.is_object()) throw std::runtime_error(fmt::format("{} is not a JSON object", file.string()));
  return value;
}

std::string JsonText(const Json& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace) + (indent >= 0 ? "\n" : "");
}

}  // namespace velkaro
