#pragma once
#include "app/shared/Account.h"
#include "app/startup/Context.h"
#include "game/race/Core/Event.h"
