/*
 * Celebrates received rewards with a grid of tiles, confetti and a sound. Two templates share one
 * builder and differ in their title and in whether they hold time. The opener adds rewards once
 * the popup is built, and each call passes straight to the bound `RewardGrid`.
 */
#include "game/shell/dialogs/RewardRecievePopup.h"

#include "engine/TimeHold.h"
#include "engine/assets/Art.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Template.h"
#include "game/model/rules/Term.h"
#include "game/model/tables/RewardData.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/RewardGrid.h"
#include "game/widgets/Theme.h"

namespace velkaro {
void RewardRecievePopup::AddReward(E_ItemType type, BigNumber amount) { rewards->Add(type, amount); }
void RewardRecievePopup::AddReward(E_ItemType type, int amount) { rewards->Add(type, amount); }
// The explicit `BigNumber` picks the first overload. A table reward of 100 coins therefore avoids
// the `int` overload, which doubles coins.
void RewardRecievePopup::AddReward(const RewardData& data) { AddReward(data.type, BigNumber(data.amount)); }
void RewardRecievePopup::AddGear(E_GearType gearType) { rewards->AddGear(gearType); }

void RewardRecievePopup::Start() {
  // The base wires the tagged buttons and the hiding of the run's interface, so it must still be
  // called.
  RootPopup::Start();
  SoundManager::Instance().PlaySfx("sfx_reward");
}

namespace {

void BuildRewardPopup(Node& root, std::string_view titleTerm) {
  auto& popup = root.Add<RewardRecievePopup>();
  // The confetti runs on real time, so it keeps moving while the break reward holds the game's
  // time.
  const ParticleDef confetti{.sprites = {Art("Fx/Star"), Art("Fx/Chip")},
                             .colors = {theme::kGold, theme::kGreen, theme::kBlue, theme::kRed},
                             .burst = 44,
                             .life = {0.9f, 1.5f},
                             .speed = {400, 1100},
                             .spread = 150,
                             .gravity = 1300,
                             .drag = 1.5f,
                             .spin = {-400, 400},
                             .size = {0.5f, 0.9f},
                             .base = TimeBase::Real};
  // There are no buttons here: a tap closes the popup. `Do` copies the grid's content node into
  // the popup, since that node exists only once the grid is built.
  theme::Overlay(root,
                 ui::Column({.gap = 48}, theme::Rays(theme::kGold, 900).Anchor(anchor::kCenter),
                            ui::Stack().With<ParticleEmitter>(confetti).Anchor(anchor::kCenter),
                            theme::Text(Term(titleTerm), theme::Style::Huge).Tint(theme::kGold),
                            theme::RewardGrid().Bind(popup.rewards).Do([&popup](Node& grid) {
                              popup.rewardAreaContent = grid.Get<RewardGrid>().content;
                            })),
                 {.tapToClose = true});
}

void BuildBreakReward(Node& root) {
  // It comes up in the middle of a run, which must not go on behind it.
  root.Add<TimeHold>();
  BuildRewardPopup(root, "Popup/Break_Reward_Title");
}

const Template kRewardReceive{"PopupRewardReceive", [](Node& root) { BuildRewardPopup(root, "Popup/Reward_Title"); }};
const Template kBreakReward{"PopupBreakReward", BuildBreakReward};

}  // namespace
}  // namespace velkaro
