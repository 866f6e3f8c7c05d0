/*
 * Builds and runs the ship's station in two forms: one where the ship is upgraded, and one shown
 * before the season, which counts what is loaded and sets off. Both are laid out by BuildStation
 * and share the bays, the mounts and the base class's Start. The adventure record holds the ship's
 * level and slots, and the views are redrawn from it after each change. Start hooks every slot's
 * refresh, so a choice made in a slot comes back through UpdateDiggerSlots or UpdateWeaponSlots.
 * The entry form then runs its tutorial and, once the ship is ready, covers the screen and opens
 * the map.
 */
#include "game/adventure/AdventureEquipPopup.h"

#include "engine/task/Wait.h"
#include "game/adventure/AdventureFrame.h"
#include "game/adventure/AdventureText.h"
#include "game/adventure/AdventureTransitionPopup.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/model/tables/SpaceShipLevelData.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tutorial/TutorialManager.h"
#include "game/widgets/Theme.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

using theme::Style;

// How many bays and mounts are drawn. How many can be filled is asked of the record, as the entry
// form's counts do.
constexpr int kDiggerSlots = 5;
constexpr int kWeaponSlots = 4;
/// Room for the tutorial's hand over the first mount, under the bays' caption.
constexpr float kBaysApart = 56;
/// The station's column: its top under the top bar, the gap between its parts, the title's ribbon and the ship.
constexpr float kStationTop = HUD_Top::kHeight + 20;
// These follow the order of the parts in BuildStation. A part put above the ship there, or a new
// gap, must also go into the sum for `kTutorialY`.
constexpr float kStationGap = 18;
constexpr float kRibbonHeight = 100;
constexpr float kShipWidth = 360;
// Half of it goes into `kTutorialY`: ribbon 100, gap 18 and half the ship 140 put the box's middle
// 258 below the column's top.
constexpr float kShipHeight = 280;
/// The tutorial's box stands over the ship, the one part of the station without words, so that it leaves the bays,
/// their captions, what to load and the button that sets off in sight in every language and window shape.
constexpr float kTutorialY = -(kStationTop + kRibbonHeight + kStationGap + kShipHeight / 2);

// Throws when there is no record, so code that may run without one, such as both UpdateUI methods,
// asks for the record itself first.
AdventureRecord& Season() {
  AdventureRecord* record = GameRoot::UDS().GetAdventureRecord();
  if (!record) throw std::runtime_error("The adventure is closed");
  return *record;
}

// Only the first number is coloured: red while there is room, green once full. With 3 of 5 the 3
// is red; with 5 of 5 the first 5 is green.
std::string CountText(int equipped, int most) {
  return fmt::format("<color={}>{}</color>/{}", equipped < most ? "#FF4346" : "#00FF2F", equipped, most);
}

// Binding to `diggerSlots` adds the slot to that list, so the list runs in the order of building
// and its front is bay 0, the one the tutorial points at.
ui::Element DiggerSlot(AdventureEquipPopup& popup, int index) {
  return ui::Widget<Adventure_DiggerSlot>([index](Adventure_DiggerSlot& slot) {
           slot.slotIndex = index;
           // The picture, the plus and the lock's cover are bound apart, so the slot can switch
           // each without touching the others.
           const auto face =
               ui::Stack(ui::Image("UI/Disc_Violet").Size(112),
                         ui::Stack(ui::Image().Size(96).Bind(slot.diggerIcon)).Bind(slot.activeContainer),
                         theme::Icon("Plus", 44).Bind(slot.addIcon),
                         ui::Stack(ui::Image("UI/Disc_Grey").Size(112), theme::Icon("Lock", 44).Bind(slot.lockIcon))
                             .Bind(slot.lockedContainer));
           return theme::Tappable(fmt::format("Btn_DiggerSlot_{}", index), face)
               .Size(112)
               .OnTap(slot, &Adventure_DiggerSlot::OnClickAdd);
         })
      .Bind(popup.diggerSlots);
}

