/*
 * Steps that the adventure tests share: finding a table row or a shown map object, parking the
 * ship, opening a label and clicking through the walk-through, with OpenLabel relying on an object
 * that FlyTo has brought into reach.
 */
#include "AdventureTest.h"

#include "game/model/tables/DiggerData.h"
#include "game/shell/tutorial/TutorialManager.h"

namespace velkaro {

int AdventureTest::Row(std::string_view digger) {
  // An unknown name leaves ParseEnum empty, so `digger` must spell an E_DiggerType exactly.
  return DiggerData::DiggerDataList.Get(&DiggerData::digger_type, *ParseEnum<E_DiggerType>(digger)).index;
}

AdventureObject& AdventureTest::ObjectOf(E_AdventureObjectType type) {
  for (const Ref<AdventureObject>& obj : Map().objects) {
    // Objects whose node is inactive are passed over, so a map that holds only hidden ones of the
    // kind ends in the throw.
    if (obj->type == type && obj->node.IsActive()) return *obj;
  }
  throw std::runtime_error(fmt::format("No {} is shown", type));
}

void AdventureTest::FlyTo(AdventureObject& obj) {
  Ship().node.SetPosition(obj.node.Position() + Vec2{0, -1});
  game.Wait(0.5f);
}

void AdventureTest::OpenLabel() {
  game.Run("wait-tap ClickArea");
  game.WaitUntil([] { return PopupManager::Instance().IsShowDialog("PopupSpaceAdventure_View"); }, "the object");
  game.Wait(0.8f);
}

void AdventureTest::FinishWalkThrough() {
  // The cap of 200 steps at 0.3 seconds each ends a stuck walk-through after about a minute of
  // waiting; the caller then still sees IsFirstEnterTutorial.
  for (int step = 0; step < 200 && Screen().IsFirstEnterTutorial(); ++step) {
    if (const Node* target = TutorialManager::Instance().GetTarget(); target && game.CanTap(target->name)) {
      game.Tap(target->name);
    } else if (game.CanTap("Btn_TutorialNext")) {
      game.Tap("Btn_TutorialNext");
    } else if (game.CanTap("Btn_Close") && !PopupManager::Instance().IsShowDialog("PopupSpaceAdventure_View")) {
      game.Tap("Btn_Close");
    }
    game.Wait(0.3f);
  }
}

}  // namespace velkaro
