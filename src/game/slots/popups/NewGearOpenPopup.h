#pragma once

#include "engine/render/Label.h"
#include "engine/ui/Image.h"
#include "game/shell/popups/RootPopup.h"
#include "game/slots/SlotParts.h"

namespace velkaro {

/// The picture of a new gear.
class NewGearIcon final : public Component {
 public:
  Ref<Image> iconImage;

  void SetType(E_GearType gearType) { iconImage->sprite = slots::GearArt(gearType); }
};

/// Ties an item of the popup to its gear.
class ChipForNewGearOpenPopup final : public Component {
 public:
  explicit ChipForNewGearOpenPopup(E_GearType gearType) : gearType(gearType) {}

  E_GearType GearType() const { return gearType; }

 private:
  E_GearType gearType;
};

/// "PopupNewGearOpen": announces gears that have just been unlocked.
class NewGearOpenPopup final : public RootPopup {
 public:
  std::vector<Ref<ChipForNewGearOpenPopup>> chipNewItems;
  Ref<Label> titleText;
  Ref<Label> noteText;

  /// Throws for a gear that has no item. The words speak of one gear or of several.
  void SetNewGearList(const std::vector<E_GearType>& gears);

 private:
  void Start() override;
};

}  // namespace velkaro
