/*
 * Lets the player choose modules to merge into a main one, takes the coins and shows the outcome.
 * SetData names the main module, and each accepted choice goes through AfterChoice to refresh list
 * and sockets. OnClickMerge checks and may ask first; ProceedMerge checks again, pays, merges,
 * saves and plays the "Merge" clip, which calls MergeResult at its flash and MergeFinish at its
 * end. From the payment until MergeFinish, isMerging turns away choices and further merges.
 */
#include "game/board/BoardMergePopup.h"

#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "game/board/BoardFragment_ModuleList.h"
#include "game/board/Fragment_Board.h"
#include "game/board/IconBoardModule.h"
#include "game/lobby/HUD_Top.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/PriceButton.h"

namespace velkaro {
namespace {

// GetExcludeList holds back modules of this grade and above.
constexpr int kTopGrade = 3;
constexpr float kSecondChimeDelay = 0.5f;
constexpr float kFailShakeDegrees = 14;
constexpr float kFailShakeSeconds = 0.5f;

// Null means that the player does not hold the uid, so callers also use this as the test for a
// module that has gone. The result points into the module table, not into the player's record.
const BoardModuleData* RowOf(const std::string& uid) {
  const BoardModuleRecord* module = GameRoot::UDS().GetBoardModule(uid);
  return module ? &BoardModuleData::BoardModuleDataMap.at(module->Index) : nullptr;
}

}  // namespace

void BoardMergePopup::Start() {
  RootPopup::Start();
  topHUD->ShowSetting(false);
  moduleList->SetOnItemClick(Bind(*this, &BoardMergePopup::OnClickModule));
  for (const Ref<IconBoardModule>& icon : subModules) icon->SetOnClick(Bind(*this, &BoardMergePopup::OnClickSubModule));
}

void BoardMergePopup::SetData(const std::string& uid) {
  mainModuleRecord = uid;
  moduleList->SetExcludeList(GetExcludeList());
  // This hands the list its merge filter, so it has to run before the list is refreshed below.
  UpdateUI();
  moduleList->UpdateList();
}

void BoardMergePopup::UpdateUI() {
  const BoardModuleData* row = RowOf(mainModuleRecord);
  // Without its main module the popup has nothing to show and closes.
  if (!row) return OnClickClose();
  for (const Ref<IconBoardModule>& icon : subModules) icon->node.SetActive(false);
  // Modules that have gone are dropped before the sockets are filled, which leaves no gaps: of A,
  // B and C with B gone, A and C take sockets 0 and 1, and the icon of socket 2 stays hidden.
  std::erase_if(selectedSubModules, [](const std::string& uid) { return !RowOf(uid); });
  for (int i = 0; i < std::ssize(selectedSubModules) && i < std::ssize(subModules); ++i) {
    subModules[i]->node.SetActive(true);
    subModules[i]->SetBoardModule(selectedSubModules[i]);
  }
  mainModule->SetBoardModule(mainModuleRecord);
  moduleList->SetMergeFilter(mainModuleRecord);
  // With every place taken the list takes no more, and says so by its look.
  moduleList->node.grey = std::ssize(selectedSubModules) >= std::ssize(subModules);
  mergeButton->SetPrice(E_ItemType::Coin_B, BigNumber(Balancing::GetBoardMergeCost(row->grade)));
  // The rate is a fraction and the cast cuts off decimals, so 0.255 reads as 25%.
  successRateText->SetText(fmt::format("{}%", static_cast<int>(Balancing::GetBoardMergeRate(row->grade) * 100)));
}

// Joins the modules already chosen with each owned one that is at the top grade.
std::vector<std::string> BoardMergePopup::GetExcludeList() const {
  std::vector<std::string> excluded = selectedSubModules;
  for (const BoardModuleRecord& module : GameRoot::UDS().GetUD().BoardModuleList) {
    if (BoardModuleData::BoardModuleDataMap.at(module.Index).grade >= kTopGrade) excluded.push_back(module.Uid);
  }
  return excluded;
}

void BoardMergePopup::OnClickModule(const std::string& uid) {
  // The list shows what the merge is about to change until the reveal is over.
  if (isMerging) return;
  // Tapping a chosen module takes it back, even with the sockets full. A new one is added only
  // while a socket is free; otherwise the method returns without a sound or a refresh.
  if (const auto chosen = std::ranges::find(selectedSubModules, uid); chosen != selectedSubModules.end()) {
    selectedSubModules.erase(chosen);
  } else if (std::ssize(selectedSubModules) < std::ssize(subModules)) {
    selectedSubModules.push_back(uid);
    SoundManager::Instance().PlaySfx("sfx_pop", 0.8f);
  } else {
    return;
  }
  AfterChoice();
}

void BoardMergePopup::OnClickSubModule(const std::string& uid) {
  // The flag is tested first, so nothing is erased during a merge. An erase count of 0 means that
  // the uid was not among the chosen, and no refresh is needed.
  if (isMerging || std::erase(selectedSubModules, uid) == 0) return;
  AfterChoice();
}

void BoardMergePopup::AfterChoice() {
  // The exclude list has to be renewed before the refresh, or a module just chosen would still be
  // offered.
  moduleList->SetExcludeList(GetExcludeList());
  moduleList->UpdateList();
  UpdateUI();
}

void BoardMergePopup::OnClickMerge() {
  if (isMerging) return;
  PopupManager& popups = PopupManager::Instance();
  const BoardModuleData* row = RowOf(mainModuleRecord);
  if (!row) return;
  if (std::ssize(selectedSubModules) < std::ssize(subModules)) {
    popups.ShowAlert(Term("AlertMsg/Msg_Board_Cant_Merge_Not_Enough"));
    return;
  }
  const int cost = Balancing::GetBoardMergeCost(row->grade);
  if (GameRoot::UDS().GetItemCount(E_ItemType::Coin_B) < BigNumber(cost)) {
    popups.ShowLackItemPopup(E_ItemType::Coin_B, cost);
    return;
  }
  // Modules raised above level 1 are used up like the others, so the player is asked first. Levels
  // 1, 1 and 4 bring up the question; 1, 1 and 1 go straight on.
  const bool usesUpgraded = std::ranges::any_of(selectedSubModules, [](const std::string& uid) {
    const BoardModuleRecord* module = GameRoot::UDS().GetBoardModule(uid);
    return module && module->Level > 1;
  });
  if (!usesUpgraded) return ProceedMerge();
  popups.ShowAlert(Term("AlertMsg/Msg_Board_Merge_Warn"), Bind(*this, &BoardMergePopup::ProceedMerge), false);
}

void BoardMergePopup::ProceedMerge() {
  Attempt("BoardMergePopup::ProceedMerge", [this] {
    UserDataSystem& player = GameRoot::UDS();
    const BoardModuleData* row = RowOf(mainModuleRecord);
    // The conditions are tested again, because the confirmation may arrive after the modules have
    // changed or another merge has begun.
    if (isMerging || !row || std::ssize(selectedSubModules) < std::ssize(subModules)) return;
    const BigNumber cost(Balancing::GetBoardMergeCost(row->grade));
    // Whatever was confirmed, a merge is never paid with coins the player no longer holds.
    if (player.GetItemCount(E_ItemType::Coin_B) < cost)
      return PopupManager::Instance().ShowLackItemPopup(E_ItemType::Coin_B, cost);

    // Done before anything is spent: should it throw, no coins are gone and isMerging is still
    // false.
    player.ReserveRandomSeeds(1);
    isMerging = true;
    mergeButton->GetButton().SetInteractable(false);
    player.SubItem(E_ItemType::Coin_B, cost);
    // The outcome is settled here, before the animation starts. Which toast is active carries it
    // over to MergeResult.
    const bool success = player.MergeBoardModule(mainModuleRecord, selectedSubModules);
    successToast->SetActive(success);
    failToast->SetActive(!success);
    // Payment and merge are both done by now, so one save covers the two.
    player.Save(true);
    mergeAnimator->Play("Merge");
    SoundManager::Instance().PlaySfx("sfx_board_merge_charge");
    if (Fragment_Board* board = Fragment_Board::Find()) board->UpdateManageList();

    // Has an Attempt of its own, apart from the merge, which is complete by this point. The row is
    // looked up afresh, so the index is the one the main module has after the merge.
    Attempt("BoardMergePopup::ProceedMerge log", [this, success] {
      Const::SendLog("m_board_gacha", {{"idx", RowOf(mainModuleRecord)->index}, {"result", success ? "1" : "0"}}, true,
                     false);
    });
  });
}

// Runs from the clip at the flash. The used modules leave the sockets, and UpdateUI redraws the
// main module with the price and rate of the grade it has now. The list keeps its old content
// until MergeFinish.
void BoardMergePopup::MergeResult() {
  selectedSubModules.clear();
  UpdateUI();
  const bool success = successToast->IsActiveSelf();
  SoundManager::Instance().PlaySfx(success ? "sfx_board_merge_success" : "sfx_board_merge_fail", 1);
  if (success)
    After(kSecondChimeDelay, [] { SoundManager::Instance().PlaySfx("sfx_board_merge_success_2", 1); }, TimeBase::Real);
  // The module that stays as it was shakes its head.
  if (!success) tween::PunchRotation(mainModule->node, kFailShakeDegrees, kFailShakeSeconds).Unscaled();
}

void BoardMergePopup::MergeFinish() {
  mergeButton->GetButton().SetInteractable(true);
  moduleList->SetExcludeList(GetExcludeList());
  moduleList->UpdateList();
  // Cleared last, so that no choice is taken before the list has been rebuilt without the used
  // modules.
  isMerging = false;
}

}  // namespace velkaro
