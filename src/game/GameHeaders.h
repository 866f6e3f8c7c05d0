// Precompiled for the game layer, beside the standard headers: the engine and model headers that most of its files
// include, and that cost most to parse. Files still include what they use.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/render/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/model/GameRoot.h"
#include "game/model/player/UserDataSystem.h"
#include "game/model/rules/Balancing.h"
#include "game/model/rules/Rules.h"
#include "game/model/tables/GameData.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/Theme.h"
#include "platform/Localization.h"
