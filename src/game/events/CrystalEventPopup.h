#pragma once

#include "engine/task/Task.h"
#include "engine/ui/Element.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class AdButton;
class CrystalEventMine;
class HUD_Top;
class PriceButton;
class ShopItem_Root;
class Slider;
struct CrystalEventRecord;

/// Calls its popup back from the mine's clip "Mine": once when the pick strikes, and once at its end.
class CrystalEventMine final : public Component {
 public:
  void SetOnSaveCrystal(Action cb) { onSaveCrystal = std::move(cb); }
  void SetOnAnimDone(Action cb) { onAnimDone = std::move(cb); }
  void SaveCrystal() const {
    if (onSaveCrystal) onSaveCrystal();
  }
  void AnimDone() const {
    if (onAnimDone) onAnimDone();
  }

 private:
  Action onSaveCrystal;
  Action onAnimDone;
};

/// "PopupCrystalEvent": a week at the crystal mine. Picks buy minings, one a day is free, ads give picks, and an ad
/// takes the pile home, which empties the mine.
///
/// A mining's whole yield goes into the record's pile the moment it is dug; the clip then carries the crystals over one
/// by one for the eye. So closing the popup, pausing or quitting mid-way, or a crash, loses none of them.
class CrystalEventPopup final : public RootPopup {
 public:
  static void Build(Node& root);

  void UpdateUI();
  void CheckButton();
  void CheckLeftTime();
  void UpdateCrystalPackage();
  bool IsAvailableFree() const;
  void OnClickMining();
  void OnClickMiningFree();
  void OnClickGetPickAd();
  void OnClickGetSavedCrystalAd();
  void StartMining(bool isFree);
  int GetMinCrystalCount() const;
  int GetEarnCrystalCount() const;
  void SaveCrystal();
  Task<> MiningAnimDone();
  void OnClickPurchase(ShopItem_Root& obj);

  bool IsMining() const { return isMining; }
  /// Crystals of the current mining still on their way to the pile.
  int GetEarnCrystal() const { return earnCrystal; }

 private:
  void Awake() override;
  void Start() override;

  /// The pile as the player sees it: what is saved, less what is still on its way.
  int ShownPile(const CrystalEventRecord& record) const;
  void ShowPile(int miningCount);
  void ShowPileImage(int index);

  Ref<HUD_Top> topHUD;
  Ref<Label> leftTimeText;
  Ref<Label> leftCountText;
  Ref<Slider> leftCountProgress;
  Ref<AdButton> getCrystalButton;
  Ref<Node> getCrystalButtonRedDot;
  Ref<PriceButton> miningButton;
  Ref<Node> miningFreeButton;
  Ref<AdButton> getPickButton;
  Ref<Node> getPickButtonRedDot;
  Ref<Label> getPickLeftCountText;
  Ref<Label> getPickRewardCountText;
  Ref<Node> mineWithCrystal;
  Ref<Node> mineEmpty;
  Ref<Animator> mineAnimator;
  Ref<CrystalEventMine> mine;
  Ref<Label> savedCrystalCountText;
  Ref<Node> emoji1;
  Ref<Node> emoji2;
  Ref<Node> crystalArrow;
  Ref<Node> pickArrow;
  std::vector<Ref<Node>> savedCrystalImgList;
  Ref<Node> crystalPackageObj;
  Ref<Node> packageCard;
  Ref<Node> flyingCrystal;
  int earnCrystal = 0;
  bool isMining = false;
};

}  // namespace velkaro
