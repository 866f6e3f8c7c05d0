/*
 * Runs the lobby page on which the player turns between planets and enters a stage. The selected
 * stage starts at the player's progress, and TurnTo changes it. UpdateUI then redraws the planet,
 * the heading, the buttons and the level markers around that stage. Progress can lie beyond the
 * last stage once the galaxy is cleared, and then the stage display is hidden and not drawn.
 * OnClickEnter checks the cost, records the try and starts a transition, at the end of which
 * LoadScene opens the game.
 */
#include "game/lobby/Fragment_Stage.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/ui/Slider.h"
#include "game/lobby/LobbyMenus.h"
#include "game/lobby/LobbyParts.h"
#include "game/lobby/StageProgressInfo.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shop/LimitedPackageButton.h"
#include "game/widgets/TextTypeAnimation.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

constexpr float kTurnSeconds = 0.375f;
constexpr float kRestAfterTurn = 0.25f;
constexpr float kLettersPerSecond = 12;
constexpr Color kUnreachedTint = Color::Hex(0x6a5fa8);

GameRecord& Progress() { return GameRoot::UDS().GetGameRecord(E_GameMode::Stage); }

// Progress moves one past the last stage when that stage is finished.
bool IsGalaxyCleared() { return Progress().Stage > Const::MAX_STAGE; }

bool HasWaitingChest(int stage) {
  for (int level = 1; level <= Const::MAX_STAGE_LEVEL; ++level) {
    if (ClearReward{stage, level}.IsWaiting()) return true;
  }
  return false;
}

void RecordTry() {
  UserData& record = GameRoot::UDS().GetUD();
  const DateTime now = TimeSystem::GetCurTime();
  ++record.LevelTryCount;
  ++record.StageTryCount;
  record.LevelStartDate = record.StageStartDate = now;
  // The other dates restart with each try, but these two keep the first one: they are set only
  // while they still hold the minimum value.
  for (DateTime* firstTry : {&record.StageStartDateBefroeClear, &record.LevelStartDateBefroeClear}) {
    if (*firstTry == DateTime::MinValue()) *firstTry = now;
  }
}

void ReportEntry(int stage) {
  constexpr const char* kAfterSpinKey = "is_first_enter_after_spin";
  const std::string countKey = fmt::format("enter_stage_{}_count", stage);
  Prefs().SetInt("last_play_stage", stage);
  // The count before this entry, so 0 means the stage has not been entered before.
  const int earlierEntries = Prefs().CountUp(countKey);

  // An entry sends at most one "m_start": index 1 for the very first entry to stage 1, or index 2
  // once, for the first entry after the first spin. The stored flag keeps index 2 from being sent
  // again.
  if (stage == 1 && earlierEntries == 0) {
    Const::SendLog("m_start", {{"idx", 1}}, true, false);
  } else if (Prefs().GetInt(kAfterSpinKey) == 0 && !GameRoot::UDS().IsFirstSpin()) {
    Prefs().SetInt(kAfterSpinKey, 1);
    Const::SendLog("m_start", {{"idx", 2}}, true, false);
  }
  Const::SendLog("m_lv_start", {{"bonus_yn", GameRoot::UDS().IsBonusEnterAvailable() ? 1 : 0}}, true, false);
}

}  // namespace

void Fragment_Stage::Awake() {
  currentSelectedStage = Progress().Stage;
  enterCostText->SetText(fmt::format("x{}", Const::STAGE_ENERGY_COST));
  stageInfoObj->SetActive(!IsGalaxyCleared());
  clearInfoObj->SetActive(IsGalaxyCleared());
}

void Fragment_Stage::OnEnable() {
  if (stageInfoObj->IsActiveSelf()) UpdateUI(false);
  guideQuestView->SetActive(Conditions::IsGuideQuestOpen() && !GameRoot::UDS().GetGuideQuestRecord().IsAllClear());
  SoundManager::Instance().PlaySfx("sfx_menu_stage", 0.65f);
  for (const Ref<LimitedPackageButton>& button : packageButtonList) {
    // The list can hold empty slots and buttons that have no store data yet, so both are tested
    // before the sale is.
    if (button && button->GetStoreData() && IsSoldOut(*button->GetStoreData())) button->node.SetActive(false);
  }
}

void Fragment_Stage::Start() {
  ShowSideEntries();
  if (stageInfoObj->IsActiveSelf()) Every(1, [this] { UpdateLeftBonusTime(); });
}

void Fragment_Stage::UpdateUI(bool rotateAnim) {
  // There is no planet or table row past the last stage, so a cleared galaxy skips the stage part
  // and refreshes only the side entries.
  if (currentSelectedStage <= Const::MAX_STAGE) SetStageUI(rotateAnim);
  UpdateDungeonEntry();
  enterAdventureObj->SetActive(Conditions::Menu_IsAdventurePreOpen());
}

