#pragma once

#include "engine/scene/Node.h"

namespace velkaro {

/// The root of every centre machine, which stands on the deck with its origin at its foot. It holds the robot factory
/// and, in the balloon event, a balloon.
class BoardMachine final : public Component {
 public:
  /// `height` is that of the machine's top, where both are attached.
  explicit BoardMachine(float height);

  Node& GetRobotFactoryContainer() const { return *robotFactoryContainer; }

 private:
  void Start() override;

  Ref<Node> robotFactoryContainer;
  Ref<Node> balloonContianerForEventB;
};

/// Makes the picture of a machine throb.
void AddEngineHum(Node& body);

}  // namespace velkaro
