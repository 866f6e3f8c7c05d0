/*
 * Looks once a second for an unseen package and turns the NEW mark on when it finds one.
 */
#include "game/shop/ShopButton.h"

#include "game/model/rules/Rules.h"
#include "game/widgets/Theme.h"
#include "platform/Preferences.h"

namespace velkaro {

ui::Element ShopButton::Describe() {
  return ui::Widget<ShopButton>([](ShopButton& button) {
    return ui::Stack(theme::Badge(Term("Package/New"), theme::Hue::Red)
                         .Name("NewProduct")
                         .FontSize(22)
                         .Hidden()
                         .Do(theme::TapThrough)
                         .Bind(button.newProductObj));
  });
}

void ShopButton::Start() {
  Check();
  Every(
      1,
      [this] {
        if (node.IsActive()) Check();
      },
      TimeBase::Real);
}

void ShopButton::Check() {
  // Once lit, the mark stays: nothing here turns it off, so the table need not be searched again.
  if (newProductObj->IsActiveSelf()) return;
  for (const StoreData* row : Const::GetStoreDataList(E_StoreCategory::Package)) {
    // One unseen package is enough. Its key is made from the row's index, as "p_100001".
    if (Prefs().GetInt(fmt::format("p_{}", row->index)) == 0) return newProductObj->SetActive(true);
  }
}

}  // namespace velkaro
