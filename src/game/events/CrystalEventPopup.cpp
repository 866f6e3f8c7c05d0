/*
 * Runs the crystal mine event: a tap mines for free or for picks, ads bring more picks or pay out
 * the pile, and a shop package stands below. StartMining books the whole yield in the record and
 * saves it at once; the animation then only shows it, crystal by crystal. The clip's events go
 * through CrystalEventMine to SaveCrystal and MiningAnimDone, which replays the clip until
 * `earnCrystal` is used up. `isMining` keeps the mining and ad buttons out of that loop, and
 * UpdateUI redraws everything from the record.
 */
#include "game/events/CrystalEventPopup.h"

#include "base/Random.h"
#include "base/Text.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/task/Wait.h"
#include "engine/ui/Slider.h"
#include "game/events/CrystalMine.h"
#include "game/events/EventLook.h"
#include "game/lobby/HUD_Top.h"
#include "game/lobby/LobbyParts.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/online/ads/AdManager.h"
#include "game/online/cloud/FirebaseManager.h"
#include "game/shell/dialogs/RewardRecievePopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tutorial/TutorialManager.h"
#include "game/shop/ShopItem_Root.h"
#include "game/widgets/AdButton.h"
#include "game/widgets/PriceButton.h"
#include "game/widgets/Theme.h"
#include "platform/Preferences.h"

