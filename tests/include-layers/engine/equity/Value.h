#pragma once
#include "engine/board/Play.h"
#include "engine/play/Game.h" // breaks: play stands above equity
