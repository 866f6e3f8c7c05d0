#pragma once

#include "engine/render/ParticleEmitter.h"
#include "game/model/enums/Enums.h"
#include "game/widgets/Theme.h"

/// What the slot machine's screens are made of, besides the theme.
namespace velkaro::slots {

Sprite GearArt(E_GearType gear);
Sprite ChipArt(E_GearType gear);
std::string GearName(E_GearType gear);

/// Levels are stored from 0 and shown from 1.
std::string LevelText(int level);

/// A sprite with its pivot on a new child of `parent`.
Node& AddPicture(Node& parent, std::string_view artPath, Vec2 position = {});

/// For `Do`: springs up from nothing after that many seconds of real time.
ui::Element::Step PopIn(float delay);

}  // namespace velkaro::slots
