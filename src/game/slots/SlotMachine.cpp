#include "game/slots/SlotMachine.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "base/ScopeGuard.h"
#include "engine/task/Wait.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tutorial/TutorialManager.h"
#include "game/shop/ShopPage.h"
#include "game/slots/SlotMachine_SpeedUpButton.h"
#include "game/slots/SlotRules.h"
#include "game/slots/popups/GearLevelUpPopup.h"
#include "game/slots/popups/LuckySpinPopup.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

using namespace SlotRules;

constexpr const char* kBetPreference = "last_betting_rate";
constexpr const char* kBetIndexPreference = "last_betting_rate_index";
constexpr int kLuckyBetIndex = 1;
constexpr int kFirstSpinStartIndex = 2;
constexpr int kRollsBeforeOutcome = 3;
constexpr int kSpinsBeforeSpeedUp = 5;
constexpr float kFastDropScale = 4;
constexpr int kSpinTutorial = 1;
constexpr int kTutorialDelayFrames = 8;

constexpr float kDropInterval = 0.075f;
constexpr float kDropRestSeconds = 1;
constexpr int kBigCollection = 26;
/// More would not fit the glass, and would take longer to simulate than a frame has.
constexpr int kMostChipsPoured = 300;
constexpr float kBigCollectionSeconds = 3.25f;
constexpr float kSmallCollectionSeconds = 1.25f;
constexpr float kFlightInterval = 0.02f;
constexpr float kFlightHasteByBetIndex = 0.002f;
constexpr float kCollectionFlightInterval = 0.01f;
/// Longer than a chip's flight, so that the last one has arrived.
constexpr float kPopupDelay = 0.75f;
constexpr float kAfterPopupSeconds = 0.5f;

SoundManager& Sound() { return SoundManager::Instance(); }

/// Keeps a beat of game time that may be shorter than a frame, where a `Delay` a beat would fall behind.
class Metronome {
 public:
  explicit Metronome(float interval) : interval(interval) {}

  Wait NextBeat() {
    return Until([due = next += interval] { return Time::Now() >= due; });
  }

 private:
  float interval;
  double next = Time::Now();
};

}  // namespace

// --- Life ---

void SlotMachine::Awake() {
  slotMachineAnimator = node.Get<Animator>();
  bettingRate = Prefs().GetIntAmong(kBetPreference, kBets[0], kBets);
  // Play writes the index with its bet, so it is the bet's place whatever the file holds.
  bettingRateIndex = static_cast<int>(std::ranges::find(kBets, bettingRate) - kBets.begin());
  CheckTutorial();
}

void SlotMachine::OnEnable() {
  isFirstSpin = GameRoot::UDS().IsFirstSpin();
  dicebusterBubble->SetActive(Conditions::Menu_IsShopOpen() && HasShopPage());
  for (size_t i = 0; i < slotItemTypes.size(); ++i) myChipObjects.at(i)->SetGearType(slotItemTypes[i]);
  CheckSpinButton();
  CheckSpeedUpButton();
  CheckHeldChips();
}

void SlotMachine::OnDisable() {
  stage.Cancel();
  AbandonRound();
  Time::SetScale(1);
  jackpotEffect->SetActive(false);
}

void SlotMachine::CheckTutorial() {
  if (!GameRoot::UDS().IsFirstSpin()) return;
  TutorialManager::Instance().ShowTutorial(spinButton->node, kSpinTutorial, false, kTutorialDelayFrames);
}

// --- Controls ---

BigNumber SlotMachine::GetSpinCost() const {
  return SpinCost(GameRoot::UDS().GetUD().SlotMachineUseCount, bettingRate);
}

void SlotMachine::CheckSpinButton() {
  for (Button* button : {&*spinButton, &*handleButton, &*rateButton, &*infoButton}) {
    button->SetInteractable(!isPlayingRound);
  }
  const bool canPay = GameRoot::UDS().GetItemCount(E_ItemType::Coin_A) >= GetSpinCost();
  spinButtonRedDot->SetActive(!isPlayingRound && canPay);
  // A spin that cannot be paid looks it, and its tap still says what is lacking. While a round plays the handle
  // takes no pull, and shows it.
  spinButton->node.grey = !isPlayingRound && !canPay;
  handleHub->grey = isPlayingRound || !canPay;
  spinCostText->SetText(GetSpinCost().ToString());
  bettingRateText->SetText(fmt::format("x{}", bettingRate));
}

void SlotMachine::CheckSpeedUpButton() {
  if (GameRoot::UDS().GetUD().SlotMachineUseCount > kSpinsBeforeSpeedUp) speedUpButton->SetActive(true);
}

