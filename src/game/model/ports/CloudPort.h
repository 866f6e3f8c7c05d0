#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/ports/Port.h"

namespace velkaro {

/// Where the adventure opens, and where its button first shows. Stages count through the chapters. The defaults hold
/// whenever the settings cannot be read.
struct AdventureOpenInfo {
  std::int64_t open_level = 1;
  std::int64_t open_stage = 5;
  std::int64_t pre_open_level = 4;
  std::int64_t pre_open_stage = 4;
};

/// The settings documents, the A/B tests of the remote configuration and the cloud save.
class CloudPort : public Port<CloudPort> {
 public:
  virtual AdventureOpenInfo GetAdventureOpenInfo() { return {}; }
  virtual bool IsCrystalEventEnabled() { return false; }

  /// The keys of the running tests, in the order they were fetched.
  virtual std::vector<std::string> GetAbTestKeys() { return {}; }
  virtual bool IsTargetB(std::string_view /*key*/) { return false; }

  virtual void UploadUserData(std::function<void(bool)> onEnd) {
    if (onEnd) onEnd(false);
  }
};

}  // namespace velkaro
