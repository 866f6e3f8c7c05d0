#pragma once

#include <set>
#include <string>

#include "engine/scene/Singleton.h"

namespace velkaro {

/// Makes the lobby's pages, and remembers across scenes which have been made before. A template is code and takes no
/// loading, but the first instance of a page is the one that calls for its pictures.
class CacheManager final : public Singleton<CacheManager> {
 public:
  bool IsLoaded(std::string_view key) const { return defaultTemplatePool.contains(key); }
  /// A new instance, under the scene's root when there is no parent. Throws for an unknown key.
  Node& Get(std::string_view key, Node* parent);
  void Release(const std::string& key) { defaultTemplatePool.erase(key); }
  void ReleaseAll() { defaultTemplatePool.clear(); }

 private:
  std::set<std::string, std::less<>> defaultTemplatePool;
};

}  // namespace velkaro
