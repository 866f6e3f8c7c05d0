#include "game/slots/ChipGlass.h"

#include "base/Random.h"
#include "game/slots/SlotParts.h"

namespace velkaro {
namespace {

constexpr Vec2 kGravity{0, -2200};
constexpr float kEjectSpeed = 620;
constexpr float kEjectFan = 0.4f;
constexpr float kEjectSpin = 900;

constexpr int kStackHalfWidth = 128;
constexpr int kChipsPerRow = 10;
constexpr float kRowHeight = 25;

/// The share of the glass that one lane's chips may take, counting the square around each.
constexpr float kLaneFill = 0.7f;

constexpr float kFrameWidth = 22;
constexpr float kWallThickness = 400;
/// Taller than any stack of held chips.
constexpr float kWallHeight = 100'000;

ui::Element Wall(Vec2 edge, Vec2 size, Vec2 outwards) {
  return ui::Stack().Name("Wall").Anchor(edge).With<SolidBody>(
      SolidDef{.size = size, .offset = outwards * (kWallThickness / 2), .friction = 0.2f, .isStatic = true});
}

}  // namespace

ui::Element ChipGlass::Describe() {
  return ui::Widget<ChipGlass>([](ChipGlass& glass) {
    const auto layer = [](const char* name) { return ui::Stack().Name(name).Anchor(anchor::kTop); };
    const ui::Element inside =
        ui::Stack(ui::Image("Slots/Glass_Back").Fill().Stretched(), theme::Spin(ui::Image("Slots/Glass_Emblem"), 20),
                  Wall(anchor::kLeft, {kWallThickness, kWallHeight}, kLeft),
                  Wall(anchor::kRight, {kWallThickness, kWallHeight}, kRight),
                  Wall(anchor::kBottom, {4 * kWallThickness, kWallThickness}, kDown),
                  layer("BehindSpout").Bind(glass.behindSpout),
                  ui::Image("Slots/Spout").Anchor(anchor::kTop).At(0, 14).Bind(glass.spout),
                  layer("Chips").Bind(glass.chipContainer),
                  ui::Image("Slots/Glass_Shine").Anchor(anchor::kTopLeft).At(8, -8))
            .Fill(kFrameWidth)
            .Pivot(anchor::kTop)
            .Clipped()
            .With<SolidWorld>(kGravity)
            .Bind(glass.interior);
    return ui::Stack(inside, ui::Image("Slots/Glass_Frame").Fill()).Name("Glass");
  });
}

void ChipGlass::BeginDrop(int count) {
  Clear();
  const Vec2 cells = interior->Size() / (2 * SlotMachine_Chip::kRadius);
  const int perLane = std::max(1, static_cast<int>(cells.x * cells.y * kLaneFill));
  lanes = 1 + count / perLane;
}

void ChipGlass::Eject(E_GearType gear) {
  const float slant = Random::Range(-kEjectFan, kEjectFan);
  NextChip(gear, {}).rb->SetVelocity(Vec2{slant, -1}.Normalized() * kEjectSpeed, -slant * kEjectSpin);
  tween::ScaleY(*spout, 1, 0.12f).From(1.25f);
}

void ChipGlass::Stack(E_GearType gear) {
  const float x = Random::Range(-kStackHalfWidth, kStackHalfWidth);
  NextChip(gear, {x, placed / kChipsPerRow * kRowHeight}).ChangeSortingOrder(true);
}

void ChipGlass::Clear() {
  for (const Ref<SlotMachine_Chip>& chip : chips) chip->node.SetActive(false);
  placed = 0;
}

SlotMachine_Chip& ChipGlass::NextChip(E_GearType gear, Vec2 position) {
  if (placed == std::ssize(chips)) {
    Node& made = chipContainer->AddChild("Chip");
    made.SetActive(false);
    chips.emplace_back(made.Add<SlotMachine_Chip>(*this));
  }
  SlotMachine_Chip& chip = *chips[placed];
  chip.Appear(position, placed++ % lanes);
  chip.SetGearType(gear);
  return chip;
}

}  // namespace velkaro
