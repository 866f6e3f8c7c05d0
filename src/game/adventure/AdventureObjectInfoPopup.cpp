#include "game/adventure/AdventureObjectInfoPopup.h"

#include "base/Log.h"
#include "base/ScopeGuard.h"
#include "engine/scene/Template.h"
#include "engine/task/Wait.h"
#include "game/adventure/AdventureManager.h"
#include "game/adventure/AdventureText.h"
#include "game/adventure/Adventure_ObjectInfo.h"
#include "game/adventure/UI_Adventure.h"
#include "game/model/GameRoot.h"
#include "game/model/player/AdventureLog.h"
#include "game/model/player/Lookup.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using enum E_AdventureObjectType;

constexpr float kButtonLockSeconds = 0.65f;
constexpr const char* kTries = "<color=#00FF2F>1</color>/1";
/// How far an explored object's picture may grow into the room of the bar that it no longer shows.
constexpr float kMostPictureGrowth = 1.4f;

AdventureRecord& Season() {
  AdventureRecord* record = GameRoot::UDS().GetAdventureRecord();
  if (!record) throw std::runtime_error("The adventure is closed");
  return *record;
}

bool AnyPlanetWon(const AdventureRecord& record) {
  return std::ranges::any_of(record.AdventurePlanetRecords, &AdventurePlanetRecord::IsClear);
}

/// Whether a tap on Start could only say that there is not enough or that it is not yet time: too little energy once
/// the day's ad for more is spent, a boss before any planet is won, or every digger out at work.
bool StartCanOnlyRefuse(const AdventureObject& obj, const AdventueObjectData& row) {
  UserDataSystem& player = GameRoot::UDS();
  const AdventureRecord& record = Season();
  if (player.GetItemCount(E_ItemType::Adventure_Energy) < BigNumber(row.cost) &&
      player.GetAdRewardCount(E_AdReward::RechargeAdventureEnergy, E_ResetType::Daily) != 0) {
    return true;
  }
  if (obj.type == Boss) return !AnyPlanetWon(record);
  if (obj.type == Planet) return false;
  return std::ssize(record.AdventureObjectRecords) >= record.GetEquippedDiggerCount();
}

/// Covers the screen, then leaves the map for the run. Runs on values, since the popup goes first.
Task<> LoadScene(Ref<AdventureObjectInfoPopup> popup, E_GameMode mode) {
  const ScopeGuard uncover{[] {
    if (Scene::Name() == kAdventureScene) PopupManager::Instance().HideTransition();
  }};
  if (popup) popup->OnClickClose();
  co_await NextFrame();
  Attempt("AdventureObjectInfoPopup - The run could not be loaded", [mode] {
    AtlasManager::Instance().LoadAtlas(fmt::format("Atlas_{}", mode));
    SceneStackManager::Instance().PushScene(kInGameScene, true);
  });
}

void CheckMap() {
  if (AdventureManager* manager = AdventureManager::Instance()) {
    if (manager->adventureMap) manager->adventureMap->CheckClearObjects();
    if (manager->ui) manager->ui->CheckObjectProgress();
  }
}

}  // namespace

const Template kObjectInfo{"PopupSpaceAdventure_View", AdventureObjectInfoPopup::Build};

void AdventureObjectInfoPopup::Awake() {
  needCaptureBackground = false;
  RootPopup::Awake();
  retryButton->SetOnClickListener(Bind(*this, &AdventureObjectInfoPopup::OnClickRetry));
  Every(1, [this] {
    if (!node.IsActive() || !targetObj) return;
    CheckProgressAndTime();
    UpdateStartLook();
  });
  CheckButtons();
}

Task<> AdventureObjectInfoPopup::CheckButtons() {
  for (const Ref<Node>& button : buttons) {
    if (auto* tappable = button ? button->TryGet<Button>() : nullptr) tappable->SetInteractable(false);
  }
  co_await RealDelay(kButtonLockSeconds);
  for (const Ref<Node>& button : buttons) {
    if (auto* tappable = button ? button->TryGet<Button>() : nullptr) tappable->SetInteractable(true);
  }
}

bool AdventureObjectInfoPopup::IsRun() const { return targetObj->type == Planet || targetObj->type == Boss; }