ui::Element WeaponSlot(AdventureEquipPopup& popup, int index) {
  return ui::Widget<Adventure_PlanetWeaponSlot>([index](Adventure_PlanetWeaponSlot& slot) {
           slot.slotIndex = index;
           // Here the plus and the glow lie inside the active container, so hiding that container
           // hides them too. In a digger's bay the plus stands outside it.
           const auto active =
               ui::Stack(ui::Image("UI/Disc_Blue").Size(124), theme::Glow(theme::kBlue, 170).Bind(slot.glowObj),
                         ui::Image().Size(100).Bind(slot.planetWeaponIcon), theme::Icon("Plus", 44).Bind(slot.addIcon))
                   .Bind(slot.activeContainer);
           const auto locked =
               ui::Stack(ui::Image("UI/Disc_Grey").Size(124), theme::Icon("Lock", 44)).Bind(slot.lockedContainer);
           return theme::Tappable(fmt::format("Btn_WeaponSlot_{}", index), ui::Stack(active, locked))
               .Size(124)
               .OnTap(slot, &Adventure_PlanetWeaponSlot::OnClickAdd);
         })
      .Bind(popup.weaponSlots);
}

ui::Element SkillView(AdventureEquipPopup& popup) {
  return ui::Widget<Adventure_SpaceShipSkillView>([](Adventure_SpaceShipSkillView& view) {
           // A component within a component: the discs, the picture and the lock belong to the
           // badge, and the view holds only the badge.
           auto icon = ui::Widget<Adventure_SpaceShipSkillIcon>([](Adventure_SpaceShipSkillIcon& badge) {
             return ui::Stack(ui::Image("UI/Disc_Violet").Size(88).Bind(badge.normalBg),
                              ui::Image("UI/Disc_Gold").Size(88).Bind(badge.uniqueBg),
                              ui::Image().Size(62).Bind(badge.skillIcon),
                              theme::Icon("Lock", 34).Anchor(anchor::kBottomRight).Bind(badge.lockIcon));
           });
           const auto text =
               ui::Column({.gap = 0, .align = Align::Start},
                          ui::Row({.gap = 6}, theme::Text(Term("Popup/PopupSpaceAbilitiesNext"), Style::Small),
                                  theme::Text(Style::Small).Bind(view.skillLevelText)),
                          theme::Text(Style::Body).Width(320).Bind(view.skillDescText));
           return theme::Tappable("Btn_SkillInfo",
                                  theme::Pill(ui::Row({.gap = 12}, icon.Bind(view.planetWeponSkillIcon), text,
                                                      theme::Icon("Info", 40))))
               .OnTap(view, &Adventure_SpaceShipSkillView::OnClickInfo);
         })
      .Bind(popup.spaceShipSkillView);
}

/// Each row over its caption, and the mounts that far below the bays: the tutorial's hand points down at the first
/// bay or mount from above, and so finds only the ship's picture or the bays' caption beside it, never words.
ui::Element Bays(AdventureEquipPopup& popup, Ref<Node>& diggerArea, Ref<Node>& weaponArea, ui::Element diggerCaption,
                 ui::Element weaponCaption) {
  // The area takes in the row and its caption. It is what the tutorial points at if the list of
  // slots is empty.
  const auto diggers =
      ui::Column({.gap = 8},
                 ui::Row({.gap = 10}, ui::Repeat(kDiggerSlots, [&](int i) { return DiggerSlot(popup, i); })),
                 std::move(diggerCaption))
          .Bind(diggerArea);
  const auto weapons =
      ui::Column({.gap = 8},
                 ui::Row({.gap = 14}, ui::Repeat(kWeaponSlots, [&](int i) { return WeaponSlot(popup, i); })),
                 std::move(weaponCaption))
          .Bind(weaponArea);
  return ui::Column({.gap = kBaysApart}, diggers, weapons);
}

