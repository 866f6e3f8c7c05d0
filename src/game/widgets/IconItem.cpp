/*
 * Fills one tile from several kinds of data. Items and costs go through ShowItem, which remembers
 * what is shown and rewires the tap; gear, board modules and unlocks go through ShowWithoutAmount,
 * which swaps the picture and hides the amount. A tap builds its popup from the remembered item,
 * so after a picture-only call it still concerns the last item set.
 */
#include "game/widgets/IconItem.h"

#include "base/Text.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/AlphabeticNotationExtension.h"
#include "game/model/rules/Balancing.h"
#include "game/model/tables/RewardData.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/dialogs/ItemViewPopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/Theme.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

constexpr Color kOrdinaryBackground = Color::Hex(0x8f7bf0);
constexpr Color kWeaponBackground = Color::Hex(0xff4fa0);
constexpr Color kSpecialBackground = Color::Hex(0xff55d1);
constexpr Color kPlainBackground = Color::Hex(0x9c7158);

/// The thousands in which the items of a kind are numbered. The first two numbers of each are not among them.
enum class ItemBlock { Gear = 5000, Digger = 6000, PlanetWeapon = 7000 };

// For Gear, 5001 has offset 1 and is out, 5002 to 5999 are in, and 6000 has offset 1000 and is
// out.
bool IsIn(ItemBlock block, E_ItemType type) {
  const int offset = static_cast<int>(type) - static_cast<int>(block);
  return offset >= 2 && offset < 1000;
}

/// What follows "Name/" and "Desc/" in an item's terms.
std::string TermSuffix(E_ItemType type) {
  const std::string name = EnumName(type);
  if (!IsIn(ItemBlock::Digger, type)) return name;
  // Diggers share two pairs of terms, and the enum name decides which pair one gets, so renaming a
  // digger can change its text.
  return Text::Contains(name, "_Event_") ? "Digger_Event" : "Digger_Normal";
}

}  // namespace

void IconItem::SetItem(E_ItemType type, BigNumber amount) {
  ShowItem(type, amount);
  const bool isWeapon = IsIn(ItemBlock::Gear, type) || IsIn(ItemBlock::PlanetWeapon, type);
  if (isWeapon) bgImage->color = kWeaponBackground;
  if (isWeapon || amount.IsZero()) amountText->node.SetActive(false);
  if (!amount.IsZero() && !IsIn(ItemBlock::PlanetWeapon, type)) amountText->SetText(ToAlphabet(amount));
}

void IconItem::SetItem(E_ItemType type, int amount) { SetItem(type, AmountOf(type, amount)); }

BigNumber IconItem::AmountOf(E_ItemType type, int amount) {
  return type == E_ItemType::Coin_A ? Balancing::GetCoinAmount(amount) : BigNumber(amount);
}

// Wrapping the amount selects the BigNumber overload, so Coin_A is shown as given here and does
// not pass through AmountOf.
void IconItem::SetItem(const RewardData& data) { SetItem(data.type, BigNumber(data.amount)); }

void IconItem::SetItem(int rdIdx) { SetItem(RewardData::RewardDataMap.at(rdIdx)); }

void IconItem::SetNeedItem(E_ItemType type, BigNumber needCount) {
  // This has to come first, as it clears the shortage flag and hides the plate, both of which are
  // set below.
  ShowItem(type, needCount);
  const BigNumber owned = GameRoot::UDS().GetItemCount(type);
  // A stock equal to the cost covers it: 5 of 5 is green, 4 of 5 is red and short.
  isShort = owned < needCount;
  amountText->SetText(fmt::format("<color={}>{}/{}</color>", isShort ? "#FF5D60" : "#13FF34", ToAlphabet(owned),
                                  ToAlphabet(needCount)));
  amountPlate->SetActive(true);
  amountText->node.SetActive(true);
}

void IconItem::SetGear(E_GearType gearType) {
  ShowWithoutAmount(AtlasManager::Instance().GetSprite(E_AtlasType::Gear, EnumName(gearType)));
}

void IconItem::SetDigger(E_DiggerType diggerType, int amount) {
  iconImage->sprite = AtlasManager::Instance().GetDiggerSprite(diggerType);
  amountText->SetText(Text::Grouped(amount));
  // Both outcomes write the colour, so a reused tile does not keep the other one: 49 copies are
  // plain, 50 special.
  bgImage->color = amount >= kSpecialDiggerCount ? kSpecialBackground : kPlainBackground;
}

void IconItem::SetBoardModule(int index, int grade) {
  ShowWithoutAmount(AtlasManager::Instance().GetBoardModuleSprite(index));
  bgImage->color = grade > 1 ? kSpecialBackground : kPlainBackground;
}

void IconItem::SetContentsOpen(E_ContentsOpenType type) {
  ShowWithoutAmount(AtlasManager::Instance().GetSprite(E_AtlasType::Contents, EnumName(type)));
}

void IconItem::SetClickable(bool clickable) {
  isClickable = clickable;
  node.Get<Button>().SetInteractable(clickable);
}

void IconItem::OnClickItem() {
  // The method is public, so the flag also stops direct calls that bypass the button.
  if (!isClickable) return;
  const std::string nameKey = "Name/" + TermSuffix(itemType);
  const std::string descKey = "Desc/" + TermSuffix(itemType);
  const Localization& localization = Platform::Get().GetLocalization();
  if (!localization.Has(nameKey) || !localization.Has(descKey)) return;
  auto& view = PopupManager::Instance().Add<ItemViewPopup>("PopupItemView");
  view.SetItem(itemType, itemAmount, Term(nameKey), Term(descKey));
}

void IconItem::ShowItem(E_ItemType type, BigNumber amount) {
  isShort = false;
  itemType = type;
  itemAmount = amount;
  amountPlate->SetActive(false);
  iconImage->sprite = AtlasManager::Instance().GetItemSprite(type);
  Signal<>& onClick = node.Get<Button>().onClick;
  // Without this, handlers would pile up on a tile that is set again. It also drops those added by
  // others, so they must be added after the item is set.
  onClick.Clear();
  onClick.Add(*this, &IconItem::OnClickItem);
}

void IconItem::ShowWithoutAmount(Sprite sprite) {
  isShort = false;
  iconImage->sprite = sprite;
  amountText->node.SetActive(false);
}

ui::Element theme::ItemTile(float size) {
  return ui::Widget<IconItem>([=](IconItem& tile) {
    const float rim = size * 0.11f;
    const Element icon = ui::Image().Name("Icon").Fill({rim, rim * 0.7f, rim, rim * 1.3f}).Bind(tile.iconImage);
    // The font does not go below 22: a tile of 80 would give 19.2 and gets 22, one of 100 gets 24.
    const Element amount = Text().Name("Amount").FontSize(std::max(size * 0.24f, 22.0f)).Bind(tile.amountText);
    const Element face = ui::Image("UI/Tile")
                             .Tint(kOrdinaryBackground)
                             .Bind(tile.bgImage)
                             .Add(icon)
                             .Add(ui::Image("UI/Capsule")
                                      .Tint(kInk)
                                      .Anchor(anchor::kBottom)
                                      .FillWidth()
                                      .Height(size * 0.34f)
                                      .Hidden()
                                      .Bind(tile.amountPlate))
                             .Add(Element(amount).Anchor(anchor::kBottom).FillWidth().Margin({6, 0, 6, size * 0.04f}));
    return Tappable("Btn_Item", face).Size(size);
  });
}

}  // namespace velkaro
