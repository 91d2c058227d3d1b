#include "game/hud/HudModule.h"

#include "game/hud/Text.h"
