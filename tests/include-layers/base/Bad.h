#pragma once
// breaks: base includes engine
#include "engine/Word.h"
