#include "engine/TileSet.h"

#include "base/Error.h"
#include "base/FileRead.h"
#include "base/Text.h"
#include "engine/Collation.h"
#include "engine/StrUtil.h"

#include <algorithm>
#include <filesystem>
#include <unicode/uchar.h>

namespace qv {

// The file format, one item a line (blanks around fields do not count):
//   # comment                   (a whole line; name the values' source here)
//   set English | Own name | locale
//   CH 5                        a tile: its letters, then its points
//   fold Á A                    a letter on no tile, played as these tiles' letters
// A set whose tiles have no points must be the letters A to Z, without folds:
// it plays bytes, with the letter values of the settings (English).

namespace {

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

char32_t Upper(char32_t cp)
{
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(cp)));
}

std::u32string UpperAll(std::u32string text)
{
    for (char32_t& cp : text)
        cp = Upper(cp);
    return text;
}

bool IsSeparator(char32_t cp) { return cp <= 0x20; }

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

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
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

TileSet TileSet::English()
{
    TileSet set;
    set.englishName_ = kEnglishTileSet;
    set.ownName_ = kEnglishTileSet;
    set.locale_ = "en";
    set.bytes_ = true;
    set.tileOfCode_.fill(-1);
    for (char c = 'A'; c <= 'Z'; ++c) {
        set.tileOfCode_[static_cast<unsigned char>(c)] = static_cast<int16_t>(set.tiles_.size());
        set.tiles_.push_back({std::string(1, c), 0});
        set.code_.push_back(c);
        set.tilesFrom_[static_cast<char32_t>(c)].push_back({U"", c});
        set.alphabet_.insert(static_cast<char32_t>(c));
    }
    set.FindSimple();
    return set;
}

void TileSet::FindSimple()
{
    // A letter that is one whole tile and begins nothing longer.
    const auto alone = [this](char32_t u) -> char {
        if (FoldsFrom(u))
            return 0;
        const std::vector<Piece>* pieces = TilesFrom(u);
        return pieces && pieces->size() == 1 && pieces->front().rest.empty() ? pieces->front().code : 0;
    };
    for (char32_t cp = 1; cp < simple_.size(); ++cp) {
        const char32_t u = Upper(cp);
        char code = alone(u);
        if (const std::vector<FoldPiece>* folds = FoldsFrom(u);
            folds && folds->size() == 1 && folds->front().rest.empty() && folds->front().to.size() == 1)
            code = alone(folds->front().to[0]);
        simple_[cp] = code;
    }
}

bool TileSet::CodeSimple(std::string_view bytes, TextEncoding encoding, std::string& codes) const
{
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n;) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        uint32_t cp = b;
        if (b < 0x80 || encoding == TextEncoding::Latin1) {
            ++i;
        } else if (b >= 0xC2 && b <= 0xDF && i + 1 < n && (static_cast<unsigned char>(bytes[i + 1]) & 0xC0) == 0x80) {
            cp = (b & 0x1Fu) << 6 | (static_cast<unsigned char>(bytes[i + 1]) & 0x3Fu);
            i += 2;
        } else {
            return false; // longer or broken sequences: the full path
        }
        const char code = simple_[cp];
        if (code == 0)
            return false;
        codes += code;
    }
    return true;
}

std::string_view TileSet::LettersOf(char code) const
{
    const int16_t t = tileOfCode_[static_cast<unsigned char>(code)];
    return t < 0 ? std::string_view() : std::string_view(tiles_[static_cast<std::size_t>(t)].letters);
}

const std::vector<TileSet::Piece>* TileSet::TilesFrom(char32_t first) const
{
    const auto it = tilesFrom_.find(first);
    return it == tilesFrom_.end() ? nullptr : &it->second;
}

const std::vector<TileSet::FoldPiece>* TileSet::FoldsFrom(char32_t first) const
{
    if (foldsFrom_.empty())
        return nullptr;
    const auto it = foldsFrom_.find(first);
    return it == foldsFrom_.end() ? nullptr : &it->second;
}

