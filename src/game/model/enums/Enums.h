// All the enumerations that the tables, the save record and the features share.
#pragma once

#include "game/model/enums/AdEnums.h"
#include "game/model/enums/AdventureEnums.h"
#include "game/model/enums/DiggerEnums.h"
#include "game/model/enums/GearEnums.h"
#include "game/model/enums/ItemEnums.h"
#include "game/model/enums/PopupEnums.h"
#include "game/model/enums/ProgressEnums.h"
#include "game/model/enums/RunEnums.h"
