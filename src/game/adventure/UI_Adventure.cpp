/*
 * Runs the screen over the adventure map: a check repeated four times a second measures the ship
 * against the map's objects and moves one label, `objInfo`, from one to the next. Other timers and
 * buttons handle the daily reset, the banner and the roads back to the lobby. `Init` takes the
 * ship from `AdventureManager`, so the manager has to exist and hold it by then. On a first visit
 * `isFirstEnterTutorial` limits the label to one target and blocks the exit until
 * `EndTutorialLocks`. The walk-through is a chain of awaited steps that share one dialogue box,
 * lent to popups and brought back to `tutorialHome`.
 */
#include "game/adventure/UI_Adventure.h"

#include <utility>

#include "base/Log.h"
#include "base/ScopeGuard.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/task/Wait.h"
#include "game/adventure/AdventureManager.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/model/tables/SpaceShipLevelData.h"
#include "game/online/ads/AdManager.h"
#include "game/online/ads/BannerAdFrame.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/dialogs/RewardRecievePopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tutorial/TutorialManager.h"

namespace velkaro {
namespace {

// Reads the whole margin and writes it back with one side changed, so the other three sides keep
// their values.
void SetBottomMargin(RectTransform& rect, float bottom) {
  Insets margin = rect.Margin();
  margin.bottom = bottom;
  rect.SetMargin(margin);
}

using enum E_AdventureObjectType;

// `kLeastApproach` is measured per look, so the two belong together: 0.05 in 0.25 s means the ship
// must close in faster than 0.2 units a second. A longer period would let slower drifting count as
// an approach.
constexpr float kCheckSeconds = 0.25f;
/// Less than this nearer between two looks, the ship has only drifted.
constexpr float kLeastApproach = 0.05f;
constexpr Vec2 kCameraOffset{0, 2};
constexpr int kTutorialStep = 12;
constexpr int kLabelStep = 11;
// Used both for the grant and for the reward popup, so that what is shown equals what was added.
constexpr int kFinalTickets = 5;
constexpr const char* kTransitions[] = {"PageTransitionAdventure", "PageTransitionAdventureStage"};
/// Between the banner's frame and the controls above it.
constexpr float kBannerGap = 4;

// May be null, so callers test it before reading the record.
AdventureRecord* Season() { return GameRoot::UDS().GetAdventureRecord(); }

/// The first node of that name at or below `parent`, parents first; none without a parent.
Node* FindChildByName(Node* parent, std::string_view name) {
  if (!parent) return nullptr;
  Node* found = nullptr;
  parent->ForEach([&](Node& child) {
    // The callback cannot stop the walk, so `!found` is what keeps the first match from being
    // replaced by a later node of the same name.
    if (!found && child.name == name) found = &child;
  });
  return found;
}

/// On the roads home: the lobby shows no banner. A purchase or a lost connection may have ended the banners while
/// this one was up, so it goes whether or not they are still available.
void HideBanner() {
  AdManager& ads = AdManager::Instance();
  if (ads.IsBannerAdsInit()) ads.HideBannerAd();
}

/// A wanderer stands still while the ship is beside it, and one that has been explored stays where it was found.
void LetWander(AdventureObject& obj) {
  AdventureRecord* record = Season();
  // Without a record no alien counts as explored, and it is set moving again. Other types skip the
  // lookup altogether.
  const bool exploredAlien =
      (obj.type == Alien || obj.type == Alien_Special) && record && record->GetAdventureObjectRecord(obj.objIdx);
  if (!exploredAlien) obj.SetMoveEnabled(true);
}

void ShowAll(const std::vector<Ref<Node>>& nodes, bool show) {
  for (const Ref<Node>& part : nodes) {
    if (part) part->SetActive(show);
  }
}

}  // namespace

// The limit itself is still in reach, since the check uses `<=`: at a distance of 3 a planet can
// be labelled, while an alien, with a reach of 2, cannot.
float UI_Adventure::ReachOf(E_AdventureObjectType type) {
  if (type == Planet) return 3;
  if (type == Boss) return 4;
  return 2;
}

void UI_Adventure::Start() {
  PopupManager& popups = PopupManager::Instance();
  for (const char* key : kTransitions) {
    if (RootPopup* transition = popups.GetPopup(key)) transition->Close();
  }
  if (popups.IsShowTransition()) {
    popups.HideTransition([] {
      // A time scale left over from before goes back to 1 in the transition's callback, so this
      // happens only if a transition was showing.
      if (Time::Scale() != 1) Time::SetScale(1);
    });
  }
  topHUD->SetCoin(E_ItemType::Coin_C, true);
  topHUD->SetGoods(E_ItemType::Stella_Energy, true);
  topHUD->ShowSetting(false);
  Every(1, [this] {
    if (node.IsActive()) CheckResetDate();
  });
  SoundManager::Instance().PlayBgm("bgm_adventure", 0.5f, true);
  // A button whose popup has no template is hidden. `ShowStationButtonTutorial` relies on this to
  // see that there is no station to wait for.
  for (const auto& [button, key] : {std::pair{questButton, "PopupSpaceAdventure_QuestList"},
                                    {passButton, "PopupSpaceAdventure_Pass"},
                                    {shopButton, "PopupSpaceAdventure_Shop"},
                                    {stationButton, "PopupSpaceAdventure_Equip"}}) {
    if (!HasTemplate(key)) button->SetActive(false);
  }
  // Has to be read before a popup borrows the box, because `RescueTutorialBox` takes this node as
  // the place to return to.
  tutorialHome = adventureTutorialContainer->Parent();
  passStarParticle->SetActive(false);
  AdManager& ads = AdManager::Instance();
  // The banner is asked for at once, but its frame and the raised controls follow only when no
  // popup is open.
  if (ads.IsBannerAdAvailable() && ads.IsBannerAdsInit()) {
    ads.ShowBannerAd();
    ShowBannerAdFrame();
  }
}

// `CheckTutorial` pauses toasts until the last reward popup goes. If the screen goes first, they
// are resumed here.
void UI_Adventure::OnDestroy() { PopupManager::Instance().PauseToast(false); }

void UI_Adventure::Init() {
  AdventureManager* manager = AdventureManager::Instance();
  ship = manager->ship;
  ship->inputAction = moveStick;
  if (Camera* camera = manager->camera.Get()) {
    // Target and offset come before the snap, which would otherwise place the camera by the old
    // values.
    camera->target = ship->node;
    camera->offset = kCameraOffset;
    camera->SnapToTarget();
  }
  // Must come before `CheckTutorial`, which sets this same flag to true: read afterwards, it would
  // show these nodes during the first visit.
  ShowAll(needHideObjBeforeTutorial, GameRoot::UDS().GetUD().IsRecieveFirstAdventureReward);
  CheckTutorial();
  // Gives the first look a real earlier position to compare with. From an unset one, the ship
  // could seem to have flown towards an object without moving.
  shipLastSeenAt = ship->node.Position();
  Every(kCheckSeconds, [this] { CheckNearstObject(); });
  CheckObjectProgress();
  miniMap->Init();
}

// Each look ends in one of three ways: the label stays as it is, moves to the nearest object in
// reach, or closes because nothing is in reach.
void UI_Adventure::CheckNearstObject() {
  AdventureManager* manager = AdventureManager::Instance();
  if (!ship || !manager || !manager->adventureMap) return;
  const Vec2 at = ship->node.Position();
  // Stored before the early returns below, so `from` is the position of the look just before, even
  // when the label does not change.
  const Vec2 from = std::exchange(shipLastSeenAt, at);
  const auto inReach = [at](const AdventureObject& obj) {
    return obj.node.IsActive() && Distance(obj.node.Position(), at) <= ReachOf(obj.type);
  };
  AdventureObject* nearest = nullptr;
  float nearestDistance = 0;
  for (const Ref<AdventureObject>& obj : manager->adventureMap->objects) {
    if (!obj || !inReach(*obj)) continue;
    const float distance = Distance(obj->node.Position(), at);
    // The strict comparison leaves a tie with the object that comes first in the map's list.
    if (!nearest || distance < nearestDistance) {
      nearest = obj.Get();
      nearestDistance = distance;
    }
  }
  // The label stays on what it names while the ship is beside it, whatever else passes nearer, so that a wanderer
  // going by cannot take it away before it is tapped. What the ship itself has flown nearer to takes it, though: a
  // boss passed on the way keeps no hold on the find the ship has come to.
  AdventureObject* labelled = objInfo->GetTargetObj();
  // The label has a hold only while it names an object, is switched on and has that object in
  // reach. Failing one of these, the nearest object is considered without the approach test.
  if (labelled && objInfo->node.IsActiveSelf() && inReach(*labelled)) {
    // Both distances use the object's present position, so only the ship's own movement counts.
    // With an object at x = 10 and the ship going from 8.2 to 8.5, the distance falls from 1.8 to
    // 1.5, which is enough. For a ship that stands still both are equal, however the object moved.
    const auto cameNearer = [at, from](const AdventureObject& obj) {
      const Vec2 there = obj.node.Position();
      return Distance(there, at) < Distance(there, from) - kLeastApproach;
    };
    // To take the label, another object must be strictly nearer than the labelled one and must
    // also have been approached by the ship.
    if (!nearest || nearest == labelled || Distance(labelled->node.Position(), at) <= nearestDistance ||
        !cameNearer(*nearest)) {
      return;
    }
  }
  if (nearest) {
    const bool isFirstTarget = nearest == manager->adventureMap->FirstTargetObject();
    // On the first visit other objects are passed over, so the walk-through starts at its own
    // target. A label that is switched off but still names the nearest object stays off.
    if ((isFirstEnterTutorial && !isFirstTarget) || labelled == nearest) return;
    // The label moves on to what the ship is beside now, also when the last find it named has gone from the map.
    if (labelled) LetWander(*labelled);
    objInfo->SetTargetObj(*nearest);
    // Off and on again, so that a label already open is activated anew for its new target, which
    // is set beforehand.
    objInfo->node.SetActive(false);
    objInfo->node.SetActive(true);
    // Holds the object still beside the ship until `LetWander` releases it, when the label moves
    // on or closes.
    nearest->SetMoveEnabled(false);
    SoundManager::Instance().PlaySfx("sfx_adventure_click", 0.35f);
    // Comes after the label is set and shown, because the next step looks for its tap target below
    // `objInfo`.
    if (isFirstEnterTutorial) ArriveAtFirstTarget();
    return;
  }
  // With the label already closed there is nothing to undo, so the loop below does not run at each
  // look over empty space.
  if (!objInfo->node.IsActiveSelf()) return;
  objInfo->ReleaseTarget();
  objInfo->node.SetActive(false);
  // Goes over the whole map rather than the last target alone. `LetWander` still leaves explored
  // aliens where they are.
  for (const Ref<AdventureObject>& obj : manager->adventureMap->objects) {
    if (obj) LetWander(*obj);
  }
}

// Pairs slot i with record i. With two diggers and one record, slot 0 gets the record, slot 1 gets
// null and false, and slot 2 gets null and true.
void UI_Adventure::CheckObjectProgress() {
  const AdventureRecord* record = Season();
  if (!record) return;
  const int diggers = record->GetEquippedDiggerCount();
  for (int i = 0; i < std::ssize(objectProgressInfoList); ++i) {
    const AdventureObjectRecord* entry =
        i < std::ssize(record->AdventureObjectRecords) ? &record->AdventureObjectRecords[i] : nullptr;
    objectProgressInfoList[i]->SetRecord(entry, i >= diggers);
  }
}

void UI_Adventure::CheckResetDate() {
  // Not while the map is being left for a run: the alert would come up over the run, and its road home would end the
  // run without a result. The map asks again when the player is back on it.
  if (isShowNewDayAlert || PopupManager::Instance().IsShowTransition()) return;
  const AdventureRecord* record = Season();
  // The reset time is worked out from when the season was entered, not from today, so a player who
  // stays on the map past it is caught by the check that runs each second.
  if (!record || TimeSystem::GetCurTime() <= Const::GetNextResetTime(record->EnterDate)) return;
  // Not cleared again in this class, so the alert comes up at most once for each time the screen
  // is made.
  isShowNewDayAlert = true;
  // Nothing is saved on this road: the ship comes back where it was last left.
  PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Adventure_New_Day"), [] {
    // The alert may be answered after the scene has changed, and then the stack must be left
    // alone.
    if (Scene::Name() != kAdventureScene) return;
    PopupManager::Instance().CloseAllPopup();
    HideBanner();
    SceneStackManager::Instance().Clear();
    SceneStackManager::Instance().PushScene(kLobbyScene, true);
  });
}

