#pragma once

#include <map>

#include "base/BigNumber.h"
#include "engine/anim/Animator.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "game/slots/ChipGlass.h"
#include "game/slots/Item_MyChip.h"
#include "game/slots/SlotReel.h"

namespace velkaro {

/// Turns coins, and chips held as items, into gear levels. It plays one round at a time: a spin or a collection, the
/// drop, the flight to the counters and the popups. A round blocks the controls and the lobby's tabs until it ends,
/// however it ends.
///
/// What the player has paid for is owed from that moment, and is counted apart from the chips on screen. An arriving
/// chip credits one; hiding, pausing, quitting, a failure or the next round credits the rest. Until then they are chip
/// items in the inventory, so every save has them, and after a crash they are collected like any others.
///
/// Its node's animator has the clips "Show", which calls `RollCounting` three times, and "Slot1" to "Slot3", which
/// bring that outcome onto the pay line and end in `ShowResult`.
class SlotMachine final : public Component {
 public:
  Ref<Button> spinButton;
  /// The cabinet's handle, which pulls as `spinButton` taps and rests with it.
  Ref<Button> handleButton;
  /// What of the handle shows, grey while `spinButton` is.
  Ref<Node> handleHub;
  Ref<Button> infoButton;
  Ref<Button> rateButton;
  Ref<Node> spinButtonRedDot;
  Ref<Label> bettingRateText;
  Ref<Label> spinCostText;
  /// The reels, from the left.
  std::vector<Ref<SlotReel>> slotParentsObjects;
  std::vector<Ref<Item_MyChip>> myChipObjects;
  Ref<ChipGlass> glass;
  Ref<Node> jackpotEffect;
  Ref<Node> dicebusterBubble;
  Ref<Node> speedUpButton;

  BigNumber GetSpinCost() const;
  void OnClickRoll();
  void OnClickBettinRateChange();
  void OnClickGearInfo();
  /// Collects the chip items of the inventory: now, or after the round that is being played.
  void CheckHeldChips();
  /// Whether the inventory has chips besides those of the round being played.
  bool HasChipsToCollect() const;
  /// A free jackpot at a doubled bet, as soon as the machine is free and in view. The bet stays doubled.
  Task<> LuckySpin();

  /// The three icons whose gears the latest outcome pays.
  std::vector<Ref<SlotMachine_RewardIcon>> GetRewardIcons() const;

  // --- Clip events ---
  void RollCounting() { ++rollCount; }
  void PlayWheelStopSfx();
  void StopWheelSfx();
  void JackPot();
  void PlayJackPotEffect();
  void PlayJackPotRingSfx();
  void ShowResult();

 private:
  enum class Round { PaidSpin, LuckySpin, Collection };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool) override { CreditOwedChips(); }
  void OnApplicationQuit() override { CreditOwedChips(); }

  void CheckTutorial();
  void CheckSpinButton();
  void CheckSpeedUpButton();

  Task<> PlayRound(Round round);
  void BeginRound();
  void EndRound();
  void AbandonRound();

  void PayForSpin();
  /// Fills the reels, decides the outcome, and returns the gear of each chip that it pays.
  std::vector<E_GearType> DrawSpin(Round round);
  void SetSlotImages(int itemTypeIndex);
  Task<> RollReels(Round round);
  Task<> DropChip(std::vector<E_GearType> gears);
  Task<> CollectHeldChips();
  /// Starts the flight. It is waited for only when it brings a level-up to show.
  Task<> SendChipsHome(float interval);
  Task<> FlyChips(float interval);
  Task<> DropChipDone(bool isHeldChip);
  void ShowLevelUpPopup(bool offersLuckySpin);
  void ShowLuckySpinPopup();

  Item_MyChip& CounterOf(E_GearType gear) const;
  int ChipsToCollect(E_GearType gear) const;
  bool WillLevelUp() const;
  void OnChipArrived(E_GearType type);
  void AddChip(E_GearType type);
  void CreditOwedChips();

  Ref<Animator> slotMachineAnimator;
  bool isFirstSpin = false;
  int bettingRate = 1;
  int bettingRateIndex = 0;
  /// The latest outcome.
  int rouletteIndex = 0;
  int rollCount = 0;
  bool isResultShown = false;
  BigNumber lastSavedCost;

  bool isPlayingRound = false;
  /// A collection was asked for during this round.
  bool isCollectionDue = false;
  /// What the round is waiting for; cancelling it ends the round.
  Task<> stage;
  Task<> flight;

  /// Holds no zeros.
  std::map<E_GearType, int> owedChips;
  /// How many chips each one in the glass stands for: more than one only when a hoard is collected.
  int chipWorth = 1;
  std::vector<E_GearType> levelUpGearTypes;
  /// The levels at the start of the round.
  std::map<E_GearType, int> gearLevelRecordMap;
};

}  // namespace velkaro
