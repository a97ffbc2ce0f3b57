#pragma once
#include "engine/Word.h"
