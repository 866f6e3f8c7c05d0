#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Json.h"

namespace velkaro {

struct DocumentPath {
  std::string collection;
  std::string id;
};

/// JSON documents in the cloud. A request fails unless both names are made of letters, digits, '-' and '_'.
class Documents {
 public:
  struct Snapshot {
    /// When true, nothing is known of the document, not even whether there is one.
    bool failed = false;
    std::optional<Json> document;
    /// Why the document that is there cannot be read, as when it writes a key twice; empty when it can. A damaged
    /// document comes with no content.
    std::string damage;
  };

  virtual ~Documents() = default;

  /// Delivers one of the documents that the game's makers publish, and again whenever it changes.
  virtual void Listen(const DocumentPath& path, std::function<void(const Json&)> onDocument) = 0;

  virtual void Get(const DocumentPath& path, std::function<void(Snapshot)> done) = 0;
  virtual void Set(const DocumentPath& path, const Json& document, std::function<void(bool succeeded)> done) = 0;
  virtual void Delete(const DocumentPath& path, std::function<void(bool succeeded)> done) = 0;
};

}  // namespace velkaro
