/*
 * Builds a chest from three stacked pictures and a glow, all moved by one Animator. Describe lays
 * out the nodes and binds them into the view, and Awake adds the opening clip, which needs those
 * nodes. Show picks the picture and the idle clip from a reward, and Open plays the opening.
 * Partway through, that clip calls back into ThrowLidOpen, which relies on the kind that Show
 * stored.
 */
#include "game/lobby/ChestView.h"

#include "engine/assets/Art.h"
#include "engine/ui/Image.h"
#include "game/lobby/LobbyParts.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

void AddClips(Node& box, float size) {
  // The hop scales with the chest: a size of 200 rises 40. The squash at 0.15 s comes just before
  // the leap and the one at 0.72 s just after the landing at 0.65 s, so the tracks' keys have to
  // be retimed together.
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

/// When, in the opening, the lid flies up.
constexpr float kLidTime = 0.5f;

void AddOpening(Animator& animator, Node& box, Node& glow, ChestView& view) {
  Keys<float> rattle{{0, 0}};
  // A key every 0.06 s, swinging to alternate sides and growing: -5 degrees at 0.06 s, 6 at 0.12
  // s, up to -11 at 0.42 s. The loop stops short of the lid's time so that the last swing has room
  // to return to 0.
  for (int i = 1; i * 0.06f < kLidTime - 0.06f; ++i) rattle.push_back({i * 0.06f, (i % 2 ? -1.0f : 1.0f) * (4 + i)});
  rattle.push_back({kLidTime, 0});
  animator.AddClip("Open", ChestView::kOpeningSeconds)
      .Rotate(box, std::move(rattle))
      .Squash(box, {{0, {1, 1}},
                    {kLidTime - 0.1f, {1.1f, 0.88f}},
                    {kLidTime + 0.08f, {0.88f, 1.18f}},
                    {kLidTime + 0.3f, {1.04f, 0.97f}},
                    {kLidTime + 0.45f, {1, 1}}})
      .Active(glow, {{0, false}, {kLidTime, true}})
      .Scale(glow, {{kLidTime, 0.4f}, {kLidTime + 0.25f, 1.6f, Ease::OutBack}, {ChestView::kOpeningSeconds, 1.3f}})
      .Event(0, [] { SoundManager::Instance().PlaySfx("sfx_board_stop", 0.5f); })
      .Event(kLidTime, view, &ChestView::ThrowLidOpen);
}

}  // namespace

ui::Element ChestView::Describe(float size) {
  return ui::Widget<ChestView>([size](ChestView& view) {
    // AddClips adds the Animator that is then bound to the view.
    const auto box = ui::Stack(ui::Image("UI/Chest_Closed").Fill().Bind(view.normalBoxObj),
                               ui::Image("UI/Lobby/Chest_Special").Fill().Bind(view.specialBoxObj),
                               ui::Image("UI/Lobby/Chest_Legend").Fill().Bind(view.legendBoxObj))
                         .Size(size)
                         .Anchor(anchor::kBottom)
                         .Do([size](Node& node) { AddClips(node, size); })
                         .Bind(view.animator)
                         .Bind(view.box);
    const auto glow = ui::Stack(theme::Rays(theme::kGold, size * 2.1f), lobby::Glints(Vec2::All(size * 1.4f), 3))
                          .Anchor(anchor::kCenter)
                          .Bind(view.glow);
    return ui::Stack(glow, box).Name("Chest").Size(size);
  });
}

void ChestView::Show(const ClearReward& reward) {
  using enum ClearReward::Chest;
  // Kept for ThrowLidOpen, because GetChest answers None once the reward has been claimed. None
  // also hides all three pictures here.
  const ClearReward::Chest chest = kind = reward.GetChest();
  normalBoxObj->SetActive(chest == Normal);
  specialBoxObj->SetActive(chest == Special);
  legendBoxObj->SetActive(chest == Legend);
  glow->SetActive(reward.IsWaiting());
  animator->Play(reward.IsWaiting() ? "Hop" : "Rest");
}

void ChestView::Awake() { AddOpening(*animator, *box, *glow, *this); }

void ChestView::Open() { animator->Play("Open"); }

void ChestView::ThrowLidOpen() {
  using enum ClearReward::Chest;
  Node& shown = kind == Legend ? *legendBoxObj : kind == Special ? *specialBoxObj : *normalBoxObj;
  const char* openArt = kind == Legend    ? "UI/Lobby/Chest_Legend_Open"
                        : kind == Special ? "UI/Lobby/Chest_Special_Open"
                                          : "UI/Chest_Open";
  shown.Get<Image>().sprite = Art(openArt);
  SoundManager::Instance().PlaySfx("sfx_chest_open");
}

}  // namespace velkaro
