#pragma once
#include "engine/tiles/TileSet.h"

#include <string>
#include <string_view>

namespace qv {

// Reads a tile-set file's text. Throws qv::Error "<origin>, line <n>: <what>"
// for a line it cannot take, "<origin>: <what>" for what concerns the whole
// file.
TileSet ParseTileSet(std::string_view text, const std::string& origin);
// ParseTileSet on a file; "Cannot open file <path>" when it cannot be read.
TileSet LoadTileSet(const std::string& path);

// data/tiles/english.tiles as the build compiled it in: TileSet::English().
extern const std::string_view kEnglishTileSetText;

} // namespace qv
