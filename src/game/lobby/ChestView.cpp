#include "game/lobby/ChestView.h"

#include "game/lobby/LobbyParts.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

void AddClips(Node& box, float size) {
  const float hop = size * 0.2f;
  auto& animator = box.Add<Animator>(TimeBase::Real);
  animator.AddClip("Rest", 1);
  animator.AddClip("Hop", 1.3f)
      .Loop()
      .MoveY(box, {{0.15f, 0}, {0.4f, hop, Ease::OutQuad}, {0.65f, 0, Ease::InQuad}})
      .Squash(box, {{0, {1, 1}},
                    {0.15f, {1.12f, 0.86f}},
                    {0.3f, {0.94f, 1.08f}},
                    {0.62f, {1, 1}},
                    {0.72f, {1.1f, 0.9f}},
                    {0.9f, {1, 1}}})
      .Rotate(box, {{0.2f, 0}, {0.32f, 8}, {0.46f, -8}, {0.62f, 0}});
}

}  // namespace

ui::Element ChestView::Describe(float size) {
  return ui::Widget<ChestView>([size](ChestView& view) {
    const auto box = ui::Stack(ui::Image("UI/Chest_Closed").Fill().Bind(view.normalBoxObj),
                               ui::Image("UI/Lobby/Chest_Special").Fill().Bind(view.specialBoxObj),
                               ui::Image("UI/Lobby/Chest_Legend").Fill().Bind(view.legendBoxObj))
                         .Size(size)
                         .Anchor(anchor::kBottom)
                         .Do([size](Node& node) { AddClips(node, size); })
                         .Bind(view.animator);
    const auto glow = ui::Stack(theme::Rays(theme::kGold, size * 2.1f), lobby::Glints(Vec2::All(size * 1.4f), 3))
                          .Anchor(anchor::kCenter)
                          .Bind(view.glow);
    return ui::Stack(glow, box).Name("Chest").Size(size);
  });
}

void ChestView::Show(const ClearReward& reward) {
  using enum ClearReward::Chest;
  const ClearReward::Chest chest = reward.GetChest();
  normalBoxObj->SetActive(chest == Normal);
  specialBoxObj->SetActive(chest == Special);
  legendBoxObj->SetActive(chest == Legend);
  glow->SetActive(reward.IsWaiting());
  animator->Play(reward.IsWaiting() ? "Hop" : "Rest");
}

}  // namespace velkaro