void UI_Adventure::OpenScreen(const char* key) {
  Attempt(fmt::format("UI_Adventure - {} could not open", key),
          [key] { PopupManager::Instance().Add(key, E_PopupType::Default, {}); });
}

void UI_Adventure::OnClickSpaceQuest() { OpenScreen("PopupSpaceAdventure_QuestList"); }
void UI_Adventure::OnClickPass() { OpenScreen("PopupSpaceAdventure_Pass"); }
void UI_Adventure::OnClickShop() { OpenScreen("PopupSpaceAdventure_Shop"); }
void UI_Adventure::OnClickStation() { OpenScreen("PopupSpaceAdventure_Equip"); }

void UI_Adventure::OnClickExit() {
  // The button is hidden on the first visit as well, but this also stops a call that comes by
  // another way.
  if (isFirstEnterTutorial) return;
  if (AdventureManager* manager = AdventureManager::Instance()) {
    // Saved before the question is answered, so the positions are kept even if the player decides
    // to stay.
    manager->SaveShipPosition();
    manager->SaveBossPosition();
  }
  PopupManager::Instance().ShowAlert(
      Term("AlertMsg/Msg_Adventure_Exit"),
      [] {
        SceneStackManager::Instance().Clear();
        SceneStackManager::Instance().PushScene(kLobbyScene, true);
        HideBanner();
      },
      false);
}

