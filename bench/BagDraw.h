#pragma once
// Racks drawn from a full bag, as a game deals them: the anagram benchmark
// and the batch query sets draw the same racks.
#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace bagdraw {

using Bag = std::vector<std::pair<const char*, int>>;

// How many of each tile a full bag holds (the public standard distributions;
// 98 letter tiles each), plus 2 blanks.
inline const Bag kEnglish = {
    {"A", 9}, {"B", 2}, {"C", 2}, {"D", 4}, {"E", 12}, {"F", 2}, {"G", 3}, {"H", 2}, {"I", 9},
    {"J", 1}, {"K", 1}, {"L", 4}, {"M", 2}, {"N", 6},  {"O", 8}, {"P", 2}, {"Q", 1}, {"R", 6},
    {"S", 4}, {"T", 6}, {"U", 4}, {"V", 2}, {"W", 2},  {"X", 1}, {"Y", 2}, {"Z", 1}};
inline const Bag kSpanish = {
    {"A", 12}, {"B", 2}, {"C", 4}, {"CH", 1}, {"D", 5}, {"E", 12}, {"F", 1}, {"G", 2}, {"H", 2},
    {"I", 6},  {"J", 1}, {"L", 4}, {"LL", 1}, {"M", 2}, {"N", 5},  {"Ñ", 1}, {"O", 9}, {"P", 2},
    {"Q", 1},  {"R", 5}, {"RR", 1}, {"S", 6}, {"T", 4}, {"U", 5},  {"V", 1}, {"X", 1}, {"Y", 1}, {"Z", 1}};
inline const Bag kPolish = {
    {"A", 9}, {"Ą", 1}, {"B", 2}, {"C", 3}, {"Ć", 1}, {"D", 3}, {"E", 7}, {"Ę", 1}, {"F", 1},
    {"G", 2}, {"H", 2}, {"I", 8}, {"J", 2}, {"K", 3}, {"L", 3}, {"Ł", 2}, {"M", 3}, {"N", 5},
    {"Ń", 1}, {"O", 6}, {"Ó", 1}, {"P", 3}, {"R", 4}, {"S", 4}, {"Ś", 1}, {"T", 3}, {"U", 2},
    {"W", 4}, {"Y", 4}, {"Z", 5}, {"Ź", 1}, {"Ż", 1}};

// `count` racks as typed, tiles apart ("C H #"): `letters` tiles drawn from
// a shuffled full bag and `blanks` blanks, or, when blanks < 0, whatever the
// draw brings from a bag holding 2.
inline std::vector<std::string> Draw(const Bag& bag, std::size_t count, int letters, int blanks, unsigned seed)
{
    std::vector<std::string> tiles;
    for (const auto& [t, n] : bag)
        for (int k = 0; k < n; ++k)
            tiles.emplace_back(t);
    if (blanks < 0)
        tiles.insert(tiles.end(), 2, "#");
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