// The gold rays start hidden; OnClickUpgrade shows them for a moment.
ui::Element Ship(AdventureEquipPopup& popup) {
  return ui::Stack(theme::Rays(theme::kBlue, 420).Anchor(anchor::kCenter),
                   theme::Bob(ui::Image("Adventure/Ship").Size(230), 10, 2.4f),
                   theme::Rays(theme::kGold, 360).Anchor(anchor::kCenter).Hidden().Bind(popup.levelUpEff))
      .Size(kShipWidth, kShipHeight);
}

// The holder fills its parent and starts hidden. ShowTurotial turns the whole holder on and off,
// so the box inside it needs no switching of its own.
ui::Element TutorialHolder(Ref<Node>& container, Ref<Adventure_Tutorial>& box) {
  return ui::Stack(
             ui::Widget<Adventure_Tutorial>([](Adventure_Tutorial& tutorial) {
               const auto lines = ui::Column(
                   {.gap = 6, .align = Align::Start},
                   theme::Badge(Term("Name/Adventure_Tuto_Speaker"), theme::Hue::Blue).Bind(tutorial.nameText),
                   theme::Text(Style::Body).Width(480).Bind(tutorial.lineText));
               return theme::Tappable(
                          "Btn_TutorialNext",
                          theme::Panel(ui::Row({.gap = 14}, ui::Image("Adventure/Guide").Size(140), lines)).Width(660))
                   .OnTap(tutorial, &Adventure_Tutorial::OnClickNext)
                   .Do(theme::AllowRapidTaps);
             })
                 .Anchor(anchor::kTop, anchor::kCenter)
                 .At(0, kTutorialY)
                 .Bind(box))
      .Fill()
      .Hidden()
      .Name("AdventureTutorial")
      .Bind(container);
}

// Stacks the parts from the top: ribbon, ship, `extra`, bays, `action`. A form without one of the
// last parts passes an empty stack. `topHUD` is filled by BuildFullScreen, and Start uses it only
// if it is set.
void BuildStation(Node& root, AdventureEquipPopup& popup, ui::Element extra, ui::Element bays, ui::Element action) {
  const auto body =
      ui::Column({.gap = kStationGap},
                 theme::Ribbon(Term("Popup/Popup_Adventure_Station_Title"), theme::Hue::Blue).Height(kRibbonHeight),
                 Ship(popup), std::move(extra), std::move(bays), std::move(action))
          .Anchor(anchor::kTop)
          .At(0, -kStationTop);
  adventure::BuildFullScreen(root, {Color::Hex(0x0b1638)}, body, &popup.topHUD);
}

}  // namespace

const Template kStation{"PopupSpaceAdventure_Equip", AdventureEquipPopup::Build};
const Template kStationFirst{"PopupSpaceAdventure_Equip_First", AdventureEquipForEnterPopup::BuildFirst};

void AdventureEquipPopup::Build(Node& root) {
  auto& popup = root.Add<AdventureEquipPopup>();
  // Only the entry form keeps these areas, for its tutorial; here they just satisfy Bays.
  Ref<Node> diggerArea, weaponArea;
  const auto level =
      ui::Row({.gap = 20}, theme::Text(Style::Title).Bind(popup.spaceShipLevelText),
              theme::PriceButton("Btn_Upgrade", Term("Popup/Popup_Adventure_Upgrade")).Bind(popup.upgradeButton));
  const auto extra = ui::Column({.gap = 12}, level, SkillView(popup));
  BuildStation(root, popup, extra,
               Bays(popup, diggerArea, weaponArea, theme::Text(Term("Popup/Popup_Adventure_Diggers"), Style::Heading),
                    theme::Text(Term("Popup/Popup_Adventure_Weapons"), Style::Heading)),
               ui::Stack());
}