// --- The banner ---

float UI_Adventure::GetBannerHieght() { return BannerAdFrame::kHeight + kBannerGap; }

// The wait may span many frames, so the margin changes only when the frame really appears.
Task<> UI_Adventure::ShowBannerAdFrame() {
  co_await Until([] { return PopupManager::Instance().IsEmpty(); });
  // The frame is made once and reused later, so its listener is added once too.
  if (!bannerFrame) {
    auto& frame = Instantiate<BannerAdFrame>("BannerAdFrame", *bannerArea);
    frame.onBannerRemoved.Add(*this, [this] { HideBannerAdFrame(true); });
    bannerFrame = frame.node;
  }
  bannerArea->SetActive(true);
  SetBottomMargin(*hudAreaRt, GetBannerHieght());
}

// With `withBottomArea` false the frame goes but the controls stay raised. With true they drop
// back to the bottom edge.
void UI_Adventure::HideBannerAdFrame(bool withBottomArea) {
  bannerArea->SetActive(false);
  if (withBottomArea) SetBottomMargin(*hudAreaRt, 0);
}

// Switching the particle off first restarts it if it is already playing. The 0.9 seconds are real
// time, so the callback comes even while game time is slowed or stopped.
void UI_Adventure::ShowPassStarParticle(Action cb) {
  onPassStarParticleFinished = std::move(cb);
  passStarParticle->SetActive(false);
  passStarParticle->SetActive(true);
  After(0.9f, [this] { OnPassStarParticleFinished(); }, TimeBase::Real);
}

