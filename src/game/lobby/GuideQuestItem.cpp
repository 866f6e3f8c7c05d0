/*
 * Runs one row of the guide quest list, from its layout to the payment of its reward. A row is
 * done, current or locked by comparing its quest's index with the Index in the player's quest
 * record, and each redraw starts from that comparison. SetData hands over the quest and a refresh
 * action, and UpdateUI then sets the buttons, texts and icons. The tap handlers lead to a lobby
 * page, show an ad or claim. A claim closes the mission in the record, adds the item, saves, opens
 * the reward popup and runs the refresh action, through which the owner redraws its other rows.
 */
#include "game/lobby/GuideQuestItem.h"

#include "base/Log.h"
#include "base/Text.h"
#include "game/lobby/UI_Lobby.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/model/rules/SendLog.h"
#include "game/model/tables/QuestData.h"
#include "game/model/tables/RewardData.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/dialogs/RewardRecievePopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/tutorial/TutorialManager.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/Theme.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

using enum E_QuestType;
using theme::Style;

// Holds 1 once the system's permission request has been made.
constexpr const char* kAskedKey = "is_request_notification_permission";

// Both bounds are exclusive: Chip_Start and Chip_End only mark the range and do not count as chips
// themselves.
bool IsChipReward(const RewardData& reward) {
  return reward.type > E_ItemType::Chip_Start && reward.type < E_ItemType::Chip_End;
}

/// Points at a button of a lobby page, if the page has it.
void PointAt(UI_Lobby& lobby, E_LobbyMenu menu, std::string_view name) {
  Node* page = lobby.GetFragment(menu);
  Node* target = page ? page->Find(name) : nullptr;
  if (target) TutorialManager::Instance().ShowTutorial(Ref<Node>(target), -1, false, 8);
}

// A chip reward closes the popups first, so that the lobby is in view when it plays the particles.
// After any other reward the quest list stays open.
void OnRewardClosed(E_QuestType type, int rewardIdx) {
  const RewardData& reward = RewardData::RewardDataMap.at(rewardIdx);
  if (!IsChipReward(reward)) return;
  PopupManager::Instance().CloseAllPopup();
  if (UI_Lobby* lobby = UI_Lobby::Find()) lobby->ShowGearChipParticle(reward);
  (void)type;
}

}  // namespace

std::string GuideQuestDescription(const QuestData& quest) {
  const std::string key = fmt::format("Desc/Q_{}", quest.type);
  if (quest.type != Stage_Clear) return Term(key);
  // A stage has levels 1 to 6, so a multiple of 6 must read as level 6 and not 0. A count of 6
  // gives "1-6", 7 gives "2-1" and 12 gives "2-6"; the count less one in the stage's division
  // keeps 12 in stage 2.
  const int level = quest.count % 6 == 0 ? 6 : quest.count % 6;
  // Filled by the term itself, so that the text follows a change of language.
  return Term(key, fmt::format("{}-{}", (quest.count - 1) / 6 + 1, level));
}

std::string GuideQuestProgress(const QuestData& quest, const QuestRecord& record) {
  switch (quest.type) {
    // The count of a stage goal says which level to clear, not how many, so it shows as a single
    // step. With a goal of 12 the text stays "0/1" until the record's count reaches 12.
    case Stage_Clear:
      return record.GetCount() < quest.count ? "0/1" : "1/1";
    // This mission can be claimed as soon as it is current, so it reads as done without a look at
    // the record.
    case Accept_Notification:
      return "1/1";
    default:
      return fmt::format("{}/{}", record.GetCount(), quest.count);
  }
}

