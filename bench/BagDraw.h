#pragma once
// Racks drawn from a full bag, as a game deals them: the anagram benchmark,
// the board benchmark and the batch query sets draw the same racks. The
// counts are the tile sets' own (data/tiles).
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace bagdraw {

// A full bag: each tile as typed with its count, and the blanks.
struct Bag {
    std::vector<std::pair<std::string, int>> tiles;
    int blanks = 0;
};

inline Bag Of(const qv::TileSet& set)
{
    Bag bag;
    for (const qv::Tile& t : set.Tiles())
        bag.tiles.emplace_back(t.letters, t.count);
    bag.blanks = set.Blanks();
    return bag;
}

// The bundled sets of data/tiles by file name ("spanish").
inline Bag OfFile(const std::string& dataDir, const std::string& name)
{
    return Of(qv::LoadTileSet(dataDir + "/tiles/" + name + ".tiles"));
}

// `count` racks as typed, tiles apart ("C H #"): `letters` tiles drawn from
// a shuffled full bag and `blanks` blanks, or, when blanks < 0, whatever the
// draw brings from the bag with its blanks.
inline std::vector<std::string> Draw(const Bag& bag, std::size_t count, int letters, int blanks, unsigned seed)
{
    std::vector<std::string> tiles;
    for (const auto& [t, n] : bag.tiles)
        for (int k = 0; k < n; ++k)
            tiles.emplace_back(t);
    if (blanks < 0)
        tiles.insert(tiles.end(), static_cast<std::size_t>(bag.blanks), "#");
    std::mt19937 rng(seed);
    std::vector<std::string> racks;
    for (std::size_t r = 0; r < count; ++r) {
        std::shuffle(tiles.begin(), tiles.end(), rng);
        std::string typed;
        for (int k = 0; k < letters; ++k)
            typed += (k > 0 ? " " : "") + tiles[static_cast<std::size_t>(k)];
        for (int k = 0; k < blanks; ++k)
            typed += " #";
        racks.push_back(typed);
    }
    return racks;
}

} // namespace bagdraw
