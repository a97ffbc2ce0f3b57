#include "engine/tiles/TileSetFile.h"

#include "base/Error.h"
#include "base/FileRead.h"
#include "base/Hash.h"
#include "base/Text.h"
#include "engine/text/Collation.h"
#include "engine/text/StrUtil.h"
#include "engine/tiles/TileChars.h"

#include <algorithm>

namespace qv {

// The file format, one item a line (blanks around fields do not count):
//   # comment                   (a whole line; name the values' source here)
//   set English | Own name | locale
//   CH 5                        a tile: its letters, then its points
//   CH 5 x1                     ... and how many of it a full bag holds
//   blanks 2                    the blanks of a full bag (with counts only)
//   exchange 7                  the smallest bag that allows an exchange
//   exchange bag                an exchange of up to what the bag holds
//   fold Á A                    a letter on no tile, played as these tiles' letters
//   nouns capitalised           the language writes every noun with a capital, so
//                               only a capital past a word's first letter marks
//                               a name or an abbreviation (German)
// Counts are given for every tile or for none; a set without them searches
// words and plays for score, and its leaves take the fallback values.
// A set whose tiles have no points must be the letters A to Z, without folds:
// it plays bytes, with the letter values of the settings (English).

namespace {

using tilechars::IsSeparator;

// Bounds that no usable set comes near, so that a file that is no tile set
// is refused at its first line past them instead of being kept whole: a
// line of settings or a tile (comments may be any length), the tiles that
// can have a code (52 letters, 10 digits, 127 others), and folds.
constexpr std::size_t kMaxLineBytes = 1000;
constexpr std::size_t kMaxTiles = 52 + 10 + 127;
constexpr std::size_t kMaxFolds = 4096;
// A full bag of more tiles than this is no game's.
constexpr int32_t kMaxBagTiles = 1000;
using tilechars::Upper;

// Characters racks and patterns keep for themselves: never part of a tile.
constexpr std::u32string_view kMeta = U"#?._*@$~";

std::u32string Decode(std::string_view utf8)
{
    std::u32string out;
    ForEachCodePoint(utf8, TextEncoding::Utf8, [&out](char32_t cp) { out += cp; });
    return out;
}

std::string Encode(std::u32string_view text)
{
    std::string out;
    for (char32_t cp : text)
        AppendUtf8(out, cp);
    return out;
}

std::u32string UpperAll(std::u32string text)
{
    for (char32_t& cp : text)
        cp = Upper(cp);
    return text;
}

enum class Kind { Letter, Digit, Other, Mixed };

Kind KindOf(std::u32string_view tile)
{
    bool letter = false, digit = false;
    for (char32_t cp : tile) {
        letter = letter || u_isalpha(static_cast<UChar32>(cp));
        digit = digit || u_isdigit(static_cast<UChar32>(cp));
    }
    if (letter && digit)
        return Kind::Mixed;
    return letter ? Kind::Letter : (digit ? Kind::Digit : Kind::Other);
}

std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            out.push_back(line.substr(start, i - start));
    }
    return out;
}

bool ParsePoints(std::string_view field, int32_t& points)
{
    if (field.empty() || field.size() > 4)
        return false;
    points = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return false;
        points = points * 10 + (c - '0');
    }
    return true;
}

bool LocaleNameOk(std::string_view name)
{
    if (name.empty() || name.size() > 64)
        return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '@' || c == '=' || c == ';';
        if (!ok)
            return false;
    }
    return true;
}

// Where a tile or fold letter list is unusable, the reason; empty when fine.
std::string BadLetters(std::u32string_view letters)
{
    for (char32_t cp : letters) {
        if (IsSeparator(cp) || cp == 0x7F)
            return "holds a blank or a control character";
        if (kMeta.find(cp) != std::u32string_view::npos)
            return std::string("holds '") + static_cast<char>(cp) + "', which racks and patterns use";
    }
    return {};
}

template <typename Piece>
void LongestFirst(std::unordered_map<char32_t, std::vector<Piece>>& map)
{
    for (auto& entry : map)
        std::stable_sort(entry.second.begin(), entry.second.end(),
                         [](const Piece& a, const Piece& b) { return a.rest.size() > b.rest.size(); });
}

} // namespace

