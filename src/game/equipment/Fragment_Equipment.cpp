/*
 * Runs the Equipment tab: it sets up the weapon cards, builds the orbit, and keeps the mine's text
 * and button current. Start does the lasting setup, while OnEnable renews what may have changed
 * each time the page shows. A timer calls CheckMiningText every second, and that call also updates
 * the button. The free planet coins link the parts: until the player has them, Start points at the
 * first card, and closing the planet info pays them out.
 */
#include "game/equipment/Fragment_Equipment.h"

#include "engine/scene/Template.h"
#include "game/equipment/Electron.h"
#include "game/equipment/EquipmentRules.h"
#include "game/equipment/Item_PlanetWeapon.h"
#include "game/equipment/Nucleon.h"
#include "game/equipment/PlanetWeaponQuestText.h"
#include "game/equipment/PlanetWeaponQuestView.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tutorial/TutorialManager.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

constexpr const char* kDragonTutorialKey = "show_tutorial_planet_weapon6";
constexpr const char* kFirstInfoKey = "is_first_enter_planet_weapon";
constexpr int kMostCirclingPlanets = 6;
constexpr int kTutorialDelayFrames = 8;
constexpr int kFirstCardTutorial = 2;
constexpr int kDragonCardTutorial = 6;

}  // namespace

void Fragment_Equipment::Start() {
  // The cards get their weapons here, before a tutorial can point at one of them.
  UpdateUI();
  BuildOrbit();

  UserDataSystem& player = GameRoot::UDS();
  TutorialManager& tutorials = TutorialManager::Instance();
  if (player.IsRecieveFreePlanetCoin()) {
    UserData& record = player.GetUD();
    if (record.OfflineRewardDate == DateTime::MaxValue()) {
      // The largest date means that the mine has never started. Setting it back by the full wait
      // makes the countdown zero at once, so the first reward need not be waited for.
      record.OfflineRewardDate = TimeSystem::GetCurTime().AddMinutes(-Const::MAX_OFFLINE_REWARD_TIME);
    }
    // A request for a single showing: 1 asks for the tutorial, and it is put back to 0 once shown.
    if (Prefs().GetInt(kDragonTutorialKey) == 1) {
      tutorials.ShowTutorial(planetWeaponList.back()->node, kDragonCardTutorial, false, kTutorialDelayFrames);
      Prefs().SetInt(kDragonTutorialKey, 0);
    }
  } else {
    tutorials.ShowTutorial(planetWeaponList.front()->node, kFirstCardTutorial, false, kTutorialDelayFrames);
  }

  CheckMiningText();
  // Real time keeps the countdown in step with the clock whatever the game's speed.
  Every(1,
        Bind(*this,
             [this] {
               if (node.IsActive()) CheckMiningText();
             }),
        TimeBase::Real);
}

void Fragment_Equipment::OnEnable() {
  SoundManager::Instance().PlaySfx("sfx_menu_equipment", 0.35f);
  const bool hasQuest = PlanetWeaponQuestText::Current() != nullptr;
  questObj->SetActive(hasQuest);
  buffListObj->SetActive(!hasQuest);
  // Coins may have been won, and weapons bought elsewhere, since the page last showed.
  for (const Ref<Item_PlanetWeapon>& card : planetWeaponList) card->UpdateUI();
}

void Fragment_Equipment::UpdateUI() {
  for (int i = 0; i < std::ssize(planetWeaponList); ++i) {
    planetWeaponList[i]->SetPlanetWeapon(EquipmentRules::CardStage(i), EquipmentRules::CardWeapon(i),
                                         Bind(*this, &Fragment_Equipment::UpdateChip));
  }
}

void Fragment_Equipment::BuildOrbit() {
  UserDataSystem& player = GameRoot::UDS();
  const int stage = player.GetStageWithChapter();
  // Kept between 1 and MAX_STAGE so that the sprite lookup gets a stage that exists.
  const int shownStage = std::clamp(player.GetGameStage(E_GameMode::Stage), 1, Const::MAX_STAGE);
  corePlanet->sprite = AtlasManager::Instance().GetPlanetSprite(player.GetChapterLoop(), shownStage, false);
  if (stage >= 2) {
    // The planet being played is the core and does not circle: stage 4 gives min(4, 7) - 1 = 3
    // planets, and stage 7 or later gives 6.
    const int count = std::min(stage, kMostCirclingPlanets + 1) - 1;
    for (int i = 0; i < count; ++i) {
      Node& planet =
          ui::Image().Size(110).Name(fmt::format("Electron_{}", i + 1)).With<Electron>().AddTo(*planetContainer);
      planetCore->AddElectron(planet.Get<Electron>());
    }
  }
  // Comes after the loop because even spacing around the orbit depends on the total number of
  // planets.
  planetCore->Initialize();
}

void Fragment_Equipment::UpdateChip() {
  for (const Ref<Item_PlanetWeapon>& card : planetWeaponList) card->UpdateUI();
  if (Prefs().GetInt(kFirstInfoKey) == 0) {
    // Stored before the info opens, so it opens by itself only after the first weapon popup the
    // player closes.
    Prefs().SetInt(kFirstInfoKey, 1);
    OnClickInfo();
  }
  planetWeaponQuestView->UpdateUI();
}

void Fragment_Equipment::CheckMiningText() {
  if (Conditions::IsCanReceiveOfflineReward()) {
    leftTimeOnAvailableMiningRewardText->SetText(patterns.at(patternIndex));
    // One pattern per call, so once a second while the page is open; after index 3, (3 + 1) % 4
    // leads back to 0.
    patternIndex = (patternIndex + 1) % static_cast<int>(patterns.size());
  } else {
    leftTimeOnAvailableMiningRewardText->SetText(
        EquipmentRules::MiningCountdown(TimeSystem::GetCurTime(), GameRoot::UDS().GetUD().OfflineRewardDate));
  }
  // Called on both paths, so the button unlocks on the same tick that the countdown gives way to
  // the patterns.
  CheckMiningButton();
}

void Fragment_Equipment::CheckMiningButton() {
  // The mine's popup belongs to a feature of its own, and the button waits for it.
  miningBtn->node.SetActive(HasTemplate("PopupMining"));
  const bool canCollect = Conditions::IsCanReceiveOfflineReward();
  miningBtn->SetInteractable(canCollect);
  miningBtnRedDot->SetActive(canCollect);
  miningBtnText->SetText(
      Term(canCollect ? "Common/Common_Mining_Reward_Enable" : "Common/Common_Mining_Reward_Disable"));
}

void Fragment_Equipment::OnClickMining() {
  Attempt("Fragment_Equipment::OnClickMining", [this] {
    // The button is checked again as the popup closes, without waiting for the next tick.
    PopupManager::Instance()
        .Add<RootPopup>("PopupMining")
        .SetOnWillCloseListener(Bind(*this, &Fragment_Equipment::CheckMiningButton));
  });
}

void Fragment_Equipment::OnClickInfo() {
  Attempt("Fragment_Equipment::OnClickInfo", [] {
    PopupManager::Instance().Add<RootPopup>("PopupPlanetInfo").SetOnWillCloseListener([] {
      UserDataSystem& player = GameRoot::UDS();
      // Asked on closing rather than on opening, so a player who already has the coins can reread
      // the info without another payment. The listener captures nothing and so does not depend on
      // the page.
      if (player.IsRecieveFreePlanetCoin()) return;
      player.RecieveFreePlanetCoin();
      PopupManager::Instance().ShowRewardPopup({{E_ItemType::Coin_B, UserDataSystem::kFreePlanetCoins}});
    });
  });
}

}  // namespace velkaro
