#pragma once
#include "app/auth/Login.h"
