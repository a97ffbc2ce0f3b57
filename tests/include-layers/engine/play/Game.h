#pragma once
#include "engine/equity/Value.h"
