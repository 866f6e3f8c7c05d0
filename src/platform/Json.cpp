#include "platform/Json.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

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

/// Builds the tree as the library's own reader does, at the same cost, but throws at a key that its object already
/// holds, however deep.
class KeyedOnceReader {
 public:
  using Sax = nlohmann::json_sax<Json>;

  explicit KeyedOnceReader(Json& root) : root(root) {}

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(Sax::number_integer_t value) { return Put(value); }
  bool number_unsigned(Sax::number_unsigned_t value) { return Put(value); }
  bool number_float(Sax::number_float_t value, const Sax::string_t&) { return Put(value); }
  bool string(Sax::string_t& value) { return Put(std::move(value)); }
  bool binary(Sax::binary_t& value) { return Put(Json::binary(std::move(value))); }
  bool start_object(std::size_t) { return Open(Json::value_t::object); }
  bool start_array(std::size_t) { return Open(Json::value_t::array); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(Sax::string_t& name) {
    const auto [at, isNew] = open.back()->get_ref<Json::object_t&>().emplace(name, Json());
    if (!isNew) throw std::runtime_error(fmt::format("the key \"{}\" came twice in one object", name));
    slot = &at->second;
    return true;
  }
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& error) {
    throw error;
  }

 private:
  /// Where the value goes: the root, the end of the array being read, or the slot of the key just read. A container
  /// being read changes only while it is the innermost, so the places of those around it hold.
  Json* Place(Json value) {
    if (open.empty()) return &(root = std::move(value));
    Json& container = *open.back();
    if (container.is_array()) return &container.get_ref<Json::array_t&>().emplace_back(std::move(value));
    return &(*slot = std::move(value));
  }
  bool Put(Json value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Json::value_t type) {
    open.push_back(Place(type));
    return true;
  }
  bool Close() {
    open.pop_back();
    return true;
  }

  Json& root;
  std::vector<Json*> open;
  Json* slot = nullptr;
};

}  // namespace

Json ParseJson(std::string_view text, RepeatedKeys repeated) {
  if (text.size() > kMaxJsonBytes) throw std::runtime_error(fmt::format("longer than {} bytes", kMaxJsonBytes));
  if (DepthOf(text) > kMaxJsonDepth) throw std::runtime_error(fmt::format("nested deeper than {}", kMaxJsonDepth));
  if (repeated == RepeatedKeys::LastWins) return Json::parse(text);
  Json root;
  KeyedOnceReader reader(root);
  Json::sax_parse(text, &reader);
  return root;
}

std::optional<Json> ReadJsonObject(const std::filesystem::path& file, RepeatedKeys repeated) {
  const std::optional<std::string> text = SafeFile::Read(file, FileIo::System(), kMaxJsonBytes);
  if (!text) return std::nullopt;
  Json value;
  try {
    value = ParseJson(*text, repeated);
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