namespace velkaro {
namespace {

using theme::Style;

/// Room for the shop's card at its own size, so that its words read as they do in the shop.
constexpr Vec2 kPackageRoom{620, 340};
// Real seconds between two swings of the same mining.
constexpr float kRepeatPause = 0.5f;
// Matches the pictures "Event/Pile_1" to "Event/Pile_3"; ShowPile returns to the same indices 0 to
// 2, so a change here has to reach it too.
constexpr int kPiles = 3;

// May be null, so callers check it first. It is looked up anew on each use instead of being kept,
// also when an ad ends.
CrystalEventRecord* Record() { return GameRoot::UDS().GetCrystalEventRecord(); }

CrystalEvent Settings() { return FirebaseManager::Instance().GetCrystalEvent(); }

int PicksHeld() { return GameRoot::UDS().GetItemCount(E_ItemType::Pick).ToInt(); }

// Falls below zero when the limit is lowered under the ads already watched today: a limit of 5
// with 7 watched gives -2. Callers therefore test for less than 1 or clamp the number before
// showing it.
int PickAdsLeft() {
  const int64_t watched = GameRoot::UDS().GetAdRewardCount(E_AdReward::CrystalEventPick, E_ResetType::Daily);
  return static_cast<int>(Settings().max_ad_pick_count - watched);
}

/// The pick swings, strikes the vein, and a crystal flies to the pile.
void MineClip(Node& root, Node& pick, Node& crystal, CrystalEventMine& mine) {
  auto& animator = root.Add<Animator>(TimeBase::Real);
  // The times hang together: at 0.45 the pick strikes, the sound plays and the crystal appears; at
  // 0.95 the crystal lands and is counted. The count has to come before the end of the clip,
  // because AnimDone leads to the check of what is still to be shown.
  animator.AddClip("Mine", 1.0f)
      .Rotate(pick, {{0, -10}, {0.3f, -58, Ease::OutCubic}, {0.45f, 28, Ease::InCubic}, {0.75f, -10, Ease::OutBack}})
      .Active(crystal, {{0, false}, {0.45f, true}, {0.95f, false}})
      .Move(crystal, {{0.45f, {-40, 60}}, {0.7f, {40, 150}, Ease::OutQuad}, {0.95f, {170, -110}, Ease::InQuad}})
      .Event(0.45f, [] { SoundManager::Instance().PlaySfx("sfx_ice_break", 0.6f); })
      .Event(0.95f, mine, &CrystalEventMine::SaveCrystal)
      .AtEnd(mine, &CrystalEventMine::AnimDone);
  // Starts and ends at -10, the angle at which "Mine" ends, so that the pick does not jump between
  // the clips.
  animator.AddClip("Idle", 2.4f).Loop().AsDefault().Rotate(pick, {{0, -10}, {1.2f, -16}, {2.4f, -10}});
}

const Template kCrystalEvent{"PopupCrystalEvent", CrystalEventPopup::Build};

}  // namespace

void CrystalEventPopup::Build(Node& root) {
  auto& popup = root.Add<CrystalEventPopup>();

  // Filled through Bind while the tree is built, so they may be used only after the Overlay call
  // below, and have to stay alive until then.
  Ref<Node> pick, crystal, scene;
  // The three piles lie on the same spot; ShowPileImage leaves one of them on.
  const auto piles = ui::Stack(ui::Repeat(kPiles,
                                          [&popup](int index) {
                                            return ui::Image(fmt::format("Event/Pile_{}", index + 1))
                                                .Anchor(anchor::kBottom)
                                                .Bind(popup.savedCrystalImgList);
                                          }))
                         .Size(200, 200)
                         .Scale(0.85f)
                         .Anchor(anchor::kBottomRight)
                         .At(-10, 56);
  const auto emoji = [](int index, Ref<Node>& field) {
    return theme::Bob(ui::Image(fmt::format("Event/Emoji_{}", index)), 10, 0.6f).Hidden().Bind(field);
  };
  // The pick's picture hangs by its lower left corner in a 10 x 10 stack, and it is this stack
  // that turns, so the pick swings about its handle end. The scene node carries both
  // CrystalEventMine and, from MineClip, the animator.
  const auto mineScene =
      ui::Stack(
          theme::Pulse(theme::Glow(Color::Hex(0x7af0ff, 0.45f), 640), 0.06f, 2.6f).Anchor(anchor::kCenter),
          ui::Image("Event/Mine_Full").Size(360, 308).Anchor(anchor::kCenter).At(-80, 20).Bind(popup.mineWithCrystal),
          ui::Image("Event/Mine_Empty")
              .Size(360, 308)
              .Anchor(anchor::kCenter)
              .At(-80, 20)
              .Hidden()
              .Bind(popup.mineEmpty),
          piles,
          ui::Stack(ui::Image("Event/Pick").Anchor(anchor::kBottomLeft, anchor::kBottomLeft))
              .Size(10, 10)
              .Anchor(anchor::kCenter)
              .At(60, -40)
              .Bind(pick),
          ui::Image("Event/Crystal_Chip").Anchor(anchor::kCenter).Hidden().Bind(crystal),
          emoji(1, popup.emoji1).Anchor(anchor::kTopLeft).At(70, -40),
          emoji(2, popup.emoji2).Anchor(anchor::kTopRight).At(-70, -60),
          theme::Pill(theme::Text(Style::Label).Tint(Color::Hex(0x9af6ff)).Bind(popup.savedCrystalCountText))
              .Height(60)
              .Anchor(anchor::kBottom)
              .At(0, 6))
          .Size(660, 400)
          .Name("Mine")
          .With<CrystalEventMine>()
          .Bind(popup.mine)
          .Bind(scene);

  const auto timer =
      theme::Pill(ui::Row({.gap = 10}, theme::Icon("Clock", 40), theme::Text().Bind(popup.leftTimeText))).Height(58);
  const auto count = ui::Row({.gap = 14}, theme::Text(Term("Popup/Crystal_Minings"), Style::Small),
                             theme::Bar(theme::Hue::Blue).Size(300, 40).Bind(popup.leftCountProgress),
                             theme::Text(Style::Label).Bind(popup.leftCountText));

  // Points down at a button from just above it. It stays hidden until the callback of a refused
  // mining's alert turns it on, and goes again when that button's ad is asked for.
  const auto arrow = [](Ref<Node>& field) {
    return theme::Bob(ui::Image("UI/Arrow").Rotate(180), 12, 0.7f)
        .Anchor(anchor::kTop, anchor::kBottom)
        .Hidden()
        .Bind(field);
  };
  const auto free = theme::Button("Btn_MineFree",
                                  ui::Column({.gap = -6}, theme::Text(Term("Popup/Crystal_Mine"), Style::Heading),
                                             theme::Text(Term("Popup/Crystal_Free"), Style::Label)),
                                  theme::Hue::Green)
                        .Size(300, 120)
                        .Add(theme::Shine())
                        .OnTap(popup, &CrystalEventPopup::OnClickMiningFree)
                        .Bind(popup.miningFreeButton);
  // The two ad buttons beside it take the room: their words share it with the ad's mark.
  const auto paid = theme::PriceButton("Btn_Mine", Term("Popup/Crystal_Mine"))
                        .Size(180, 120)
                        .OnTap(popup, &CrystalEventPopup::OnClickMining)
                        .Bind(popup.miningButton);
  // Button and arrow share a stack, so CheckButton can hide both by switching off the button's
  // parent.
  const auto getPick =
      ui::Stack(theme::AdButton("Btn_GetPick", Term("Popup/Crystal_Get_Pick"))
                    .Size(220, 120)
                    .OnTap(popup, &CrystalEventPopup::OnClickGetPickAd)
                    // The picks an ad brings above the face and the ads left below it, inside the button, clear of the
                    // package under the row.
                    .Add(theme::Text(Style::Small).Anchor(anchor::kTop).At(0, -6).Bind(popup.getPickRewardCountText))
                    .Add(theme::Text(Style::Small).Anchor(anchor::kBottom).At(0, 8).Bind(popup.getPickLeftCountText))
                    .Add(theme::RedDot().Bind(popup.getPickButtonRedDot))
                    .Bind(popup.getPickButton),
                arrow(popup.pickArrow));
  const auto collect = ui::Stack(theme::AdButton("Btn_Collect", Term("Popup/Crystal_Collect"))
                                     .Size(230, 120)
                                     .OnTap(popup, &CrystalEventPopup::OnClickGetSavedCrystalAd)
                                     .Add(theme::RedDot().Bind(popup.getCrystalButtonRedDot))
                                     .Bind(popup.getCrystalButton),
                                 arrow(popup.crystalArrow));
  // The free button and the pair of paid and pick buttons take turns. In the wider case 180 + 220
  // + 230 and two gaps of 16 make 662.
  const auto buttons = ui::Row({.gap = 16}, free, paid, getPick, collect);

  const auto body =
      ui::Column({.gap = 10}, ui::Spacer().Height(6), theme::Ribbon(Term("Popup/Crystal_Title"), theme::Hue::Blue),
                 timer, mineScene, count, buttons,
                 ui::Stack().Size(kPackageRoom.x, kPackageRoom.y).Bind(popup.crystalPackageObj), ui::Spacer())
          .Fill({0, HUD_Top::kHeight, 0, 0});
  auto back = ui::Gradient(Color::Hex(0x0b1633), Color::Hex(0x254a6b))
                  .Fill()
                  .Add(ui::Image("Event/Cave").Anchor(anchor::kBottom))
                  .Add(lobby::Glints({720, 1280}, 1.5f));
  theme::Overlay(root,
                 back.Add(lobby::SafePanel()
                              .Add(body)
                              .Add(HUD_Top::Describe().Bind(popup.topHUD))
                              .Add(theme::CloseButton().Anchor(anchor::kTopRight).At(-18, -4))),
                 {.motion = theme::OverlayOptions::Motion::Fade});

  // Needs the nodes that Overlay has just built, and has to come before the line that fetches the
  // animator it adds.
  MineClip(*scene, *pick, *crystal, *popup.mine);
  popup.mineAnimator = scene->Get<Animator>();
  popup.flyingCrystal = crystal;
}

void CrystalEventPopup::Awake() {
  RootPopup::Awake();
  // These two are the clip's way back to the popup: one crystal landed, and one swing over.
  mine->SetOnSaveCrystal(Bind(*this, &CrystalEventPopup::SaveCrystal));
  mine->SetOnAnimDone(Bind(*this, [this] { MiningAnimDone(); }));
  Every(1, [this] { CheckLeftTime(); }, TimeBase::Real);
  // On opening the pile is counted in minings; while mining it grows more slowly (see `ShowPile`).
  if (const CrystalEventRecord* record = Record()) ShowPileImage(std::clamp(record->MiningCount, 0, kPiles - 1));
  // Comes after the pile is chosen, since UpdateUI itself never touches the pile's picture.
  UpdateUI();
  // Notes under a key for today that the event has been opened.
  Prefs().SetInt(event::TodayKey("is_enter_crystal_event"), 1);
}

void CrystalEventPopup::Start() {
  RootPopup::Start();
  topHUD->SetDefault();
  topHUD->ShowSetting(false);
  SoundManager::Instance().PlaySfx("sfx_mining_popup_show", 0.8f);
}

// The crystals that have landed so far. With 10 in the pile and a yield of 3 the record says 13 at
// once, while this gives 10, 11, 12 and 13 as `earnCrystal` drops from 3 to 0.
int CrystalEventPopup::ShownPile(const CrystalEventRecord& record) const {
  return std::max(record.SavedCrystal - earnCrystal, 0);
}

// The count is the number of minings, not of crystals. At a count of 2 a landing crystal shows the
// middle pile, although opening the popup at 2 shows the full one.
void CrystalEventPopup::ShowPile(int miningCount) {
  // Small before the first mining of this round, larger from the first, full from the fourth.
  ShowPileImage(miningCount <= 0 ? 0 : miningCount <= 3 ? 1 : 2);
}

void CrystalEventPopup::ShowPileImage(int index) {
  for (int i = 0; i < std::ssize(savedCrystalImgList); ++i) savedCrystalImgList[i]->SetActive(i == index);
}

// Safe to call at any time, also in the middle of a mining; without a record the widgets keep what
// they show.
void CrystalEventPopup::UpdateUI() {
  const CrystalEventRecord* record = Record();
  if (!record) return;
  const CrystalEvent settings = Settings();
  getPickRewardCountText->SetText(fmt::format("+{}", settings.reward_pick_count));
  savedCrystalCountText->SetText(Term("Common/Common_Mining_Crystal_Get", Text::Grouped(ShownPile(*record))));
  leftCountText->SetText(fmt::format("{}/{}", record->MiningCount, settings.max_mining_count));
  // A limit of zero would divide by zero, so the bar is shown full instead.
  leftCountProgress->SetValue(settings.max_mining_count > 0 ? static_cast<float>(record->MiningCount) /
                                                                  static_cast<float>(settings.max_mining_count)
                                                            : 1.0f);
  const int adsLeft = PickAdsLeft();
  getPickLeftCountText->SetText(fmt::format("{}/{}", std::max(adsLeft, 0), settings.max_ad_pick_count));
  getPickButtonRedDot->SetActive(adsLeft < 1 || PicksHeld() < settings.need_pick_count);
  // Looks at the booked crystals, not the landed ones, so the dot lights as soon as a mining
  // starts.
  getCrystalButtonRedDot->SetActive(record->SavedCrystal > 0);
  const bool hasRoom = settings.max_mining_count - record->MiningCount > 0;
  mineWithCrystal->SetActive(hasRoom);
  mineEmpty->SetActive(!hasRoom);
  CheckButton();
  CheckLeftTime();
  UpdateCrystalPackage();
}

void CrystalEventPopup::CheckButton() {
  // While the pick swings, the buttons rest and look it.
  for (Node* face : {&*miningFreeButton, &miningButton->node, &getPickButton->node, &getCrystalButton->node}) {
    // The button may sit on a child of the face, and a face without one is passed over.
    if (Button* button = face->FindInChildren<Button>()) button->SetInteractable(!isMining);
  }
  // Decides the row: with today's free mining still open, the paid button and the pick ad are
  // hidden.
  const bool free = IsAvailableFree();
  miningFreeButton->SetActive(free);
  miningButton->node.SetActive(!free);
  // The parent is the stack that also holds the arrow.
  getPickButton->node.Parent()->SetActive(!free);
  if (!free) miningButton->SetPrice(fmt::format("{}/{}", PicksHeld(), Settings().need_pick_count));
  // A mining that can only be refused, for want of picks or of room in the mine, looks it; its tap still says why.
  const CrystalEventRecord* record = Record();
  const bool full = record && record->MiningCount >= Settings().max_mining_count;
  miningFreeButton->grey = full;
  miningButton->node.grey = full || PicksHeld() < Settings().need_pick_count;
  // Nothing in the cart to take home: the ad would bring nothing, and the tap says to mine first.
  getCrystalButton->node.grey = !record || record->SavedCrystal <= 0;
}

// Runs every second and with each UpdateUI.
void CrystalEventPopup::CheckLeftTime() {
  if (const CrystalEventRecord* record = Record()) {
    leftTimeText->SetText(event::DaysHoursLeft(record->EndDate - TimeSystem::GetCurTime()));
  }
}

// Shows the first fitting package of the shop. A row has to be on sale, have crystals as the item
// of its price data, and name a template that exists, since the card is made from it.
void CrystalEventPopup::UpdateCrystalPackage() {
  std::vector<const StoreData*> rows;
  for (const StoreData* row : Const::GetStoreDataList(E_StoreCategory::Package)) {
    if (ComponentExtensions::IsSale(*row) && ComponentExtensions::GetPriceData(*row).item_type == E_ItemType::Crystal &&
        HasTemplate(row->addr_key)) {
      rows.push_back(row);
    }
  }
  // Sorted by `order`, then by `index`: of (2, 1), (1, 9) and (1, 4) the last one is shown.
  std::ranges::sort(rows, {}, [](const StoreData* row) { return std::pair(row->order, row->index); });
  // The old card goes on every refresh, a landed crystal included, so nothing may rely on the card
  // staying the same node.
  if (packageCard) packageCard->Destroy();
  crystalPackageObj->SetActive(!rows.empty());
  if (rows.empty()) return;
  Node& card = Instantiate(rows.front()->addr_key, *crystalPackageObj);
  card.Get<ShopItem_Root>().SetData(*rows.front(), Bind(*this, &CrystalEventPopup::OnClickPurchase));
  packageCard = card;
}

// Once a day, judged by the date of the last free mining. Without a record it is false, which
// brings up the paid button.
bool CrystalEventPopup::IsAvailableFree() const {
  const CrystalEventRecord* record = Record();
  return record && !Const::IsAlreadyDoToday(record->FreeRewardDate);
}

// Checks for room before picks, and takes the picks only when both are there, so a refused tap
// costs nothing.
void CrystalEventPopup::OnClickMining() {
  CrystalEventRecord* record = Record();
  if (isMining || !record) return;
  const CrystalEvent settings = Settings();
  if (record->MiningCount >= settings.max_mining_count) {
    // Points at the collect button, because taking the pile home is what sets the count back to 0.
    PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Mining_Limit_Reached"),
                                       Bind(*this, [this] { crystalArrow->SetActive(true); }));
    return;
  }
  if (PicksHeld() < settings.need_pick_count) {
    PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Lack_Pick"),
                                       Bind(*this, [this] { pickArrow->SetActive(true); }));
    return;
  }
  // Not saved here: the save in StartMining writes the picks together with the mining they pay
  // for.
  GameRoot::UDS().SubItem(E_ItemType::Pick, static_cast<int>(settings.need_pick_count));
  StartMining(false);
}

