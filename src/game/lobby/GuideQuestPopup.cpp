/*
 * Lays out and runs the popup of guide quests, one step at a time. The chosen tab sets
 * currentQuestGroup, from which the rows, the progress, the step's reward and the scroll target
 * are all worked out. Awake connects the tabs, and Start then opens the step of the current
 * mission, which fills the popup for the first time. UpdateUI hands each row a refresh action, so
 * a claim in one row redraws the others, scrolls on to the new current mission and updates the
 * progress.
 */
#include "game/lobby/GuideQuestPopup.h"

#include <algorithm>

#include "engine/task/Wait.h"
#include "engine/ui/Slider.h"
#include "game/lobby/GuideQuestItem.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/model/tables/QuestData.h"
#include "game/model/tables/RewardData.h"
#include "game/shell/dialogs/RewardRecievePopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/ScrollCue.h"
#include "game/widgets/Tab.h"
#include "game/widgets/TabGroup.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

/// The layout of the list, in its own units: a row, the space above the first and that below the last.
constexpr float kRowPitch = 152;
// The middle of row 0 lies at 220 and that of row 1 at 372.
constexpr float kRowCentre = 100 + 120;
constexpr float kListEnds = 100 + 150;
// Serves both as the height the list is built with and as the view height in SetScroll, so the two
// cannot drift apart.
constexpr float kListHeight = 540;

// Takes the group of the last quest as the number of steps. This needs a list that is not empty,
// is sorted by group and numbers its groups from 1 without gaps.
int StepCount() { return QuestData::QuestDataList.back().group; }

const QuestRecord& Record() { return GameRoot::UDS().GetUD().GuideQuestRecord; }

}  // namespace

// Ten rows in a view of 540 make a content of 10 * 152 + 250 = 1770, which can move by 1230. Row 4
// has its middle at 828, so the offset is 828 - 270 = 558 and the result 1 - 558 / 1230, about
// 0.55. Row 0 gives 1 and row 9 gives 0.
float GuideQuestScrollPosition(int target, int rows, float viewHeight) {
  const float y = static_cast<float>(target) * kRowPitch + kRowCentre;
  const float content = static_cast<float>(rows) * kRowPitch + kListEnds;
  // A list that fits has nowhere to go.
  if (content <= viewHeight) return 1;
  // Offsets grow downwards from the top, while the result counts from 1 at the top to 0 at the
  // bottom, hence the subtraction at the end. Rows too near either end to be centred are held at
  // that end.
  float offset = y - viewHeight / 2;
  if (y < viewHeight / 2) offset = 0;
  if (y > content - viewHeight / 2) offset = content - viewHeight;
  offset = std::clamp(offset, 0.0f, content - viewHeight);
  return std::clamp(1 - offset / (content - viewHeight), 0.0f, 1.0f);
}

void GuideQuestPopup::Build(Node& root) {
  auto& popup = root.Add<GuideQuestPopup>();
  std::vector<theme::TabInfo> tabs;
  // Tabs start with the bare number; OnClickTabMenu gives the selected one its longer label.
  for (int step = 1; step <= StepCount(); ++step)
    tabs.push_back({fmt::format("Btn_Step_{}", step), std::to_string(step)});
  const auto progress = ui::Column({.gap = 8},
                                   // The count stands at the bar's far end, where it cannot read as part of
                                   // the step's number.
                                   ui::Row({.gap = 16}, theme::Text(Style::Heading).Bind(popup.stepText), ui::Spacer(),
                                           theme::Text(Style::Heading).Bind(popup.progressText))
                                       .Width(400),
                                   theme::Bar(theme::Hue::Green).Size(400, 26).Bind(popup.progressTop));
  const auto clear = ui::Column({.gap = 6},
                                ui::Stack(theme::ItemTile(110).Bind(popup.clearReward),
                                          theme::Icon("Check", 80).Hidden().Bind(popup.clearRewardClaimedObj)),
                                theme::Text(Style::Small).MaxWidth(190).Wrap().Bind(popup.clearRewardClaimedText),
                                theme::Button("Btn_ClaimStep", Term("Popup/Quest_Claim"), theme::Hue::Gold)
                                    .MinSize(150, 76)
                                    .Add(theme::Shine())
                                    .Add(theme::RedDot())
                                    .OnTap(popup, &GuideQuestPopup::OnClickClaimClearReward)
                                    .Bind(popup.claimClearRewardBtn));
  const auto head = theme::DarkWell(ui::Row({.gap = 20}, ui::Element(progress).Flex(), clear)).FillWidth();
  // The gap of the column is the row pitch less the item's height of 140, so 12. Item height, gap
  // and kRowPitch have to change together, or the scroll position misses its row.
  const auto list =
      ui::Row({.gap = 10, .align = Align::Stretch},
              theme::Bar(theme::Hue::Gold)
                  .Size(22, kListHeight)
                  .Do([](Node& bar) { bar.Get<Slider>().vertical = true; })
                  .Bind(popup.progressLeft),
              theme::CuedScroll(ui::Column({.gap = kRowPitch - 140}).Padding({0, 12, 0, 24}).Bind(popup.questContainer),
                                {.fade = kRowPitch * 0.45f})
                  .Size(572, kListHeight)
                  .Bind(popup.questScrollRect));
  const auto content = ui::Column({.gap = 16}, theme::Tabs(tabs).Bind(popup.navTab), head, list);
  // As tall as the screen allows, so set a little lower.
  theme::Dialog(root, Term("Popup/Quest_Title"), content, {.width = 700, .dark = true, .lowered = 24});
}