void AdventureObjectInfoPopup::SetTargetObj(AdventureObject& obj) {
  targetObj = obj;
  nameText->SetText(Term(fmt::format("Name/Name_{}", obj.type)));
  codeText->SetText(Adventure_ObjectInfo::GenerateObjectCode(obj.type, obj.objIdx));
  objectImage->sprite =
      AtlasManager::Instance().GetSprite(E_AtlasType::Contents, fmt::format("Adventure_{}", obj.type));
  InitRewardItems();
  UpdateUI();
  CheckProgressAndTime();
}

void AdventureObjectInfoPopup::InitRewardItems() {
  rewardContainer->DestroyChildren();
  const AdventueObjectData* row = targetObj->GetObjectData();
  if (!row) return;
  std::vector<E_ItemType> shown;
  for (const int rewardIdx : row->reward_list) {
    const RewardData* reward = RewardData::RewardDataMap.Find(rewardIdx);
    if (!reward) continue;
    auto& icon = theme::ItemTile(104).AddTo(*rewardContainer).Get<IconItem>();
    if (IsRun()) {
      icon.SetItem(*reward);
    } else if (!IsListed(shown, reward->type)) {
      shown.push_back(reward->type);
      icon.SetItem(reward->type, 0);
    } else {
      icon.node.Destroy();
    }
  }
}

void AdventureObjectInfoPopup::ShowButtons(bool start, bool claim, bool skip) {
  startButton->node.SetActive(start);
  rewardButton->SetActive(claim);
  skipButton->SetActive(skip);
}

void AdventureObjectInfoPopup::UpdateUI() {
  if (!targetObj) return;
  randomRewardContainer->SetActive(!IsRun());
  resetTimeRow->SetActive(IsRun());
  fixedRewardContainer->SetActive(IsRun());
  clear->SetActive(false);
  fail->SetActive(false);
  retryButton->node.SetActive(false);
  if (IsRun()) {
    ShowRunView();
  } else {
    ShowObjectView();
  }
  if (const AdventueObjectData* row = targetObj->GetObjectData()) {
    startButton->SetPrice(E_ItemType::Adventure_Energy, BigNumber(row->cost));
  }
  UpdateStartLook();
  UpdateMyTicketCount();
}

void AdventureObjectInfoPopup::UpdateStartLook() {
  const AdventueObjectData* row = targetObj ? targetObj->GetObjectData() : nullptr;
  // Its tap still gives the answer: the refusal, or the offer of more energy.
  startButton->node.grey = row && StartCanOnlyRefuse(*targetObj, *row);
}

void AdventureObjectInfoPopup::ShowRunView() {
  showsExploring = false;
  infoContainer->SetActive(true);
  tryCountContainer->SetActive(true);
  levelContainer->SetActive(true);
  progressContainer->SetActive(false);
  leftCountContainer->SetActive(false);
  needTimeContainer->SetActive(true);
  needTimeText->SetText("-");
  if (diggerAnimator) diggerAnimator->node.SetActive(false);
  const AdventureModeInfo* mode = targetObj->GetModeInfo();
  const int level = mode ? mode->GetGameLevel() : 1;
  const int shownLevel = ((level - 1) % 3 + 3) % 3;
  for (int i = 0; i < std::ssize(levelList); ++i) levelList[i]->SetActive(i == shownLevel);
  bossHpContainer->SetActive(false);
  bossEnterCondition->SetActive(false);
  bossWarning->SetActive(false);
  tryCountText->SetText(kTries);

  AdventureRecord& record = Season();
  const auto showFailed = [&](E_AdReward retry) {
    fail->SetActive(true);
    infoContainer->SetActive(false);
    retryButton->node.SetActive(GameRoot::UDS().GetAdRewardCount(retry, E_ResetType::Daily) == 0);
    ShowButtons(false, false, false);
  };
  if (targetObj->type == Planet) {
    const AdventurePlanetRecord* planet = record.GetAdventurePlanetRecord(targetObj->objIdx);
    if (planet && planet->IsClear) {
      clear->SetActive(true);
      infoContainer->SetActive(false);
      ShowButtons(false, true, false);
    } else if (planet && Const::IsAlreadyDoToday(planet->EnterDate)) {
      showFailed(E_AdReward::AdventureRetryPlanet);
    } else {
      ShowButtons(true, false, false);
    }
    return;
  }

  const AdventureBossRecord* boss = record.GetAdventureBossRecord(targetObj->objIdx);
  const float hp = boss ? boss->HpRatio : 1;
  bossHpContainer->SetActive(true);
  bossHp->SetValue(hp);
  bossHpText->SetText(fmt::format("{:.1f}%", hp * 100));
  bossWarning->SetActive(true);
  if (!AnyPlanetWon(record)) {
    infoContainer->SetActive(false);
    bossEnterCondition->SetActive(true);
    bossWarning->SetActive(false);
  }
  if (boss && boss->IsClear) {
    clear->SetActive(true);
    infoContainer->SetActive(false);
    bossWarning->SetActive(false);
    bossHpContainer->SetActive(false);
    bossEnterCondition->SetActive(false);
    ShowButtons(false, true, false);
  } else if (boss && Const::IsAlreadyDoToday(boss->EnterDate)) {
    bossWarning->SetActive(false);
    showFailed(E_AdReward::AdventureRetryBoss);
  } else {
    ShowButtons(true, false, false);
  }
}

