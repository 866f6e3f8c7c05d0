#pragma once

#include "engine/ui/Element.h"
#include "game/slots/SlotMachine_Chip.h"

namespace velkaro {

/// The glass into which chips fall, and the pool of their objects. A drop too big for it is spread over lanes one
/// behind another, so that any number makes a heap that fits.
class ChipGlass final : public Component {
 public:
  /// The glass with its frame, for a parent that gives it a size.
  static ui::Element Describe();

  /// Two layers whose origin is the spout.
  Ref<Node> behindSpout;
  Ref<Node> chipContainer;
  /// Over the whole page; the page provides it.
  Ref<Node> flightLayer;
  /// Every chip made so far, in that order.
  std::vector<Ref<SlotMachine_Chip>> chips;

  /// Empties the glass for that many chips.
  void BeginDrop(int count);
  /// Shoots the next chip out of the spout.
  void Eject(E_GearType gear);
  /// Sets the next chip above the glass, to rain down with the others.
  void Stack(E_GearType gear);
  void Clear();

 private:
  SlotMachine_Chip& NextChip(E_GearType gear, Vec2 position);

  Ref<RectTransform> interior;
  Ref<Node> spout;
  int placed = 0;
  int lanes = 1;
};

}  // namespace velkaro
