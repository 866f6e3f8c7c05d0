#pragma once

#include "base/BigNumber.h"
#include "engine/render/Label.h"
#include "engine/ui/Image.h"
#include "game/model/enums/Enums.h"

namespace velkaro {

struct RewardData;

/// The tile of an item with its amount, which opens the item's view when tapped: `theme::ItemTile`.
/// A tile that is used again keeps the background colour and the hidden amount of what it showed before.
class IconItem : public Component {
 public:
  Ref<Image> bgImage;
  Ref<Image> iconImage;
  Ref<Label> amountText;
  /// Behind a coloured amount, which could not be read on the picture.
  Ref<Node> amountPlate;

  void SetItem(E_ItemType type, BigNumber amount);
  /// This form alone counts star coins as they are paid, which is double.
  void SetItem(E_ItemType type, int amount);
  /// The amount that the whole-number form shows.
  static BigNumber AmountOf(E_ItemType type, int amount);
  void SetItem(const RewardData& data);
  void SetItem(int rdIdx);
  /// A cost against the player's stock.
  void SetNeedItem(E_ItemType type, BigNumber needCount);
  E_ItemType GetItemType() const { return itemType; }
  const BigNumber& GetAmount() const { return itemAmount; }
  /// Whether it shows a cost that the player's stock does not cover.
  bool IsShort() const { return isShort; }

  /// These only show a picture: they leave the tap as it is.
  void SetGear(E_GearType gearType);
  void SetDigger(E_DiggerType diggerType, int amount);
  void SetBoardModule(int index, int grade);
  void SetContentsOpen(E_ContentsOpenType type);

  void SetClickable(bool clickable);
  void OnClickItem();

  /// From this many copies on, a digger is a special find.
  static constexpr int kSpecialDiggerCount = 50;

 private:
  void ShowItem(E_ItemType type, BigNumber amount);
  void ShowWithoutAmount(Sprite sprite);

  E_ItemType itemType{};
  BigNumber itemAmount;
  bool isClickable = true;
  bool isShort = false;
};

}  // namespace velkaro
