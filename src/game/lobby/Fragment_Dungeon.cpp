/*
 * Runs the dungeon page: it shows the floor and its pay, and offers entry, a skip or an ad for
 * keys. CheckButton decides which button is shown from the key count and the day's ad count, and
 * it runs on enabling, every second, and after keys change through an ad or a skip. Entering goes
 * through a transition that closes the page and loads the game scene, while skipping pays at once
 * and stays on the page. Both count towards the same guide quest.
 */
#include "game/lobby/Fragment_Dungeon.h"

#include "base/Text.h"
#include "game/lobby/HUD_Top.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/online/ads/AdManager.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/dialogs/ItemAlertPopup.h"
#include "game/shell/dialogs/RewardRecievePopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/AdButton.h"
#include "game/widgets/IconItem.h"

namespace velkaro {
namespace {

constexpr E_GameMode kMode = E_GameMode::Dungeon_A;
constexpr E_ItemType kKey = E_ItemType::Key_A;
// Used for both the grant and the popup, so the player is shown what was added.
constexpr int kKeysForAd = 2;

int Floor() { return GameRoot::UDS().GetGameLevel(kMode); }

bool HasKey() { return GameRoot::UDS().GetItemCount(kKey) >= BigNumber(1); }

/// Tells the player when there is none.
bool CheckKey() {
  if (HasKey()) return true;
  PopupManager::Instance().ShowLackItemPopupSimple(kKey);
  return false;
}

/// The coins, and the event's tickets while it runs.
std::vector<ItemAmount> Pay(bool skip) {
  // The coins are always first and the tickets, if there are any, second. Callers rely on this
  // when they read front() and back() and test for a size above 1.
  std::vector<ItemAmount> pay{{E_ItemType::Coin_A, Balancing::GetRewardCoinAmountDungeonA(skip)}};
  const int tickets = Balancing::GetOneTimeEventTicketAmount(kMode, 1, skip);
  if (tickets > 0) pay.push_back({Const::GetOneTimeEventTicketType(), BigNumber(tickets)});
  return pay;
}

std::string TimeToReset() {
  const int seconds = static_cast<int>((Const::GetNextResetTime() - TimeSystem::GetCurTime()).TotalSeconds());
  return Text::Clock(seconds, true);
}

}  // namespace

void Fragment_Dungeon::Awake() {
  RootPopup::Awake();
  dungeonTitleText->SetText(Term("Name/Dungeon_A"));
  dungeonStageText->SetText(fmt::format("Stage <color=#FFFFFF>{}</color>", Floor()));
  // A skip pays for the floor before, and the first floor has none.
  skipButton->node.SetActive(Floor() > 1);

  const std::vector<ItemAmount> pay = Pay(false);
  reward->SetItem(pay.front().type, pay.front().amount);
  oneTimeReward->node.SetActive(pay.size() > 1);
  if (pay.size() > 1) oneTimeReward->SetItem(pay.back().type, pay.back().amount);
  const ItemAmount firstClear = Balancing::GetFirstClearRewardAmountDungeonA();
  firstClearReward->SetItem(firstClear.type, firstClear.amount);
  firstClearReward->node.SetActive(firstClear.amount > BigNumber(0));

  // Keeps the countdown to the reset moving, and brings back the ad or the start button when the
  // counts change while the page is open.
  Every(1, [this] { CheckButton(); });
}

void Fragment_Dungeon::OnEnable() {
  CheckButton();
  SoundManager::Instance().PlaySfx("sfx_menu_dungeon", 0.625f);
}

void Fragment_Dungeon::Start() {
  RootPopup::Start();
  topHUD->SetGoods(kKey, true);
  topHUD->ShowSetting(false);
}

void Fragment_Dungeon::CheckButton() {
  // After entry the button must stay disabled, and the timer would otherwise enable it again
  // during the transition.
  if (hasEntered) return;
  const bool hasKey = HasKey();
  // There are three states. With a key, the enter button starts the dungeon. Without one, the ad
  // button takes its place while today's ad is unused. After that, the enter button returns,
  // disabled, and shows the time to the reset.
  const bool offerAd = !hasKey && GameRoot::UDS().GetAdRewardCount(E_AdReward::Key_Dungeon_A, E_ResetType::Daily) <= 0;
  adsButton->node.SetActive(offerAd);
  if (offerAd) adsButton->SetDesc("1/1");

  enterButton->node.SetActive(!offerAd);
  enterButton->SetInteractable(hasKey);
  enterButtonTitleText->SetText(Term(hasKey ? "Common/Common_Start" : "Common/Common_Before_Reset"));
  enterButtonText->SetText(hasKey ? ToAlphabet(GameRoot::UDS().GetItemCount(kKey)) + "/1" : TimeToReset());
  enterButtonRedDot->SetActive(hasKey);
}

void Fragment_Dungeon::EnterDungeon(bool isFree) {
  // A free entry never reaches CheckKey, so it raises no message about a missing key. The flag set
  // below makes a second tap do nothing, so one visit enters only once.
  if (hasEntered || (!isFree && !CheckKey())) return;
  hasEntered = true;
  enterButton->SetInteractable(false);
  GameRoot::UDS().EnterGame(kMode, 1, isFree);
  GameRoot::UDS().CheckGuideQuest(E_QuestType::Clear_Dungeon, 1);
  // The page may be gone by the time the transition calls back, hence the check. LoadScene is
  // static so that the scene loads either way.
  PopupManager::Instance().ShowTransition([page = Ref<Fragment_Dungeon>(*this)] {
    if (page) page->OnClickClose();
    LoadScene();
  });
}

void Fragment_Dungeon::LoadScene() {
  AtlasManager::Instance().LoadAtlas(fmt::format("Atlas_{}", kMode));
  SceneStackManager::Instance().PushScene(kInGameScene);
}

void Fragment_Dungeon::OnClickAd() {
  const auto grant = [refresh = Bind(*this, &Fragment_Dungeon::CheckButton)](bool rewarded) {
    if (!rewarded) return;
    // The keys are added and saved before the popup shows them. An ad that ends without a reward
    // changes nothing.
    GameRoot::UDS().AddItem(kKey, kKeysForAd);
    GameRoot::UDS().Save(true);
    PopupManager::Instance().ShowRewardPopup().AddReward(kKey, kKeysForAd);
    refresh();
  };
  AdManager::Instance().ShowRewardAd(E_AdReward::Key_Dungeon_A, E_ResetType::Daily, grant, "lobby_key_refill");
}

void Fragment_Dungeon::OnClickSkip() {
  ItemAlertPopup& alert = PopupManager::Instance().ShowItemAlert(Term("AlertMsg/Msg_Skip_Dungeon_Info"),
                                                                 Bind(*this, &Fragment_Dungeon::SkipDungeon), false);
  const std::vector<ItemAmount> pay = Pay(true);
  alert.GetIconItem().SetItem(pay.front().type, pay.front().amount);
  if (pay.size() > 1) alert.AddIconItem().SetItem(pay.back().type, pay.back().amount);
}

void Fragment_Dungeon::SkipDungeon() {
  // Checked again at the moment of confirming, since the alert can stay open while the key count
  // changes.
  if (!CheckKey()) return;
  UserDataSystem& player = GameRoot::UDS();
  // Worked out once, so the popup at the end lists exactly what was granted. The key's cost, the
  // entry date, the pay and the quest all go into the single save below.
  const std::vector<ItemAmount> pay = Pay(true);
  player.SubItem(GetEnterItemType(kMode), GetEnterItemCost(kMode));
  player.GetGameRecord(kMode).EnterDate = TimeSystem::GetCurTime();
  for (const auto& [type, amount] : pay) player.AddItem(type, amount);
  player.CheckGuideQuest(E_QuestType::Clear_Dungeon, 1);
  player.Save(true);
  Const::SendLog("m_escape_reward", {{"esc_stage", Floor()}, {"success", 1}, {"skip", 1}}, true, false);

  CheckButton();
  RewardRecievePopup& rewards = PopupManager::Instance().ShowRewardPopup();
  for (const auto& [type, amount] : pay) rewards.AddReward(type, amount);
}

}  // namespace velkaro
