// The Spanish set over Debian's Spanish word list (package wspanish), against
// a step-by-step reference written here from the rules: upper-case each
// character, fold, take the two-letter tile when there is one, else the
// one-letter tile; then count tiles out of the rack.
#include "engine/words/Lexicon.h"
#include "engine/words/CodedWords.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"
#include "engine/text/Tokenizer.h"
#include "engine/words/WordList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <unicode/uchar.h>
#include <unicode/utf8.h>
#include <vector>

namespace {

using Tiles = std::vector<std::string>;
using Words = std::vector<std::string>;

const char* const kList = "/usr/share/dict/spanish";

// ---- Reference ------------------------------------------------------------

const std::set<std::string> kSpanishTiles = {"A", "B", "C", "CH", "D", "E", "F", "G", "H", "I",
                                             "J", "L", "LL", "M", "N", "Ñ", "O", "P", "Q", "R",
                                             "RR", "S", "T", "U", "V", "X", "Y", "Z"};
const std::map<std::string, std::string> kFolds = {{"Á", "A"}, {"É", "E"}, {"Í", "I"},
                                                   {"Ó", "O"}, {"Ú", "U"}, {"Ü", "U"}};

// The characters of UTF-8 text, each upper-cased and folded, as UTF-8.
std::vector<std::string> Characters(const std::string& text)
{
    std::vector<std::string> out;
    int32_t i = 0;
    const auto n = static_cast<int32_t>(text.size());
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    while (i < n) {
        UChar32 c;
        U8_NEXT(s, i, n, c);
        c = u_toupper(c);
        char buf[4];
        int32_t len = 0;
        UBool bad = false;
        U8_APPEND(reinterpret_cast<uint8_t*>(buf), len, 4, c, bad);
        EXPECT_FALSE(bad);
        std::string ch(buf, static_cast<std::size_t>(len));
        const auto fold = kFolds.find(ch);
        out.push_back(fold == kFolds.end() ? ch : fold->second);
    }
    return out;
}

// Tiles of a word; nothing when a character has no tile.
std::optional<Tiles> WordTiles(const std::string& word)
{
    const std::vector<std::string> ch = Characters(word);
    Tiles out;
    for (std::size_t i = 0; i < ch.size();) {
        if (i + 1 < ch.size() && kSpanishTiles.count(ch[i] + ch[i + 1])) {
            out.push_back(ch[i] + ch[i + 1]);
            i += 2;
        } else if (kSpanishTiles.count(ch[i])) {
            out.push_back(ch[i++]);
        } else {
            return std::nullopt;
        }
    }
    if (out.empty())
        return std::nullopt;
    return out;
}

// Tiles of typed text; "#" a blank, a space a break, an uncovered character
// a tile of its own that no word has.
Tiles TypedTiles(const std::string& typed)
{
    Tiles out;
    std::string chunk;
    const auto flush = [&] {
        const std::vector<std::string> ch = Characters(chunk);
        for (std::size_t i = 0; i < ch.size();) {
            if (i + 1 < ch.size() && kSpanishTiles.count(ch[i] + ch[i + 1])) {
                out.push_back(ch[i] + ch[i + 1]);
                i += 2;
            } else {
                out.push_back(kSpanishTiles.count(ch[i]) ? ch[i] : "<" + ch[i] + ">");
                ++i;
            }
        }
        chunk.clear();
    };
    for (char c : typed) {
        if (c == ' ' || c == '#') {
            flush();
            if (c == '#')
                out.push_back("#");
        } else {
            chunk += c;
        }
    }
    flush();
    return out;
}

bool FitsRack(const Tiles& word, const Tiles& rack, qv::SearchKind kind)
{
    if (kind == qv::SearchKind::Rack) {
        Tiles pool;
        int blanks = 0;
        for (const std::string& t : rack)
            (t == "#" ? (void)++blanks : pool.push_back(t));
        for (const std::string& t : word) {
            const auto hit = std::find(pool.begin(), pool.end(), t);
            if (hit != pool.end())
                pool.erase(hit);
            else if (blanks-- == 0)
                return false;
        }
        return true;
    }
    for (const std::string& t : rack)
        if (t != "#" && std::count(word.begin(), word.end(), t) < std::count(rack.begin(), rack.end(), t))
            return false;
    return true;
}

// Pattern items over tiles: "?" any tile, "*" a run, "@" and "$" any tile
// (every Spanish tile is a letter), "#" and "~" none, else the tile itself.
bool ItemFits(const std::string& p, const std::string& t)
{
    if (p == "?" || p == "@" || p == "$")
        return true;
    if (p == "#" || p == "~")
        return false;
    return p == t;
}

Tiles PatternItems(const std::string& typed)
{
    Tiles out;
    std::string chunk;
    for (char c : typed) {
        std::string item;
        if (c == '.' || c == '?')
            item = "?";
        else if (c == '_' || c == '*')
            item = "*";
        else if (c == '#' || c == '@' || c == '$' || c == '~')
            item = std::string(1, c);
        if (item.empty() && c != ' ') {
            chunk += c;
            continue;
        }
        for (const std::string& t : TypedTiles(chunk))
            out.push_back(t);
        chunk.clear();
        if (!item.empty())
            out.push_back(item);
    }
    for (const std::string& t : TypedTiles(chunk))
        out.push_back(t);
    return out;
}

// Every start from the left, runs from the shortest, in order.
bool MatchFrom(const Tiles& p, std::size_t k, const Tiles& w, std::size_t i, std::vector<std::size_t>& at,
               std::vector<std::size_t>& len)
{
    if (k == p.size())
        return true;
    at[k] = i;
    if (p[k] == "*") {
        for (std::size_t n = 0; i + n <= w.size(); ++n) {
            len[k] = n;
            if (MatchFrom(p, k + 1, w, i + n, at, len))
                return true;
        }
        return false;
    }
    len[k] = 1;
    return i < w.size() && ItemFits(p[k], w[i]) && MatchFrom(p, k + 1, w, i + 1, at, len);
}

bool FitsPattern(const Tiles& word, const Tiles& rack, const Tiles& pattern)
{
    if (word.size() > 12 || std::all_of(pattern.begin(), pattern.end(), [](const auto& p) { return p == "*"; }))
        return false;
    std::vector<std::size_t> at(pattern.size()), len(pattern.size());
    std::size_t start = 0;
    for (; start < word.size(); ++start)
        if (MatchFrom(pattern, 0, word, start, at, len))
            break;
    if (start == word.size())
        return false;
    Tiles needed(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(start));
    for (std::size_t k = 0; k < pattern.size(); ++k)
        if (pattern[k] == "?" || pattern[k] == "*")
            needed.insert(needed.end(), word.begin() + static_cast<std::ptrdiff_t>(at[k]),
                          word.begin() + static_cast<std::ptrdiff_t>(at[k] + len[k]));
    const std::size_t end = at.back() + len.back();
    needed.insert(needed.end(), word.begin() + static_cast<std::ptrdiff_t>(end), word.end());
    return FitsRack(needed, rack, qv::SearchKind::Rack);
}

// ---- The list ---------------------------------------------------------------

struct Entry {
    std::string word;
    Tiles tiles;
};

class SpanishList : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        list_ = new qv::WordList;
        try {
            list_->LoadFromFile(kList);
        } catch (...) {
            return;
        }
        const auto snapshot = list_->Snapshot();
        const auto spanish = std::make_shared<const qv::TileSet>(qv::LoadTileSet(QV_DATA_DIR "/tiles/spanish.tiles"));
        coded_ = new qv::CodedWords(snapshot, spanish);
        lexicon_ = new qv::Lexicon(snapshot, spanish);
        entries_ = new std::vector<Entry>;
        std::size_t pos = 1;
        for (std::string_view w = qv::NextWord(*snapshot, pos); !w.empty(); w = qv::NextWord(*snapshot, pos))
            if (auto t = WordTiles(std::string(w)))
                entries_->push_back({std::string(w), std::move(*t)});
    }
    static void TearDownTestSuite()
    {
        delete coded_;
        delete lexicon_;
        delete entries_;
        delete list_;
    }
    void SetUp() override
    {
        if (!entries_)
            GTEST_SKIP() << kList << " is missing: install the package wspanish (tools/dev.sh test does)";
    }

    // Typed text from tiles, sometimes with spaces, sometimes in lower case.
    static std::string Typed(const Tiles& tiles, std::mt19937& rng)
    {
        const bool spaced = rng() % 2 == 0;
        std::string out;
        for (const std::string& t : tiles) {
            if (spaced && !out.empty())
                out += ' ';
            out += t;
        }
        if (rng() % 3 == 0)
            for (char& c : out)
                if (c >= 'A' && c <= 'Z')
                    c = static_cast<char>(c - 'A' + 'a');
        return out;
    }

    static Tiles RandomTiles(std::mt19937& rng, std::size_t n)
    {
        Tiles out;
        while (out.size() < n) {
            const Entry& e = (*entries_)[rng() % entries_->size()];
            out.push_back(e.tiles[rng() % e.tiles.size()]);
        }
        return out;
    }

    static qv::WordList* list_;
    static qv::CodedWords* coded_;
    static qv::Lexicon* lexicon_;
    static std::vector<Entry>* entries_;
};

