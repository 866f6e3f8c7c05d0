#include "game/adventure/Adventure_ObjectInfo.h"

#include "game/adventure/AdventureManager.h"
#include "game/adventure/AdventureObjectInfoPopup.h"
#include "game/model/rules/Term.h"
#include "game/shell/popups/PopupManager.h"

namespace velkaro {
namespace {

using enum E_AdventureObjectType;

constexpr Vec2 kRestOffset{0, 2};
constexpr Vec2 kRunOffset{0, -3.5f};
constexpr Vec2 kObjectOffset{0, -4};
/// Half the height of the time left over an object, or of its done mark, in world units; and the room between it and
/// the label's plate, in the canvas's pixels.
constexpr float kTimeHalfHeight = 0.55f;
constexpr float kTimeClearance = 8;

const char* PrefixOf(E_AdventureObjectType type) {
  switch (type) {
    case Asteroid:
      return "AS";
    case Asteroid_Special:
      return "XS";
    case Capsule:
      return "CP";
    case Capsule_Special:
      return "XP";
    case RandomCapsule:
      return "RC";
    case RandomCapsule_Special:
      return "XR";
    case Satellite:
      return "ST";
    case Satellite_Special:
      return "XT";
    case Alien:
      return "AL";
    case Alien_Special:
      return "XL";
    case Planet:
      return "PL";
    case Boss:
      return "BS";
    default:
      return "UN";
  }
}

/// Puts the object where the popup leaves it in view, or back where the ship flies.
void AimCamera(Vec2 offset) {
  if (AdventureManager* manager = AdventureManager::Instance(); manager && manager->camera) {
    manager->camera->offset = offset;
  }
}

void ShowAll(const std::vector<Ref<Node>>& nodes, bool show) {
  for (const Ref<Node>& hidden : nodes) {
    if (hidden) hidden->SetActive(show);
  }
}

}  // namespace

void Adventure_ObjectInfo::SetTargetObj(AdventureObject& obj) {
  targetObj = obj;
  noText->SetText(GenerateObjectCode(obj.type, obj.objIdx));
  nameText->SetText(Term(fmt::format("Name/Name_{}", obj.type)));
  categoryText->SetText(Term(fmt::format("Name/Category_{}", obj.type)));
  FinalUpdate();
}

std::string Adventure_ObjectInfo::GenerateObjectCode(E_AdventureObjectType objectType, int objectIdx) {
  return fmt::format("{}-{:04}", PrefixOf(objectType), std::abs(objectIdx) % 10000);
}

void Adventure_ObjectInfo::FinalUpdate() {
  if (!targetObj) return;
  AdventureManager* manager = AdventureManager::Instance();
  if (!manager || !manager->camera) return;
  const Camera& camera = *manager->camera;
  Vec2 point = camera.WorldToCanvas(targetObj->node.Position());
  // The time left of a job, or the mark of one done, stands over the object too: the plate keeps above it.
  const AdventureObjectLeftTime* time = targetObj->leftTime.Get();
  if (time && time->node.IsActive() && clickArea) {
    const float timeTop = camera.WorldToCanvas(time->node.Position() + Vec2{0, kTimeHalfHeight}).y;
    const float plateBottom = clickArea->GetRect()->Bounds().min.y - node.Position().y;
    point.y = std::max(point.y, timeTop + kTimeClearance - plateBottom);
  }
  node.SetPosition(point);
}

Task<> Adventure_ObjectInfo::OnClickAbout() {
  PopupManager& popups = PopupManager::Instance();
  if (!popups.IsEmpty() || !targetObj) co_return;
  Attempt("Adventure_ObjectInfo - The object's popup could not open", [&] {
    auto& popup = popups.Add<AdventureObjectInfoPopup>("PopupSpaceAdventure_View");
    popup.SetTargetObj(*targetObj);
    const bool isRun = targetObj->type == Planet || targetObj->type == Boss;
    AimCamera(isRun ? kRunOffset : kObjectOffset);
    ShowAll(needHideObjList, false);
    // Values and handles only: the label may be gone by the time the popup closes.
    std::vector<Ref<Node>> hidden = needHideObjList;
    popup.SetOnWillCloseListener([hidden] {
      AimCamera(kRestOffset);
      ShowAll(hidden, true);
    });
  });
}

}  // namespace velkaro
