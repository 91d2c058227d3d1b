#pragma once
#include "game/hud/Text.h"