void AdventureEquipForEnterPopup::BuildFirst(Node& root) {
  auto& popup = root.Add<AdventureEquipForEnterPopup>();
  // Awake reads this and then leaves the upgrade button, hidden in this form, without a handler.
  popup.isOriginPopup = false;
  // The count's label starts without text; UpdateUI writes it from the record.
  const auto caption = [](const char* term, Ref<Label>& count) {
    return ui::Row({.gap = 12}, theme::Text(Term(term), Style::Heading), theme::Text(Style::Heading).Bind(count));
  };
  const auto start = theme::Button("Btn_Start", Term("Popup/Popup_Adventure_Set_Off"), theme::Hue::Gold)
                         .Size(360, 120)
                         .Add(theme::Shine())
                         .OnTap(popup, &AdventureEquipForEnterPopup::OnClickStart)
                         .Bind(popup.startButton);
  // What to load, just above the button that sets off with it, where the tutorial's hand never reaches.
  BuildStation(
      root, popup, ui::Stack(),
      Bays(popup, popup.diggerSlotArea, popup.weaponSlotArea,
           caption("Popup/Popup_Adventure_Diggers", popup.equippedDiggerCount),
           caption("Popup/Popup_Adventure_Weapons", popup.equippedWeaponCount)),
      ui::Column({.gap = 18}, theme::Text(Term("Popup/Popup_Adventure_Station_Desc"), Style::Muted).Width(600), start));
  // Hidden parts still need their fields.
  ui::Stack(ui::Image().Bind(popup.levelUpEff), theme::Text().Bind(popup.spaceShipLevelText),
            theme::PriceButton("Btn_Upgrade_Hidden", "").Bind(popup.upgradeButton), SkillView(popup))
      .Hidden()
      .AddTo(root);
  TutorialHolder(popup.adventureTutorialContainer, popup.adventureTutorial).AddTo(root);
}

// The level and the price are drawn here, while the slots wait for Start to set them up.
void AdventureEquipPopup::Awake() {
  RootPopup::Awake();
  if (isOriginPopup) upgradeButton->node.Get<Button>().onClick.Add(Bind(*this, &AdventureEquipPopup::OnClickUpgrade));
  UpdateUI();
}

void AdventureEquipPopup::Start() {
  RootPopup::Start();
  Attempt("AdventureEquipPopup - The station could not be set up", [this] {
    SoundManager& sound = SoundManager::Instance();
    // The playing track must be saved before it is stopped and the station's own begins, as the
    // saved one is what closing brings back.
    sound.SaveBgm();
    sound.StopBgm(0);
    sound.PlayBgm("bgm_adventure_equip", 0, true);
    // `resumeBgm` is read at the moment of closing, not now, so OnClickStart can still turn the
    // old music off.
    SetOnWillCloseListener(Bind(*this, [this] {
      if (resumeBgm) SoundManager::Instance().PlaySavedBgm();
    }));
    if (topHUD) adventure::ShowSpaceCounters(*topHUD);
    // Asked for before the slots are set up, as their pictures are of diggers, and only when it is
    // not loaded yet.
    if (!AtlasManager::Instance().IsLoaded("Atlas_Digger")) AtlasManager::Instance().LoadAtlas("Atlas_Digger");
    for (const Ref<Adventure_DiggerSlot>& slot : diggerSlots) {
      slot->Init();
      // The slot reports a change through this, and the popup redraws the whole row, not just the
      // slot that was tapped.
      slot->SetOnRefresh(Bind(*this, [this] { UpdateDiggerSlots(); }));
    }
    for (const Ref<Adventure_PlanetWeaponSlot>& slot : weaponSlots) {
      slot->Init();
      slot->SetOnRefresh(Bind(*this, [this] { UpdateWeaponSlots(); }));
    }
  });
}

void AdventureEquipPopup::UpdateUI() {
  if (!GameRoot::UDS().GetAdventureRecord()) return;
  const int level = Season().SpaceShip.Level;
  spaceShipLevelText->SetText(fmt::format("Lv.{}", level));
  // The row of the next level holds the price of reaching it: at level 4 the cost comes from row
  // 5. Without such a row the ship is at its highest level and the button goes away.
  const SpaceShipLevelData* next =
      SpaceShipLevelData::SpaceShipLevelDataList.Find(&SpaceShipLevelData::level, level + 1);
  upgradeButton->node.SetActive(next != nullptr);
  if (next) upgradeButton->SetPrice(E_ItemType::Stella_Energy, BigNumber(next->cost));
  spaceShipSkillView->UpdateUI();
}

