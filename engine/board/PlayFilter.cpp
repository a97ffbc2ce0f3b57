#include "engine/board/PlayFilter.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <string_view>
#include <unordered_map>

namespace qv {

bool PlayFilter::Matches(const BoardPlay& play) const
{
    if (length > 0 && play.length != length)
        return false;
    if (bingos && __builtin_popcount(play.placed) < rackSize)
        return false;
    if (row >= 0) {
        const int32_t along = play.across ? column - play.column : row - play.row;
        const bool inLine = play.across ? row == play.row : column == play.column;
        if (!inLine || along < 0 || along >= play.length)
            return false;
    }
    if (uses != 0) {
        bool found = false;
        for (int32_t k = 0; k < play.length && !found; ++k)
            if ((play.placed >> k) & 1u) {
                const bool blank = (play.blanks >> k) & 1u;
                found = uses == '#' ? blank : !blank && play.codes[static_cast<std::size_t>(k)] == uses;
            }
        if (!found)
            return false;
    }
    if (!tiles.empty()) {
        const std::string_view word(play.codes.data(), play.length);
        switch (where) {
        case Where::Contains:
            return word.find(tiles) != std::string_view::npos;
        case Where::StartsWith:
            return word.substr(0, tiles.size()) == tiles;
        case Where::EndsWith:
            return word.size() >= tiles.size() && word.substr(word.size() - tiles.size()) == tiles;
        }
    }
    return true;
}

std::optional<std::pair<int32_t, int32_t>> ParseSquare(std::string_view text, int32_t size)
{
    std::string t;
    for (char c : text)
        if (c != ' ')
            t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (t.size() < 2)
        return std::nullopt;
    // The letter first (down) or last (across).
    const bool letterFirst = t.front() >= 'A' && t.front() <= 'Z';
    const char letter = letterFirst ? t.front() : t.back();
    const std::string digits = letterFirst ? t.substr(1) : t.substr(0, t.size() - 1);
    if (letter < 'A' || letter > 'Z' || digits.empty() || digits.size() > 3 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int32_t row = std::stoi(digits) - 1, column = letter - 'A';
    if (row < 0 || row >= size || column >= size)
        return std::nullopt;
    return std::make_pair(row, column);
}

namespace {

} // namespace

std::vector<uint32_t> BlankVariantGroups(const std::vector<BoardPlay>& plays)
{
    const uint32_t n = static_cast<uint32_t>(plays.size());
    std::vector<uint32_t> group(n);
    // The squares, the direction and the word: the blanks are left out.
    std::unordered_map<std::string, uint32_t> first;
    first.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
        const BoardPlay& p = plays[i];
        std::string key;
        key += static_cast<char>(p.row);
        key += static_cast<char>(p.column);
        key += p.across ? 'a' : 'd';
        key.append(reinterpret_cast<const char*>(&p.placed), sizeof p.placed);
        key.append(p.codes.data(), p.length);
        group[i] = first.emplace(std::move(key), i).first->second;
    }
    return group;
}

} // namespace qv
