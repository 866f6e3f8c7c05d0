#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/model/rules/Constants.h"

namespace velkaro {

// The scenery that rides with the camera. Each is a tiled sprite on a child of the camera's node, and follows the
// shape of the window.

/// "Stage_03_Back" for the name "Back" on the third stage: a sprite of the run's own atlas.
std::string StageSpriteName(std::string_view name);

/// Scrolls its node's sprite as the camera moves. With a `parallax` of 1 the pattern stands still in the world, and
/// with less it seems farther away.
class Wall : public Component {
 public:
  static constexpr float kHeight = Const::WALL_HEIGHT;

  explicit Wall(float parallax) : parallax(parallax) {}

 protected:
  void Awake() override;
  void Scroll();

  Ref<SpriteRenderer> spr;

 private:
  float parallax;
};

/// Spans the screen.
class FillWidth : public Wall {
 public:
  using Wall::Wall;

 private:
  void FinalUpdate() final;
  void ResizeSpriteToScreenWidthDirectly();
};

/// Spans the screen with a sprite of the stage.
class BackWall final : public FillWidth {
 public:
  BackWall(std::string spriteName, float parallax) : FillWidth(parallax), spriteName(std::move(spriteName)) {}

 private:
  void Start() override;

  std::string spriteName;
};

enum class SidePosition { Left, Right };

/// Lines one edge of the screen with a sprite of the stage, which is drawn for the left.
class SideWall final : public Wall {
 public:
  SideWall(std::string spriteName, SidePosition sidePosition, float parallax)
      : Wall(parallax), spriteName(std::move(spriteName)), sidePosition(sidePosition) {}

 private:
  void Start() override;
  void FinalUpdate() override;
  void PositionSpriteAtScreenEdges();

  std::string spriteName;
  SidePosition sidePosition;
};

}  // namespace velkaro