TileSet ParseTileSet(std::string_view text, const std::string& origin)
{
    struct Line {
        std::size_t no;
        std::u32string letters;
        std::u32string to; // folds
        bool hasPoints;
        int32_t points;
        bool hasCount = false;
        int32_t count = 0;
    };
    std::vector<Line> tiles, folds;
    TileSet set;
    bool named = false;
    std::size_t blanksLine = 0, exchangeLine = 0, nounsLine = 0;
    int32_t blanks = 0, exchangeMin = 7;
    bool exchangeUpToBag = false;
    std::size_t no = 0;
    const auto fail = [&origin](std::size_t line, const std::string& what) {
        return Error(origin + ", line " + std::to_string(line) + ": " + what);
    };
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);

    ForEachLine(text, [&](std::string_view raw, std::string_view) {
        ++no;
        if (!IsUtf8(raw))
            throw fail(no, "the line is not UTF-8 text");
        const std::string_view line = TrimSpacesAndTabs(raw);
        if (line.empty() || line.front() == '#')
            return;
        if (line.size() > kMaxLineBytes)
            throw fail(no, "a line of more than " + std::to_string(kMaxLineBytes) + " bytes");
        const std::vector<std::string_view> f = Fields(line);
        if (f[0] == "set") {
            if (named)
                throw fail(no, "the set is named twice");
            std::string_view rest = TrimSpacesAndTabs(line.substr(3));
            std::string_view parts[3];
            for (int k = 0; k < 3; ++k) {
                const std::size_t bar = k < 2 ? rest.find('|') : std::string_view::npos;
                if (k < 2 && bar == std::string_view::npos)
                    throw fail(no, "write the set line as: set English name | own name | ICU locale");
                parts[k] = TrimSpacesAndTabs(rest.substr(0, bar));
                if (parts[k].empty() || parts[k].find('|') != std::string_view::npos)
                    throw fail(no, "write the set line as: set English name | own name | ICU locale");
                if (k < 2)
                    rest = rest.substr(bar + 1);
            }
            if (!LocaleNameOk(parts[2]))
                throw fail(no, "'" + std::string(parts[2]) + "' is not an ICU locale name");
            set.englishName_ = parts[0];
            set.ownName_ = parts[1];
            set.locale_ = parts[2];
            named = true;
            return;
        }
        if (f[0] == "fold") {
            if (f.size() != 3)
                throw fail(no, "write a fold as: fold letter letters");
            Line l{no, UpperAll(Decode(f[1])), UpperAll(Decode(f[2])), false, 0};
            for (const std::u32string* s : {&l.letters, &l.to})
                if (const std::string bad = BadLetters(*s); !bad.empty())
                    throw fail(no, "the fold " + bad);
            if (folds.size() == kMaxFolds)
                throw fail(no, "more than " + std::to_string(kMaxFolds) + " folds");
            folds.push_back(std::move(l));
            return;
        }
        if (f[0] == "blanks") {
            if (blanksLine != 0)
                throw fail(no, "the blanks are given twice (line " + std::to_string(blanksLine) + ")");
            if (f.size() != 2 || !ParsePoints(f[1], blanks) || blanks > 99)
                throw fail(no, "write the blanks as: blanks count (0 to 99)");
            blanksLine = no;
            return;
        }
        if (f[0] == "nouns") {
            if (nounsLine != 0)
                throw fail(no, "the nouns are given twice (line " + std::to_string(nounsLine) + ")");
            if (f.size() != 2 || f[1] != "capitalised")
                throw fail(no, "write the nouns line as: nouns capitalised");
            set.capitalisesNouns_ = true;
            nounsLine = no;
            return;
        }
        if (f[0] == "exchange") {
            if (exchangeLine != 0)
                throw fail(no, "the exchange rule is given twice (line " + std::to_string(exchangeLine) + ")");
            if (f.size() == 2 && f[1] == "bag")
                exchangeUpToBag = true;
            else if (f.size() != 2 || !ParsePoints(f[1], exchangeMin) || exchangeMin < 1 || exchangeMin > 99)
                throw fail(no, "write the exchange rule as: exchange smallest-bag (1 to 99), or: exchange bag");
            exchangeLine = no;
            return;
        }
        // letters [points] [xCOUNT]
        std::size_t fields = f.size();
        Line l{no, UpperAll(Decode(f[0])), {}, false, 0};
        if (fields >= 2 && f[fields - 1].size() > 1 && f[fields - 1][0] == 'x' && f[fields - 1][1] >= '0' &&
            f[fields - 1][1] <= '9') {
            if (!ParsePoints(f[fields - 1].substr(1), l.count) || l.count > 999)
                throw fail(no, "'" + std::string(f[fields - 1]) + "' is not a count of tiles (x0 to x999)");
            l.hasCount = true;
            --fields;
        }
        if (fields > 2)
            throw fail(no, "write a tile as: letters points, and its count as x9");
        if (tiles.size() == kMaxTiles)
            throw fail(no, "more than " + std::to_string(kMaxTiles) + " tiles");
        l.hasPoints = fields == 2;
        if (const std::string bad = BadLetters(l.letters); !bad.empty())
            throw fail(no, "the tile " + bad);
        if (l.hasPoints && !ParsePoints(f[1], l.points))
            throw fail(no, "'" + std::string(f[1]) + "' is not a number of points (0 to 9999)");
        for (const Line& t : tiles)
            if (t.letters == l.letters)
                throw fail(no, "the tile " + Encode(l.letters) + " is listed twice (line " +
                                   std::to_string(t.no) + ")");
        tiles.push_back(std::move(l));
    });

    if (!named)
        throw Error(origin + ": no set line (set English name | own name | ICU locale)");
    if (tiles.empty())
        throw Error(origin + ": the set has no tiles");

    // Counts for all tiles or none; the blanks and the exchange rule only
    // mean something with them.
    const auto counted = std::find_if(tiles.begin(), tiles.end(), [](const Line& l) { return l.hasCount; });
    const bool counts = counted != tiles.end();
    int32_t bagTiles = blanks;
    for (const Line& l : tiles) {
        if (counts && !l.hasCount)
            throw fail(l.no, "the tile " + Encode(l.letters) + " has no count (line " + std::to_string(counted->no) +
                                 " gives one)");
        bagTiles += l.count;
    }
    if (!counts && (blanksLine != 0 || exchangeLine != 0))
        throw fail(blanksLine != 0 ? blanksLine : exchangeLine, "the tiles have no counts (write them as: A 1 x9)");
    if (counts && bagTiles > kMaxBagTiles)
        throw Error(origin + ": a full bag of " + std::to_string(bagTiles) + " tiles (at most " +
                    std::to_string(kMaxBagTiles) + ")");
    if (counts && bagTiles < 14)
        throw Error(origin + ": a full bag of " + std::to_string(bagTiles) + " tiles cannot fill two racks");
    const auto giveCounts = [&](TileSet& s) {
        s.counts_ = counts;
        s.blanks_ = blanks;
        s.exchangeMin_ = exchangeMin;
        s.exchangeUpToBag_ = exchangeUpToBag;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            s.tiles_[i].count = tiles[i].count;
            s.countOfCode_[static_cast<unsigned char>(s.code_[i])] = tiles[i].count;
        }
    };

    const bool anyPoints = std::any_of(tiles.begin(), tiles.end(), [](const Line& l) { return l.hasPoints; });
    if (anyPoints) {
        for (const Line& l : tiles)
            if (!l.hasPoints)
                throw fail(l.no, "the tile " + Encode(l.letters) + " has no points");
    } else {
        // Points from the letter values, which know A to Z only.
        bool aToZ = tiles.size() == 26 && folds.empty();
        for (std::size_t i = 0; aToZ && i < tiles.size(); ++i)
            aToZ = tiles[i].letters == std::u32string(1, static_cast<char32_t>(U'A' + i));
        if (!aToZ)
            throw Error(origin + ": tiles without points must be the letters A to Z in order, without folds "
                                 "(their points are the letter values)");
        TileSet english = TileSet::LettersAToZ();
        english.englishName_ = set.englishName_;
        english.ownName_ = set.ownName_;
        english.locale_ = set.locale_;
        english.capitalisesNouns_ = set.capitalisesNouns_;
        giveCounts(english);
        english.fingerprint_ = HashBytes(text);
        return english;
    }

    // Codes by kind, so the pattern classes keep their meaning: a single
    // letter A-Z keeps its own byte; other letter tiles take the free ones.
    set.tileOfCode_.fill(-1);
    set.code_.assign(tiles.size(), 0);
    std::array<bool, 256> used{};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const std::u32string& t = tiles[i].letters;
        const Kind kind = KindOf(t);
        if (kind == Kind::Mixed)
            throw fail(tiles[i].no, "the tile " + Encode(t) + " mixes letters and digits");
        if (t.size() == 1 && ((kind == Kind::Letter && t[0] >= U'A' && t[0] <= U'Z') ||
                              (kind == Kind::Digit && t[0] >= U'0' && t[0] <= U'9'))) {
            set.code_[i] = static_cast<char>(t[0]);
            used[t[0]] = true;
        }
    }
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (set.code_[i] != 0)
            continue;
        const Kind kind = KindOf(tiles[i].letters);
        std::vector<int> free;
        if (kind == Kind::Letter) {
            for (int c = 'A'; c <= 'Z'; ++c) free.push_back(c);
            for (int c = 'a'; c <= 'z'; ++c) free.push_back(c);
        } else if (kind == Kind::Digit) {
            for (int c = '0'; c <= '9'; ++c) free.push_back(c);
        } else {
            for (int c = 0x80; c <= 0xFE; ++c) free.push_back(c);
        }
        const auto it = std::find_if(free.begin(), free.end(), [&used](int c) { return !used[static_cast<std::size_t>(c)]; });
        if (it == free.end())
            throw fail(tiles[i].no, std::string("too many tiles of ") +
                                        (kind == Kind::Letter ? "letters (at most 52)"
                                                              : kind == Kind::Digit ? "digits (at most 10)"
                                                                                    : "other characters (at most 127)"));
        set.code_[i] = static_cast<char>(*it);
        used[static_cast<std::size_t>(*it)] = true;
    }
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const auto code = static_cast<unsigned char>(set.code_[i]);
        set.tileOfCode_[code] = static_cast<int16_t>(i);
        set.pointsOfCode_[code] = tiles[i].points;
        set.tiles_.push_back({Encode(tiles[i].letters), tiles[i].points});
        const std::u32string& t = tiles[i].letters;
        set.tilesFrom_[t[0]].push_back({t.substr(1), set.code_[i]});
        set.alphabet_.insert(t.begin(), t.end());
    }
    LongestFirst(set.tilesFrom_);

    for (const Line& f : folds) {
        for (const Line& t : tiles) {
            if (t.letters.find(f.letters) != std::u32string::npos)
                throw fail(f.no, "the fold of " + Encode(f.letters) + " would change the tile " + Encode(t.letters));
        }
        for (const auto& entry : set.foldsFrom_)
            for (const TileSet::FoldPiece& p : entry.second)
                if (entry.first == f.letters[0] && p.rest == f.letters.substr(1))
                    throw fail(f.no, "the fold of " + Encode(f.letters) + " is given twice");
        std::string codes;
        if (!set.Split(f.to, codes, true))
            throw fail(f.no, "no tiles spell " + Encode(f.to));
        set.foldsFrom_[f.letters[0]].push_back({f.letters.substr(1), f.to});
        set.alphabet_.insert(f.letters.begin(), f.letters.end());
    }
    LongestFirst(set.foldsFrom_);
    giveCounts(set);
    set.FindSimple();
    set.order_ = Collation::ForLocale(set.locale_);
    set.fingerprint_ = HashBytes(text);
    return set;
}

TileSet LoadTileSet(const std::string& path)
{
    std::string text;
    if (ReadWholeFile(path, text) != ReadResult::Ok)
        throw Error("Cannot open file " + path);
    TileSet set = ParseTileSet(text, path);
    set.path_ = path;
    return set;
}

} // namespace qv
