/*
 * Reads the settings from a JSON file over the built-in defaults. One table ties each text entry's
 * name to the member it fills and the test it must pass; it serves both to write a fresh file and
 * to check what was read, so a new text setting needs a member and a row. The keys are a map and
 * are handled apart from the table. A malformed entry costs only itself.
 */
#include "platform/Settings.h"

#include <algorithm>

#include "base/Log.h"
#include "base/SafeFile.h"
#include "platform/Json.h"
#include "platform/Localization.h"

namespace velkaro {
namespace {

constexpr std::string_view kKeysName = "keys";

struct TextSetting {
  std::string_view name;
  std::string Settings::* field;
  // Completes the warning "must be ...", so it is worded as a noun phrase.
  std::string_view expectation;
  bool (*accepts)(const std::string&);
};

constexpr TextSetting kTextSettings[] = {
    {"clock_endpoint", &Settings::clockEndpoint, "empty or an http(s) address",
     [](const std::string& s) { return s.empty() || s.starts_with("https://") || s.starts_with("http://"); }},
    {"country", &Settings::country, "two capital letters",
     [](const std::string& s) {
       return s.size() == 2 && std::ranges::all_of(s, [](char c) { return c >= 'A' && c <= 'Z'; });
     }},
    {"language", &Settings::language, "empty or one of en, ko, ja, zh-tw and ru",
     [](const std::string& s) { return s.empty() || std::ranges::count(Localization::kLanguages, s) > 0; }},
    {"cloud_folder", &Settings::cloudFolder, "a path", [](const std::string& s) { return !s.empty(); }},
    {"store_page", &Settings::storePage, "an https:// or market:// address",
     [](const std::string& s) { return s.starts_with("https://") || s.starts_with("market://"); }},
    {"free_cash_host", &Settings::freeCashHost, "an https:// address without a path",
     [](const std::string& s) { return s.starts_with("https://") && s.find('/', 8) == std::string::npos; }},
    {"free_cash_affiliate", &Settings::freeCashAffiliate, "six digits",
     [](const std::string& s) {
       return s.size() == 6 && std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; });
     }},
};

Json DefaultsAsJson() {
  // Taking the values from a fresh Settings keeps the written file in step with the member
  // initialisers.
  const Settings defaults;
  Json object;
  for (const TextSetting& setting : kTextSettings) object[setting.name] = defaults.*setting.field;
  object[kKeysName] = defaults.keys;
  return object;
}

/// Returns what is wrong with the entry, if anything is.
std::optional<std::string> Apply(Settings& settings, const std::string& name, const Json& value) {
  if (name == kKeysName) {
    // One value that is not a text rejects the whole object, so no key from it is taken.
    if (!value.is_object() || !std::all_of(value.begin(), value.end(), [](const Json& k) { return k.is_string(); })) {
      return "must be an object of texts";
    }
    value.get_to(settings.keys);
    return std::nullopt;
  }
  const auto setting = std::ranges::find(kTextSettings, name, &TextSetting::name);
  if (setting == std::end(kTextSettings)) return "is not a setting";
  // The type is tested first because converting another type to a string throws, which would end
  // the loop in Load and skip the entries after it. With "nl" as the country this returns "must be
  // two capital letters", and the default stays.
  if (!value.is_string() || !setting->accepts(value)) return fmt::format("must be {}", setting->expectation);
  value.get_to(settings.*setting->field);
  return std::nullopt;
}

}  // namespace

std::string Settings::Key(const std::string& name) const {
  const auto found = keys.find(name);
  return found != keys.end() ? found->second : "";
}

Settings Settings::Load(const std::filesystem::path& file) {
  Settings settings;
  try {
    // Only there to be edited: should it not get written, the defaults hold all the same. A file that a full disk
    // left empty is written again, and one that cannot be read is first set aside, since it may hold edits.
    std::optional<Json> read;
    try {
      read = ReadJsonObject(file);
    } catch (const std::exception& error) {
      // An empty file has no edits to keep and goes straight on to be rewritten. If setting a
      // filled one aside throws, the outer catch takes over and the write below is skipped, so the
      // edits are not overwritten.
      if (std::filesystem::file_size(file) > 0) {
        Log::Warning("{}; it was set aside as {}", error.what(), SafeFile::SetAside(file).string());
      }
    }
    if (!read) SafeFile::Write(file, JsonText(DefaultsAsJson(), 2));
    // After a fresh file was written there is nothing to apply, and the loop runs over an empty
    // object.
    const Json object = read.value_or(Json::object());
    for (const auto& [name, value] : object.items()) {
      if (const auto problem = Apply(settings, name, value)) {
        Log::Warning("{}: \"{}\" {}, and is ignored", file.string(), name, *problem);
      }
    }
  } catch (const std::exception& error) {
    Log::Warning("{}; the default settings are used", error.what());
  }
  return settings;
}

}  // namespace velkaro