namespace {

template <typename Piece>
const Piece* LongestAt(const std::vector<Piece>* pieces, const std::u32string& text, std::size_t i)
{
    if (!pieces)
        return nullptr;
    for (const Piece& p : *pieces) {
        if (text.size() - i - 1 >= p.rest.size() && text.compare(i + 1, p.rest.size(), p.rest) == 0)
            return &p;
    }
    return nullptr;
}

} // namespace

void TileSet::Fold(const std::u32string& in, std::u32string& out) const
{
    out.clear();
    for (std::size_t i = 0; i < in.size();) {
        if (const FoldPiece* f = LongestAt(FoldsFrom(in[i]), in, i)) {
            out += f->to;
            i += 1 + f->rest.size();
        } else {
            out += in[i++];
        }
    }
}

bool TileSet::Split(const std::u32string& text, std::string& out, bool strict) const
{
    for (std::size_t i = 0; i < text.size();) {
        if (const Piece* p = LongestAt(TilesFrom(text[i]), text, i)) {
            out += p->code;
            i += 1 + p->rest.size();
        } else if (strict) {
            return false;
        } else {
            out += kForeignTile;
            ++i;
        }
    }
    return true;
}

bool TileSet::CodeWord(std::string_view bytes, TextEncoding encoding, std::string& codes) const
{
    // Most words of most lists are letters that each make a tile alone.
    codes.clear();
    if (CodeSimple(bytes, encoding, codes))
        return !codes.empty();
    // Reused between calls of one thread: coding a whole list allocates once.
    thread_local std::u32string upper, folded;
    upper.clear();
    ForEachCodePoint(bytes, encoding, [](char32_t cp) { upper += Upper(cp); });
    codes.clear();
    if (upper.empty())
        return false;
    if (foldsFrom_.empty())
        return Split(upper, codes, true);
    Fold(upper, folded);
    return Split(folded, codes, true);
}

template <typename Meta>
std::string TileSet::CodeTyped(std::string_view typed, Meta meta) const
{
    std::string out;
    std::u32string chunk, folded;
    const auto flush = [&] {
        Fold(chunk, folded);
        Split(folded, out, false);
        chunk.clear();
    };
    ForEachCodePoint(typed, TextEncoding::Utf8, [&](char32_t cp) {
        char kept = 0;
        if (IsSeparator(cp)) {
            flush();
        } else if (meta(cp, kept)) {
            flush();
            out += kept;
        } else {
            chunk += Upper(cp);
        }
    });
    flush();
    return out;
}

std::string TileSet::CodeRack(std::string_view typed) const
{
    return CodeTyped(typed, [](char32_t cp, char& kept) {
        kept = '#';
        return cp == U'#';
    });
}

std::string TileSet::CodePattern(std::string_view typed) const
{
    return CodeTyped(typed, [](char32_t cp, char& kept) {
        switch (cp) {
        case U'.': case U'?': kept = '?'; return true;
        case U'_': case U'*': kept = '*'; return true;
        case U'#': case U'@': case U'$': case U'~': kept = static_cast<char>(cp); return true;
        default: return false;
        }
    });
}

std::string TileSet::CodeLetters(std::string_view typed) const
{
    return CodeTyped(typed, [](char32_t, char&) { return false; });
}

int64_t TileSet::Points(std::string_view codes) const
{
    int64_t sum = 0;
    for (char c : codes)
        sum += pointsOfCode_[static_cast<unsigned char>(c)];
    return sum;
}

std::string TileSet::UpperCaseField(std::string_view typed) const
{
    if (bytes_ || !IsUtf8(typed))
        return UpperCase(typed);
    std::string out;
    out.reserve(typed.size());
    ForEachCodePoint(typed, TextEncoding::Utf8, [&](char32_t cp) {
        const char32_t up = Upper(cp);
        const bool ascii = cp >= U'a' && cp <= U'z';
        AppendUtf8(out, (ascii || (up != cp && alphabet_.count(up))) ? up : cp);
    });
    return out;
}

const Collation& TileSet::Order() const
{
    return order_ ? *order_ : Collation::User();
}

