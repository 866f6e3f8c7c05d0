#pragma once

#include "engine/scene/Node.h"
#include "game/shell/popups/ToastInfo.h"

namespace velkaro {

class Image;
class Label;

/// A short message that slides in and out, and is then gone.
class Toast final : public Component {
 public:
  void SetMessage(const ToastInfo& info);
  /// The end of its clip.
  void OnHide() { node.Destroy(); }

  Ref<Image> icon;
  Ref<Label> text;
};

}  // namespace velkaro