ui::Element GuideQuestItem::Describe() {
  return ui::Widget<GuideQuestItem>([](GuideQuestItem& item) {
    const auto button = [&](const char* name, const char* term, theme::Hue hue, auto onTap, Ref<Node>& field) {
      return theme::Button(name, Term(term), hue).MinSize(136, 80).OnTap(item, onTap).Bind(field);
    };
    // The four buttons and the check lie on top of each other. The state methods must leave
    // exactly one of them visible: the check when done, the lock when locked, and one of claim, ad
    // or goto when current.
    const auto buttons = ui::Stack(
        button("Btn_Goto", "Popup/Quest_Goto", theme::Hue::Violet, &GuideQuestItem::OnClickGoto, item.gotoBtn),
        button("Btn_Claim", "Popup/Quest_Claim", theme::Hue::Green, &GuideQuestItem::OnClickClaimReward,
               item.claimRewardBtn)
            .Add(theme::Shine()),
        theme::AdButton("Btn_WatchAds", Term("Popup/Quest_Watch"))
            .MinSize(136, 80)
            .OnTap(item, &GuideQuestItem::OnClickWatchAds)
            .Bind(item.watchAdsBtn),
        theme::Button("Btn_Locked", ui::Image("UI/Icon_Lock").Size(44), theme::Hue::Violet)
            .MinSize(136, 80)
            .Alpha(0.6f)
            .OnTap(item, [] { PopupManager::Instance().ShowAlert(Term("Popup/Quest_Locked")); })
            .Bind(item.lockBtn),
        theme::Icon("Check", 72).Bind(item.clearCheckObj));
    const auto title =
        theme::Text(Style::CardBody).FontSize(24).MaxWidth(206).Wrap().AlignText(TextAlign::Left).Bind(item.titleText);
    const auto body = ui::Row({.gap = 10}, ui::Image().Size(76).Bind(item.contentsIcon),
                              ui::Column({.gap = 2, .align = Align::Start}, title,
                                         theme::Text(Style::CardLabel).Tint(theme::kOrange).Bind(item.countText))
                                  .Flex(),
                              theme::ItemTile(76).Bind(item.rewardIcon), ui::Element(buttons).Width(140));
    // As wide as the popup's list leaves, on the narrowest canvas.
    return theme::Card(body)
        .Size(560, 140)
        .Padding(16, 10)
        .Add(ui::Solid(theme::kBlue.WithAlpha(0.18f)).Fill(6).Hidden().Bind(item.adBgObj))
        .Add(ui::Solid(theme::kInk.WithAlpha(0.25f)).Fill(6).Hidden().Do(theme::TapThrough).Bind(item.clearObj))
        .Name("GuideQuestItem");
  });
}

// Only the address of the quest is kept, so the row passed in must outlive this item or be
// replaced by another SetData. GuideQuestPopup passes elements of QuestDataList.
void GuideQuestItem::SetData(const QuestData& data, Action action) {
  questData = &data;
  refreshAction = std::move(action);
  UpdateUI();
}

// Does nothing before the first SetData. After that it may run as often as needed, since it reads
// the record afresh and sets every state-dependent node again.
void GuideQuestItem::UpdateUI() {
  if (!questData) return;
  const QuestRecord& record = GameRoot::UDS().GetUD().GuideQuestRecord;
  adBgObj->SetActive(questData->type == Watch_Ads);
  UpdateQuestState(record);
  UpdateQuestDescription();
  UpdateRewardIcon();
}

// With the record at index 5, the row of index 4 is done, 5 is current and 6 is locked. The count
// in the record belongs to the current mission alone.
void GuideQuestItem::UpdateQuestState(const QuestRecord& record) {
  if (questData->index < record.Index) return SetCompletedState();
  if (questData->index > record.Index) return SetLockedState(record);
  SetInProgressState(record);
}

void GuideQuestItem::SetCompletedState() {
  for (const Ref<Node>& button : {lockBtn, claimRewardBtn, watchAdsBtn, gotoBtn}) button->SetActive(false);
  clearObj->SetActive(true);
  clearCheckObj->SetActive(true);
  // The record has moved on to another mission by now, so the goal stands in for the count: a goal
  // of 3 reads "3/3".
  countText->SetText(questData->type == Stage_Clear || questData->type == Accept_Notification
                         ? "1/1"
                         : fmt::format("{0}/{0}", questData->count));
}

