/*
 * Runs the quests that open the way to the next galaxy: the list popup with its rows, the banner
 * that points to them, and the warp itself. The record's CurrentMapIdx selects the quest category,
 * and CompleteQuestList says which quests have been claimed. A claim goes from a row into the
 * record and the save, then back through the row's callback to the list's totals. Once every quest
 * is claimed, the list gives way to a button that leads, after a confirmation, to MoveNextGalaxy.
 * The banner has no link to the list and polls the record each second instead.
 */
#include "game/adventure/AdventureQuests.h"

#include "base/Log.h"
#include "engine/task/Wait.h"
#include "game/adventure/AdventureTransitionPopup.h"
#include "game/model/GameRoot.h"
#include "game/model/player/Lookup.h"
#include "game/model/rules/Rules.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/ScrollCue.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using adventure::kLastGalaxy;
using theme::Style;

// For code that can run only while the adventure is open, as it throws otherwise. The banner reads
// the record itself, because its timer may tick when there is none.
AdventureRecord& Season() {
  AdventureRecord* record = GameRoot::UDS().GetAdventureRecord();
  if (!record) throw std::runtime_error("The adventure is closed");
  return *record;
}

// The last galaxy has its own wording, since its quests lead to no further galaxy.
std::string TitleTerm(int mapIdx) {
  return Term(mapIdx == kLastGalaxy ? "Popup/Popup_SpQuestGoal" : "Popup/Popup_SpQuestTitle");
}

std::string DescTerm(int mapIdx) {
  return Term(mapIdx == kLastGalaxy ? "Popup/Popup_SpQuestGoalDesc" : "Popup/Popup_SpQuestDesc");
}

// Progress may run past the goal, so 7 of 5 still counts as reached. A claimed quest keeps its
// progress, and only the list of completed quests stops it from being claimed again.
bool IsClaimable(AdventureRecord& record, const AdventureQuestData& quest) {
  return !IsListed(record.CompleteQuestList, quest.index) && record.GetQuestProgressCount(quest.index) >= quest.count;
}

// The glow and the check lie over the card as separate layers, so that UpdateUI can switch between
// waiting, claimable and claimed without rebuilding the row.
ui::Element QuestItem() {
  return ui::Widget<Item_AdventureQuest>([](Item_AdventureQuest& row) {
    const auto text =
        ui::Column({.gap = 0, .align = Align::Start},
                   theme::Text(Style::CardLabel).Width(300).MaxLines(2).AlignText(TextAlign::Left).Bind(row.descText),
                   theme::Text(Style::CardNote).Bind(row.countText));
    const auto claim = theme::Button("Btn_QuestClaim", Term("Popup/Popup_Adventure_Claim"), theme::Hue::Green)
                           .Size(170, 90)
                           .Add(theme::RedDot().Bind(row.getRewardButtonRedDot))
                           .OnTap(row, &Item_AdventureQuest::OnClickGetRewardButton)
                           .Bind(row.getRewardButton);
    return ui::Stack(
        theme::Card(ui::Row({.gap = 14}, theme::ItemTile(96).Do(theme::TapThrough).Bind(row.rewward), text, claim))
            .Width(600),
        theme::Glow(theme::kGold, 200).Anchor(anchor::kRight).Hidden().Bind(row.canClearObj),
        theme::Icon("Check", 64).Anchor(anchor::kRight).At(-60, 0).Bind(row.ClearObj));
  });
}

void BuildQuestList(Node& root) {
  auto& popup = root.Add<AdventureQuestListPopup>();
  const auto progress = ui::Column({.gap = 6}, theme::Text(Style::CardBody).Width(560).Bind(popup.descText),
                                   theme::Bar(theme::Hue::Gold)
                                       .Add(theme::Text(Style::Small).Bind(popup.questProgressText))
                                       .Size(520, 36)
                                       .Bind(popup.questProgress))
                            .Bind(popup.progressArea);
  const auto list = theme::CuedScroll(ui::Column({.gap = 10}).FillWidth().Padding(6).Bind(popup.questContainer))
                        // Four rows and half of the fifth, under the cue's fade, rather than a sliver of it.
                        .Height(712)
                        .Width(620)
                        .Bind(popup.questArea);
  // Shares the dialog with the progress and the list. UpdateUI shows either this area or those
  // two, never all three.
  const auto clear = ui::Column({.gap = 16}, theme::Rays(theme::kGold, 360),
                                theme::Text(Term("Popup/Popup_Adventure_AllClearMove"), Style::CardTitle),
                                theme::Button("Btn_MoveNext", Term("Popup/Popup_Adventure_MoveNext"), theme::Hue::Gold)
                                    .Size(380, 120)
                                    .Add(theme::Shine())
                                    .OnTap(popup, &AdventureQuestListPopup::OnClickMoveNext))
                         .Bind(popup.allClearArea);
  // The title is built empty because its wording depends on the current galaxy, which Start reads
  // from the record.
  popup.titleText = theme::Dialog(root, "", ui::Column({.gap = 14}, progress, list, clear), {.width = 700}).title;
}