void GuideQuestPopup::Awake() {
  RootPopup::Awake();
  navTab->SetOnClickTabListener(Bind(*this, &GuideQuestPopup::OnClickTabMenu));
  navTab->SetClickDelay(350);
  // Kept in the order of the tabs, because OnClickTabMenu uses one index for both lists.
  for (const Ref<Tab>& tab : navTab->GetTabs()) navTabLayoutElements.emplace_back(tab->node.Get<RectTransform>());
}

void GuideQuestPopup::Start() {
  RootPopup::Start();
  navTab->Init();
  navTab->SetCurrentTabIndex(-1);
  // Groups count from 1 and tabs from 0, so a current mission in group 3 opens tab 2. The listener
  // set in Awake has to be in place by now.
  navTab->OnClickTab(GameRoot::UDS().GetCurrentGuideQuestData().group - 1);
  SetScroll(false);
}

// On return to the app the rows and the progress are drawn anew from the record; the chosen step
// stays.
void GuideQuestPopup::OnApplicationPause(bool paused) {
  if (!paused) UpdateUI();
}

// The pointers lead into QuestDataList and keep its order, which the callers take as the order of
// the missions.
std::vector<const QuestData*> GuideQuestPopup::StepRows() const {
  std::vector<const QuestData*> rows;
  for (const QuestData& row : QuestData::QuestDataList) {
    if (row.group == currentQuestGroup) rows.push_back(&row);
  }
  return rows;
}

bool GuideQuestPopup::IsStepComplete() const {
  const std::vector<const QuestData*> rows = StepRows();
  // Compares the step's last mission with the record: for indexes 4 to 6 the step is complete once
  // Index is 7, not while it is 6. A step without rows is never complete.
  return !rows.empty() && rows.back()->index < Record().Index;
}

void GuideQuestPopup::OnClickTabMenu(int tabIdx) {
  currentQuestGroup = tabIdx + 1;
  for (int i = 0; i < std::ssize(navTabLayoutElements); ++i) {
    const bool isCurrent = i == tabIdx;
    // The selected tab gets twice the share of the width, as its label is a phrase and not just a
    // number.
    navTabLayoutElements[i]->SetFlex(isCurrent ? 2.0f : 1.0f);
    const Ref<Label> text = navTab->GetTabs()[i]->GetTabText();
    text->SetText(isCurrent ? Term("Popup/Popup_Quest_Step", tabIdx + 1) : std::to_string(i + 1));
  }
  // Starts the new step at the top. For a step that lies ahead this is where the list stays, since
  // SetScroll finds no target in it.
  questScrollRect->SetNormalizedPosition(1);
  UpdateUI();
  DelayedScrollToTarget();
}

void GuideQuestPopup::UpdateUI() {
  // Items are reused and never removed: going from a step of five missions to one of three leaves
  // two items hidden, and new ones are made only when a step needs more than any before it.
  for (const Ref<GuideQuestItem>& item : guideQuestItems) item->node.SetActive(false);
  const std::vector<const QuestData*> rows = StepRows();
  while (guideQuestItems.size() < rows.size()) {
    guideQuestItems.emplace_back(GuideQuestItem::Describe().AddTo(*questContainer).Get<GuideQuestItem>());
  }
  const auto refresh = Bind(*this, [this] {
    for (const Ref<GuideQuestItem>& item : guideQuestItems) {
      // Hidden items still hold a mission of another step and are passed over. The visible ones
      // keep their quest, so a redraw without SetData is enough.
      if (item->node.IsActiveSelf()) item->UpdateUI();
    }
    SetScroll(true);
    UpdateProgress();
  });
  for (size_t i = 0; i < rows.size(); ++i) {
    guideQuestItems[i]->node.SetActive(true);
    guideQuestItems[i]->SetData(*rows[i], refresh);
  }
  // The tile uses the same index that the claim pays by, which is 204003 for step 3.
  clearReward->SetItem(GetClearRewardIndex());
  // The tabs name the step in the player's language; the heading shows the game's own word.
  stepText->SetText(fmt::format("STEP <color=#FFD459>{}</color>", currentQuestGroup));
  UpdateProgress();
}