void AdventureObjectInfoPopup::ShowObjectView() {
  bossHpContainer->SetActive(false);
  bossEnterCondition->SetActive(false);
  bossWarning->SetActive(false);
  tryCountContainer->SetActive(false);
  levelContainer->SetActive(false);
  leftCountContainer->SetActive(true);
  needTimeContainer->SetActive(true);

  const AdventureObjectRecord* entry = Season().GetAdventureObjectRecord(targetObj->objIdx);
  if (!entry) {
    showsExploring = false;
    infoContainer->SetActive(true);
    progressContainer->SetActive(false);
    leftCountText->SetText(Term("Popup/Popup_Adventure_EnterCount_No_Limit"));
    const AdventueObjectData* row = targetObj->GetObjectData();
    needTimeText->SetText(adventure::MinutesClock(row ? GetDuration(*row) : 0));
    if (diggerAnimator) diggerAnimator->node.SetActive(false);
    ShowButtons(true, false, false);
    return;
  }
  // The card keeps the size it had while the digger worked, so that it does not jump as it turns to CLEAR: the
  // picture, stamped, grows into the room of the bar that goes, rather than leave a gap where it was.
  if (showsExploring && entry->IsDone()) {
    const float shown = pictureRoom->Size().y;
    const float grown = shown + infoRoom->Size().y;
    pictureRoom->SetMinSize({0, grown});
    // The object grows, and the stamp over it keeps the size that it has on every other card.
    if (shown > 0) objectImage->node.Parent()->SetScale(std::min(grown / shown, kMostPictureGrowth));
    actionRoom->SetMinSize({0, actionRoom->Size().y});
  }
  infoContainer->SetActive(!entry->IsDone());
  // While the digger works, the bar says all that the rows would.
  leftCountContainer->SetActive(false);
  needTimeContainer->SetActive(false);
  progressContainer->SetActive(true);
  if (diggerAnimator) diggerAnimator->node.SetActive(true);
  showsExploring = !entry->IsDone();
  if (showsExploring) {
    if (diggerAnimator) diggerAnimator->Ensure("Dig");
    progressIngText->SetActive(true);
    progressDoneText->SetActive(false);
    CheckProgressAndTime();
    ShowButtons(false, false, true);
    return;
  }
  infoContainer->SetActive(false);
  clear->SetActive(true);
  if (diggerAnimator) diggerAnimator->Ensure("Dance");
  progressIngText->SetActive(false);
  progressDoneText->SetActive(true);
  progressText->SetText("00:00");
  progress->SetValue(1);
  ShowButtons(false, true, false);
}

void AdventureObjectInfoPopup::CheckProgressAndTime() {
  if (!targetObj) return;
  if (IsRun()) {
    leftTimeText->SetText(adventure::LeftTimeText(Const::GetNextResetTime() - TimeSystem::GetCurTime()));
  } else {
    const AdventureObjectRecord* entry = Season().GetAdventureObjectRecord(targetObj->objIdx);
    if (!entry) return;
    if (entry->IsDone()) {
      if (!rewardButton->IsActiveSelf()) UpdateUI();
    } else {
      const double left = (entry->EndDate - TimeSystem::GetCurTime()).TotalSeconds();
      const double total = (entry->EndDate - entry->StartDate).TotalSeconds();
      progressText->SetText(adventure::MinutesClock(static_cast<int64_t>(left)));
      progress->SetValue(total > 0 ? std::clamp(static_cast<float>(left / total), 0.0f, 1.0f) : 0);
    }
  }
  UpdateMyTicketCount();
}

