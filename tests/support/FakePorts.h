// Ports that answer from their fields and remember what they were asked.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/model/GameRoot.h"

namespace velkaro {

// Answers from state that a test sets straight in the fields. A skill or gear without an entry
// reads as zero, and nothing keeps the fields in step: adding to gearUpgrades does not add to
// upgradedGears.
struct FakeRun : RunPort {
  int GetSkillLevel(E_SkillType skill) const override { return skillLevels.value_or(skill, 0); }
  float GetSkillValue(E_SkillType skill) const override { return skillValues.value_or(skill, 0); }
  int GetGearUpgradeCount(E_GearType gear) const override { return gearUpgrades.value_or(gear, 0); }
  std::vector<E_GearType> GetUpgradedGears() const override { return upgradedGears; }
  bool IsMaxSkillSlot() const override { return isMaxSkillSlot; }
  const StageData* GetStageData() const override { return stage; }
  float GetBoardY() const override { return boardY; }
  int GetFeverPoint() const override { return feverPoint; }
  std::optional<float> GetBossHpRatio() const override { return bossHpRatio; }
  void OnClickExit() override { ++exitRequests; }

  OrderedMap<E_SkillType, int> skillLevels;
  OrderedMap<E_SkillType, float> skillValues;
  OrderedMap<E_GearType, int> gearUpgrades;
  std::vector<E_GearType> upgradedGears;
  bool isMaxSkillSlot = false;
  // Not owned, and null until a test points it at a stage, which must then outlive its use here.
  const StageData* stage = nullptr;
  float boardY = 0;
  int feverPoint = 0;
  std::optional<float> bossHpRatio;
  int exitRequests = 0;
};

// Each event adds to names, repeats included and in order, while last keeps just the newest
// parameters for a name. The event type is not recorded.
struct FakeAnalytics : AnalyticsPort {
  void AllEvent(IngameEventType, const std::string& name, const HvParameters& parameters) override {
    names.push_back(name);
    last[name] = parameters;
  }

  std::vector<std::string> names;
  /// The parameters with which each event was last sent.
  std::map<std::string, HvParameters> last;
};

struct FakeCloud : CloudPort {
  AdventureOpenInfo GetAdventureOpenInfo() override { return adventureOpenInfo; }
  bool IsCrystalEventEnabled() override { return isCrystalEventEnabled; }
  // A key that was never set answers false, and GetAbTestKeys does not list it.
  bool IsTargetB(std::string_view key) override { return abTests.value_or(std::string(key), false); }
  std::vector<std::string> GetAbTestKeys() override {
    std::vector<std::string> keys;
    for (const auto& [key, isB] : abTests) keys.push_back(key);
    return keys;
  }

  AdventureOpenInfo adventureOpenInfo;
  bool isCrystalEventEnabled = false;
  OrderedMap<std::string, bool> abTests;
};

// Records requests instead of showing them, with popups as a stack whose newest entry is at the
// back. Toasts are kept apart, so they do not count for IsEmpty.
struct FakeScreens : ScreensPort {
  struct Popup {
    /// An alert's text, a page's key, "lack <item>" or "rewards".
    std::string text;
    /// What its positive button, or closing a reward popup, does.
    Action accept;
    std::vector<int> rewards;
  };

  void ShowNotice(const std::string& text) override { popups.push_back({text}); }
  void ShowQuestion(const std::string& text, Action onConfirm) override { popups.push_back({text, onConfirm}); }
  // The item type and the amount are dropped, so a test sees the same entry as for a plain
  // question.
  void ShowItemQuestion(const std::string& text, E_ItemType, BigNumber, Action onConfirm) override {
    ShowQuestion(text, onConfirm);
  }
  void ShowLackItemPopupSimple(E_ItemType type) override { popups.push_back({"lack " + EnumName(type)}); }
  void ShowRewardPopup(const std::vector<int>& rewards, Action onClose) override {
    popups.push_back({"rewards", onClose, rewards});
  }
  void ShowToast(const std::string&, const std::string& text) override { toasts.push_back(text); }
  void ShowPage(const std::string& key) override { popups.push_back({key}); }
  bool IsEmpty() const override { return popups.empty(); }
  void CloseCurrentPopup() override { popups.pop_back(); }
  void CloseAllPopup() override { popups.clear(); }

  /// Closes the newest popup by its positive button.
  void Accept() {
    // The action is copied and its popup removed before it runs, so a popup that the action opens
    // stays on the stack; popping afterwards would remove that one instead. With no popup open the
    // index wraps round and at throws std::out_of_range.
    const Action accept = popups.at(popups.size() - 1).accept;
    popups.pop_back();
    if (accept) accept();
  }

  std::vector<Popup> popups;
  std::vector<std::string> toasts;
};

}  // namespace velkaro
