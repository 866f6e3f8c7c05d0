#pragma once

#include "game/shell/dialogs/AlertPopup.h"

namespace velkaro {

class IconItem;

/// An alert with a row of item tiles above its message, for the opener to fill. While a tile shows a cost that the
/// player cannot meet, its positive button is grey rather than a green that promises the trade.
class ItemAlertPopup final : public AlertPopup {
 public:
  IconItem& GetIconItem() const;
  IconItem& AddIconItem();

  Ref<IconItem> iconItem;

 private:
  void LateUpdate() override;
};

}  // namespace velkaro