// A full mine refuses before the date is set, so the day's free mining is not lost.
void CrystalEventPopup::OnClickMiningFree() {
  CrystalEventRecord* record = Record();
  if (isMining || !record || !IsAvailableFree()) return;
  if (record->MiningCount >= Settings().max_mining_count) {
    PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Mining_Limit_Reached"),
                                       Bind(*this, [this] { crystalArrow->SetActive(true); }));
    return;
  }
  // Set before StartMining, so that its save includes the date and its UpdateUI already swaps in
  // the paid button.
  record->FreeRewardDate = TimeSystem::GetCurTime();
  StartMining(true);
}

// Expects the caller to have checked room and paid the price. `isMining` and `earnCrystal` are set
// before UpdateUI, which reads them to rest the buttons and to hold back the crystals that have
// not landed. A free mining gets the smallest yield, a paid one a random yield.
void CrystalEventPopup::StartMining(bool isFree) {
  CrystalEventRecord* record = Record();
  if (!record) return;
  isMining = true;
  earnCrystal = isFree ? GetMinCrystalCount() : GetEarnCrystalCount();
  ++record->MiningCount;
  record->SavedCrystal += earnCrystal;
  // The picks, the mining and its whole yield are written at once: none may outlive the others.
  GameRoot::UDS().Save(true);
  mineAnimator->speed = 1;
  mineAnimator->Play("Mine");
  UpdateUI();
}