void UI_Adventure::OnPassStarParticleFinished() {
  // Taken out of the member before it runs, so one callback is not called twice. A finish with
  // nothing stored just hides the particle.
  if (Action done = std::exchange(onPassStarParticleFinished, {})) done();
  passStarParticle->SetActive(false);
}

// --- The first visit ---

void UI_Adventure::CheckTutorial() {
  UserDataSystem& player = GameRoot::UDS();
  if (player.GetUD().IsRecieveFirstAdventureReward) return;
  PopupManager::Instance().PauseToast(true);
  // The gift is exactly the cost in the first level row. An empty table gives no energy, but the
  // ticket below still comes.
  if (!SpaceShipLevelData::SpaceShipLevelDataList.empty()) {
    player.AddItem(E_ItemType::Stella_Energy, SpaceShipLevelData::SpaceShipLevelDataList.front().cost);
  }
  player.AddItem(E_ItemType::Ticket_SKip_Adventure, 1);
  isFirstEnterTutorial = true;
  exitButton->SetActive(false);
  // Without a target node the step number 10 is not passed on, and the move guide follows directly
  // once the lines are read.
  ShowTurotial(1, 3, 10, {}, Bind(*this, &UI_Adventure::ShowMoveGuide));
  // Marked at once, so that neither the gift nor the walk-through comes twice.
  player.GetUD().IsRecieveFirstAdventureReward = true;
  // One save covers the gifts and the flag together.
  player.Save(false);
}

