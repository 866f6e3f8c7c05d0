#pragma once

#include "game/shell/dialogs/AlertPopup.h"

namespace velkaro {

class IconItem;

/// An alert with a row of item tiles above its message, for the opener to fill.
class ItemAlertPopup final : public AlertPopup {
 public:
  IconItem& GetIconItem() const;
  IconItem& AddIconItem();

  Ref<IconItem> iconItem;
};

}  // namespace velkaro
