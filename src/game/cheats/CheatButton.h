#pragma once

#include "engine/scene/Node.h"
#include "engine/task/Task.h"

namespace velkaro {

/// "CheatButton": the corner button of the popup canvas that opens the developer's panel. Built only into debug builds,
/// and shown only on a device that offers developer tools.
class CheatButton : public Component {
 public:
  Task<> OnClickCheat();
};

}  // namespace velkaro
