/*
 * Shows the quest table as a scrolling list below the current quest and lets the player claim that
 * quest. Start makes one item per row, measures the list and places the scroll without animation.
 * A claim raises the stored level and saves it, then redraws the items, the quest view and the
 * progress, scrolls on, and opens the reward popup. The claimed level in the player's data drives
 * all of these, so it has to change before anything is redrawn.
 */
#include "game/equipment/PlanetWeaponSkillListPopup.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"
#include "game/equipment/PlanetWeaponQuestText.h"
#include "game/equipment/PlanetWeaponQuestView.h"
#include "game/equipment/PlanetWeaponSkillListItem.h"
#include "game/equipment/PlanetWeaponSkillRecievePopup.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/model/tables/PlanetWeaponQuestData.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/ScrollCue.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

constexpr float kScrollSeconds = 0.75f;
constexpr float kListHeight = 560;

const auto& Quests() { return PlanetWeaponQuestData::PlanetWeaponQuestDataList; }

}  // namespace

void PlanetWeaponSkillListPopup::Start() {
  RootPopup::Start();
  for (const PlanetWeaponQuestData& row : Quests()) {
    Node& item = PlanetWeaponSkillListItem::Describe().AddTo(*listItemContainer);
    auto& listItem = item.Get<PlanetWeaponSkillListItem>();
    listItem.SetData(row);
    listItems.emplace_back(listItem);
  }
  // The layout is forced here because the new items would otherwise have no final size to measure.
  // UpdateUI reads scrollSize, so the measuring must come before its first call.
  LayOutNow(*listItemContainer);
  scrollSize = listItemContainer->GetRect()->Bounds().Height();
  unlockBtn->onClick.Add(Bind(*this, &PlanetWeaponSkillListPopup::OnClickUnlock));
  UpdateUI(false);
  CheckReady();
  SoundManager::Instance().PlaySfx("sfx_pw_info_show");
}

void PlanetWeaponSkillListPopup::UpdateUI(bool scrollAnim) {
  const int claimed = GameRoot::UDS().GetPlanetWeaponQuestLevel();
  const int count = static_cast<int>(Quests().size());
  const bool hasCurrent = PlanetWeaponQuestText::Current() != nullptr;
  // Exactly one of the two panels shows: the quest with its claim button, or the closing text once
  // no quest is left.
  questObj->SetActive(hasCurrent);
  buffListObj->SetActive(!hasCurrent);
  if (!hasCurrent) enableBuffCountText->SetText(PlanetWeaponQuestText::AllClear());
  questProgress->SetValue(static_cast<float>(claimed) / static_cast<float>(count + 1));
  questProgressText->SetText(fmt::format("{} / {}", claimed, count));

  auto& view = *listParent->node.FindInChildren<ScrollView>();
  LayOutNow(listParent->node);
  // Each claimed quest moves the list by one average row. With a scrollSize of 2640 and 20 quests
  // a row is 132, so 3 claimed quests give 396. MaxOffset caps this near the end of the list, and
  // an empty table gives 0 instead of a division by zero.
  const float target =
      std::min(count > 0 ? scrollSize / static_cast<float>(count) * static_cast<float>(claimed) : 0, view.MaxOffset());
  // A scroll still running from an earlier claim is stopped first, or it would go on setting the
  // offset against the new target.
  scroll.Kill();
  if (scrollAnim) {
    scroll = tween::Value(node, view.Offset(), target, kScrollSeconds, Bind(view, &ScrollView::SetOffset)).Unscaled();
  } else {
    view.SetOffset(target);
  }
}

