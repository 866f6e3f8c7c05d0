#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace velkaro {

/// The contents of settings.json in the data folder; see docs/settings.md.
struct Settings {
  /// Empty: the time comes from a local service, and no connection is opened.
  std::string clockEndpoint;
  std::string country = "NL";
  /// Empty: the system's.
  std::string language;
  /// A relative path starts at the data folder.
  std::string cloudFolder = "cloud";

  /// Where the player is sent when the store's own review fails.
  std::string storePage = "market://details?id=velkaro";
  /// The partner offerwall's site, and this game's affiliate number there.
  std::string freeCashHost = "https://offers.example.org";
  std::string freeCashAffiliate = "104729";
  /// Keys, ids and passwords of outside services, by name.
  std::map<std::string, std::string> keys;

  /// Empty when it is not set.
  std::string Key(const std::string& name) const;

  /// Writes the defaults when there is no file. Whatever is malformed gets a warning and keeps its default.
  static Settings Load(const std::filesystem::path& file);
};

}  // namespace velkaro