int CrystalEventPopup::GetMinCrystalCount() const {
  return CrystalMine::GetMinCrystalCount(FirebaseManager::Instance().GetCrystalPriceMult());
}

// The random number is a roll on the scale from 0 to the total weight, by which CrystalMine picks
// the yield.
int CrystalEventPopup::GetEarnCrystalCount() const {
  return CrystalMine::GetEarnCrystalCount(FirebaseManager::Instance().GetCrystalPriceMult(),
                                          Random::Range(0.0f, static_cast<float>(CrystalMine::kWeightTotal)));
}

// Despite its name it stores nothing: the record already holds the crystal. It takes one off the
// crystals still to land, so the shown number rises by one. Stopping at 0 covers a yield of
// nothing, for which the clip still plays once.
void CrystalEventPopup::SaveCrystal() {
  const CrystalEventRecord* record = Record();
  if (!record) return;
  earnCrystal = std::max(earnCrystal - 1, 0);
  ShowPile(record->MiningCount);
  UpdateUI();
}

// Ends the mining or swings again. The first swing takes 1 s, and each later one a pause of 0.5 s
// plus the clip at double speed, 0.5 s: a yield of 3 is shown in about 3 s.
Task<> CrystalEventPopup::MiningAnimDone() {
  emoji1->SetActive(false);
  emoji2->SetActive(false);
  if (earnCrystal < 1) {
    mineAnimator->speed = 1;
    mineAnimator->Play("Idle");
    // The one place that frees the buttons again, so CheckButton has to follow it.
    isMining = false;
    CheckButton();
    co_return;
  }
  // The emojis stay through the pause and the next swing, until its end hides them.
  emoji1->SetActive(true);
  emoji2->SetActive(true);
  co_await Delay(kRepeatPause, TimeBase::Real);
  mineAnimator->speed = 2;
  mineAnimator->Play("Mine");
}

