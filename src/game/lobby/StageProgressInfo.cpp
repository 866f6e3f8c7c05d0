/*
 * Draws one level's marker by stacking the looks of all its states and switching them on or off.
 * Describe builds the stack, SetStageInfo names the level it stands for, and UpdateUI reads that
 * level's state afresh. A tap opens the chest's reward list, which calls UpdateUI again when it
 * closes.
 */
#include "game/lobby/StageProgressInfo.h"

#include "game/shell/popups/PopupManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {

// The level given here just names the button; what the marker shows comes from SetStageInfo.
ui::Element StageProgressInfo::Describe(int level) {
  return ui::Widget<StageProgressInfo>([level](StageProgressInfo& marker) {
    const auto disc = [](theme::Hue hue, float size) { return ui::Image(theme::HuedArt("Disc", hue)).Size(size); };
    const auto active =
        ui::Stack(theme::Glow(theme::kGreen.WithAlpha(0.7f), 150).Anchor(anchor::kCenter), disc(theme::Hue::Green, 74));
    const auto badge =
        ui::Stack(disc(theme::Hue::Violet, 58).Tint(Color::Hex(0xa9a0dc)).Bind(marker.lockObj),
                  disc(theme::Hue::Gold, 60).Bind(marker.clearObj), theme::Pulse(active).Bind(marker.activeObj),
                  theme::Text().FontSize(34).At(0, 2).Bind(marker.stageLevelText).Bind(marker.stageBadge),
                  ui::Image("UI/Lobby/Boss_Badge").At(0, 4).Bind(marker.bossBadge));
    const auto face = ui::Stack(ChestView::Describe(72).Anchor(anchor::kTop).Bind(marker.chest),
                                theme::Icon("Check", 44).Anchor(anchor::kTop).At(0, -30).Bind(marker.checkObj),
                                ui::Element(badge).Anchor(anchor::kBottom, anchor::kCenter).At(0, kDiscHeight),
                                theme::RedDot().At(-12, -4).Bind(marker.checkRedDot));
    return theme::Tappable(fmt::format("Btn_Level_{}", level), face)
        .Size(96, 148)
        .OnTap(marker, &StageProgressInfo::OnClick);
  });
}

void StageProgressInfo::SetStageInfo(int stage, int stageLevel) {
  target = {stage, stageLevel};
  UpdateUI();
}

void StageProgressInfo::UpdateUI() {
  // A boss badge takes the place of the level number. The number's text is set either way but
  // stays hidden under a boss.
  const bool hasBoss = target.Row().boss != 0;
  bossBadge->SetActive(hasBoss);
  stageBadge->SetActive(!hasBoss);
  stageLevelText->SetText(std::to_string(target.level));

  // Locked means neither cleared nor being played, so the next level up from the one in play shows
  // the lock until its turn comes.
  lockObj->SetActive(!target.IsCleared() && !target.IsBeingPlayed());
  activeObj->SetActive(target.IsBeingPlayed());
  clearObj->SetActive(target.IsCleared());
  // A cleared level whose chest is unclaimed gets no check mark.
  checkObj->SetActive(target.IsCleared() && target.IsClaimed());
  checkRedDot->SetActive(target.IsWaiting());
  chest->Show(target);
  node.Get<Button>().SetInteractable(!target.IsClaimed());
}

void StageProgressInfo::OnClick() {
  if (target.IsClaimed()) return;
  // The refresh is handed over as the popup's closing action. A claim is made before the popup
  // closes, so the marker then shows the chest as claimed.
  PopupManager::Instance().ShowStageRewardListPopup(target.stage, target.level,
                                                    Bind(*this, &StageProgressInfo::UpdateUI));
}

}  // namespace velkaro