// Redraws both rows without the equip sounds, for a change that is not a choice of gear, such as
// an upgrade.
void AdventureEquipPopup::RefreshSlots() {
  for (const Ref<Adventure_PlanetWeaponSlot>& slot : weaponSlots) slot->UpdateUI();
  for (const Ref<Adventure_DiggerSlot>& slot : diggerSlots) slot->UpdateUI();
}

// Every bay is redrawn because a move or a swap changes two of them at once.
void AdventureEquipPopup::UpdateDiggerSlots() {
  for (const Ref<Adventure_DiggerSlot>& slot : diggerSlots) slot->UpdateUI();
  SoundManager::Instance().PlaySfx("sfx_adventure_equip_digger", 0.35f);
}

void AdventureEquipPopup::UpdateWeaponSlots() {
  for (const Ref<Adventure_PlanetWeaponSlot>& slot : weaponSlots) slot->UpdateUI();
  SoundManager::Instance().PlaySfx("sfx_adventure_equip_weapon", 0.75f);
}

void AdventureEquipPopup::OnClickUpgrade() {
  AdventureRecord& record = Season();
  const int level = record.SpaceShip.Level;
  const SpaceShipLevelData* next =
      SpaceShipLevelData::SpaceShipLevelDataList.Find(&SpaceShipLevelData::level, level + 1);
  // The table is asked again at the tap, so a tap at the highest level does nothing.
  if (!next) return;
  UserDataSystem& player = GameRoot::UDS();
  // Holding exactly the cost is enough: at a cost of 50, 50 goes through and 49 opens the popup
  // for the lacking item. Nothing has changed by then.
  if (player.GetItemCount(E_ItemType::Stella_Energy) < BigNumber(next->cost)) {
    PopupManager::Instance().ShowLackItemPopup(E_ItemType::Stella_Energy, next->cost);
    return;
  }
  // Off and on again, so that the effect starts over if the last upgrade's is still showing;
  // turning on what is already on would not restart it.
  levelUpEff->SetActive(false);
  levelUpEff->SetActive(true);
  After(1.2f, Bind(*this, [this] { levelUpEff->SetActive(false); }), TimeBase::Real);
  // The new level and the payment both come before the save, so that it never holds one without
  // the other. The redrawing comes last because it reads the new level.
  record.SpaceShip.Level = level + 1;
  player.SubItem(E_ItemType::Stella_Energy, next->cost);
  player.Save(false);
  SoundManager::Instance().PlaySfx("sfx_lv_up");
  RefreshSlots();
  UpdateUI();
}

// --- Before the season ---

void AdventureEquipForEnterPopup::Start() {
  // The base's Start comes first, since it sets up the slots that the tutorial points at. The
  // tutorial is not awaited: it goes on by itself after Start has returned.
  AdventureEquipPopup::Start();
  UpdateUI();
  CheckTutorial();
}

void AdventureEquipForEnterPopup::UpdateUI() {
  if (!GameRoot::UDS().GetAdventureRecord()) return;
  const AdventureRecord& record = Season();
  equippedDiggerCount->SetText(CountText(record.GetEquippedDiggerCount(), record.SpaceShip.GetMaxDiggerSlotCount()));
  equippedWeaponCount->SetText(
      CountText(record.GetEquippedPlanetWeaponCount(), record.SpaceShip.GetMaxWeaponSlotCount()));
  // Only the look changes here. OnClickStart asks IsReady again and answers a tap made too early
  // with an alert.
  startButton->grey = !record.IsReady();
}

// The base redraws the bays and plays the sound; the counts and the start button depend on the
// same slots and so follow.
void AdventureEquipForEnterPopup::UpdateDiggerSlots() {
  AdventureEquipPopup::UpdateDiggerSlots();
  UpdateUI();
}

void AdventureEquipForEnterPopup::UpdateWeaponSlots() {
  AdventureEquipPopup::UpdateWeaponSlots();
  UpdateUI();
}

