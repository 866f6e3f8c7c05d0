#pragma once

#include <optional>

#include "engine/task/Task.h"
#include "engine/ui/Element.h"
#include "game/model/rules/Balancing.h"

namespace velkaro {

/// One slot of the row over the Digger tab. An open slot shows the digger in it or an empty frame; the first closed
/// one shows what opening it costs. It names its digger by table index, never by record, since a load replaces the
/// record.
class DiggerSlotView final : public Component {
 public:
  static ui::Element Describe(int index);

  /// An empty `diggerIndex` leaves the slot empty.
  void SetDigger(int index, std::optional<int> diggerIndex, Action cb);
  void UpdateUI();
  /// Crystals for a crystal user, star coins for the others, more for each slot already open.
  static ItemAmount GetUnlockCost();
  void OnClick();
  void OnClickUnLock();

  Ref<Image> slotImage;
  Ref<Label> slotText;
  Ref<Image> diggerImage;
  Ref<Node> glowEff;
  Ref<Node> emptyIcon;
  Ref<Node> lockObj;
  Ref<Node> priceObj;
  Ref<Image> openPriceIcon;
  Ref<Label> openPriceText;
  /// An empty slot, and the lock of any slot but the next one, take no tap.
  Ref<Button> slotButton;
  Ref<Button> lockButton;

  int slotIndex = 0;

 private:
  static void OpenSlot(ItemAmount price, bool isCrystal, Action refresh);

  std::optional<int> diggerIndex;
  Action refreshAction;
};

}  // namespace velkaro
