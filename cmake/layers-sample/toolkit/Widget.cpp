#include "core/Fine.h"
#include "host/scene/SceneHost.h"