TileSet ParseTileSet(std::string_view text, const std::string& origin)
{
    struct Line {
        std::size_t no;
        std::u32string letters;
        std::u32string to; // folds
        bool hasPoints;
        int32_t points;
    };
    std::vector<Line> tiles, folds;
    TileSet set;
    bool named = false;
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
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#')
            return;
        const std::vector<std::string_view> f = Fields(line);
        if (f[0] == "set") {
            if (named)
                throw fail(no, "the set is named twice");
            std::string_view rest = Trim(line.substr(3));
            std::string_view parts[3];
            for (int k = 0; k < 3; ++k) {
                const std::size_t bar = k < 2 ? rest.find('|') : std::string_view::npos;
                if (k < 2 && bar == std::string_view::npos)
                    throw fail(no, "write the set line as: set English name | own name | ICU locale");
                parts[k] = Trim(rest.substr(0, bar));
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
            folds.push_back(std::move(l));
            return;
        }
        if (f.size() > 2)
            throw fail(no, "write a tile as: letters points");
        Line l{no, UpperAll(Decode(f[0])), {}, f.size() == 2, 0};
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
        TileSet english = TileSet::English();
        english.englishName_ = set.englishName_;
        english.ownName_ = set.ownName_;
        english.locale_ = set.locale_;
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
    set.FindSimple();
    set.order_ = Collation::ForLocale(set.locale_);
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

namespace {

// The built-in sets after English, in the order the menu lists them.
constexpr const char* kBuiltInOrder[] = {"spanish", "catalan", "french",     "german",
                                         "italian", "polish",  "portuguese", "dutch"};

std::size_t Rank(const TileSetEntry& e, bool bytes)
{
    if (bytes)
        return 0;
    const std::string stem = std::filesystem::path(e.path).stem().string();
    const std::size_t n = std::size(kBuiltInOrder);
    for (std::size_t i = 0; i < n; ++i)
        if (stem == kBuiltInOrder[i])
            return i + 1;
    return n + 1;
}

// Case-insensitive by Unicode case folding.
std::u32string Folded(std::string_view utf8)
{
    std::u32string out;
    ForEachCodePoint(utf8, TextEncoding::Utf8, [&out](char32_t cp) {
        out += static_cast<char32_t>(u_foldCase(static_cast<UChar32>(cp), U_FOLD_CASE_DEFAULT));
    });
    return out;
}

} // namespace

std::vector<TileSetEntry> ListTileSets(const std::string& folder)
{
    std::vector<std::pair<std::size_t, TileSetEntry>> found;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& p = it->path();
        if (p.extension() != ".tiles")
            continue;
        try {
            const TileSet set = LoadTileSet(p.string());
            TileSetEntry e{p.string(), set.EnglishName(), set.OwnName()};
            const std::size_t rank = Rank(e, set.PlaysBytes());
            found.emplace_back(rank, std::move(e));
        } catch (const Error&) {
            // A file that does not read is not offered.
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return a.second.englishName != b.second.englishName ? a.second.englishName < b.second.englishName
                                                            : a.second.path < b.second.path;
    });
    std::vector<TileSetEntry> out;
    for (auto& f : found)
        out.push_back(std::move(f.second));
    return out;
}

TileSet FindTileSet(const std::string& nameOrPath, const std::string& folder)
{
    const std::u32string wanted = Folded(nameOrPath);
    if (!wanted.empty()) {
        for (const TileSetEntry& e : ListTileSets(folder))
            if (Folded(e.englishName) == wanted || Folded(e.ownName) == wanted)
                return LoadTileSet(e.path);
    }
    std::error_code ec;
    if (!nameOrPath.empty() && std::filesystem::exists(nameOrPath, ec))
        return LoadTileSet(nameOrPath);
    throw Error("Unknown tile set " + nameOrPath);
}

TileSet TileSetForSetting(const std::string& value, const std::string& folder)
{
    if (value.empty())
        return TileSet::English();
    try {
        return FindTileSet(value, folder);
    } catch (const Error&) {
        return TileSet::English();
    }
}

} // namespace qv
