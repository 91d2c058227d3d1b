#pragma once
#include "platform_if/Base.h"

#include <vector>
