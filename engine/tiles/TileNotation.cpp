#include "engine/tiles/TileNotation.h"

#include "base/Error.h"
#include "base/Text.h"
#include "engine/text/StrUtil.h"
#include "engine/text/TextEncoding.h"
#include "engine/tiles/TileSet.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace qv {

namespace {

std::size_t CodePoints(std::string_view utf8)
{
    std::size_t n = 0;
    ForEachCodePoint(utf8, TextEncoding::Utf8, [&n](char32_t) { ++n; });
    return n;
}

} // namespace

std::string TileLetters(char code, bool blank, const TileSet& set)
{
    const std::string_view letters = set.LettersOf(code);
    if (!blank)
        return std::string(letters);
    std::string out;
    ForEachCodePoint(letters, TextEncoding::Utf8, [&out](char32_t cp) {
        AppendUtf8(out, static_cast<char32_t>(u_tolower(static_cast<UChar32>(cp))));
    });
    return out;
}

std::string TileNotation(char code, bool blank, const TileSet& set)
{
    const std::string letters = TileLetters(code, blank, set);
    return CodePoints(set.LettersOf(code)) > 1 ? "[" + letters + "]" : letters;
}

std::string RackNotation(std::string_view codes, const TileSet& set)
{
    std::string out;
    for (char c : codes)
        out += c == '#' ? std::string("?") : TileNotation(c, false, set);
    return out;
}

std::vector<std::string> RackTiles(std::string_view codes, const TileSet& set)
{
    std::vector<std::string> out;
    out.reserve(codes.size());
    for (char c : codes)
        out.push_back(c == '#' ? std::string("?") : TileLetters(c, false, set));
    return out;
}

TileReader::TileReader(const TileSet& set) : set_(set)
{
    for (std::size_t i = 0; i < set.Tiles().size(); ++i) {
        byLetters_.emplace(set.Tiles()[i].letters, set.CodeOf(i));
        longest_ = std::max(longest_, CodePoints(set.Tiles()[i].letters));
    }
}

TileReader::Cell TileReader::Next(std::string_view text, std::size_t& i) const
{
    const auto next = [&](char32_t& cp) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            cp = static_cast<unsigned char>(text[i++]);
            return;
        }
        uint32_t v = 0;
        const std::size_t n = Utf8Sequence(text, i, v);
        if (n == 0)
            throw Error("not UTF-8 text");
        i += n;
        cp = static_cast<char32_t>(v);
    };
    std::u32string letters;
    char32_t cp = 0;
    if (text[i] != '[') {
        next(cp);
        letters = cp;
        return Lookup(letters, false);
    }
    ++i;
    // No further than the longest tile: a huge text costs no more than a tile.
    while (i < text.size() && text[i] != ']' && letters.size() <= longest_) {
        next(cp);
        letters += cp;
    }
    if (i == text.size() || text[i] != ']')
        throw Error("'[' without ']'" +
                    (letters.size() > longest_
                         ? " (no tile of the set has more than " + std::to_string(longest_) +
                               (longest_ == 1 ? " letter)" : " letters)")
                         : std::string()));
    ++i;
    if (letters.empty())
        throw Error("'[]' holds no tile");
    return Lookup(letters, true);
}

TileReader::Cell TileReader::Lookup(const std::u32string& letters, bool bracketed) const
{
    bool lower = false, upper = false;
    std::string key, shown;
    for (char32_t cp : letters) {
        lower = lower || u_islower(static_cast<UChar32>(cp));
        upper = upper || u_isupper(static_cast<UChar32>(cp));
        AppendUtf8(key, static_cast<char32_t>(u_toupper(static_cast<UChar32>(cp))));
        AppendUtf8(shown, cp);
    }
    if (lower && upper)
        throw Error("'" + ShownInMessage(shown) + "' mixes upper case (a tile) and lower case (a blank)");
    const auto it = byLetters_.find(key);
    if (it != byLetters_.end())
        return Cell{it->second, lower};
    std::string message = "'" + ShownInMessage(shown) + "' is no tile of the set " + set_.EnglishName();
    if (!bracketed) {
        // A letter that starts a tile of several: say how that one is written.
        for (std::size_t t = 0; t < set_.Tiles().size(); ++t) {
            const std::string& tile = set_.Tiles()[t].letters;
            if (CodePoints(tile) > 1 && tile.compare(0, key.size(), key) == 0) {
                message += "; a tile of several letters is written in brackets, as [" + tile + "]";
                break;
            }
        }
    }
    throw Error(message);
}

std::string TileReader::Rack(std::string_view text) const
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (IsSpaceOrTab(c)) {
            ++i;
            continue;
        }
        if (c == '?' || c == '#') {
            out += '#';
            ++i;
            continue;
        }
        const std::size_t from = i;
        try {
            out += Next(text, i).code;
        } catch (const Error&) {
            // A bare letter on no tile may fold to tiles (Á to A, ß to SS).
            if (text[from] == '[' || i == from)
                throw;
            const std::string folded = set_.CodeLetters(text.substr(from, i - from));
            if (folded.empty() || folded.find(kForeignTile) != std::string::npos)
                throw;
            out += folded;
        }
    }
    return out;
}

} // namespace qv