void AdventureObjectInfoPopup::UpdateMyTicketCount() {
  if (!targetObj) return;
  const int need = targetObj->GetNeedSkipTicketCount();
  const int held = GameRoot::UDS().GetItemCount(E_ItemType::Ticket_SKip_Adventure).ToInt();
  skipButtonText->SetText(held == 0 ? fmt::format("x{}", need) : fmt::format("{}/{}", held, need));
}

void AdventureObjectInfoPopup::OnClickStart() {
  if (!targetObj) return;
  UserDataSystem& player = GameRoot::UDS();
  PopupManager& popups = PopupManager::Instance();
  AdventureRecord& record = Season();
  const AdventueObjectData* row = targetObj->GetObjectData();
  if (!row) return Log::Error("Adventure object {} has no row", targetObj->objIdx);

  if (player.GetItemCount(E_ItemType::Adventure_Energy) < BigNumber(row->cost)) {
    if (player.GetAdRewardCount(E_AdReward::RechargeAdventureEnergy, E_ResetType::Daily) == 0 &&
        HasTemplate("PopupSelect_AdventureEnergy")) {
      popups.Add("PopupSelect_AdventureEnergy", E_PopupType::Default, {});
    } else {
      popups.ShowAlert(Term("Popup/PopupSelect_AdEnergy_Title") + "\n" + Term("Popup/PopupSelect_AdEnergy_Notice"));
    }
    return;
  }
  if (targetObj->type == Boss && !AnyPlanetWon(record)) {
    popups.ShowAlert(Term("AlertMsg/Msg_Adventure_Enter_Boss_Condition"));
    return;
  }
  if (!IsRun() && std::ssize(record.AdventureObjectRecords) >= record.GetEquippedDiggerCount()) {
    popups.ShowAlert(Term("AlertMsg/Msg_Adventure_Full"));
    return;
  }
  player.SubItem(E_ItemType::Adventure_Energy, row->cost);
  Enter();
}

void AdventureObjectInfoPopup::Enter() {
  AdventureRecord& record = Season();
  record.Enter(targetObj->Info());
  if (AdventureManager* manager = AdventureManager::Instance()) {
    manager->SaveShipPosition();
    if (manager->ui) manager->ui->CheckObjectProgress();
  }
  UpdateUI();
  retryButton->node.SetActive(false);
  if (const AdventureModeInfo* mode = IsRun() ? targetObj->GetModeInfo() : nullptr) {
    const E_GameMode gameMode = mode->GetGameMode();
    GameRoot::UDS().EnterGame(gameMode, 1, false);
    PopupManager::Instance().ShowTransition(
        [popup = Ref<AdventureObjectInfoPopup>(this), gameMode] { LoadScene(popup, gameMode); });
  } else {
    GameRoot::UDS().Save(false);
  }
  SendAdventureExploreLog(record.SpaceShip, targetObj->type);
}

void AdventureObjectInfoPopup::OnClickRetry() {
  if (!targetObj || !IsRun()) return;
  const E_AdReward reward = targetObj->type == Boss ? E_AdReward::AdventureRetryBoss : E_AdReward::AdventureRetryPlanet;
  GameRoot::Ads().ShowRewardAd(reward, E_ResetType::Daily,
                               Bind(*this,
                                    [this](bool earned) {
                                      if (earned) Enter();
                                    }),
                               "adventure_retry");
}

Task<> AdventureObjectInfoPopup::OnClickSkip() {
  if (!targetObj || IsRun()) co_return;
  AdventureRecord& record = Season();
  AdventureObjectRecord* entry = record.GetAdventureObjectRecord(targetObj->objIdx);
  if (!entry) co_return;
  UserDataSystem& player = GameRoot::UDS();
  const int need = targetObj->GetNeedSkipTicketCount();
  const int held = player.GetItemCount(E_ItemType::Ticket_SKip_Adventure).ToInt();
  if (held >= need) {
    entry->EndDate = TimeSystem::GetCurTime();
    player.SubItem(E_ItemType::Ticket_SKip_Adventure, need);
    OnClickReward();
    UpdateMyTicketCount();
    Const::SendLog("m_ads_skip",
                   {{"idx", "skipadventureticket"}, {"types", "2"}, {"left", std::to_string(held - need)}}, true,
                   false);
    co_return;
  }
  PopupManager& popups = PopupManager::Instance();
  if (player.GetAdRewardCount(E_AdReward::SkipAdventureTicket, E_ResetType::Daily) == 0 &&
      HasTemplate("PopupSelect_Skip")) {
    popups.Add<RootPopup>("PopupSelect_Skip")
        .SetOnWillCloseListener(Bind(*this, &AdventureObjectInfoPopup::UpdateMyTicketCount));
  } else {
    popups.ShowLackItemPopupSimple(E_ItemType::Ticket_SKip_Adventure);
  }
}