void Fragment_Stage::TurnTo(int stage) {
  // A turn is refused while another is running, because both would move the same planet and swap
  // its picture.
  if (isPlanetLoading || stage < 1 || stage > Const::MAX_STAGE) return;
  currentSelectedStage = stage;
  UpdateUI(true);
}

void Fragment_Stage::SetStageUI(bool rotateAnim) {
  const int stage = currentSelectedStage;
  // Not awaited: the heading and the buttons change at once, while the planet is still turning.
  SetAgeImage(rotateAnim);
  UpdateHeading();
  UpdateEnterButtons();

  // Divided by one less than the number of levels, so the first level sits at 0 and the last at 1.
  // With ten levels and progress at 3-4, stage 3 gives 3/9. Stage 2 gives 13/9 and stage 4 gives
  // -7/9, so other stages fall outside 0 to 1.
  const int levelsCleared = (Progress().Stage - stage) * Const::MAX_STAGE_LEVEL + Progress().Level - 1;
  stageProgress->SetValue(static_cast<float>(levelsCleared) / (Const::MAX_STAGE_LEVEL - 1));
  // The markers must be listed in level order, since the first in the list gets level 1.
  for (int level = 1; const auto& marker : stageProgressPoints) marker->SetStageInfo(stage, level++);
  // Points back to a chest left unclaimed on the stage just before the selected one.
  unclaimedRewardObj->SetActive(stage > 1 && HasWaitingChest(stage - 1));
}

Task<> Fragment_Stage::SetAgeImage(bool rotateAnim) {
  isPlanetLoading = true;
  leftArr->node.SetActive(currentSelectedStage > 1);
  rightArr->node.SetActive(currentSelectedStage < Const::MAX_STAGE);
  if (rotateAnim) {
    SoundManager::Instance().PlaySfx("sfx_planet_change");
    const Tween turn = tween::RotateBy(planet->node, -360, kTurnSeconds).Eased(Ease::InOutQuart);
    // Shrinks to 0.7 in the first half of the turn and grows back in the second.
    tween::Scale(planet->node, 0.7f, kTurnSeconds / 2).From(1).Eased(Ease::InQuad).Loops(2, LoopMode::Yoyo);
    // Waits for the middle of the turn, when the planet is smallest and spinning fastest, so the
    // change of picture is hard to see. A turn that has stopped early also ends the wait.
    co_await Until([turn] { return !turn.IsActive() || turn.Elapsed() >= kTurnSeconds / 2; });
  }
  ShowPlanet();
  // The swap comes at 0.1875 s and this rest adds 0.25 s, so the lock lifts at about 0.44 s, after
  // the 0.375 s turn is over.
  co_await Delay(kRestAfterTurn);
  isPlanetLoading = false;
}

void Fragment_Stage::ShowPlanet() {
  const int stage = currentSelectedStage;
  const bool reached = stage <= Progress().Stage;
  planet->sprite = AtlasManager::Instance().GetPlanetSprite(GameRoot::UDS().GetChapterLoop(), stage, false);
  planet->color = reached ? kWhite : kUnreachedTint;
  atmosphere->color = lobby::Atmosphere(stage).WithAlpha(reached ? 0.8f : 0.25f);
  // Just one of the three shows: the miner on the current stage, the flag on a cleared one, the
  // lock on one not yet reached.
  minerObj->SetActive(stage == Progress().Stage);
  flagObj->SetActive(stage < Progress().Stage);
  lockObj->SetActive(!reached);
}

void Fragment_Stage::UpdateHeading() {
  const int stage = currentSelectedStage;
  const bool isCurrent = stage == Progress().Stage;
  // Other stages have no level in progress, so they show their first.
  const int level = isCurrent ? Progress().Level : 1;
  chapterNameText->SetText(Term("Page/Page_Stage_Chapter_Title", GameRoot::UDS().GetChapter() + 1));
  stageLvText->SetText(fmt::format("Stage <color=#ffffff>{}-{}</color>", stage, level));

  // Stops a name that is still being typed, so that two animations do not write to the same label.
  stageNameTween.Kill();
  stageNameTween =
      TypeText(*stageNameText, Term(fmt::format("Name/Planet_{}", stage)), kLettersPerSecond).Delayed(0.2f);

  // Hidden on other stages and on the very first level of the game, where there is no earlier
  // record to show.
  const bool hasRecord = isCurrent && (GameRoot::UDS().GetStageWithChapter() > 1 || level > 1);
  recordObj->SetActive(hasRecord);
  recordLineObj->SetActive(hasRecord);
  const int goal = GetGoal(ClearReward{stage, level}.Row());
  recordText->SetText(
      Term("Page/Stage_Record", fmt::format("{} / {}", SaturateCast<int>(Progress().BestRecord), goal)));
}

