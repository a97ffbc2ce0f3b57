#pragma once
#include <cstddef>

namespace qv {

class TileSet;

// Whether a tile of the set (index into Tiles()) is a vowel: its first
// letter is one, accents and all; Y only where the language writes it as
// one (Polish). Leaves are balanced by it and the unseen tiles counted.
bool IsVowelTile(const TileSet& set, std::size_t tile);

} // namespace qv
