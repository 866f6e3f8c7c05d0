#include "platform/Json.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/SafeFile.h"

namespace velkaro {

std::optional<Json> ReadJsonObject(const std::filesystem::path& file) {
  const std::optional<std::string> text = SafeFile::Read(file);
  if (!text) return std::nullopt;
  Json value = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!value.is_object()) throw std::runtime_error(fmt::format("{} is not a JSON object", file.string()));
  return value;
}

std::string JsonText(const Json& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace) + (indent >= 0 ? "\n" : "");
}

}  // namespace velkaro
