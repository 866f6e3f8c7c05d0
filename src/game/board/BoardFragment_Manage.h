#pragma once

#include <string>

#include "engine/task/Task.h"
#include "engine/ui/Element.h"

namespace velkaro {

class BoardFragment_ModuleList;
class TabGroup;

/// The Board tab's modules: a tab for each kind over the list of those owned.
class BoardFragment_Manage final : public Component {
 public:
  static ui::Element Describe();

  void OnClickTabMenu(int menuIndex);
  void UpdateList();
  Task<> CheckEmpty();
  void ShowModuleInfo(const std::string& uid);

  Ref<TabGroup> tabs;
  Ref<BoardFragment_ModuleList> moduleList;
  Ref<Node> noModule;

 private:
  void Awake() override;
  void Start() override;
};

}  // namespace velkaro
