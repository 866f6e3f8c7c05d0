#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace velkaro {

/// An on/off switch whose handle slides across, on game time: `theme::Switch`. The state changes, and the listener is
/// told, when the handle arrives.
class ToggleController : public Component {
 public:
  enum class dir { leftOn, rightOn };

  bool isOn = false;
  Color onColorBg, offColorBg;
  Ref<Image> toggleBgImage;
  Ref<RectTransform> toggle;
  Ref<Button> toggleBtn;
  Ref<RectTransform> handle;
  /// Between the handle and the switch's ends.
  float handleOffset = 0;
  std::vector<Ref<Node>> onIcon, offIcon;
  /// Progress a second of each smoothing step: a frame takes one for the colour, one for each icon and one for the
  /// handle.
  float speed = 2;
  dir direction = dir::rightOn;

  /// Call it before the switch's first frame.
  void Init(bool status) { isOn = status; }
  void setToggleListener(std::function<void(bool)> action) { clickAction = std::move(action); }
  void Switching() { switching = true; }
  /// Tells the listener the current state.
  void DoYourStaff() const;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  /// One frame of the slide away from `toggleStatus`.
  void Toggle(bool toggleStatus);
  /// Advances the progress for one smoothing step, and returns how far the slide has come.
  float Step();
  void StopSwitching();
  /// From 0, which is off, to 1.
  void Show(float onShare);

  std::function<void(bool)> clickAction;
  float onPosX = 0;
  float offPosX = 0;
  /// Shared by every switch: two that slide at once arrive together, in half the time.
  static inline float t = 0;
  bool switching = false;
};

}  // namespace velkaro