void Fragment_Stage::UpdateEnterButtons() {
  const bool isCurrent = currentSelectedStage == Progress().Stage;
  const bool showBonus = GameRoot::UDS().IsBonusEnterAvailable() && !GameRoot::UDS().IsFirstSpin();
  enterBonusButton->node.SetActive(isCurrent && showBonus);
  enterButton->node.SetActive(isCurrent && !showBonus);
  // Comes after the buttons are set, because it may swap the bonus button for the normal one if
  // the time has just run out.
  UpdateLeftBonusTime();

  noEntryObj->SetActive(!isCurrent);
  if (currentSelectedStage < Progress().Stage) {
    noEntryText->SetText(Term("Page/Stage_Cleared"));
  } else if (!isCurrent) {
    // Names the planet before this one, which has to be cleared first.
    noEntryText->SetText(Term("Page/Stage_Locked", Term(fmt::format("Name/Planet_{}", currentSelectedStage - 1))));
  }
}

void Fragment_Stage::UpdateLeftBonusTime() {
  if (!enterBonusButton->node.IsActiveSelf()) return;
  const TimeSpan passed = TimeSystem::GetCurTime() - Progress().BonusPointSaveDate;
  // The time left is shown in minutes and seconds, so 125 becomes "02:05". At 0 the normal button
  // takes over without waiting for the next redraw.
  const int left = SaturateCast<int>(UserDataSystem::kBonusEnterSeconds - passed.TotalSeconds());
  if (left > 0) return enterBonusLeftTimeText->SetText(fmt::format("{:02}:{:02}", left / 60, left % 60));
  enterBonusButton->node.SetActive(false);
  enterButton->node.SetActive(true);
}

void Fragment_Stage::UpdateDungeonEntry() {
  const BigNumber keys = GameRoot::UDS().GetItemCount(E_ItemType::Key_A);
  enterDungeonObj->SetActive(LobbyMenus::IsOpen(E_LobbyMenu::Dungeon));
  enterDungeonRedDot->SetActive(keys > BigNumber(0));
  dungeonLeftCountText->SetText(
      fmt::format("{}\n({}/{})", Term("HUD/Menu_Dungeon"), ToAlphabet(keys), Const::MAX_KEY_DUNGEON_A));
}

void Fragment_Stage::OnClickEnterDungeon() {
  // UpdateDungeonEntry goes along as the popup's callback, because keys can be spent or earned on
  // that page.
  PopupManager::Instance().Add("Fragment_Dungeon", E_PopupType::DoNotClose,
                               Bind(*this, &Fragment_Stage::UpdateDungeonEntry));
}

void Fragment_Stage::OnClickEnter() {
  PopupManager& popups = PopupManager::Instance();
  UserDataSystem& player = GameRoot::UDS();
  // Does nothing while a popup is open or when the stage has not been reached.
  if (!popups.IsEmpty() || Progress().Stage < currentSelectedStage) return;

  // Read once, before EnterGame changes the player's data. The energy check and the entry must
  // agree on whether this try is free.
  const bool isFree = player.IsBonusEnterAvailable();
  if (!isFree && player.GetItemCount(E_ItemType::Energy) < BigNumber(Const::STAGE_ENERGY_COST)) {
    return popups.Add("PopupSelect_Energy", E_PopupType::Default, {});
  }

  // Blocks a second tap during the transition, which would count and charge another try. If
  // starting fails, the buttons are enabled again and the entry is not reported.
  SetEnterInteractable(false);
  const bool leaving = Attempt("OnClickStart", [&] {
    RecordTry();
    player.EnterGame(E_GameMode::Stage, currentSelectedStage, isFree);
    popups.ShowTransition(Bind(*this, &Fragment_Stage::LoadScene));
  });
  if (!leaving) return SetEnterInteractable(true);
  ReportEntry(currentSelectedStage);
}

void Fragment_Stage::SetEnterInteractable(bool interactable) {
  // Both are set together, since the bonus timer can swap one button for the other at any moment.
  enterButton->SetInteractable(interactable);
  enterBonusButton->SetInteractable(interactable);
}

void Fragment_Stage::LoadScene() {
  // The screen is covered by now. If the load fails, the cover comes off a page that can be used again.
  SetEnterInteractable(true);
  // The stage's atlas is loaded before the scene that is pushed next.
  AtlasManager::Instance().LoadAtlas(fmt::format("Atlas_Stage_{}", GameRoot::Instance().GetSelectedGameStage()));
  SceneStackManager::Instance().PushScene(kInGameScene);
}

}  // namespace velkaro
