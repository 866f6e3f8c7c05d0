#pragma once

#include "engine/render/Label.h"
#include "engine/ui/Image.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

/// Presents the planet that a clear has just opened.
class StageOpenPopup final : public RootPopup {
 public:
  static void Build(Node& root);

  void SetStage(int stage);

 private:
  Ref<Image> planetImage;
  Ref<Label> nameText;
  Ref<Node> rays;
};

}  // namespace velkaro
