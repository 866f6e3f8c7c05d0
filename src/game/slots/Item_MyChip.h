#pragma once

#include "engine/render/Label.h"
#include "engine/ui/Element.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/slots/SlotMachine_GearLvUpButton.h"

namespace velkaro {

/// A gear's counter under the slot machine: its level, and how far its chips have filled the next.
class Item_MyChip final : public Component {
 public:
  static ui::Element Describe(E_GearType gear);

  Ref<Label> levelText;
  Ref<Label> expText;
  Ref<Node> lockIcon;
  Ref<Image> iconImg;
  Ref<SlotMachine_GearLvUpButton> lvUpButton;

  void SetGearType(E_GearType type);
  E_GearType GetGearType() const { return gearType; }
  void UpdateUI();
  /// Answers a chip that has arrived.
  void Bump();
  void ShowLevelUp();
  void OnClick();

 private:
  bool LeadsToShop() const;

  Ref<Button> button;
  Ref<Node> card;
  Ref<Node> glowEffect;
  Ref<Node> levelUpEffect;
  Ref<Slider> expBar;
  Tween bump;
  E_GearType gearType = E_GearType::None;
};

}  // namespace velkaro
