#pragma once

#include <string>
#include <vector>

#include "engine/ui/Element.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class Animator;
class BoardFragment_ModuleList;
class HUD_Top;
class IconBoardModule;
class PriceButton;

/// "PopupBoardMerge": three modules of the main module's kind and grade go in, with planet coins; the main module may
/// come out a grade higher. The three are used up either way. From the payment to the end of the reveal nothing can be
/// chosen or taken back, since the list and the icons show what the merge is about to change.
class BoardMergePopup final : public RootPopup {
 public:
  static void Build(Node& root);

  void SetData(const std::string& uid);
  void UpdateUI();
  std::vector<std::string> GetExcludeList() const;
  void OnClickModule(const std::string& uid);
  void OnClickSubModule(const std::string& uid);
  void OnClickMerge();
  void ProceedMerge();
  void MergeResult();
  void MergeFinish();
  bool IsMerging() const { return isMerging; }
  const std::vector<std::string>& GetSelected() const { return selectedSubModules; }

  Ref<HUD_Top> topHUD;
  Ref<IconBoardModule> mainModule;
  std::vector<Ref<IconBoardModule>> subModules;
  Ref<Label> successRateText;
  Ref<BoardFragment_ModuleList> moduleList;
  Ref<PriceButton> mergeButton;
  Ref<Node> successToast;
  Ref<Node> failToast;
  Ref<Animator> mergeAnimator;

 private:
  void Start() override;
  void AfterChoice();

  std::string mainModuleRecord;
  std::vector<std::string> selectedSubModules;
  bool isMerging = false;
};

}  // namespace velkaro