void UI_Adventure::ShowMoveGuide() {
  const auto pointAtTarget = Bind(*this, [this] {
    AdventureManager* manager = AdventureManager::Instance();
    AdventureObject* target = manager && manager->adventureMap ? manager->adventureMap->FirstTargetObject() : nullptr;
    // With nowhere to point, the walk-through cannot go on, so the locks are lifted rather than
    // leaving the player without an exit.
    if (!target || !ship) return EndTutorialLocks();
    ship->DrawMoveLine(&target->node);
    LoadArrowForTutorial(target->node);
  });
  if (!HasTemplate("PopupMoveGuide")) return pointAtTarget();
  PopupManager::Instance().Add("PopupMoveGuide", E_PopupType::DoNotClose, pointAtTarget);
}

// Takes control of the ship away until `EndTutorialLocks` enables dragging again, so the label
// stays on the target during the walk-through.
void UI_Adventure::ArriveAtFirstTarget() {
  ship->DragDisable();
  ship->StopAutoMovement();
  if (arrowForTutorialObj) arrowForTutorialObj->SetActive(false);
  // If the label has no such node the target is empty, and the sequence starts as soon as the
  // lines are read.
  Node* clickArea = FindChildByName(&objInfo->node, "ClickArea");
  ShowTurotial(4, 5, kLabelStep, clickArea, Bind(*this, [this] { StartFirstTutorialSequence(); }));
}

// Both ends are included: 4 to 5 queues the terms ending in _4 and _5.
void UI_Adventure::ShowTurotial(int start, int end, int tutorialIdx, Ref<Node> targetObj, Action onComplete) {
  std::deque<std::string> lines;
  for (int line = start; line <= end; ++line) lines.push_back(Term(fmt::format("Desc/Adventure_Tuto_FE_{}", line)));
  adventureTutorialContainer->SetActive(true);
  adventureTutorial->SetLines(std::move(lines), Bind(*this, [this, tutorialIdx, targetObj, onComplete] {
                                adventureTutorialContainer->SetActive(false);
                                // Tested when the lines are finished, not when they start, so a
                                // target that has gone meanwhile completes the step instead of
                                // being pointed at.
                                if (!targetObj) {
                                  if (onComplete) onComplete();
                                  return;
                                }
                                TutorialManager::Instance().ShowTutorial(targetObj, tutorialIdx, false, 0, onComplete);
                              }));
}