void PlanetWeaponSkillListPopup::OnClickUnlock() {
  const PlanetWeaponQuestData* quest = PlanetWeaponQuestText::Current();
  if (!quest) return;
  UserDataSystem& player = GameRoot::UDS();
  // The progress is checked again here, so a claim does not rest on the button's state alone.
  if (player.GetPlanetWeaponQuestCount(quest->type) < quest->count) return;

  // From here on Current() gives the next quest, or null after the last. `quest` still points at
  // the claimed row, which the reward popup and the log below rely on.
  ++player.GetUD().PlanetWeaponQuestLevel;
  player.Save(true);
  for (const Ref<PlanetWeaponSkillListItem>& item : listItems) item->UpdateUI();
  if (PlanetWeaponQuestText::Current()) planetWeaponQuestView->UpdateUI();
  UpdateUI(true);
  CheckReady();
  Attempt("PlanetWeaponSkillListPopup::OnClickUnlock", [quest] {
    PopupManager::Instance().Add<PlanetWeaponSkillRecievePopup>("PopupPlanetWeaponSkillReceive").SetData(*quest);
  });
  Const::SendLog("m_weapon_reward", {{"reward", static_cast<int64_t>(quest->index)}}, true, false);
}

void PlanetWeaponSkillListPopup::CheckReady() {
  const bool isReady = GameRoot::UDS().IsCompletePlanetWeaponQuest();
  readyAnimator->Play(isReady ? "Ready" : "Idle");
  // Called after each change of the level, so the button is off again until the next quest is done
  // too.
  unlockBtn->SetInteractable(isReady);
}

namespace {

using theme::Style;

// PlanetWeaponQuestView and PlanetWeaponBuffView open the list by this name.
const Template kSkillList{"PopupPlanetWeaponSkillList", PlanetWeaponSkillListPopup::Build};

}  // namespace

void PlanetWeaponSkillListPopup::Build(Node& root) {
  auto& popup = root.Add<PlanetWeaponSkillListPopup>();
  const auto claim = theme::Button("Btn_Claim", Term("Equipment/Quest_Claim"), theme::Hue::Gold)
                         .Width(280)
                         .Add(theme::Shine())
                         .Bind(popup.unlockBtn);
  // The view is described with false because a button that opens this list makes no sense inside
  // it. The named stack around the claim button is there to be found and animated further down.
  const auto current =
      ui::Column({.gap = 14}, PlanetWeaponQuestView::Describe(false).FillWidth().Bind(popup.planetWeaponQuestView),
                 ui::Stack(claim).Name("ClaimButton"))
          .FillWidth()
          .Bind(popup.questObj);
  const auto finished =
      theme::Panel(theme::Text(Style::Body).Bind(popup.enableBuffCountText)).FillWidth().Bind(popup.buffListObj);
  const auto progress =
      ui::Row({.gap = 12}, theme::Text(Term("Equipment/Quest_Progress"), Style::Small).Tint(theme::kLilac),
              theme::Bar(theme::Hue::Green).Flex().Height(30).Bind(popup.questProgress),
              theme::Text(Style::Small).Bind(popup.questProgressText))
          .FillWidth();
  const auto list = theme::CuedScroll(ui::Column({.gap = 12}).FillWidth().Padding(6, 10).Bind(popup.listItemContainer))
                        .FillWidth()
                        .Height(kListHeight)
                        .Bind(popup.listParent);
  const auto content = ui::Column({.gap = 18}, current, finished, progress, list);
  theme::Dialog(root, Term("Equipment/Skill_List_Title"), content, {.width = 660, .dark = true});

  // The lookup has to follow Dialog, which is what puts the content under `root`. The pulse scales
  // the wrapper and not the button itself, and the empty "Idle" clip is the default until
  // CheckReady chooses one.
  Node& button = *root.Find("ClaimButton");
  auto& animator = button.Add<Animator>(TimeBase::Real);
  popup.readyAnimator = animator;
  animator.AddClip("Ready", 0.9f).Loop().Scale(button, {{0, 1}, {0.45f, 1.08f}, {0.9f, 1}});
  animator.AddClip("Idle", 0.1f).AsDefault();
}

}  // namespace velkaro
