#pragma once

#include <vector>

#include "engine/render/Label.h"
#include "engine/task/Task.h"
#include "engine/ui/Slider.h"
#include "game/model/enums/AdventureEnums.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

struct AdventureQuestData;
struct AdventureRecord;
class IconItem;

namespace adventure {

/// The season's galaxies are numbered from 1; the last one has no warp.
inline constexpr int kLastGalaxy = 3;

/// The galaxy quests of the map that the player is on.
E_AdventureQuestCategory GalaxyCategory(int mapIdx);
std::vector<const AdventureQuestData*> GalaxyQuests(const AdventureRecord& record);
/// Whether every galaxy quest of the map has been claimed.
bool IsGalaxyCleared(AdventureRecord& record);
/// Covers the screen and loads the next galaxy. Runs on values: the popup that asked is gone by then.
Task<> MoveNextGalaxy();

}  // namespace adventure

/// One galaxy quest, claimed by hand.
class Item_AdventureQuest final : public Component {
 public:
  Ref<IconItem> rewward;
  Ref<Label> descText;
  Ref<Label> countText;
  Ref<Node> getRewardButton;
  Ref<Node> getRewardButtonRedDot;
  Ref<Node> canClearObj;
  Ref<Node> ClearObj;

  void SetData(const AdventureQuestData& data, Action cb);
  void UpdateUI();
  void OnClickGetRewardButton();

 private:
  const AdventureQuestData* questData = nullptr;
  Action refreshCb;
};

/// The galaxy's quests, and the warp to the next galaxy once they are all claimed.
class AdventureQuestListPopup final : public RootPopup {
 public:
  static void Build(Node& root);

  Ref<Label> titleText;
  Ref<Label> descText;
  Ref<Node> progressArea;
  Ref<Node> questArea;
  Ref<Node> allClearArea;
  Ref<Node> questContainer;
  Ref<Slider> questProgress;
  Ref<Label> questProgressText;

  void UpdateUI();
  void OnClickMoveNext();

 private:
  void Start() override;

  bool isMoveNext = false;
};

/// The banner of the screen that shows the next galaxy quest to do.
class Adventure_NextSpaceQuestView final : public Component {
 public:
  Ref<Label> titleText;
  Ref<Label> descText;
  Ref<Node> clearEff;
  Ref<Node> redDot;

  void UpdateUI();

 private:
  void Start() override;
};

}  // namespace velkaro
