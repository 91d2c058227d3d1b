#pragma once
#include "toolkit/Widget.h"
