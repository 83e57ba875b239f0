// What every screen of the game is written with: the engine's nodes and actions, the shared state,
// design units, sounds and chance.
#pragma once

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "shell/game_info.h"
#include "shell/game_state.h"
#include "shell/image_dictionary.h"
#include "shell/random.h"
#include "shell/sounds.h"
