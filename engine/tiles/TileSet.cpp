#include "engine/tiles/TileSet.h"

#include "base/Text.h"
#include "engine/text/Collation.h"
#include "engine/text/StrUtil.h"
#include "engine/tiles/TileChars.h"
#include "engine/tiles/TileSetFile.h"

#include <algorithm>

namespace qv {

using tilechars::IsSeparator;
using tilechars::Upper;

TileSet TileSet::English()
{
    // Read once: every document and lexicon starts from it.
    static const TileSet english = ParseTileSet(kEnglishTileSetText, "english.tiles (built in)");
    return english;
}

int32_t TileSet::BagTiles() const
{
    int32_t n = blanks_;
    for (const Tile& t : tiles_)
        n += t.count;
    return n;
}

int32_t TileSet::MaxExchange(int32_t bag, int32_t rack) const
{
    if (!counts_ || bag <= 0 || rack <= 0)
        return 0;
    if (exchangeUpToBag_)
        return std::min(bag, rack);
    return bag >= exchangeMin_ ? rack : 0;
}

TileSet TileSet::LettersAToZ()
{
    TileSet set;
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

} // namespace qv