void CrystalEventPopup::OnClickGetPickAd() {
  if (isMining) return;
  if (PickAdsLeft() < 1) {
    PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Get_Pick_Limit_Reached"));
    return;
  }
  pickArrow->SetActive(false);
  // Holds no bare `this`, since it runs after the ad: the picks go in through GameRoot, and the
  // popup is reached through the bound `refresh`. The picks are saved before anything is shown.
  const auto grant = [refresh = Bind(*this, &CrystalEventPopup::UpdateUI)](bool rewarded) {
    if (!rewarded) return;
    const int picks = static_cast<int>(Settings().reward_pick_count);
    GameRoot::UDS().AddItem(E_ItemType::Pick, picks);
    GameRoot::UDS().Save(true);
    PopupManager::Instance().ShowRewardPopup({{E_ItemType::Pick, picks}});
    refresh();
  };
  AdManager::Instance().ShowRewardAd(E_AdReward::CrystalEventPick, E_ResetType::Daily, grant, "crystal_event_pick");
}

// With an empty pile no ad is shown; the alert's callback points to the free mining button
// instead, if that is up.
void CrystalEventPopup::OnClickGetSavedCrystalAd() {
  const CrystalEventRecord* record = Record();
  if (isMining || !record) return;
  if (record->SavedCrystal <= 0) {
    PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Need_More_Mining"), Bind(*this, [this] {
                                         if (miningFreeButton->IsActive()) {
                                           TutorialManager::Instance().ShowTutorial(miningFreeButton, -1, false, 4);
                                         }
                                       }));
    return;
  }
  crystalArrow->SetActive(false);
  const auto grant = [refresh = Bind(*this, &CrystalEventPopup::UpdateUI),
                      piles = Bind(*this, [this] { ShowPile(0); })](bool rewarded) {
    // Looked up again, as the record from before the ad may no longer hold. The amount, too, is
    // the one in the pile at this moment.
    CrystalEventRecord* current = Record();
    if (!rewarded || !current) return;
    // Copied before the reset below clears it. With 40 crystals from 10 minings the player gets 40
    // and both counters return to 0, which makes room in the mine; one save covers the gift and
    // the reset, so the pile cannot be paid out twice.
    const int crystals = current->SavedCrystal;
    GameRoot::UDS().AddItem(E_ItemType::Crystal, crystals);
    current->MiningCount = 0;
    current->SavedCrystal = 0;
    GameRoot::UDS().Save(true);
    PopupManager::Instance().ShowRewardPopup({{E_ItemType::Crystal, crystals}});
    // UpdateUI leaves the pile's picture alone, so the smallest one is set here.
    piles();
    refresh();
  };
  AdManager::Instance().ShowRewardAd(E_AdReward::CrystalEventGet, E_ResetType::Daily, grant, "crystal_event_get");
}

// The result is ignored: the card refreshes itself whether or not the purchase went through. The
// callback is bound to the card and not to the popup, because the card can be replaced in the
// meantime.
void CrystalEventPopup::OnClickPurchase(ShopItem_Root& obj) {
  GameRoot::UDS().Purchase(obj.GetData(), {.purchaseResultCallback = Bind(obj, [&obj](bool) { obj.RefreshUI(); })});
}

}  // namespace velkaro