void SlotMachine::OnClickBettinRateChange() {
  if (++bettingRateIndex >= std::ssize(kBets)) bettingRateIndex = 0;
  bettingRate = kBets.at(bettingRateIndex);
  CheckSpinButton();
  Prefs().SetInt(kBetPreference, bettingRate);
  Prefs().SetInt(kBetIndexPreference, bettingRateIndex);
}

void SlotMachine::OnClickGearInfo() { PopupManager::Instance().Add("PopupUpgradeList"); }

void SlotMachine::OnClickRoll() {
  if (isPlayingRound || !spinButton->IsInteractable()) return;
  if (GameRoot::UDS().GetItemCount(E_ItemType::Coin_A) < GetSpinCost()) {
    PopupManager::Instance().ShowLackItemPopup(E_ItemType::Coin_A, GetSpinCost());
    return;
  }
  PlayRound(Round::PaidSpin);
}

void SlotMachine::CheckHeldChips() {
  isCollectionDue = isPlayingRound;
  if (!isPlayingRound && IsLive() && HasChipsToCollect()) PlayRound(Round::Collection);
}

Task<> SlotMachine::LuckySpin() {
  co_await Until([this] { return IsLive() && !isPlayingRound; });
  bettingRateIndex = kLuckyBetIndex;
  bettingRate = kBets[kLuckyBetIndex];
  PlayRound(Round::LuckySpin);
}

// --- A round ---

Task<> SlotMachine::PlayRound(Round round) {
  ScopeGuard unlessFinished([this] { AbandonRound(); });
  BeginRound();

  if (round == Round::Collection) {
    co_await (stage = CollectHeldChips());
    co_await (stage = SendChipsHome(kCollectionFlightInterval));
  } else {
    const std::vector<E_GearType> gears = DrawSpin(round);
    if (round == Round::PaidSpin) PayForSpin();
    for (const E_GearType gear : gears) {
      GameRoot::UDS().AddItem(ChipItem(gear), 1);
      ++owedChips[gear];
    }
    co_await (stage = RollReels(round));
    co_await (stage = DropChip(gears));
    co_await (stage = SendChipsHome(kFlightInterval - kFlightHasteByBetIndex * bettingRateIndex));
  }
  co_await (stage = DropChipDone(round == Round::Collection));

  unlessFinished.Dismiss();
  EndRound();
  if (isCollectionDue) CheckHeldChips();
}

void SlotMachine::BeginRound() {
  // The last round's chips may still be on their way. They all fly now, for show.
  flight.Cancel();
  CreditOwedChips();
  for (const Ref<SlotMachine_Chip>& chip : glass->chips) {
    chip->onMoveComplete = {};
    if (chip->IsInGlass()) chip->MoveToTarget(CounterOf(chip->GetGearType()).iconImg->node, {});
  }

  isPlayingRound = true;
  chipWorth = 1;
  GameRoot::Lobby().ShowNavPreventTouch(true);
  CheckSpinButton();
  levelUpGearTypes.clear();
  for (const E_GearType gear : slotItemTypes) gearLevelRecordMap[gear] = GameRoot::UDS().GetGearLevel(gear);
}

void SlotMachine::EndRound() {
  isPlayingRound = false;
  Time::SetScale(1);
  GameRoot::Lobby().ShowNavPreventTouch(false);
  isFirstSpin = GameRoot::UDS().IsFirstSpin();
  CheckSpinButton();
  CheckSpeedUpButton();
  GameRoot::UDS().Save(true);
}

void SlotMachine::AbandonRound() {
  const ScopeGuard release([this] {
    if (!isPlayingRound) return;
    Sound().StopSfx("sfx_slotmachine_wheel");
    EndRound();
  });
  flight.Cancel();
  glass->Clear();
  CreditOwedChips();
}

void SlotMachine::PayForSpin() {
  lastSavedCost = GetSpinCost();
  int& useCount = GameRoot::UDS().GetUD().SlotMachineUseCount;
  useCount = SaturatingAdd(useCount, bettingRate);
  GameRoot::UDS().SubItem(E_ItemType::Coin_A, lastSavedCost);
  CheckSpinButton();
}

std::vector<E_GearType> SlotMachine::DrawSpin(Round round) {
  if (round == Round::PaidSpin && isFirstSpin) {
    SetSlotImages(kFirstSpinStartIndex);
    rouletteIndex = kJackpot;
  } else {
    Random::Seed(GameRoot::UDS().GetRandomSeed());
    SetSlotImages(DrawStartIndex());
    rouletteIndex = round == Round::LuckySpin ? kJackpot : DrawOutcome();
  }

  const std::vector<Ref<SlotMachine_RewardIcon>> icons = GetRewardIcons();
  std::vector<E_GearType> gears(ChipCount(rouletteIndex, bettingRate));
  for (E_GearType& gear : gears) gear = Random::Pick(icons)->GetGearType();
  return gears;
}