const Template kQuestList{"PopupSpaceAdventure_QuestList", BuildQuestList};

}  // namespace

// Any index other than 1 or 2 falls to the third category.
E_AdventureQuestCategory adventure::GalaxyCategory(int mapIdx) {
  if (mapIdx == 1) return E_AdventureQuestCategory::NEXT_ADVENTURE_1;
  if (mapIdx == 2) return E_AdventureQuestCategory::NEXT_ADVENTURE_2;
  return E_AdventureQuestCategory::NEXT_ADVENTURE_3;
}

std::vector<const AdventureQuestData*> adventure::GalaxyQuests(const AdventureRecord& record) {
  return Const::GetAdventureQuestDatas(GalaxyCategory(record.CurrentMapIdx));
}

// Completion means claimed, not merely reached: a quest at 5 of 5 whose reward still waits keeps
// the galaxy uncleared. A galaxy without quests counts as cleared.
bool adventure::IsGalaxyCleared(AdventureRecord& record) {
  return std::ranges::all_of(GalaxyQuests(record), [&](const AdventureQuestData* quest) {
    return IsListed(record.CompleteQuestList, quest->index);
  });
}

// Covers the screen, waits for the cover to show, then advances the record and swaps the scene.
// Failing to show the cover does not stop the warp, and the wait runs either way.
Task<> adventure::MoveNextGalaxy() {
  PopupManager& popups = PopupManager::Instance();
  Ref<RootPopup> cover;
  Attempt("The warp could not be shown",
          [&] { cover = popups.Add<RootPopup>("PageTransitionAdventure", E_PopupType::DoNotClose); });
  co_await RealDelay(AdventureTransitionPopup::kShowSeconds);
  const bool warped = Attempt("The next galaxy could not be loaded", [] {
    AdventureRecord& record = Season();
    // Checked before anything is changed, so a refused warp leaves the galaxy and the unlocked
    // space as they were.
    if (record.CurrentMapIdx >= kLastGalaxy) throw std::runtime_error("There is no galaxy beyond the last");
    record.CurrentMapIdx += 1;
    record.UnlockedSpace += 1;
    SoundManager::Instance().PlaySfx("sfx_move_next_galaxy");
    SceneStackManager& scenes = SceneStackManager::Instance();
    // The current scene is taken off first, so that the new galaxy replaces it on the stack
    // instead of lying over it.
    if (!scenes.IsEmpty()) scenes.PopScene();
    scenes.PushScene(kAdventureScene, true);
  });
  // Only a failed warp closes the cover here. Without this the player would stay behind a popup of
  // the DoNotClose type.
  if (!warped && cover) cover->Close();
}

// --- A quest ---

void Item_AdventureQuest::SetData(const AdventureQuestData& data, Action cb) {
  // The row keeps a pointer, not a copy, so the quest data must outlive it.
  questData = &data;
  refreshCb = std::move(cb);
  UpdateUI();
}

void Item_AdventureQuest::UpdateUI() {
  if (!questData) return;
  AdventureRecord& record = Season();
  rewward->SetItem(questData->reward);
  descText->SetText(Term(fmt::format("Desc/{}", questData->type)));
  const int progress = record.GetQuestProgressCount(questData->index);
  countText->SetText(fmt::format("({}/{})", progress, questData->count));
  // A row is in one of three states. At 2 of 5 the button shows but cannot be pressed; at 5 of 5
  // it can, with the glow and the dot; once claimed, the button gives way to the check.
  const bool claimed = IsListed(record.CompleteQuestList, questData->index);
  const bool reached = progress >= questData->count;
  getRewardButton->SetActive(!claimed);
  ClearObj->SetActive(claimed);
  canClearObj->SetActive(!claimed && reached);
  getRewardButtonRedDot->SetActive(!claimed && reached);
  getRewardButton->Get<Button>().SetInteractable(!claimed && reached);
}

void Item_AdventureQuest::OnClickGetRewardButton() {
  if (!questData) return;
  AdventureRecord& record = Season();
  // Checked against the record at the moment of the tap, so a second tap after the claim grants
  // nothing, even if the button has not been redrawn.
  if (!IsClaimable(record, *questData)) return;
  record.CompleteQuestList.push_back(questData->index);
  GameRoot::UDS().AddItem(questData->reward);
  // Saved with the grant, so that a quit cannot pay it twice or lose the claim.
  GameRoot::UDS().Save(true);
  PopupManager::Instance().ShowRewardPopup(questData->reward);
  UpdateUI();
  // The row redraws itself, and the callback then lets the list recount its total, which may bring
  // up the move to the next galaxy.
  if (refreshCb) refreshCb();
  Const::SendAdventureLog("m_gal_mission", {{"idx", questData->index}});
}

// --- The list ---

