#include "game/run/ground/Walls.h"

#include "game/model/GameRoot.h"
#include "game/run/GameManager.h"
#include "game/run/RunParts.h"
#include "game/shell/AtlasManager.h"

namespace velkaro {
namespace {

Sprite StageSprite(std::string_view name) { return AtlasManager::Instance().GetStageSprite(StageSpriteName(name)); }

void BuildShimmer(Node& root) {
  const Color rose = Color::Hex(0xffb0ef);
  AddLoop(root, 3).Tint(*root.Parent(), {{0, rose}, {1, Color::Hex(0x9fe8ff)}, {2, Color::Hex(0xffe680)}, {3, rose}});
}

const Template kShimmer{"Material_Fx_OneTimeSide", BuildShimmer};

}  // namespace

std::string StageSpriteName(std::string_view name) {
  return fmt::format("{}_{:02}_{}", RunMode(), GameRoot::Instance().currGameStage, name);
}

void Wall::Awake() {
  spr = node.Get<SpriteRenderer>();
  spr->style.mode = DrawMode::Tiled;
}

void Wall::Scroll() {
  spr->style.scroll.y = std::fmod(-node.Parent()->Y() * parallax / Px(spr->sprite.Size().y), 1.0f);
}

void FillWidth::FinalUpdate() {
  if (!spr->sprite) return;
  ResizeSpriteToScreenWidthDirectly();
  Scroll();
}

void FillWidth::ResizeSpriteToScreenWidthDirectly() { spr->SetSize({Camera::ViewSize().x, kHeight}); }

void BackWall::Start() { spr->sprite = StageSprite(spriteName); }

void SideWall::Start() {
  spr->sprite = StageSprite(spriteName);
  if (RunMode() == E_GameMode::Event_A && spriteName == "Side_2") Instantiate("Material_Fx_OneTimeSide", node);
  // Out of step with the left wall, so that the shaft does not look mirrored.
  if (sidePosition == SidePosition::Right) node.SetLocalY(4);
}

void SideWall::FinalUpdate() {
  if (!spr->sprite) return;
  PositionSpriteAtScreenEdges();
  Scroll();
}

void SideWall::PositionSpriteAtScreenEdges() {
  // A wall's face stands at the field's edge, where its sprite's width from the screen's edge puts it on a phone; in a
  // wider window the rock behind the face reaches on to the screen's edge, its tiles laid outwards from the face. The
  // right wall is the left one mirrored.
  const float side = sidePosition == SidePosition::Left ? -1 : 1;
  const float beyond = (Camera::ViewSize().x - PlayWidth()) / 2;
  const float width = Px(spr->sprite.Size().x) + beyond;
  const SpriteSlice& slice = spr->sprite.Slice();
  const float tile = Px(spr->sprite.Size().x - slice.left - slice.right);
  spr->SetSize({width, kHeight});
  spr->style.scroll.x = tile > 0 ? std::fmod(beyond / tile, 1.0f) : 0;
  node.SetScale({-side, 1});
  node.SetLocalX(side * (Camera::ViewSize().x - width) / 2);
}

}  // namespace velkaro
