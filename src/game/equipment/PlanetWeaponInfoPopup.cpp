/*
 * Shows one planet weapon and carries out what the player can do with it: unlock or buy it, put it
 * on or take it off, and raise its level or grade. UpdateUI redraws everything from the player's
 * data and hands over to ShowHeld or ShowNotHeld, which must each switch off what the other
 * switched on. The handlers change the data first, save it and then redraw, at once or when the
 * reward popup closes. SetPlanetWeaponType has to come before any of them, as they all work on
 * that type.
 */
#include "game/equipment/PlanetWeaponInfoPopup.h"

#include "base/Text.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Template.h"
#include "game/equipment/EquipmentRules.h"
#include "game/equipment/PlanetWeaponEquipPopup.h"
#include "game/equipment/PlanetWeaponUpgradedPopup.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/dialogs/RewardRecievePopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tutorial/TutorialManager.h"
#include "game/shop/Shop_Price_Info.h"
#include "game/widgets/GradeStar.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/PriceButton.h"

namespace velkaro {
namespace {

constexpr int kEquipTutorial = 3;
constexpr int kTutorialDelayFrames = 8;

const StoreData& DragonPackage() { return StoreData::StoreDataMap.at(Const::CHRONO_DRAGON_PACKAGE_IDX); }

std::string Gain(float step) { return fmt::format("   <color=#00F62E>(+{})</color>", ToPercent(step)); }

void SendWeaponLog(E_GearType type, int level) {
  Const::SendLog("m_weapon", {{"planet", static_cast<int64_t>(type)}, {"planet_lv", level}}, true, false);
}

/// After the first weapon the player gains, the tutorial points at the button that puts it on.
void PointAtEquipWhenFirst(Ref<PlanetWeaponInfoPopup> popup) {
  // The new weapon is already in the list by now, so a size of one means it is the first. The
  // popup may have gone before the rewards did, hence the Ref.
  if (!popup || GameRoot::UDS().GetPlanetWeaponList().size() != 1) return;
  TutorialManager::Instance().ShowTutorial(popup->equipButton->node, kEquipTutorial, false, kTutorialDelayFrames);
}

}  // namespace

// Both upgrade buttons lead to the same handler, which works out the coin and the price for
// itself, so it does not matter which of them is on show.
void PlanetWeaponInfoPopup::Start() {
  RootPopup::Start();
  equipButton->onClick.Add(Bind(*this, &PlanetWeaponInfoPopup::OnClickEquip));
  unEquipButton->onClick.Add(Bind(*this, &PlanetWeaponInfoPopup::OnClickUnEquip));
  unlockDefaultWeaponButton->GetButton().onClick.Add(Bind(*this, &PlanetWeaponInfoPopup::OnClickUnlock));
  upgradeStarCoinButton->GetButton().onClick.Add(Bind(*this, &PlanetWeaponInfoPopup::OnClickLevelUp));
  upgradePlanetCoinButton->GetButton().onClick.Add(Bind(*this, &PlanetWeaponInfoPopup::OnClickLevelUp));
  SoundManager::Instance().PlaySfx("sfx_pw_info_show");
}

void PlanetWeaponInfoPopup::SetPlanetWeaponType(E_GearType type) {
  planetWeaponType = type;
  UpdateUI();
}

// A weapon is finished only when both level and grade are at the top. At the top level with a
// grade to go, an evolution is still ahead, and a weapon not held is never finished.
bool PlanetWeaponInfoPopup::IsMaxUpgrade() const {
  const PlanetWeaponRecord* weapon = GameRoot::UDS().GetPlanetWeapon(planetWeaponType);
  return weapon && weapon->Level >= Const::MAX_PLANET_WEAPON_LEVEL && weapon->Grade >= Const::MAX_PLANET_WEAPON_GRADE;
}

void PlanetWeaponInfoPopup::UpdateUI() {
  const std::string name{EnumName(planetWeaponType)};
  const PlanetWeaponRecord* weapon = GameRoot::UDS().GetPlanetWeapon(planetWeaponType);
  // A weapon not held is drawn as level 0 and grade 0, so the figures below also work as a
  // preview.
  const int level = weapon ? weapon->Level : 0;
  const int grade = weapon ? weapon->Grade : 0;

  planetWeaponIcon->sprite = AtlasManager::Instance().GetSprite(E_AtlasType::Gear, name);
  planetWeaponNameText->SetText(Term("Desc/" + name));
  planetWeaponDescriptionText->SetText(Term("Desc/Desc_" + name));
  // The type's name is part of the key: IronDragon gives "Desc/Desc_IronDragonOption_A".
  option1NameText->SetText(Term(fmt::format("Desc/Desc_{}Option_A", name)));
  option2NameText->SetText(Term(fmt::format("Desc/Desc_{}Option_B", name)));

  std::string dps = "<color=#FFD72F>" +
                    ToAlphabet(Balancing::GetGearDps(planetWeaponType, Balancing::GetGearAtk(planetWeaponType))) +
                    "</color>";
  // The green addition appears only when it is above zero, so no "+0" is shown.
  const BigNumber addedDps = Balancing::GetGearDps(planetWeaponType, Balancing::GetAddedGearAtk(planetWeaponType));
  if (addedDps > BigNumber(0)) dps += "  <color=#00FF2F>(+" + ToAlphabet(addedDps) + ")</color>";
  planetWeaponDpsText->SetText(dps);

  // The cast keeps the fraction. With a top level of 10, level 3 would give 0.3, where whole
  // numbers would give 0 all the way up to the top.
  levelProgress->SetValue(static_cast<float>(level) / Const::MAX_PLANET_WEAPON_LEVEL);
  levelText->SetText(fmt::format("{} / {}", EquipmentRules::LevelText(level), Const::MAX_PLANET_WEAPON_LEVEL));
  gradeStar->SetGrade(grade);
  // The first is what the weapon gives now, the second what the step from this level adds. A step
  // may raise only one of the two options, so each gain is tested by itself, and a finished weapon
  // shows none.
  const PlanetWeaponBonus held = Balancing::GetPlanetWeaponOptionValueSum(planetWeaponType);
  const PlanetWeaponBonus next = Balancing::GetPlanetWeaponOptionValueByLevel(level);
  const bool showGain = !IsMaxUpgrade();
  option1ValueText->SetText(ToPercent(held.attack) + (showGain && next.attack > 0 ? Gain(next.attack) : ""));
  option2ValueText->SetText(ToPercent(held.speed) + (showGain && next.speed > 0 ? Gain(next.speed) : ""));

  if (weapon) {
    ShowHeld(grade, level);
  } else {
    ShowNotHeld();
  }
}

void PlanetWeaponInfoPopup::ShowHeld(int grade, int level) {
  UserDataSystem& player = GameRoot::UDS();
  defaultBanner->SetActive(false);
  specialBanner->SetActive(false);
  // The counterpart of ShowNotHeld, which hides the same parts; both must run over the whole list,
  // as the popup goes from one state to the other after an unlock.
  for (const Ref<Node>& part : needToHideIfNotHave) part->SetActive(true);
  unlockDefaultWeaponButton->node.SetActive(false);
  unlockSpecialWeaponButton->SetActive(false);

  const auto [item, cost] = Balancing::GetPlanetWeaponLevelUpCost(grade, level);
  const bool isMax = IsMaxUpgrade();
  // At the top level the next step raises the grade, so the buttons speak of evolution.
  const bool isEvolution = level >= Const::MAX_PLANET_WEAPON_LEVEL;
  // The coin asked for decides which button is seen, so at most one is, and a finished weapon has
  // neither.
  upgradeStarCoinButton->node.SetActive(!isMax && item == E_ItemType::Coin_A);
  upgradePlanetCoinButton->node.SetActive(!isMax && item == E_ItemType::Coin_B);
  // Both buttons get the same price, dot and title, the hidden one too, so visibility alone tells
  // them apart.
  for (PriceButton* button : {&*upgradeStarCoinButton, &*upgradePlanetCoinButton}) {
    button->SetPrice(item, cost);
    button->SetRedDot(player.GetItemCount(item) >= cost);
    button->SetTitle(Term(isEvolution ? "Common/Common_Evolution" : "Common/Common_Upgrade"));
  }
  const bool isEquipped = player.IsEquipedPlanetWeapon(planetWeaponType);
  unEquipButton->node.SetActive(isEquipped);
  equipButton->node.SetActive(!isEquipped);
  // "Ready" plays when an evolution is next or when the price is in Coin_B; an ordinary step paid
  // in Coin_A stays on "Idle".
  const bool isReady = (isEvolution && !isMax) || item == E_ItemType::Coin_B;
  innerPopupAnimator->Play(isReady ? "Ready" : "Idle");
}

void PlanetWeaponInfoPopup::ShowNotHeld() {
  // The dragon comes with a store package and has its own banner and price; the other weapons are
  // unlocked with an item the player collects.
  const bool isDragon = planetWeaponType == E_GearType::IronDragon;
  specialBanner->SetActive(isDragon);
  defaultBanner->SetActive(!isDragon);
  const auto [item, cost] = Balancing::GetPlanetWeaponUnlockCost(planetWeaponType);
  if (isDragon) {
    unlockDefaultWeaponButton->node.SetActive(false);
    unlockDefaultWeaponButton->SetPrice(Text::Grouped(cost.ToDouble()));
    unlockSpecialWeaponButton->SetActive(true);
    unlockSpecialWeaponPrice->SetPrice(DragonPackage());
    const std::vector<int>& rewards = DragonPackage().reward_list;
    // Slots beyond the package's rewards are hidden, and rewards beyond the slots are not shown.
    for (size_t i = 0; i < specialBannerReward.size(); ++i) {
      specialBannerReward[i]->node.SetActive(i < rewards.size());
      if (i < rewards.size()) specialBannerReward[i]->SetItem(rewards[i]);
    }
  } else {
    unlockSpecialWeaponButton->SetActive(false);
    unlockDefaultWeaponButton->node.SetActive(true);
    unlockDefaultWeaponButton->SetPrice(item, cost);
    unlockDefaultWeaponButton->SetRedDot(GameRoot::UDS().GetItemCount(item) >= cost);
  }
  ShowPreview(isDragon ? *specialBanner : *defaultBanner);
  // Nothing here applies to a weapon that is not held: no upgrade, no putting on and no taking
  // off.
  for (const Ref<Node>& part : needToHideIfNotHave) part->SetActive(false);
  upgradeStarCoinButton->node.SetActive(false);
  upgradePlanetCoinButton->node.SetActive(false);
  equipButton->node.SetActive(false);
  unEquipButton->node.SetActive(false);
  innerPopupAnimator->Play("Idle");
}

void PlanetWeaponInfoPopup::ShowPreview(Node& banner) {
  // UpdateUI can run many times, so a preview already in this banner is kept. The test looks at
  // the banner and not at the weapon, which relies on the popup staying with one weapon.
  if (preview && preview->Parent() == &banner) return;
  if (preview) preview->Destroy();
  const std::string key = fmt::format("PlanetWeapon_{:02}", GetPlanetWeaponStage(planetWeaponType));
  preview = Instantiate(key, banner);
  preview->SetAsFirstSibling();
}

void PlanetWeaponInfoPopup::OnClickUnlock() {
  UserDataSystem& player = GameRoot::UDS();
  const auto [item, cost] = Balancing::GetPlanetWeaponUnlockCost(planetWeaponType);
  // Having exactly the cost is enough. A player who falls short sees the fuller popup with the
  // cost only after receiving the free planet coins, and the simple one before that.
  if (player.GetItemCount(item) < cost) {
    if (player.IsRecieveFreePlanetCoin()) {
      PopupManager::Instance().ShowLackItemPopup(item, cost);
    } else {
      PopupManager::Instance().ShowLackItemPopupSimple(item);
    }
    return;
  }
  // Payment and unlock come together before the save, so that neither is stored without the other.
  player.SubItem(item, cost);
  player.UnlockPlanetWeapon(planetWeaponType);
  player.Save(true);
  RewardRecievePopup& rewards = PopupManager::Instance().ShowRewardPopup();
  rewards.AddGear(planetWeaponType);
  ShowGained();
  // The popup keeps its locked look behind the rewards and is redrawn when they close. The
  // tutorial waits until the reward popup is destroyed, because the equip button it points at is
  // hidden until that redraw.
  rewards.SetOnWillCloseListener(Bind(*this, &PlanetWeaponInfoPopup::UpdateUI));
  rewards.SetOnWillDestroyListener([popup = Ref(*this)] { PointAtEquipWhenFirst(popup); });
  // An unlock is logged as level 0; later upgrades log a higher figure.
  SendWeaponLog(planetWeaponType, 0);
}

void PlanetWeaponInfoPopup::OnClickPurchase() {
  // Set before the purchase starts, so that the place it was made from is known while it runs.
  GameRoot::SHS().curLocation = ShopSystem::InAppPurchaseLocation::oth_prod;
  GameRoot::UDS().Purchase(
      DragonPackage(), {.purchaseResultCallback = Bind(
                            *this,
                            [this](bool success) {
                              // A purchase that did not go through leaves the popup as it was,
                              // ready for another try.
                              if (!success) return;
                              // The callback shows the rewards itself, which is why the purchase's
                              // own reward popup is turned off below.
                              RewardRecievePopup& rewards = PopupManager::Instance().ShowRewardPopup();
                              for (const int reward : DragonPackage().reward_list) {
                                rewards.AddReward(RewardData::RewardDataMap.at(reward));
                              }
                              ShowGained();
                              rewards.SetOnWillCloseListener(Bind(*this, &PlanetWeaponInfoPopup::UpdateUI));
                              rewards.SetOnWillDestroyListener([popup = Ref(*this)] { PointAtEquipWhenFirst(popup); });
                            }),
                        .showPurchaseRewardPopup = false});
}

void PlanetWeaponInfoPopup::ShowGained() { SoundManager::Instance().PlaySfx("sfx_unlock"); }

void PlanetWeaponInfoPopup::OnClickEquip() {
  Attempt("PlanetWeaponInfoPopup::OnClickEquip", [this] {
    // The new popup is filled in the same call that adds it, before its drop can reach the
    // landing.
    PopupManager::Instance()
        .Add<PlanetWeaponEquipPopup>("PopupPlanetWeaponEquip", E_PopupType::DoNotClose)
        .SetWeaponType(planetWeaponType);
    GameRoot::UDS().EquipPlanetWeapon(planetWeaponType);
    GameRoot::UDS().Save(false);
    // Swaps the equip button for the one that takes the weapon off, under the popup just opened.
    UpdateUI();
  });
}

void PlanetWeaponInfoPopup::OnClickUnEquip() {
  // The call names no weapon. It fits this one because ShowHeld offers the button only while this
  // weapon is the one equipped.
  GameRoot::UDS().UnEquipPlanetWeapon();
  GameRoot::UDS().Save(false);
  UpdateUI();
}

// Decides whether a step may start. Too few coins end it with the popup for the missing item, a
// price in Coin_A is paid at once, and a price in any other coin is put to the player first.
void PlanetWeaponInfoPopup::OnClickLevelUp() {
  const PlanetWeaponRecord* weapon = GameRoot::UDS().GetPlanetWeapon(planetWeaponType);
  if (!weapon || IsMaxUpgrade()) return;
  const auto [item, cost] = Balancing::GetPlanetWeaponLevelUpCost(weapon->Grade, weapon->Level);
  if (GameRoot::UDS().GetItemCount(item) < cost) return PopupManager::Instance().ShowLackItemPopup(item, cost);
  if (item == E_ItemType::Coin_A) return UpgradePlanetWeapon();
  const std::string question = Term("AlertMsg/Msg_Upgrade_PlanetWeapon_Confirm", ToAlphabet(cost));
  PopupManager::Instance().ShowAlert(question, Bind(*this, &PlanetWeaponInfoPopup::UpgradePlanetWeapon), false);
}

// Runs straight from the tap or later from the confirmation, so it reads the weapon, the price and
// the purse again rather than relying on what OnClickLevelUp saw.
void PlanetWeaponInfoPopup::UpgradePlanetWeapon() {
  UserDataSystem& player = GameRoot::UDS();
  const PlanetWeaponRecord* weapon = player.GetPlanetWeapon(planetWeaponType);
  if (!weapon || IsMaxUpgrade()) return;
  // A copy, because the record changes below while the effects and the evolution test need the
  // level from before the step.
  const int level = weapon->Level;
  const auto [item, cost] = Balancing::GetPlanetWeaponLevelUpCost(weapon->Grade, level);
  // A confirmation may have waited while the coins went elsewhere.
  if (player.GetItemCount(item) < cost) return PopupManager::Instance().ShowLackItemPopup(item, cost);

  PlayUpgradeEffects(level);
  player.CheckGuideQuest(E_QuestType::Reinforce_PlanetWeapon, 1);
  player.SubItem(item, cost);
  player.LevelUpPlanetWeapon(planetWeaponType);
  player.Save(true);
  // The old level tells what kind of step this was: from the top level it was an evolution, which
  // gets a popup of its own.
  if (level >= Const::MAX_PLANET_WEAPON_LEVEL) ShowEvolveResult();
  UpdateUI();
  const PlanetWeaponRecord& after = *player.GetPlanetWeapon(planetWeaponType);
  // Level and grade are joined into one rising figure. With a top level of 10, level 3 at grade 2
  // would be logged as 23.
  SendWeaponLog(planetWeaponType, after.Level + Const::MAX_PLANET_WEAPON_LEVEL * after.Grade);
  SoundManager::Instance().PlaySfx("sfx_pw_lv_up");
}

void PlanetWeaponInfoPopup::PlayUpgradeEffects(int level) {
  // Takes the level from before the step, so the options that light up are the ones this step
  // raises.
  const PlanetWeaponBonus step = Balancing::GetPlanetWeaponOptionValueByLevel(level);
  // Switched off and on again so that the effect starts afresh when upgrades follow quickly and
  // the last one is still active.
  fxUpgrade->SetActive(false);
  fxUpgrade->SetActive(true);
  fxUpgradeOptionA->SetActive(false);
  fxUpgradeOptionB->SetActive(false);
  fxUpgradeOptionA->SetActive(step.attack > 0);
  fxUpgradeOptionB->SetActive(step.speed > 0);
}

void PlanetWeaponInfoPopup::ShowEvolveResult() const {
  Attempt("PlanetWeaponInfoPopup::ShowEvolveResult", [this] {
    PopupManager::Instance()
        .Add<PlanetWeaponUpgradedPopup>("PopupPlanetWeaponUpgraded")
        .SetPlanetWeaponType(planetWeaponType);
  });
}

}  // namespace velkaro
