#pragma once

#include "game/slots/SlotMachine_RewardIcon.h"

namespace velkaro {

/// A drum of gear icons seen from the front, which clips turn. Its position counts icons: at a whole number, that icon
/// is on the pay line.
class SlotReel final : public Component {
 public:
  static constexpr int kIconCount = 8;
  /// The first of the three icons that can be paid. With the first spin's fill, it is the machine gun.
  static constexpr int kRewardIcon = 1;

  /// Builds the drum, showing that icon.
  explicit SlotReel(int restingIcon);

  std::vector<Ref<SlotMachine_RewardIcon>> icons;
  /// Lights the drum up; transparent at rest.
  Ref<Node> glow;

  /// From where it last stopped at 0, to position `end` at 1.
  void RollFromRest(float progress, float end) { SetPosition(Lerp(rest, end, progress)); }
  void SetPosition(float value);
  /// Makes that icon the one at rest.
  void StopAt(int icon) { rest = icon; }

 private:
  void OnEnable() override { SetPosition(lastPosition = rest); }
  void LateUpdate() override;

  Ref<SpriteRenderer> streaks;
  float rest;
  float position = 0;
  float lastPosition = 0;
  /// From 0 at rest to 1 at full speed.
  float blur = 0;
};

}  // namespace velkaro