void AdventureObjectInfoPopup::OnClickReward() {
  if (!targetObj) return;
  AdventureRecord& record = Season();
  const AdventureObjectInfo info = targetObj->Info();
  if (record.IsClear(info)) return;
  if (info.type == Planet) {
    const AdventurePlanetRecord* planet = record.GetAdventurePlanetRecord(info.objIdx);
    if (!planet || !planet->IsClear) return;
  } else if (info.type == Boss) {
    const AdventureBossRecord* boss = record.GetAdventureBossRecord(info.objIdx);
    if (!boss || !boss->IsClear) return;
  } else {
    const AdventureObjectRecord* entry = record.GetAdventureObjectRecord(info.objIdx);
    if (!entry || !entry->IsDone()) return;
  }

  record.AdventureObjectClear(info);
  const std::vector<int> rewards = targetObj->GetRewards();
  UserDataSystem& player = GameRoot::UDS();
  for (const int rewardIdx : rewards) player.AddItem(rewardIdx);
  // Counted and saved with the grant: the object is already claimed for the season.
  if (info.type == Planet) record.CheckAdventureQuest(E_AdventureQuestType::Adventure_Clear_Planet, 1);
  if (info.type == Boss) record.CheckAdventureQuest(E_AdventureQuestType::Adventure_Clear_Boss, 1);
  player.Save(true);
  SoundManager::Instance().PlaySfx("sfx_adventure_claim", 0.8f);
  SendAdventureRewardLog(record.SpaceShip, info.type);

  PopupManager::Instance().ShowRewardPopup(rewards, [popup = Ref<AdventureObjectInfoPopup>(this)] {
    CheckMap();
    if (popup) popup->OnClickClose();
  });
}

}  // namespace velkaro

