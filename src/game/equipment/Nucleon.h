#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace velkaro {

class Electron;

/// The centre of the Equipment tab's orbit, which starts the planets around it.
class Nucleon final : public Component {
 public:
  std::vector<Ref<Electron>> electrons;

  void AddElectron(Electron& electron);
  /// Numbers the planets from 1 in the order added and sets them circling.
  void Initialize();
};

}  // namespace velkaro
