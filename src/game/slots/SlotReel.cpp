/*
 * Draws a reel as icons on the rim of a turning drum, seen through a clipped window. `SetPosition`
 * takes a position counted in icons and places, squashes and hides each icon by its angle from the
 * front. `LateUpdate` turns the distance moved in a frame into a blur, which shows in the streaks
 * at once and in the icons at the next `SetPosition`.
 */
#include "game/slots/SlotReel.h"

#include "engine/Time.h"
#include "engine/render/ClipRect.h"
#include "game/slots/SlotRules.h"

namespace velkaro {
namespace {

constexpr Vec2 kWindow{148, 176};
constexpr float kDrumRadius = 150;
constexpr float kDegreesPerIcon = 360.0f / SlotReel::kIconCount;
constexpr float kHiddenBeyondDegrees = 70;
constexpr float kIconScale = 0.98f;

/// In icons a second.
constexpr float kBlurFromSpeed = 6;
constexpr float kFullBlurSpeed = 20;
constexpr float kBlurStretch = 0.35f;

std::string IconName(int index) {
  constexpr std::array kRewardNames{"RewardIcon", "RewardIcon2", "RewardIcon3"};
  const int reward = index - SlotReel::kRewardIcon;
  return reward >= 0 && reward < std::ssize(kRewardNames) ? kRewardNames[reward] : "Icon";
}

}  // namespace

SlotReel::SlotReel(int restingIcon) : rest(restingIcon) {
  node.Add<ClipRect>(Rect::Around({}, kWindow));
  slots::AddPicture(node, "Slots/Reel");
  glow = slots::AddPicture(node, "Slots/Reel_Glow");
  glow->tint.a = 0;

  const std::vector<E_GearType> gears = SlotRules::UnlockedGears();
  for (int i = 0; i < kIconCount; ++i) {
    // The gears repeat round the reel: with four unlocked, icon 4 shows the first again. At least
    // one must be unlocked, or the modulo divides by zero.
    icons.emplace_back(node.AddChild(IconName(i)).Add<SlotMachine_RewardIcon>(gears.at(i % gears.size())));
  }

  streaks = slots::AddPicture(node, "Slots/Reel_Streaks").Get<SpriteRenderer>();
  streaks->style.mode = DrawMode::Tiled;
  streaks->color.a = 0;
}

void SlotReel::SetPosition(float value) {
  position = value;
  for (int i = 0; i < kIconCount; ++i) {
    Node& icon = icons[i]->node;
    // The signed shorter way round, so an icon just behind the front gets a small negative angle
    // and not one near 360.
    const float degrees = DeltaAngle(position * kDegreesPerIcon, i * kDegreesPerIcon);
    const Vec2 onDrum = Vec2::FromAngle(degrees);
    icon.SetActive(std::abs(degrees) < kHiddenBeyondDegrees);
    icon.SetLocalY(onDrum.y * kDrumRadius);
    // The cosine flattens an icon as it turns away: full height at 0 degrees, half at 60. Blur
    // stretches it by up to 35% more.
    icon.SetScale(Vec2{1, onDrum.x * (1 + kBlurStretch * blur)} * kIconScale);
    icon.tint.a = 1 - blur / 4;
  }
}

void SlotReel::LateUpdate() {
  // A frame without time would divide by zero below. `lastPosition` is left alone too, so movement
  // made meanwhile counts in the next timed frame.
  if (Time::Delta() <= 0) return;
  // Takes the shorter way across the wrap: on a reel of 12 icons, going from 11.5 to 0.5 is a move
  // of 1, not -11.
  const float moved = std::remainder(position - std::exchange(lastPosition, position), float{kIconCount});
  // For example, 13 icons a second is halfway from 6 to 20 and gives a blur of 0.5.
  blur = InverseLerp(kBlurFromSpeed, kFullBlurSpeed, moved / Time::Delta());
  streaks->color.a = blur;
  streaks->style.scroll.y = -position / 2;
}

}  // namespace velkaro
