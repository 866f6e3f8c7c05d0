/*
 * Describes the small pictures and effects that the digger screens put together, such as the grade
 * shield, the limited mark and the level-up burst. The functions keep no state; each call returns
 * a fresh element or a sprite, and the caller anchors it, hides it or binds it to a field.
 */
#include "game/diggers/DiggerLook.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Art.h"
#include "engine/render/ParticleEmitter.h"
#include "game/model/rules/Constants.h"
#include "game/widgets/GradeIcon.h"
#include "game/widgets/Theme.h"

namespace velkaro::diggers {

// Grades outside the table take the nearest tile, so -1 gives Common and 7 gives Legend, and the
// lookup can't run past the end.
Sprite GradeTile(int grade) {
  constexpr std::array kTiles{"UI/Tile_Common", "UI/Tile_Uncommon", "UI/Tile_Rare", "UI/Tile_Epic", "UI/Tile_Legend"};
  return Art(kTiles.at(std::clamp(grade, 0, static_cast<int>(kTiles.size()) - 1)));
}

ui::Element GradeBadge(float size) {
  std::vector<Sprite> grades;
  // The top grade is included, and each sprite's place in the list equals its grade, so the order
  // must stay ascending from 0.
  for (int grade = 0; grade <= Const::DIGGER_MAX_GRADE; ++grade)
    grades.push_back(Art(fmt::format("UI/Digger/Grade_{}", grade)));
  return ui::Image("UI/Digger/Grade_0").Size(size).With<GradeIcon>(grades);
}

ui::Element EquipFrame(float size) {
  return ui::Stack(
      ui::Image("UI/Frame").Size(size).Tint(theme::kGold),
      ui::Image("UI/Disc_Green").Size(40).Add(theme::Icon("Check", 28)).Anchor(anchor::kTopRight).At(8, 8));
}

// Drawn small over a portrait's corner, its word a size up so as to read at 22 px there.
ui::Element LimitedMark() {
  return theme::Badge(Term("Page/Digger_Limited"), theme::Hue::Red).FontSize(28).Padding({10, 4, 10, 7}).Scale(0.8f);
}

// The default clip plays when the node becomes active and switches the node off at its end, so an
// owner replays the burst by activating the node again.
ui::Element LevelUpBurst(float size) {
  return ui::Stack().Size(size).Do([size](Node& burst) {
    Node& ring = ui::Image("Fx/Ring").Size(size).Tint(theme::kGold).AddTo(burst);
    // The longest star life, 0.8 s, equals the length of the clip below, so no star is cut off
    // when the node is deactivated. Lengthen both together.
    burst.Add<ParticleEmitter>(ParticleDef{.sprites = {Art("Fx/Star")},
                                           .colors = {theme::kGold, kWhite, theme::kGreen},
                                           .burst = 16,
                                           .life = {0.4f, 0.8f},
                                           .speed = {220, 420},
                                           .drag = 3,
                                           .spin = {-300, 300},
                                           .size = {0.4f, 0.7f},
                                           .base = TimeBase::Real});
    Node& arrow = ui::Image("UI/Icon_Up").Size(64).Tint(theme::kGreen).AddTo(burst);
    // The ring grows and is gone by 0.4 s, while the arrow climbs 110 and fades only over the last
    // 0.3 s.
    burst.Add<Animator>(TimeBase::Real)
        .AddClip("Show", 0.8f)
        .AsDefault()
        .Scale(ring, {{0, 0.3f}, {0.4f, 1.4f, Ease::OutCubic}})
        .Fade(ring, {{0.1f, 1}, {0.4f, 0}})
        .MoveY(arrow, {{0, 0}, {0.8f, 110, Ease::OutCubic}})
        .Fade(arrow, {{0.5f, 1}, {0.8f, 0}})
        .DeactivateAtEnd(burst);
  });
}

}  // namespace velkaro::diggers
