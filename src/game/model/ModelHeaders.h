// Precompiled for the model layer, beside the standard headers: the records, tables and ports that most of its files
// include. Files still include what they use.
#pragma once

#include "engine/scene/Scene.h"
#include "game/model/GameRoot.h"
#include "game/model/player/UserDataSystem.h"
#include "game/model/rules/Constants.h"
#include "game/model/tables/GameData.h"
