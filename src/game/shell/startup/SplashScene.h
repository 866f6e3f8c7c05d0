#pragma once

#include "engine/scene/Node.h"
#include "game/model/tables/TableLoader.h"

namespace velkaro {

class Label;

/// The first scene. It brings the game up in a fixed order and then loads the lobby. No online service holds it up for
/// more than a second, and only a failure of the data step ends it, with the reason on screen.
class SplashScene final : public Component {
 public:
  Ref<Node> defaultCanvas;
  Ref<Label> loadingText;

 private:
  void Awake() override;
  void Start() override { Run(); }

  Task<> Run();
  Task<> ShowLogo();
  Task<> InitData(std::shared_ptr<TableLoader::Reading> tables);

  bool isOldDevice = false;
};

}  // namespace velkaro
