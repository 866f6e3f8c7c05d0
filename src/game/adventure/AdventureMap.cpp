/*
 * Decides which objects of a galaxy are to be seen, from what the season's record says. Claimed
 * objects are hidden first; then the special ones are set on or off by the day's list, which is
 * drawn here when the record has none. The list lives in the record, so a rebuilt map shows the
 * same finds.
 */
#include "game/adventure/AdventureMap.h"

#include "base/Random.h"
#include "game/model/GameRoot.h"
#include "game/model/player/Lookup.h"

namespace velkaro {
namespace {

using enum E_AdventureObjectType;

bool IsSpecial(E_AdventureObjectType type) { return EnumName(type).find("_Special") != std::string_view::npos; }

}  // namespace

void AdventureMap::Start() {
  CheckClearObjects();
  CheckSpecialObjects();
}

AdventureObject* AdventureMap::GetAdventureObject(int objIdx) const {
  for (const Ref<AdventureObject>& obj : objects) {
    if (obj && obj->objIdx == objIdx) return obj.Get();
  }
  return nullptr;
}

void AdventureMap::CheckClearObjects() {
  const AdventureRecord* record = GameRoot::UDS().GetAdventureRecord();
  if (!record) return;
  for (const Ref<AdventureObject>& obj : objects) {
    if (obj && record->IsClear(obj->Info())) obj->node.SetActive(false);
  }
}

void AdventureMap::CheckSpecialObjects() {
  AdventureRecord* record = GameRoot::UDS().GetAdventureRecord();
  if (!record) return;
  std::vector<int>& picked = record->DailySpecialObjectList;
  // A list already drawn is kept; a new draw waits until the record's list is empty.
  if (picked.empty()) {
    for (const E_AdventureObjectType kind :
         {Asteroid_Special, Capsule_Special, RandomCapsule_Special, Satellite_Special, Alien_Special}) {
      std::vector<int> ofKind;
      for (const Ref<AdventureObject>& obj : objects) {
        if (obj && obj->type == kind) ofKind.push_back(obj->objIdx);
      }
      // Shuffled, then cut to the count, so none is drawn twice. With a count of 2, three
      // candidates give two and a single one gives itself.
      Random::Shared().Shuffle(ofKind);
      const int count = kind == Asteroid_Special ? kDailyAsteroidSpecials : kDailyOtherSpecials;
      for (int i = 0; i < std::min<int>(count, std::ssize(ofKind)); ++i) picked.push_back(ofKind[i]);
    }
    // What is being explored stays on the map, drawn or not.
    for (const AdventureObjectRecord& entry : record->AdventureObjectRecords) {
      if (IsSpecial(entry.ObjectType) && !IsListed(picked, entry.ObjectIdx)) picked.push_back(entry.ObjectIdx);
    }
  }
  for (const Ref<AdventureObject>& obj : objects) {
    if (!obj || !IsSpecial(obj->type)) continue;
    // Claims are checked again, as this call could otherwise turn on what CheckClearObjects has
    // hidden.
    obj->node.SetActive(IsListed(picked, obj->objIdx) && !record->IsClear(obj->Info()));
  }
}

}  // namespace velkaro