// The record goes unused because its count is that of the current mission and would show foreign
// progress here.
void GuideQuestItem::SetLockedState(const QuestRecord&) {
  lockBtn->SetActive(true);
  for (const Ref<Node>& node : {claimRewardBtn, watchAdsBtn, gotoBtn, clearObj, clearCheckObj}) node->SetActive(false);
  // A later mission's own goal, against what the player has now only where that is a count of what is held.
  if (questData->type == Get_PlanetWeapon) {
    // Weapons already held show at once, so a locked row with 2 held and a goal of 5 reads "2/5".
    const int held = GameRoot::UDS().GetPlanetWeaponQuestCount(E_PlanetWeaponQuestType::Get);
    countText->SetText(fmt::format("{}/{}", held, questData->count));
  } else if (questData->type == Stage_Clear || questData->type == Accept_Notification) {
    countText->SetText("0/1");
  } else {
    countText->SetText(fmt::format("0/{}", questData->count));
  }
}

// The overlay and the check have to be hidden again here, since the popup reuses its items and
// this one may have shown a finished mission before.
void GuideQuestItem::SetInProgressState(const QuestRecord& record) {
  UpdateButtonVisibility(record);
  UpdateProgressText(record);
  clearObj->SetActive(false);
  clearCheckObj->SetActive(false);
}

void GuideQuestItem::UpdateButtonVisibility(const QuestRecord& record) {
  lockBtn->SetActive(false);
  // The notification mission pays first and asks for the permission afterwards, when its reward
  // popup closes, so it needs no completed record. The three buttons below split on this flag and
  // on Watch_Ads, which leaves just one of them visible.
  const bool canClaim = questData->type == Accept_Notification || record.IsCompleted();
  claimRewardBtn->SetActive(canClaim);
  watchAdsBtn->SetActive(!canClaim && questData->type == Watch_Ads);
  gotoBtn->SetActive(!canClaim && questData->type != Watch_Ads);
}

void GuideQuestItem::UpdateProgressText(const QuestRecord& record) {
  countText->SetText(GuideQuestProgress(*questData, record));
}

void GuideQuestItem::UpdateQuestDescription() { titleText->SetText(GuideQuestDescription(*questData)); }

void GuideQuestItem::UpdateRewardIcon() {
  // The picture on the left follows the kind of mission, while the tile on the right shows the
  // reward by its own index.
  contentsIcon->sprite = Art(fmt::format("Contents/Q_{}", questData->type));
  rewardIcon->SetItem(questData->reward_idx);
}

void GuideQuestItem::OnClickGoto() {
  Attempt("GuideQuestItem::OnClickGoto", [this] {
    if (!questData) return;
    // The type is copied before the popups close, since the one that holds this row closes with
    // them. The cases below work on the copy and the lobby; the one case that calls back into the
    // item is the one for which the popups stay open.
    const E_QuestType type = questData->type;
    if (type != Accept_Notification) PopupManager::Instance().CloseAllPopup();
    UI_Lobby* lobby = UI_Lobby::Find();
    if (!lobby) return;
    switch (type) {
      case Stage_Clear:
        // The tab is switched before PointAt looks for the button on that page. If the page or the
        // button is not found, the player still lands on the right tab.
        lobby->ForceClickTabMenu(UI_Lobby::kStageTab);
        return PointAt(*lobby, E_LobbyMenu::Stage, "Btn_Start");
      case Clear_Dungeon:
        PopupManager::Instance().Add("Fragment_Dungeon", E_PopupType::DoNotClose, {});
        return;
      case Summon_Digger:
        return lobby->ForceClickTabMenu(UI_Lobby::kDiggerTab);
      case Use_SlotMachine:
        return lobby->ForceClickTabMenu(UI_Lobby::kSlotMachineTab);
      case Claim_MiningReward:
        lobby->ForceClickTabMenu(UI_Lobby::kEquipmentTab);
        // The mining button is pointed out only while there is an offline reward to collect;
        // otherwise opening the tab is all that happens.
        if (Conditions::IsCanReceiveOfflineReward()) PointAt(*lobby, E_LobbyMenu::Equipment, "Btn_Mining");
        return;
      case Accept_Notification:
        return CheckAndRequestNotificationPermission_Android();
      case Check_Play_Together:
        lobby->ForceClickTabMenu(UI_Lobby::kStageTab);
        return PointAt(*lobby, E_LobbyMenu::Stage, "Btn_HUD_Cross");
      case Get_PlanetWeapon:
      case Reinforce_PlanetWeapon:
        return lobby->ForceClickTabMenu(UI_Lobby::kEquipmentTab);
      default:
        return;
    }
  });
}

