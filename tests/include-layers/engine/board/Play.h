#pragma once
#include "engine/text/Trim.h"
