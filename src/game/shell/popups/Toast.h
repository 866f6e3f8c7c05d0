#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "engine/task/Task.h"
#include "game/shell/popups/ToastInfo.h"

namespace velkaro {

class Image;
class Label;

/// A short message that slides in and out, and is then gone.
class Toast final : public Component {
 public:
  /// `hidden` runs when the clip has ended.
  void SetMessage(const ToastInfo& info, Action hidden);
  /// The end of its clip: the next toast may come, and this one lingers a second of game time before it goes.
  Task<> OnHide();

  Ref<Image> icon;
  Ref<Label> text;
  Action onHide;
};

}  // namespace velkaro
