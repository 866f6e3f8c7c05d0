/*
 * Builds and fills a pass quest's row, and sends the ship to an object that serves the quest. A
 * tap asks for confirmation, then MoveToTarget picks the object kind, closes the pass popup and
 * leaves the flight to the popup's destroy listener. The row is gone by then, so the flight step
 * depends only on the kind and on what it finds in the scene.
 */
#include "game/adventure/Item_AdventurePassQuest.h"

#include <optional>

#include "engine/ui/Button.h"
#include "game/adventure/AdventureManager.h"
#include "game/adventure/AdventurePassPopup.h"
#include "game/model/GameRoot.h"
#include "game/model/player/Lookup.h"
#include "game/model/tables/AdventureQuestData.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

/// A visit and the energy spent count by playing on: there is nothing to fly to.
bool CountsByPlaying(E_AdventureQuestType type) {
  return type == E_AdventureQuestType::Adventure_Visit_Today || type == E_AdventureQuestType::Adventure_Use_Energy;
}

// Quest types without a matching map object give nullopt, which MoveToTarget answers with the "not
// found" alert. A new quest type that flies somewhere needs its case here.
std::optional<E_AdventureObjectType> TargetOf(E_AdventureQuestType type) {
  switch (type) {
    case E_AdventureQuestType::Adventure_Enter_Asteroid:
      return E_AdventureObjectType::Asteroid;
    case E_AdventureQuestType::Adventure_Enter_Capsule:
      return E_AdventureObjectType::Capsule;
    case E_AdventureQuestType::Adventure_Enter_Satelite:
      return E_AdventureObjectType::Satellite;
    case E_AdventureQuestType::Adventure_Enter_RandomCapsule:
      return E_AdventureObjectType::RandomCapsule;
    default:
      return std::nullopt;
  }
}

/// Flies to the nearest object of the kind. It asks the scene afresh, since it runs after the popup has gone.
void FlyToNearest(E_AdventureObjectType kind) {
  AdventureManager* manager = AdventureManager::Instance();
  if (!manager || !manager->ship || !manager->adventureMap) return;
  SpaceShip& ship = *manager->ship;
  AdventureObject* nearest = nullptr;
  for (const Ref<AdventureObject>& obj : manager->adventureMap->objects) {
    // Emptied references, other kinds and inactive objects are passed over.
    if (!obj || obj->type != kind || !obj->node.IsActive()) continue;
    // The comparison is strict, so of two objects equally far away the earlier in the list wins.
    if (!nearest || Distance(obj->node.Position(), ship.node.Position()) <
                        Distance(nearest->node.Position(), ship.node.Position())) {
      nearest = obj.Get();
    }
  }
  // With no active object of the kind, the ship is left as it was.
  if (nearest) ship.StartAutoMovement(nearest->node);
}

}  // namespace

ui::Element Item_AdventurePassQuest::Describe(int index) {
  // The Bind calls below fill the component's references, which UpdateSlot then writes to. The
  // index is used only for the button's name, such as Btn_PassQuest_2.
  return ui::Widget<Item_AdventurePassQuest>([index](Item_AdventurePassQuest& row) {
    const auto face =
        ui::Row({.gap = 8},
                ui::Stack(
                    theme::Badge(Term("Popup/Popup_Adventure_Daily"), theme::Hue::Blue).Bind(row.daiilyContainer),
                    theme::Badge(Term("Popup/Popup_Adventure_Season"), theme::Hue::Violet).Bind(row.specialContainer)),
                // The text takes whatever the badge and the points leave of the row.
                ui::Column({.gap = 0, .align = Align::Start},
                           theme::Text(Style::Label).FillWidth().Wrap().AlignText(TextAlign::Left).Bind(row.titleDaily),
                           theme::Text(Style::Small).Bind(row.countDaily))
                    .Flex(),
                ui::Row({.gap = 4}, theme::Icon("Star", 36), theme::Text(Style::Label).Bind(row.pointDaily)))
            .FillWidth();
    return ui::Stack(
        theme::Tappable(fmt::format("Btn_PassQuest_{}", index), theme::Panel(face).Width(620))
            .OnTap(row, &Item_AdventurePassQuest::OnClick)
            .Bind(row.rowButton),
        // On the panel's corner, clear of the points.
        theme::Icon("Check", 56).Anchor(anchor::kTopRight, anchor::kCenter).At(-16, -10).Bind(row.clearContainer));
  });
}

void Item_AdventurePassQuest::UpdateSlot(const AdventureQuestData& data) {
  questData = &data;
  // The record is used without a null check, so rows may be filled only while an adventure record
  // exists.
  AdventureRecord& record = *GameRoot::UDS().GetAdventureRecord();
  // Every reset type other than Daily gets the season badge.
  const bool daily = data.reset_type == E_ResetType::Daily;
  daiilyContainer->SetActive(daily);
  specialContainer->SetActive(!daily);
  // The enumerator's name is part of the text keys: Adventure_Enter_Capsule looks up
  // Name/Type_Adventure_Enter_Capsule and Desc/Adventure_Enter_Capsule. Renaming an enumerator
  // means renaming its texts too.
  const std::string name = EnumName(data.type);
  titleDaily->SetText(fmt::format("<color=#FFEEA1>{}</color> {}", Term("Name/Type_" + name), Term("Desc/" + name)));
  countDaily->SetText(fmt::format("{}/{}", record.GetQuestProgressCount(data.index), data.count));
  pointDaily->SetText(fmt::format("{}", data.point));
  clearContainer->SetActive(IsListed(record.CompleteQuestList, data.index));
  rowButton->Get<Button>().SetInteractable(!CountsByPlaying(data.type));
}

void Item_AdventurePassQuest::OnClick() {
  // No quest is set until UpdateSlot has run.
  if (!questData) return;
  const E_AdventureQuestType type = questData->type;
  // The button is already off for these quests, but OnClick is public and can be called without
  // it.
  if (CountsByPlaying(type)) return;
  PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Adventure_Move_To_Target"),
                                     Bind(*this, &Item_AdventurePassQuest::MoveToTarget), false);
}

void Item_AdventurePassQuest::MoveToTarget() {
  AdventureManager* manager = AdventureManager::Instance();
  const std::optional<E_AdventureObjectType> kind = questData ? TargetOf(questData->type) : std::nullopt;
  // Checked before the popup closes, so that a quest with no destination leaves it open under the
  // alert.
  if (!manager || !manager->ship || !manager->adventureMap || manager->adventureMap->objects.empty() || !kind) {
    PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Adventure_Not_Found"));
    return;
  }
  AdventurePassPopup* popup = AdventurePassPopup::Opened();
  if (!popup) return;
  const E_AdventureObjectType target = *kind;
  // The listener holds a copy of the kind and not the row, which goes away with the popup. It has
  // to be set before OnClickClose.
  popup->SetOnDestroyListener([target] { FlyToNearest(target); });
  popup->OnClickClose();
}

}  // namespace velkaro
