#pragma once

#include "engine/scene/Node.h"
#include "game/model/enums/ProgressEnums.h"

namespace velkaro {

/// Shows whether an unlock is a new part of the game, an event or a weapon: `theme::ContentsIcon`.
class IconContents : public Component {
 public:
  Ref<Node> contentsIcon;
  Ref<Node> weaponIcon;
  Ref<Node> eventIcon;
  E_ContentsOpenType openType = E_ContentsOpenType::None;

  void SetContentsOpen(E_ContentsOpenType type);
};

}  // namespace velkaro
