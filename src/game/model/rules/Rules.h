// All the rules of the game, with the tables and enumerations they speak of.
#pragma once

#include "game/model/enums/Enums.h"
#include "game/model/rules/AlphabeticNotationExtension.h"
#include "game/model/rules/Balancing.h"
#include "game/model/rules/ComponentExtensions.h"
#include "game/model/rules/Conditions.h"
#include "game/model/rules/Const.h"
#include "game/model/rules/ScriptLocalization.h"
#include "game/model/rules/Term.h"
#include "game/model/tables/GameData.h"