void GuideQuestItem::OnClickWatchAds() {
  const auto onResult = Bind(*this, [this](bool isRewarded) {
    if (!isRewarded) return;
    // The view has to be counted before the claim, which turns back while the record is not
    // completed. With a goal of several ads the row therefore just shows its new count until the
    // last one, which pays without another tap.
    GameRoot::UDS().CheckGuideQuest(Watch_Ads, 1);
    GameRoot::UDS().Save(false);
    UpdateUI();
    OnClickClaimReward();
  });
  GameRoot::Ads().ShowRewardAd(E_AdReward::Guide_Quest, E_ResetType::Never, onResult, "quest");
}

void GuideQuestItem::OnClickClaimReward() {
  Attempt("GuideQuestItem::OnClickClaimReward", [this] {
    if (!questData) return;
    UserDataSystem& player = GameRoot::UDS();
    QuestRecord& record = player.GetUD().GuideQuestRecord;
    // Only the current mission pays, so a second tap before the list refreshes finds it moved on.
    if (questData->index != record.Index || record.IsRewardReceived) return;
    // Mirrors the rule in UpdateButtonVisibility. It is needed here as well because
    // OnClickWatchAds calls this method directly, whether or not the goal is reached.
    if (questData->type != Accept_Notification && !record.IsCompleted()) return;
    // Logged before the record is cleared, so that idx is the mission being claimed, and in an
    // Attempt of its own, apart from the payment.
    Attempt("m_guide_mission",
            [&] { Const::SendLog("m_guide_mission", {{"idx", int64_t{record.Index}}}, true, false); });
    // The mission is closed and the item added before the one save below, so that both are stored
    // together.
    record.Clear();
    const RewardData& reward = RewardData::RewardDataMap.at(questData->reward_idx);
    player.AddItem(reward.type, reward.amount);
    player.Save(true);

    // Copied for the listener, which runs later: the refresh at the end, or a change of tab, may
    // have given this item another quest by then.
    const E_QuestType type = questData->type;
    const int rewardIdx = questData->reward_idx;
    RewardRecievePopup& popup = PopupManager::Instance().ShowRewardPopup();
    popup.AddReward(reward);
    popup.SetOnWillCloseListener(Bind(*this, [this, type, rewardIdx] {
      // The request waits until the reward has been seen, so the system's dialog does not come up
      // over the popup.
      if (type == Accept_Notification) CheckAndRequestNotificationPermission_Android();
      OnRewardClosed(type, rewardIdx);
    }));
    // Comes after the record has changed, so that the rows are redrawn with the next mission as
    // the current one.
    if (refreshAction) refreshAction();
  });
}

// Ends in one of three ways: nothing to do when permitted, the system's request the first time,
// and an alert that leads to the system settings after that.
void GuideQuestItem::CheckAndRequestNotificationPermission_Android() {
  Notifications& notifications = Platform::Get().GetNotifications();
  if (notifications.IsPermitted()) return Log::Info("Notifications are allowed already");
  if (Prefs().GetInt(kAskedKey) != 1) {
    // Stored before the request goes out, so the attempt counts whatever the answer; the callback
    // ignores it.
    Prefs().SetInt(kAskedKey, 1);
    return notifications.RequestPermission([](bool) {});
  }
  // Asked once and refused: only the system's own page can undo that.
  PopupManager::Instance().ShowAlert(
      Term("Popup/Popup_Push_Setting"), [] { Platform::Get().GetNotifications().OpenSystemSettings(); }, false);
}

}  // namespace velkaro
