#pragma once

#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/task/Task.h"
#include "game/adventure/AdventureObject.h"

namespace velkaro {

/// The label pinned over the object in reach: its code, name and kind. Tapping it opens the object's popup.
class Adventure_ObjectInfo final : public Component {
 public:
  Ref<Label> noText;
  Ref<Label> nameText;
  Ref<Label> categoryText;
  /// The tappable plate, which stands clear of the time left over the object.
  Ref<Node> clickArea;
  /// Hidden while the object's popup is open.
  std::vector<Ref<Node>> needHideObjList;

  void SetTargetObj(AdventureObject& obj);
  AdventureObject* GetTargetObj() const { return targetObj.Get(); }
  void ReleaseTarget() { targetObj = {}; }
  static std::string GenerateObjectCode(E_AdventureObjectType objectType, int objectIdx);
  Task<> OnClickAbout();

 private:
  void FinalUpdate() override;

  Ref<AdventureObject> targetObj;
};

}  // namespace velkaro
