/*
 * Passes the digger to the item tile and notes whether its count is special; the rays stay as they
 * are until ShowEffect is called.
 */
#include "game/widgets/IconDigger.h"

#include "game/widgets/Theme.h"

namespace velkaro {

void IconDigger::SetDigger(E_DiggerType type, int count) {
  icon->SetDigger(type, count);
  showEffect = count >= IconItem::kSpecialDiggerCount;
}

ui::Element theme::DiggerTile(float size) {
  return ui::Widget<IconDigger>([=](IconDigger& digger) {
    return ui::Stack(Rays(kGold, size * 2).Anchor(anchor::kCenter).Hidden().Bind(digger.effect),
                     ItemTile(size).Bind(digger.icon));
  });
}

}  // namespace velkaro
