#pragma once
// The rack and pattern tests written the obvious way, step by step, for the
// tests and the fuzz targets to compare the fast ones against.
#include "engine/words/PatternSearch.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ref {

using qv::ScanMatch;

// ---- Reference scan: every start, every run length, in order -------------

inline bool RefClass(char p, char c)
{
    const bool digit = c >= '0' && c <= '9';
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    switch (p) {
    case '?': return true;
    case '#': return digit;
    case '@': return letter;
    case '$': return letter || digit;
    case '~': return !letter && !digit && c != ' ';
    default: return p == c;
    }
}

// Matches pattern[k..] at 0-based text position t; runs try 0, 1, 2, ...
inline bool RefMatchFrom(std::string_view p, std::size_t k, std::string_view t, std::size_t i,
                  std::vector<std::size_t>& at, std::vector<std::size_t>& len)
{
    if (k == p.size())
        return true;
    at[k] = i + 1;
    if (p[k] == '*') {
        for (std::size_t n = 0; i + n <= t.size(); ++n) {
            len[k] = n;
            if (RefMatchFrom(p, k + 1, t, i + n, at, len))
                return true;
        }
        return false;
    }
    len[k] = 1;
    return i < t.size() && RefClass(p[k], t[i]) && RefMatchFrom(p, k + 1, t, i + 1, at, len);
}

inline bool RefScan(std::string_view p, std::string_view t, std::size_t from, ScanMatch& m)
{
    if (p.find_first_not_of('*') == std::string_view::npos || t.empty())
        return false;
    m.at.assign(p.size(), 0);
    m.len.assign(p.size(), 0);
    for (std::size_t s = std::max<std::size_t>(from, 1); s <= t.size(); ++s) {
        if (RefMatchFrom(p, 0, t, s - 1, m.at, m.len)) {
            m.start = s;
            m.end = m.at.back() + m.len.back();
            return true;
        }
    }
    return false;
}

// The pattern test step by step: needed letters are those before the
// occurrence, under '?' or a run, and after it; each takes the first matching
// tile of the pool (which keeps its length, a space filling the end) or a blank.
inline bool RefFitsPattern(std::string_view word, std::string_view rack, std::string_view pattern, std::size_t maxLength)
{
    if (word.size() > maxLength)
        return false;
    static ScanMatch m; // reused: this runs for every word of the list
    if (!RefScan(pattern, word, 1, m))
        return false;
    std::string needed(word.substr(0, m.start - 1));
    for (std::size_t k = 0; k < pattern.size(); ++k)
        if (pattern[k] == '?' || pattern[k] == '*')
            needed += word.substr(m.at[k] - 1, m.len[k]);
    needed += word.substr(m.end - 1);
    std::size_t blanks = static_cast<std::size_t>(std::count(rack.begin(), rack.end(), '#'));
    // A '#' is a blank, not a tile of the pool: each tile is used once.
    std::string pool(rack);
    pool.erase(std::remove(pool.begin(), pool.end(), '#'), pool.end());
    for (char c : needed) {
        const std::size_t p = pool.find(c);
        if (p != std::string::npos) {
            pool.erase(p, 1);
            pool.push_back(' ');
        } else if (blanks > 0) {
            --blanks;
        } else {
            return false;
        }
    }
    return true;
}

// Rack the obvious way: each character takes a matching tile out of the
// rack, else a blank.
inline bool MultisetFits(std::string_view word, std::string_view rack)
{
    std::string tiles;
    int blanks = 0;
    for (char c : rack) {
        if (c == '#')
            ++blanks;
        else
            tiles += c;
    }
    for (char c : word) {
        const std::size_t hit = tiles.find(c);
        if (hit != std::string::npos) {
            tiles.erase(hit, 1);
        } else if (blanks > 0) {
            --blanks;
        } else {
            return false;
        }
    }
    return true;
}

// All tiles step by step: the rack is the target, the word the pool, with a text
// of used marks as long as the rack.
inline bool AllTilesSteps(std::string_view word, std::string_view rack)
{
    auto count = [](std::string_view s, char c) {
        return static_cast<std::size_t>(std::count(s.begin(), s.end(), c));
    };
    std::size_t blanks = count(rack, '#');
    std::string used(rack.size(), ' ');
    for (std::size_t i = 0; i < rack.size(); ++i) {
        const char c = rack[i];
        // A '#' is a blank only: never found in the word as a letter.
        if (c == '#' || word.find(c) == std::string_view::npos) {
            if (blanks == 0)
                return false;
            --blanks;
            continue;
        }
        const std::size_t u = count(used, c);
        if (u > 0 && u + 1 > count(word, c))
            return false;
        used[i] = c;
    }
    return true;
}

// Every rack character other than '#' occurs in the word at least as often.
inline bool NetRule(std::string_view word, std::string_view rack)
{
    for (char c : rack)
        if (c != '#' && std::count(word.begin(), word.end(), c) < std::count(rack.begin(), rack.end(), c))
            return false;
    return true;
}

} // namespace ref