void SlotMachine::SetSlotImages(int itemTypeIndex) {
  const std::vector<E_GearType> unlocked = UnlockedGears();
  for (const Ref<SlotReel>& reel : slotParentsObjects) {
    int index = itemTypeIndex;
    for (const Ref<SlotMachine_RewardIcon>& icon : reel->icons) {
      if (++index >= std::ssize(unlocked)) index = 0;
      icon->SetGearType(unlocked.at(index));
    }
  }
  GameRoot::UDS().CheckGuideQuest(E_QuestType::Use_SlotMachine, 1);
}

std::vector<Ref<SlotMachine_RewardIcon>> SlotMachine::GetRewardIcons() const {
  std::vector<Ref<SlotMachine_RewardIcon>> icons;
  for (int reel = 0; reel < std::ssize(slotParentsObjects); ++reel) {
    icons.push_back(slotParentsObjects[reel]->icons.at(SlotReel::kRewardIcon + RewardOnReel(rouletteIndex, reel)));
  }
  return icons;
}

Task<> SlotMachine::RollReels(Round round) {
  rollCount = 0;
  isResultShown = false;
  slotMachineAnimator->Play("Show");
  Sound().PlaySfx("sfx_slotmachine_handle", 0.5f);
  Sound().PlaySfx("sfx_slotmachine_wheel");
  co_await Until([this] { return rollCount >= kRollsBeforeOutcome; });

  slotMachineAnimator->Play(fmt::format("Slot{}", rouletteIndex));
  if (round == Round::PaidSpin) {
    Const::SendLog("m_roulette",
                   {{"multiple", bettingRate},
                    {"coin", lastSavedCost.ToDouble() / bettingRate},
                    {"lucky", rouletteIndex == kJackpot ? 1 : 0}},
                   true, false);
  }
  co_await Until([this] { return isResultShown; });
}

Task<> SlotMachine::DropChip(std::vector<E_GearType> gears) {
  if (SlotMachine_SpeedUpButton::IsOn()) Time::SetScale(kFastDropScale);
  glass->BeginDrop(static_cast<int>(gears.size()));
  for (Metronome beat(kDropInterval); const E_GearType gear : gears) {
    Sound().PlaySfxOneTime("sfx_slotmachine_chip_out");
    glass->Eject(gear);
    Platform::Get().GetHaptics().Play(HapticPulse::Light);
    co_await beat.NextBeat();
  }
  co_await Delay(kDropRestSeconds);
}

Task<> SlotMachine::CollectHeldChips() {
  std::map<E_GearType, int> held;
  int count = 0;
  for (const E_GearType gear : slotItemTypes) count += held[gear] = ChipsToCollect(gear);
  chipWorth = 1 + (count - 1) / kMostChipsPoured;
  std::vector<E_GearType> gears;
  for (const E_GearType gear : slotItemTypes) gears.insert(gears.end(), (held[gear] + chipWorth - 1) / chipWorth, gear);

  // A page that has only just been made has no size yet.
  LayOutNow(node);
  glass->BeginDrop(static_cast<int>(gears.size()));
  for (const E_GearType gear : gears) glass->Stack(gear);
  Sound().PlaySfx("sfx_slotmachine_pour");
  co_await Delay(count >= kBigCollection ? kBigCollectionSeconds : kSmallCollectionSeconds);

  // Only what was poured is taken: more may have been granted since.
  for (const auto& [gear, poured] : held) {
    if (poured > 0) owedChips[gear] += poured;
  }
}

Task<> SlotMachine::SendChipsHome(float interval) {
  const bool willLevelUp = WillLevelUp();
  GameRoot::UDS().Save(true);
  flight = FlyChips(interval);
  if (!willLevelUp) co_return;
  co_await flight;
  co_await Delay(kPopupDelay);
}

Task<> SlotMachine::FlyChips(float interval) {
  Metronome beat(interval);
  for (int i = static_cast<int>(glass->chips.size()) - 1; i >= 0; --i) {
    SlotMachine_Chip& chip = *glass->chips[i];
    if (!chip.IsInGlass()) continue;
    chip.MoveToTarget(CounterOf(chip.GetGearType()).iconImg->node, Bind(*this, &SlotMachine::OnChipArrived));
    if (i % 2 == 0) Sound().PlaySfxOneTime("sfx_swoosh", 0.65f);
    co_await beat.NextBeat();
  }
}