qv::WordList* SpanishList::list_ = nullptr;
qv::CodedWords* SpanishList::coded_ = nullptr;
qv::Lexicon* SpanishList::lexicon_ = nullptr;
std::vector<Entry>* SpanishList::entries_ = nullptr;

TEST_F(SpanishList, ReadsTheListsWordsAsTheReferenceDoes)
{
    // Words with K, W, digits or apostrophes are left out; the rest are coded.
    Words coded;
    qv::CodedWords::Cursor cursor(*coded_);
    while (cursor.Next())
        coded.emplace_back(cursor.Word());
    Words want;
    for (const Entry& e : *entries_)
        want.push_back(e.word);
    EXPECT_EQ(coded, want);
    EXPECT_GT(want.size(), 80000u);
}

TEST_F(SpanishList, RackSearchesEqualTheReference)
{
    std::mt19937 rng(1616);
    std::size_t found = 0;
    for (int round = 0; round < 24; ++round) {
        const qv::SearchKind kind = round % 2 == 0 ? qv::SearchKind::Rack : qv::SearchKind::AllTiles;
        Tiles rack = RandomTiles(rng, kind == qv::SearchKind::Rack ? 7 - round % 3 : 1 + round % 3);
        rack.insert(rack.end(), static_cast<std::size_t>(round % 3), "#");
        std::string typed = Typed(rack, rng);
        if (round == 4)
            typed += " K"; // a tile no word has
        const Tiles refRack = TypedTiles(typed);
        Words want, wantPerfect;
        for (const Entry& e : *entries_) {
            if (!FitsRack(e.tiles, refRack, kind))
                continue;
            want.push_back(e.word);
            if (e.tiles.size() == refRack.size())
                wantPerfect.push_back(e.word);
        }
        const qv::Lexicon::Found got = lexicon_->FindAll({kind, typed, {}, qv::kPatternMaxLength});
        const std::string what = "rack '" + typed + "' kind " + std::to_string(static_cast<int>(kind));
        EXPECT_EQ(Words(got.words.begin(), got.words.end()), want) << what;
        EXPECT_EQ(Words(got.perfect.begin(), got.perfect.end()), wantPerfect) << what;
        found += want.size();
    }
    EXPECT_GT(found, 1000u) << "the racks find words";
}