namespace velkaro {
namespace {

using theme::Style;

ui::Element InfoRow(const char* icon, const char* term, Ref<Label>& value) {
  return ui::Row({.gap = 10, .justify = Align::Stretch}, theme::Icon(icon, 36),
                 theme::Text(Term(term), Style::CardLabel).Flex(), theme::Text(Style::CardLabel).Bind(value))
      .FillWidth();
}

ui::Element Stamp(const char* term, theme::Hue hue) {
  return theme::Badge(Term(term), hue).Scale(1.6f).Rotate(-12).Anchor(anchor::kCenter);
}

ui::Element Worker(AdventureObjectInfoPopup& popup) {
  return ui::Image("Adventure/Worker").Size(96).Anchor(anchor::kBottomRight).At(-6, 6).Do([&popup](Node& worker) {
    auto& animator = worker.Add<Animator>(TimeBase::Real);
    animator.AddClip("Dig", 0.6f).Loop().Rotate(worker, {{0, 0}, {0.3f, -18}, {0.6f, 0}});
    animator.AddClip("Dance", 0.8f).Loop().MoveY(worker, {{0, 0}, {0.4f, 14, Ease::OutQuad}, {0.8f, 0, Ease::InQuad}});
    popup.diggerAnimator = animator;
  });
}

}  // namespace

void AdventureObjectInfoPopup::Build(Node& root) {
  auto& popup = root.Add<AdventureObjectInfoPopup>();
  const auto levels =
      ui::Row({.gap = 4},
              ui::Repeat(3, [&popup](int level) { return theme::GradeStars(level + 1, 30).Bind(popup.levelList); }));
  // The object with its glow and digger, under the stamps.
  const auto scene = ui::Stack(theme::Rays(theme::kBlue, 300).Anchor(anchor::kCenter),
                               ui::Image().Size(200).Bind(popup.objectImage), Worker(popup))
                         .Size(300, 220);
  const auto picture = ui::Stack(scene, Stamp("Popup/Popup_Adventure_Clear", theme::Hue::Green).Bind(popup.clear),
                                 Stamp("Popup/Popup_Adventure_Fail", theme::Hue::Red).Bind(popup.fail))
                           .Size(300, 220);
  auto bossHp = theme::Bar(theme::Hue::Red, 1)
                    .Add(theme::Text(Style::Small).Bind(popup.bossHpText))
                    .Size(440, 36)
                    .Bind(popup.bossHp);
  const auto info = ui::Column(
      {.gap = 8}, InfoRow("Star", "Popup/Popup_Adventure_Tries", popup.tryCountText).Bind(popup.tryCountContainer),
      ui::Row({.gap = 10}, theme::Text(Term("Popup/Popup_Adventure_Level"), Style::CardLabel), levels)
          .Bind(popup.levelContainer),
      InfoRow("Refresh", "Popup/Popup_Adventure_EnterCount", popup.leftCountText).Bind(popup.leftCountContainer),
      InfoRow("Clock", "Popup/Popup_Adventure_NeedTime", popup.needTimeText).Bind(popup.needTimeContainer));
  const auto progressRow =
      ui::Column(
          {.gap = 6},
          ui::Row({.gap = 10},
                  theme::Text(Term("Popup/Popup_Adventure_Exploring"), Style::CardLabel).Bind(popup.progressIngText),
                  theme::Text(Term("Popup/Popup_Adventure_Explored"), Style::CardLabel).Bind(popup.progressDoneText),
                  theme::Text(Style::CardLabel).Bind(popup.progressText)),
          theme::Bar(theme::Hue::Green).Size(440, 30).Bind(popup.progress))
          .Bind(popup.progressContainer);
  const auto rewards = ui::Column(
      {.gap = 6},
      theme::Text(Term("Popup/Popup_Adventure_Fixed_Reward"), Style::CardNote).Bind(popup.fixedRewardContainer),
      theme::Text(Term("Popup/Popup_Adventure_Random_Reward"), Style::CardNote).Bind(popup.randomRewardContainer),
      ui::Row({.gap = 8}).Height(104).Bind(popup.rewardContainer));
  const auto bossNotes = ui::Column(
      {.gap = 6},
      theme::Text(Term("Popup/Popup_Adventure_Boss_Condition"), Style::CardNote).Bind(popup.bossEnterCondition),
      theme::Text(Term("Popup/Popup_Adventure_Boss_Warning"), Style::CardNote).Bind(popup.bossWarning),
      bossHp.Bind(popup.bossHpContainer));
  const auto skipFace = ui::Row({.gap = 6}, theme::ItemIcon(E_ItemType::Ticket_SKip_Adventure, 44),
                                theme::Text(Style::Label).Bind(popup.skipButtonText));
  const auto actions = ui::Row(
      {.gap = 16},
      theme::PriceButton("Btn_Start", Term("Popup/Popup_Adventure_Start")).Bind(popup.startButton).Bind(popup.buttons),
      theme::Button("Btn_Skip", ui::Column({.gap = -6}, theme::Text(Term("Popup/Popup_Adventure_Skip")), skipFace),
                    theme::Hue::Violet)
          .OnTap(popup, &AdventureObjectInfoPopup::OnClickSkip)
          .Bind(popup.skipButton)
          .Bind(popup.buttons),
      theme::Button("Btn_Reward", Term("Popup/Popup_Adventure_Claim"), theme::Hue::Green)
          .Add(theme::Shine())
          .OnTap(popup, &AdventureObjectInfoPopup::OnClickReward)
          .Bind(popup.rewardButton)
          .Bind(popup.buttons),
      theme::AdButton("Btn_Retry", Term("Popup/Popup_Adventure_Retry")).Bind(popup.retryButton).Bind(popup.buttons));
  const auto content =
      ui::Column({.gap = 14}, theme::Text(Style::CardNote).Bind(popup.codeText),
                 ui::Stack(picture).Bind(popup.pictureRoom), bossNotes,
                 ui::Stack(theme::Well(ui::Column({.gap = 8}, info, progressRow)).Bind(popup.infoContainer).FillWidth())
                     .FillWidth()
                     .Bind(popup.infoRoom),
                 rewards,
                 ui::Row({.gap = 8}, theme::Icon("Clock", 32), theme::Text(Style::CardNote).Bind(popup.leftTimeText))
                     .Bind(popup.resetTimeRow),
                 ui::Element(actions).Bind(popup.actionRoom));
  popup.nameText = theme::Dialog(root, "", content, {.width = 640}).title;
  popup.startButton->node.Get<Button>().onClick.Add(Bind(popup, &AdventureObjectInfoPopup::OnClickStart));
}

}  // namespace velkaro