Task<> UI_Adventure::ShowTutorialAsync(int start, int end, Ref<Node> targetObj) {
  const Completion<bool> done;
  // Noted at the start because an empty `targetObj` later could mean either that it has gone or
  // that there was none. Without this, a step with no target would end before its lines are read.
  const bool hasTarget = static_cast<bool>(targetObj);
  ShowTurotial(start, end, kTutorialStep, targetObj, [done] { done.Set(true); });
  // A target that goes before it is tapped ends the step, so that nothing the player closes can strand the walk.
  co_await Until([done, hasTarget, targetObj] { return done.IsSet() || (hasTarget && !targetObj); });
}

// Refits the box to its new parent and puts it last among the children, over what the parent
// already holds.
void UI_Adventure::ChangeTutorialParent(Node& newParent) {
  adventureTutorialContainer->SetParent(newParent);
  if (RectTransform* rect = adventureTutorialContainer->GetRect()) rect->Fill();
  adventureTutorialContainer->SetAsLastSibling();
}

void UI_Adventure::RescueTutorialBox() {
  if (!adventureTutorialContainer || !tutorialHome) return;
  // Does nothing when the box is already home, so the popup's listener, the steps and the closing
  // guard may all call it.
  if (adventureTutorialContainer->Parent() != tutorialHome.Get()) ChangeTutorialParent(*tutorialHome);
}

void UI_Adventure::LoadArrowForTutorial(Node& target) {
  Attempt("UI_Adventure - The tutorial's arrow could not be made", [&] {
    // A child of the target, so it moves along with it. If it cannot be made,
    // `arrowForTutorialObj` stays empty, which `ArriveAtFirstTarget` allows for.
    Node& arrow = Instantiate("Arrow_For_Adventure", target);
    arrow.SetLocalPosition({0, 0.5f});
    arrowForTutorialObj = arrow;
  });
}

// Waits without a time limit. `key` is kept as a bare pointer across the waits, so it must outlive
// them, as the literals passed here do.
Task<> UI_Adventure::WaitForPopup(const char* key) {
  co_await Delay(0.75f);
  co_await Until([key] { return PopupManager::Instance().GetPopup(key) != nullptr; });
}

Task<> UI_Adventure::WaitForAdventureViewPopup() { co_await WaitForPopup("PopupSpaceAdventure_View"); }

Task<> UI_Adventure::WaitForEquipPopup() { co_await WaitForPopup("PopupSpaceAdventure_Equip"); }

Ref<Node> UI_Adventure::LendTutorialTo(RootPopup& popup) {
  // Set before the box moves in, so the box is not inside a popup that could take it along when
  // destroyed.
  popup.SetOnWillDestroyListener(Bind(*this, &UI_Adventure::RescueTutorialBox));
  const Ref<Node> tutorialParent = adventureTutorialContainer->Parent();
  ChangeTutorialParent(popup.node);
  return tutorialParent;
}

Task<> UI_Adventure::StartFirstTutorialSequence() {
  // Whatever ends the walk, the box comes home and the player can fly and leave again.
  const ScopeGuard release{Bind(*this, [this] {
    // The box must be home before the final lines start, or they would be shown inside a popup.
    RescueTutorialBox();
    if (isFirstEnterTutorial) ShowFinalTutorial();
  })};
  co_await WaitForAdventureViewPopup();
  Ref<RootPopup> infoPopup = PopupManager::Instance().GetPopup("PopupSpaceAdventure_View");
  // The popup may close between the wait and this lookup. Leaving here still runs the guard, which
  // goes straight to the final lines.
  if (!infoPopup) co_return;
  const Ref<Node> tutorialParent = LendTutorialTo(*infoPopup);
  co_await ShowStartButtonTutorial(infoPopup);
  // Asked again after the await, since the player may have closed the popup during the step
  // before.
  if (infoPopup) co_await ShowSkipButtonTutorial(infoPopup, tutorialParent);
  RescueTutorialBox();
  // The station button belongs to the screen below, so the walk waits until the info popup has
  // gone.
  co_await Until([infoPopup] { return !infoPopup; });
  co_await ShowStationButtonTutorial();
}