// Runs the tutorial at most once for each key, where a stored 1 means it is done. A ship that is
// ready already has nothing to learn, so its key is marked without showing anything.
Task<> AdventureEquipForEnterPopup::CheckTutorial() {
  const std::string key = adventure::DayKey(adventure::kEnterMark);
  if (Prefs().GetInt(key) == 1) co_return;
  if (Season().IsReady()) {
    Prefs().SetInt(key, 1);
    co_return;
  }
  co_await RealDelay(0.3f);
  SoundManager::Instance().PlaySfx("sfx_adventure_glitch", 0.75f);
  co_await RealDelay(0.15f);
  // Marked before the first line, so that leaving halfway does not bring the tutorial back under
  // this key.
  Prefs().SetInt(key, 1);
  // The first bay and mount are what the player is asked to tap: they open their pickers as they end the step.
  const Ref<Node> firstBay = diggerSlots.empty() ? diggerSlotArea : Ref<Node>(diggerSlots.front()->node);
  ShowTurotial(1, 6, 7, firstBay, Bind(*this, [this] {
                 const Ref<Node> firstMount =
                     weaponSlots.empty() ? weaponSlotArea : Ref<Node>(weaponSlots.front()->node);
                 ShowTurotial(7, 8, 8, firstMount, Bind(*this, [this] { ShowTurotial(9, 11, 9, {}, {}); }));
               }));
}

void AdventureEquipForEnterPopup::ShowTurotial(int start, int end, int tutorialIdx, Ref<Node> targetObj,
                                               Action onComplete) {
  // Both ends count: 1 to 6 gives six lines, from "Desc/Adventure_Tuto_1" to
  // "Desc/Adventure_Tuto_6".
  std::deque<std::string> lines;
  for (int line = start; line <= end; ++line) lines.push_back(Term(fmt::format("Desc/Adventure_Tuto_{}", line)));
  adventureTutorialContainer->SetActive(true);
  adventureTutorial->SetLines(std::move(lines), Bind(*this, [this, tutorialIdx, targetObj, onComplete] {
                                adventureTutorialContainer->SetActive(false);
                                // Tested once the last line is done. With a target, `onComplete`
                                // is handed to the tutorial's pointing step; without one it runs
                                // here, so the chain goes on either way.
                                if (targetObj) {
                                  TutorialManager::Instance().ShowTutorial(targetObj, tutorialIdx, false, 0,
                                                                           onComplete);
                                } else if (onComplete) {
                                  onComplete();
                                }
                              }));
}

Task<> AdventureEquipForEnterPopup::OnClickStart() {
  AdventureRecord& record = Season();
  if (!record.IsReady()) {
    PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Adventure_Not_Ready"));
    co_return;
  }
  // Must be cleared before OnClickClose below, whose listener would otherwise bring back the music
  // from before the station while the map opens.
  resumeBgm = false;
  // Saved before the wait, so the season counts as started even if the game ends during the
  // transition.
  record.IsStartAdventure = true;
  GameRoot::UDS().Save(false);
  Ref<RootPopup> cover = PopupManager::Instance().Add<RootPopup>("PageTransitionAdventure", E_PopupType::DoNotClose);
  // Gives the cover its time to appear, so that the change of scene happens behind it.
  co_await RealDelay(AdventureTransitionPopup::kShowSeconds);
  // The record is fetched again rather than kept across the wait. The daily reset comes before the
  // scene is pushed, so the map opens on the current day's state.
  const bool left = Attempt("AdventureEquipForEnterPopup - The map could not be entered", [] {
    GameRoot::UDS().GetAdventureRecord()->CheckDailyReset();
    SceneStackManager::Instance().PushScene(kAdventureScene, true);
    Const::SendAdventureLog("m_gal_enter", {});
  });
  // If the map could not be entered, the cover is taken down here, or it would stay over the
  // screen. It is tested first because it may have gone during the wait.
  if (!left && cover) cover->Close();
  OnClickClose();
}

}  // namespace velkaro