void AdventureQuestListPopup::Start() {
  RootPopup::Start();
  AdventureRecord& record = Season();
  std::vector<const AdventureQuestData*> quests = adventure::GalaxyQuests(record);
  // Claimable quests come first, and index order settles the rest: of 11, 12 and 13 with only 13
  // claimable, the rows run 13, 11, 12. The order is set once, so a claimed row keeps its place
  // while the popup is open.
  std::ranges::sort(quests, [&](const AdventureQuestData* a, const AdventureQuestData* b) {
    const bool claimableA = IsClaimable(record, *a), claimableB = IsClaimable(record, *b);
    if (claimableA != claimableB) return claimableA;
    return a->index < b->index;
  });
  for (const AdventureQuestData* quest : quests) {
    QuestItem()
        .AddTo(*questContainer)
        .Get<Item_AdventureQuest>()
        .SetData(*quest, Bind(*this, &AdventureQuestListPopup::UpdateUI));
  }
  titleText->SetText(TitleTerm(record.CurrentMapIdx));
  descText->SetText(DescTerm(record.CurrentMapIdx));
  UpdateUI();
}

void AdventureQuestListPopup::UpdateUI() {
  AdventureRecord& record = Season();
  const std::vector<const AdventureQuestData*> quests = adventure::GalaxyQuests(record);
  const auto done = std::ranges::count_if(
      quests, [&](const AdventureQuestData* quest) { return IsListed(record.CompleteQuestList, quest->index); });
  const auto all = std::ssize(quests);
  // The last galaxy keeps its list and full bar even when all is claimed, because there is nowhere
  // to move on to.
  const bool moveOn = done == all && record.CurrentMapIdx != kLastGalaxy;
  allClearArea->SetActive(moveOn);
  progressArea->SetActive(!moveOn);
  questArea->SetActive(!moveOn);
  // Three of five claimed gives 0.6 and "3/5". The test for zero avoids a division by zero and
  // shows an empty category as full, in line with counting it as cleared.
  questProgress->SetValue(all > 0 ? static_cast<float>(done) / static_cast<float>(all) : 1);
  questProgressText->SetText(fmt::format("{}/{}", done, all));
}

void AdventureQuestListPopup::OnClickMoveNext() {
  if (isMoveNext) return;
  PopupManager& popups = PopupManager::Instance();
  // Objects still on the adventure's record hold the player here: an alert explains it, and the
  // move is not offered.
  if (!Season().AdventureObjectRecords.empty()) {
    popups.ShowAlert(Term("AlertMsg/Msg_Adventure_Progress_Obj_Exist"));
    return;
  }
  popups.ShowAlert(Term("AlertMsg/Msg_Adventure_All_Clear"),
                   Bind(*this,
                        [this] {
                          // Set only on confirmation, so dismissing the alert leaves the button
                          // usable, while further clicks after a confirmed move are ignored.
                          isMoveNext = true;
                          adventure::MoveNextGalaxy();
                          OnClickClose();
                        }),
                   false);
}

// --- The banner ---

void Adventure_NextSpaceQuestView::Start() {
  UpdateUI();
  Every(1, [this] { UpdateUI(); });
}

// Shows one quest at a time: the first that can be claimed, or else the first not yet claimed.
// With quest 21 at 2 of 5 and quest 22 at 3 of 3, it shows 22 with the dot, and after that claim
// 21 without it.
void Adventure_NextSpaceQuestView::UpdateUI() {
  AdventureRecord* season = GameRoot::UDS().GetAdventureRecord();
  if (!season) return;
  AdventureRecord& record = *season;
  titleText->SetText(TitleTerm(record.CurrentMapIdx));
  if (adventure::IsGalaxyCleared(record)) {
    descText->SetText(Term("Popup/Popup_Adventure_AllClearMove"));
    clearEff->SetActive(true);
    redDot->SetActive(true);
    return;
  }
  const std::vector<const AdventureQuestData*> quests = adventure::GalaxyQuests(record);
  const AdventureQuestData* shown = nullptr;
  for (const AdventureQuestData* quest : quests) {
    if (!shown && IsClaimable(record, *quest)) shown = quest;
  }
  // Runs over the quests again only to fill a gap: a claimable quest found above is kept, even if
  // an unfinished one stands before it.
  for (const AdventureQuestData* quest : quests) {
    if (!shown && !IsListed(record.CompleteQuestList, quest->index)) shown = quest;
  }
  if (!shown) return;
  const int progress = record.GetQuestProgressCount(shown->index);
  descText->SetText(fmt::format("{} <color=#999999>({}/{})</color>", Term(fmt::format("Desc/{}", shown->type)),
                                progress, shown->count));
  // Set on every refresh, in both directions, so that the effect and the dot left on by a
  // claimable quest or a cleared galaxy go out again.
  clearEff->SetActive(progress >= shown->count);
  redDot->SetActive(progress >= shown->count);
}

}  // namespace velkaro