void GuideQuestPopup::UpdateProgress() {
  const std::vector<const QuestData*> rows = StepRows();
  const int n = static_cast<int>(rows.size());
  int done = 0;
  if (IsStepComplete()) {
    done = n;
  } else {
    // The position of the current mission equals the number finished before it: with indexes 4, 5,
    // 6 and a record at 5, one is done. A mission not found here means that the step is still
    // ahead, since a complete one was handled above.
    const auto current = std::ranges::find(rows, Record().Index, &QuestData::index);
    done = current == rows.end() ? 0 : static_cast<int>(current - rows.begin());
  }
  // A step of one row has no way along the left bar.
  progressLeft->SetValue(n > 1 ? static_cast<float>(done) / static_cast<float>(n - 1) : 0.0f);
  // The left bar runs from the first row to the last and so divides by one less than this one. Two
  // done out of five fill the left bar to 0.5 and the top bar to 0.4.
  progressTop->SetValue(n > 0 ? static_cast<float>(done) / static_cast<float>(n) : 0.0f);
  progressText->SetText(fmt::format("<color=#FFD459>{}</color>/{}", done, n));

  const bool claimed = std::ranges::count(Record().ClaimedClearRewards, currentQuestGroup) > 0;
  // A claimed step shows the check and its text, a finished one the button alone, and an
  // unfinished one the text alone.
  clearRewardClaimedObj->SetActive(claimed);
  claimClearRewardBtn->SetActive(!claimed && IsStepComplete());
  clearRewardClaimedText->node.SetActive(claimed || !IsStepComplete());
  clearRewardClaimedText->SetText(
      Term(claimed ? "Popup/Popup_Quest_Step_ClearReward_Claimed" : "Popup/Popup_Quest_Step_ClearReward"));
}

void GuideQuestPopup::SetScroll(bool withAnim) {
  const std::vector<const QuestData*> rows = StepRows();
  if (rows.empty()) return;
  const QuestData& current = GameRoot::UDS().GetCurrentGuideQuestData();
  // A step already behind the current one shows its last row.
  int target = static_cast<int>(rows.size()) - 1;
  if (currentQuestGroup >= current.group) {
    // Compares addresses, not indexes, so GetCurrentGuideQuestData has to return a reference to
    // the very element of QuestDataList.
    const auto found = std::ranges::find(rows, &current);
    if (found == rows.end()) return;
    target = static_cast<int>(found - rows.begin());
  }
  const float position = GuideQuestScrollPosition(target, static_cast<int>(rows.size()), kListHeight);
  // Needed before a direct jump too, or a scroll still under way would go on overwriting the
  // position.
  scrollTween.Kill();
  if (!withAnim) return questScrollRect->SetNormalizedPosition(position);
  ScrollView& view = *questScrollRect;
  scrollTween = tween::Value(view, view.NormalizedPosition(), position, 0.5f,
                             [&view](float value) { view.SetNormalizedPosition(value); })
                    .Eased(Ease::OutCubic)
                    .Unscaled();
}

Task<> GuideQuestPopup::DelayedScrollToTarget() {
  // The frames pass before the target is worked out, and SetScroll reads the chosen step only
  // then. After two quick changes of tab, both waits therefore scroll within the later step.
  for (int frame = 0; frame < 4; ++frame) co_await NextFrame();
  SetScroll(true);
}

void GuideQuestPopup::OnClickClaimClearReward() {
  Attempt("GuideQuestPopup::OnClickClaimClearReward", [this] {
    QuestRecord& record = GameRoot::UDS().GetUD().GuideQuestRecord;
    if (std::ranges::count(record.ClaimedClearRewards, currentQuestGroup) > 0) return;
    // The step is marked as claimed and the item added before the single save, so that both are
    // stored together. The mark also turns away a second tap.
    record.ClaimedClearRewards.push_back(currentQuestGroup);
    const RewardData& reward = RewardData::RewardDataMap.at(GetClearRewardIndex());
    GameRoot::UDS().AddItem(reward.type, BigNumber(reward.amount));
    GameRoot::UDS().Save(true);
    PopupManager::Instance().ShowRewardPopup().AddReward(reward);
    UpdateUI();
  });
}

// HUD_Top looks for a template of this name before it shows its guide quest button.
const Template kGuideQuestPopup{"PopupGuideQuest", GuideQuestPopup::Build};

}  // namespace velkaro