TEST_F(SpanishList, PatternSearchesEqualTheReference)
{
    std::mt19937 rng(1717);
    std::vector<std::string> patterns = {"CH.", ".LL.", "RR", "ñ", "C_O", "@@CH", "#A", "~", "_", "Q.E",
                                         "ch_rr", "A.A.A", "ción"};
    for (int i = 0; i < 12; ++i) {
        const Entry& e = (*entries_)[rng() % entries_->size()];
        const std::size_t start = rng() % e.tiles.size();
        const std::size_t n = std::min<std::size_t>(1 + rng() % 3, e.tiles.size() - start);
        Tiles piece(e.tiles.begin() + static_cast<std::ptrdiff_t>(start),
                    e.tiles.begin() + static_cast<std::ptrdiff_t>(start + n));
        piece[rng() % n] = ".";
        if (rng() % 3 == 0)
            piece.push_back("_");
        std::string p;
        for (const std::string& t : piece)
            p += t;
        patterns.push_back(p);
    }
    for (const std::string& pattern : patterns) {
        Tiles rack = RandomTiles(rng, 6);
        rack.push_back("#");
        const std::string typed = Typed(rack, rng);
        const Tiles refRack = TypedTiles(typed), refPattern = PatternItems(pattern);
        Words want;
        for (const Entry& e : *entries_)
            if (FitsPattern(e.tiles, refRack, refPattern))
                want.push_back(e.word);
        const qv::Lexicon::Found got = lexicon_->FindAll({qv::SearchKind::Pattern, typed, pattern, 12});
        EXPECT_EQ(Words(got.words.begin(), got.words.end()), want)
            << "pattern '" << pattern << "' rack '" << typed << "'";
    }
}

} // namespace