Task<> UI_Adventure::ShowStartButtonTutorial(Ref<RootPopup> infoPopup) {
  // With the popup or the button missing, the target is empty and the step is just its lines.
  co_await ShowTutorialAsync(6, 7, FindChildByName(infoPopup ? &infoPopup->node : nullptr, "Btn_Start"));
}

Task<> UI_Adventure::ShowSkipButtonTutorial(Ref<RootPopup> infoPopup, Ref<Node> tutorialParent) {
  co_await ShowTutorialAsync(8, 12, FindChildByName(infoPopup ? &infoPopup->node : nullptr, "Btn_Skip"));
  if (tutorialParent) ChangeTutorialParent(*tutorialParent);
}

Task<> UI_Adventure::ShowStationButtonTutorial() {
  // Without this, a game that has no station screen would wait for its popup forever.
  if (!stationButton->IsActiveSelf()) co_return;
  co_await ShowTutorialAsync(13, 16, FindChildByName(&node, "Btn_Station"));
  co_await WaitForEquipPopup();
  co_await ShowEquipPopupTutorials();
}

Task<> UI_Adventure::ShowEquipPopupTutorials() {
  Ref<RootPopup> equipPopup = PopupManager::Instance().GetPopup("PopupSpaceAdventure_Equip");
  if (!equipPopup) co_return;
  const Ref<Node> tutorialParent = LendTutorialTo(*equipPopup);
  co_await ShowUpgradeButtonTutorial(equipPopup);
  // If the popup went during the upgrade step, the back button is skipped and the walk ends.
  if (equipPopup) co_await ShowBackButtonTutorial(equipPopup, tutorialParent);
  RescueTutorialBox();
}

Task<> UI_Adventure::ShowUpgradeButtonTutorial(Ref<RootPopup> equipPopup) {
  co_await ShowTutorialAsync(17, 18, FindChildByName(equipPopup ? &equipPopup->node : nullptr, "Btn_Upgrade"));
}

Task<> UI_Adventure::ShowBackButtonTutorial(Ref<RootPopup> equipPopup, Ref<Node> tutorialParent) {
  co_await ShowTutorialAsync(19, 21, FindChildByName(equipPopup ? &equipPopup->node : nullptr, "Btn_Back"));
  if (tutorialParent) ChangeTutorialParent(*tutorialParent);
}

void UI_Adventure::ShowFinalTutorial() {
  ShowTurotial(22, 26, kTutorialStep, {}, Bind(*this, [this] {
                 // The locks go first, then the tickets are added and saved, and only then shown:
                 // the popup displays a reward the player already owns.
                 EndTutorialLocks();
                 GameRoot::UDS().AddItem(E_ItemType::Ticket_SKip_Adventure, kFinalTickets);
                 GameRoot::UDS().Save(false);
                 RewardRecievePopup& popup = PopupManager::Instance().ShowRewardPopup();
                 popup.AddReward(E_ItemType::Ticket_SKip_Adventure, kFinalTickets);
                 popup.SetOnDestroyListener([] { PopupManager::Instance().PauseToast(false); });
               }));
}

// Reached from the final lines, and from `ShowMoveGuide` when there is no target. The ship may be
// gone by then, so it is tested.
void UI_Adventure::EndTutorialLocks() {
  isFirstEnterTutorial = false;
  ShowAll(needHideObjBeforeTutorial, true);
  exitButton->SetActive(true);
  if (ship) ship->DragEnable();
}

}  // namespace velkaro
