#pragma once
#include "engine/text/Trim.h"
// breaks: the text room is below the board room
#include "engine/board/Play.h"
