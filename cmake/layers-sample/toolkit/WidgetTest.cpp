#include "core/Fine.h"
#include "host/scene/SceneHost.h"
#include "testing/Spinners.h"
#include "toolkit/Widget.h"