Task<> SlotMachine::DropChipDone(bool isHeldChip) {
  Time::SetScale(1);
  const bool offersLuckySpin = rouletteIndex != kJackpot && !isHeldChip;
  if (!levelUpGearTypes.empty()) {
    ShowLevelUpPopup(offersLuckySpin);
    co_await Delay(kAfterPopupSeconds);
  } else if (offersLuckySpin && Conditions::IsAvailableSlotMachineJackpot()) {
    co_await Delay(kPopupDelay);
    ShowLuckySpinPopup();
  }
}

void SlotMachine::ShowLevelUpPopup(bool offersLuckySpin) {
  GearLevelUpPopup::LevelMap levels;
  for (const E_GearType gear : levelUpGearTypes) {
    levels[gear] = {gearLevelRecordMap.at(gear), GameRoot::UDS().GetGearLevel(gear)};
  }
  auto& popup = PopupManager::Instance().Add<GearLevelUpPopup>("PopupUpgradeLevelUp");
  popup.SetLevelMap(levels);
  popup.SetOnWillCloseListener(Bind(*this, [this, offersLuckySpin, first = isFirstSpin] {
    if (first) {
      GameRoot::Lobby().PointAtStageTab();
    } else if (offersLuckySpin && Conditions::IsAvailableSlotMachineJackpot()) {
      ShowLuckySpinPopup();
    }
  }));
}

void SlotMachine::ShowLuckySpinPopup() {
  GameRoot::UDS().GetUD().Ad_SlotMachineJackpotShownDate = TimeSystem::GetCurTime();
  GameRoot::UDS().Save(false);
  auto& offer = PopupManager::Instance().Add<LuckySpinPopup>("PopupSpinJackpotAd", E_PopupType::DoNotClose);
  offer.SetOnDissmissAction(Bind(*this, [this](bool isWatchAd) {
    if (isWatchAd) LuckySpin();
  }));
}

// --- What is owed ---

Item_MyChip& SlotMachine::CounterOf(E_GearType gear) const { return *myChipObjects.at(IndexOf(gear)); }

int SlotMachine::ChipsToCollect(E_GearType gear) const {
  const int held = GameRoot::UDS().GetItemCount(ChipItem(gear)).ToInt();
  return std::max(0, held - (owedChips.contains(gear) ? owedChips.at(gear) : 0));
}

bool SlotMachine::HasChipsToCollect() const {
  return std::ranges::any_of(slotItemTypes, [this](E_GearType gear) { return ChipsToCollect(gear) > 0; });
}

bool SlotMachine::WillLevelUp() const {
  const UserDataSystem& player = GameRoot::UDS();
  return !levelUpGearTypes.empty() || std::ranges::any_of(owedChips, [&](const auto& owed) {
    const auto [gear, count] = owed;
    return player.GetGearChipCount(gear) + count >= Balancing::GetGearLevelUpCost(player.GetGearLevel(gear));
  });
}

void SlotMachine::OnChipArrived(E_GearType type) {
  CounterOf(type).Bump();
  for (int i = 0; i < chipWorth && owedChips.contains(type); ++i) AddChip(type);
}

void SlotMachine::AddChip(E_GearType type) {
  if (--owedChips.at(type) == 0) owedChips.erase(type);
  // A cloud save that was loaded during the round owes nothing.
  if (GameRoot::UDS().GetItemCount(ChipItem(type)) < BigNumber(1)) return;
  GameRoot::UDS().SubItem(ChipItem(type), 1);
  const bool levelled = GameRoot::UDS().AddGearChip(type);
  if (owedChips.empty()) GameRoot::UDS().Save(true);

  Item_MyChip& counter = CounterOf(type);
  if (levelled) {
    counter.ShowLevelUp();
    levelUpGearTypes.push_back(type);
  }
  // The first chip of a gear can be what unlocks it.
  counter.SetGearType(type);
}

void SlotMachine::CreditOwedChips() {
  while (!owedChips.empty()) AddChip(owedChips.begin()->first);
}

// --- Clip events ---

void SlotMachine::PlayWheelStopSfx() { Sound().PlaySfxOneTime("sfx_slotmachine_chakan"); }
void SlotMachine::StopWheelSfx() { Sound().StopSfx("sfx_slotmachine_wheel", 0.65f); }
void SlotMachine::JackPot() { Platform::Get().GetHaptics().Play(HapticPulse::Warning); }
void SlotMachine::PlayJackPotEffect() { Sound().PlaySfx("sfx_slotmachine_explosion"); }
void SlotMachine::PlayJackPotRingSfx() { Sound().PlaySfxOneTime("sfx_slotmachine_jackpot"); }

void SlotMachine::ShowResult() {
  Sound().PlaySfx(rouletteIndex == kJackpot ? "sfx_slotmachine_jackpot_win" : "sfx_slotmachine_end");
  isResultShown = true;
}

}  // namespace velkaro
