#pragma once

#include "engine/render/Label.h"
#include "engine/task/Task.h"

namespace velkaro {

/// The lobby's way onto the adventure map: the button with a mark for a finished job, a dot, and the season's time.
class Adventure_LobbyEnterButton final : public Component {
 public:
  Ref<Node> doneObj;
  Ref<Node> redDotObj;
  /// Over the rocket, greyed, until the adventure opens; a tap says when it does.
  Ref<Node> lockObj;
  Ref<Label> leftTimeText;

  void Check();
  Task<> OnClickEnterAdventure();

 private:
  void Start() override;

  bool entering = false;
};

}  // namespace velkaro
