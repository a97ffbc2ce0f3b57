#include "base/Error.h"
#include "engine/text/Collation.h"
#include "engine/tiles/LetterValues.h"
#include "engine/words/Lexicon.h"
#include "engine/words/CodedWords.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"
#include "engine/text/StrUtil.h"
#include "engine/words/WordList.h"
#include "settings/TileCatalogue.h"
#include "tests/support/BundledWords.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;
const std::string kTiles = QV_DATA_DIR "/tiles";

std::shared_ptr<const qv::TileSet> Set(const char* file)
{
    return std::make_shared<const qv::TileSet>(qv::LoadTileSet(kTiles + "/" + file));
}

const std::shared_ptr<const qv::TileSet>& Spanish()
{
    static const auto set = Set("spanish.tiles");
    return set;
}

const std::shared_ptr<const qv::TileSet>& Catalan()
{
    static const auto set = Set("catalan.tiles");
    return set;
}

// The tiles of a word as their letters joined by '-'; empty when no tiles
// cover it.
std::string Spelled(const qv::TileSet& set, std::string_view word,
                    qv::TextEncoding enc = qv::TextEncoding::Utf8)
{
    std::string codes;
    if (!set.CodeWord(word, enc, codes))
        return {};
    std::string out;
    for (char c : codes) {
        if (!out.empty())
            out += '-';
        out += set.LettersOf(c);
    }
    return out;
}

// A word list text as a snapshot holds it: each word followed by CR LF.
std::shared_ptr<const std::string> Text(const Words& words)
{
    std::string text;
    for (const std::string& w : words)
        text += w + "\r\n";
    return std::make_shared<const std::string>(text);
}

// The searches as the program runs them: through a Lexicon over the words.
struct Matches {
    Words words;
    Words perfect; // rack searches: the words of as many tiles as the rack
    bool refused = false;
};

Matches Search(const qv::Lexicon& lexicon, const qv::SearchQuery& query)
{
    const qv::Lexicon::Found found = lexicon.FindAll(query);
    return {Words(found.words.begin(), found.words.end()), Words(found.perfect.begin(), found.perfect.end()),
            found.refused};
}

Matches SearchRack(const qv::Lexicon& lexicon, std::string_view rack, qv::SearchKind kind)
{
    return Search(lexicon, {kind, std::string(rack), {}, qv::kPatternMaxLength});
}

Matches SearchPattern(const qv::Lexicon& lexicon, std::string_view rack, std::string_view pattern,
                      std::size_t maxLength)
{
    return Search(lexicon, {qv::SearchKind::Pattern, std::string(rack), std::string(pattern), maxLength});
}

// The same over a list coded on its own.
Matches SearchRack(const qv::CodedWords& words, std::string_view rack, qv::SearchKind kind)
{
    return SearchRack(qv::Lexicon(words.Text(), words.SetPtr()), rack, kind);
}

const std::shared_ptr<const qv::TileSet>& English()
{
    static const auto set = std::make_shared<const qv::TileSet>(qv::TileSet::English());
    return set;
}

// ---- Reading words: upper-casing, folds, longest tile first ----

struct SpellCase {
    const char* set; // "es" or "ca"
    const char* word;
    const char* tiles; // "" when no tiles cover the word
    int points;
};

void PrintTo(const SpellCase& c, std::ostream* os) { *os << c.set << " " << c.word; }

const qv::TileSet& SetOf(const char* id) { return std::string(id) == "es" ? *Spanish() : *Catalan(); }

// "es", "ca" or "en".
std::shared_ptr<const qv::TileSet> SetPtrOf(const char* id)
{
    const std::string name = id;
    return name == "es" ? Spanish() : name == "ca" ? Catalan() : English();
}

class SpellTest : public testing::TestWithParam<SpellCase> {};

TEST_P(SpellTest, WordIsSplitLongestTileFirst)
{
    const SpellCase& c = GetParam();
    const qv::TileSet& set = SetOf(c.set);
    EXPECT_EQ(Spelled(set, c.word), c.tiles);
    std::string codes;
    if (set.CodeWord(c.word, qv::TextEncoding::Utf8, codes)) {
        EXPECT_EQ(set.Points(codes), c.points);
    }
}

const SpellCase kSpellCases[] = {
    {"es", "CHICO", "CH-I-C-O", 10},
    {"es", "chico", "CH-I-C-O", 10},
    {"es", "LLAMA", "LL-A-M-A", 13},
    {"es", "CARRO", "C-A-RR-O", 13},
    {"es", "NIÑO", "N-I-Ñ-O", 11},
    {"es", "niño", "N-I-Ñ-O", 11},
    {"es", "CANCIÓN", "C-A-N-C-I-O-N", 11},
    {"es", "pingüino", "P-I-N-G-U-I-N-O", 11},
    {"es", "QUE", "Q-U-E", 7},
    {"es", "KILO", "", 0},     // no K tile
    {"es", "WEB", "", 0},      // no W tile
    {"es", "CAÑ'ON", "", 0},   // an apostrophe
    {"es", "R2D2", "", 0},     // digits
    {"es", "", "", 0},
    {"es", "CHLL", "CH-LL", 13},
    {"es", "CCHH", "C-CH-H", 12}, // the longest tile at each position, left to right
    {"es", "RRR", "RR-R", 9},
    {"ca", "COL·LEGI", "C-O-L·L-E-G-I", 18},
    {"ca", "col·legi", "C-O-L·L-E-G-I", 18},
    {"ca", "COĿLEGI", "C-O-L·L-E-G-I", 18}, // the one-character ela geminada
    {"ca", "COLLEGI", "C-O-L-L-E-G-I", 10},
    {"ca", "ANY", "A-NY", 11},
    {"ca", "NYN", "NY-N", 11},
    {"ca", "CANYA", "C-A-NY-A", 14},
    {"ca", "QUE", "QU-E", 9},
    {"ca", "qüestió", "QU-E-S-T-I-O", 13},
    {"ca", "PLAÇA", "P-L-A-Ç-A", 16},
    {"ca", "LLAMA", "L-L-A-M-A", 6}, // LL is no tile in Catalan
    {"ca", "QATAR", "", 0},           // Q only as QU
    {"ca", "YOGA", "", 0},            // Y only in NY
    {"ca", "L·", "", 0},              // a middle dot alone
};

INSTANTIATE_TEST_SUITE_P(Tiles, SpellTest, testing::ValuesIn(kSpellCases));

TEST(TileWords, Latin1ListIsReadAsLatin1)
{
    EXPECT_EQ(Spelled(*Spanish(), "NI\xD1O", qv::TextEncoding::Latin1), "N-I-Ñ-O");
    EXPECT_EQ(Spelled(*Spanish(), "ni\xF1o", qv::TextEncoding::Latin1), "N-I-Ñ-O");
    // One encoding for the whole list: beside a Latin-1 word, UTF-8 bytes are
    // read as Latin-1 too (Ã and a control character, no tiles).
    const qv::Lexicon words(Text({"NI\xD1O", "NIÑO"}), Spanish());
    EXPECT_EQ(words.Encoding(), qv::TextEncoding::Latin1);
    EXPECT_EQ(SearchRack(words, "NIÑO", qv::SearchKind::Rack).words, Words{"NI\xD1O"});
}

TEST(TileWords, GermanSharpSIsTwoTiles)
{
    const auto german = Set("german.tiles");
    EXPECT_EQ(Spelled(*german, "Straße"), "S-T-R-A-S-S-E");
    EXPECT_EQ(Spelled(*german, "GRÜẞE"), "G-R-Ü-S-S-E");
    const auto french = Set("french.tiles");
    EXPECT_EQ(Spelled(*french, "cœur"), "C-O-E-U-R");
    EXPECT_EQ(Spelled(*french, "garçon"), "G-A-R-C-O-N");
}

// ---- Racks: tiles, blanks, perfect matches ----

constexpr qv::SearchKind kRack = qv::SearchKind::Rack;
constexpr qv::SearchKind kAll = qv::SearchKind::AllTiles;

struct RackCase {
    const char* set;
    const char* rack;
    qv::SearchKind kind;
    const char* word;
    bool fits;
    bool perfect; // as many tiles as the rack
};

void PrintTo(const RackCase& c, std::ostream* os)
{
    *os << c.set << " rack '" << c.rack << "' " << (c.kind == kRack ? "rack" : "all tiles") << " " << c.word;
}

class TileRackCase : public testing::TestWithParam<RackCase> {};

TEST_P(TileRackCase, CountsTilesNotBytes)
{
    const RackCase& c = GetParam();
    const qv::Lexicon words(Text({c.word}), SetPtrOf(c.set));
    const Matches m = SearchRack(words, c.rack, c.kind);
    EXPECT_EQ(m.words, c.fits ? Words{c.word} : Words{});
    EXPECT_EQ(m.perfect, c.perfect ? Words{c.word} : Words{});
}

const RackCase kRackCases[] = {
    // A rack is split as words are; a space separates tiles.
    {"es", "CHICO", kRack, "CHICO", true, true},
    {"es", "chico", kRack, "CHICO", true, true},
    {"es", "CH I C O", kRack, "CHICO", true, true},
    {"es", "C H I C O", kRack, "CHICO", false, false}, // C and H are not the CH tile
    {"es", "CHICOS", kRack, "CHICO", true, false},
    {"es", "#ICO", kRack, "CHICO", true, true},          // the blank covers CH
    {"es", "#ICO", kRack, "CHICOS", false, false},
    {"es", "##", kRack, "CHLL", true, true},              // one blank a tile, however many letters
    {"es", "LLAMA", kRack, "LLAMA", true, true},
    {"es", "L L A M A", kRack, "LLAMA", false, false},
    {"es", "CARRO", kRack, "CARRO", true, true},
    {"es", "CAR R O", kRack, "CARRO", false, false},
    {"es", "NIÑO", kRack, "niño", true, true},
    {"es", "ÑOIN", kRack, "NIÑO", true, true},
    {"es", "NINO", kRack, "NIÑO", false, false},
    {"es", "CANCION", kRack, "CANCIÓN", true, true},     // accents fold away
    {"es", "CANCIÓN", kRack, "CANCION", true, true},
    {"es", "QUE", kRack, "QUE", true, true},
    {"es", "KILO###", kRack, "KILO", false, false},      // never a match: no K tile
    {"es", "K#LO", kRack, "LIO", true, false},           // K is a tile no word uses
    // All tiles: every rack tile in the word.
    {"es", "CH", kAll, "COCHE", true, false},
    {"es", "C H", kAll, "CHICO", false, false},
    {"es", "C H", kAll, "HACER", true, false},
    {"es", "RR", kAll, "CARRO", true, false},
    {"es", "R", kAll, "CARRO", false, false},
    {"es", "", kAll, "CHICO", true, false},
    {"es", "K", kAll, "KILO", false, false},
    {"ca", "COL·LEGI", kRack, "COL·LEGI", true, true},
    {"ca", "COLLEGI", kRack, "COL·LEGI", false, false},
    {"ca", "C O L·L E G I", kRack, "col·legi", true, true},
    {"ca", "ANY", kRack, "ANY", true, true},
    {"ca", "A#", kRack, "ANY", true, true},               // the blank covers NY
    {"ca", "ANNY", kRack, "ANY", true, false},
    {"ca", "A N", kRack, "ANY", false, false},
    {"ca", "QUE", kRack, "QUE", true, true},
    {"ca", "Q U E", kRack, "QUE", false, false},
    {"ca", "NY", kAll, "CANYA", true, false},
    {"ca", "N", kAll, "CANYA", false, false},
    {"ca", "L·L", kAll, "COL·LEGI", true, false},
    // English: each character a tile, letter case never deciding a match.
    {"en", "CAT", kRack, "cat", true, true},
    {"en", "cat", kRack, "Cat", true, true},
    {"en", "CAT", kAll, "scat", true, false},
    {"en", "ÉTAT", kRack, "état", true, true},
    {"en", "#TAT", kRack, "ÉTAT", true, true},   // the blank covers É, one tile
    {"en", "ETAT", kRack, "ÉTAT", false, false}, // E is not É
    {"en", "É", kAll, "ÉTAT", true, false},
    {"en", "#TAT", kRack, "\xC9TAT", true, true}, // a Latin-1 list
    {"en", "ÉTAT", kRack, "\xE9tat", true, true},
    {"en", "ŁAD", kRack, "ład", true, true},       // beyond Latin-1
    {"en", "LAD", kRack, "ład", false, false},
};

INSTANTIATE_TEST_SUITE_P(Tiles, TileRackCase, testing::ValuesIn(kRackCases));

// ---- Patterns over tiles ----

struct PatternCase {
    const char* set;
    const char* pattern;
    const char* rack;
    const char* word;
    bool fits;
};

void PrintTo(const PatternCase& c, std::ostream* os)
{
    *os << c.set << " pattern '" << c.pattern << "' rack '" << c.rack << "' " << c.word;
}

class TilePatternCase : public testing::TestWithParam<PatternCase> {};

TEST_P(TilePatternCase, DotIsOneTile)
{
    const PatternCase& c = GetParam();
    const qv::Lexicon words(Text({c.word}), SetPtrOf(c.set));
    const Matches m = SearchPattern(words, c.rack, c.pattern, 12);
    EXPECT_EQ(m.words, c.fits ? Words{c.word} : Words{});
}

const PatternCase kPatternCases[] = {
    {"es", ".ICO", "CH", "CHICO", true},     // '.' is the CH tile
    {"es", "?ICO", "CH", "CHICO", true},
    {"es", ".ICO", "C H", "CHICO", false},   // the C and H tiles are not CH
    {"es", ".ICO", "#", "CHICO", true},
    {"es", "..ICO", "CH", "CHICO", false},   // CHICO has four tiles
    {"es", "C.ICO", "H", "CHICO", false},
    {"es", "CH_", "ICO", "CHICO", true},
    {"es", "CH_", "IC", "CHICO", false},
    {"es", "C", "HICO", "CHICO", false},     // C is no tile of CHICO
    {"es", "CH", "ICO", "CHICO", true},
    {"es", "@ICO", "", "CHICO", true},       // a class keeps its meaning on letter tiles
    {"es", "@", "", "Ñ", true},
    {"es", "#ICO", "CH", "CHICO", false},    // '#' is a digit
    {"es", "~ICO", "CH", "CHICO", false},
    {"es", "$ICO", "", "CHICO", true},
    {"es", "NI.O", "Ñ", "NIÑO", true},
    {"es", "NI.O", "N", "NIÑO", false},
    {"es", "ni.o", "ñ", "niño", true},
    {"es", "CA.O", "RR", "CARRO", true},
    {"es", "CA.O", "R", "CARRO", false},
    {"es", "CANCION", "", "CANCIÓN", true},
    {"es", "K", "ILO", "KILO", false},
    {"ca", "CO.EGI", "L·L", "COL·LEGI", true},
    {"ca", "CO..EGI", "LL", "COL·LEGI", false},
    {"ca", "A.", "NY", "ANY", true},
    {"ca", ".E", "QU", "QUE", true},
    {"en", ".TAT", "É", "état", true},
    {"en", "c_", "AT", "CAT", true},
    {"en", "É.", "#", "ÉT", true},
    {"en", "E.", "#", "ÉT", false},
};

INSTANTIATE_TEST_SUITE_P(Tiles, TilePatternCase, testing::ValuesIn(kPatternCases));

TEST(TilePattern, TwelveTileLimitCountsTiles)
{
    // 13 letters, 12 tiles (CH is one); then 13 tiles.
    const Words list = {"CHABDEFGIJLMN", "CHABDEFGIJLMNO"};
    const qv::Lexicon words(Text(list), Spanish());
    EXPECT_EQ(SearchPattern(words, "############", "CH", 12).words, Words{"CHABDEFGIJLMN"});
    EXPECT_EQ(SearchPattern(words, "############", "CH", 13).words, list);
    // English over UTF-8: 12 letters, 13 bytes.
    const qv::Lexicon english(Text({"ÉTATSUNISIEN"}), English());
    EXPECT_EQ(SearchPattern(english, "############", "É", 12).words, Words{"ÉTATSUNISIEN"});
    EXPECT_EQ(SearchPattern(english, "############", "É", 11).words, Words{});
}

// ---- The coded list and its cursor ----

TEST(CodedWords, CursorGivesEveryCoveredWordWithItsBytes)
{
    // Several words a line, uncovered ones between, more than one stretch of
    // stored positions, and a word of more than 255 tiles.
    Words list;
    std::string expected;
    for (int i = 0; i < 300; ++i)
        list.push_back(i % 3 == 0 ? "KIWI" + std::to_string(i) : (i % 3 == 1 ? "CHICO LLAMA" : "niño"));
    list.push_back(std::string(300, 'A'));
    const qv::CodedWords words(Text(list), Spanish());
    Words seen;
    qv::CodedWords::Cursor cursor(words);
    while (cursor.Next())
        seen.emplace_back(cursor.Word());
    Words want;
    for (const std::string& l : list) {
        if (l.rfind("KIWI", 0) == 0)
            continue;
        if (l == "CHICO LLAMA") {
            want.push_back("CHICO");
            want.push_back("LLAMA");
        } else {
            want.push_back(l);
        }
    }
    EXPECT_EQ(seen, want);
    // Only every second word asked for: found from the stored positions.
    qv::CodedWords::Cursor sparse(words);
    std::size_t k = 0;
    while (sparse.Next()) {
        if (k % 37 == 5) {
            EXPECT_EQ(sparse.Word(), want[k]) << k;
        }
        ++k;
    }
    EXPECT_EQ(SearchRack(words, std::string(300, '#'), qv::SearchKind::Rack).perfect, Words{std::string(300, 'A')});
}

TEST(CodedWords, CacheBuildsAgainOnlyForANewSnapshotOrSet)
{
    qv::WordList list;
    list.Append("CHICO");
    qv::CodedWordsCache cache;
    const auto first = cache.For(list.Snapshot(), Spanish());
    EXPECT_EQ(cache.For(list.Snapshot(), Spanish()), first);
    list.Append("CARRO");
    const auto second = cache.For(list.Snapshot(), Spanish());
    EXPECT_NE(second, first);
    EXPECT_EQ(SearchRack(*second, "CARRO", qv::SearchKind::Rack).words, Words{"CARRO"});
    EXPECT_NE(cache.For(list.Snapshot(), Catalan()), second);
}

// ---- English: the byte searches, word for word ----

TEST(EnglishSet, PlaysBytesAsWithoutTileSets)
{
    const auto english = std::make_shared<const qv::TileSet>(qv::TileSet::English());
    EXPECT_TRUE(english->PlaysBytes());
    const auto file = Set("english.tiles");
    EXPECT_TRUE(file->PlaysBytes());
    EXPECT_EQ(file->OwnName(), "English");
    ASSERT_EQ(file->Tiles().size(), english->Tiles().size());

    // A space tile and '#' in an entry as without tile sets; lower-case
    // entries match as upper-case ones do.
    const qv::Lexicon words(Text({"cat", "CAT", "A#", "TACT", "CATS"}), english);
    EXPECT_EQ(SearchRack(words, "CAT#", qv::SearchKind::Rack).words, (Words{"cat", "CAT", "A#", "TACT", "CATS"}));
    EXPECT_EQ(SearchRack(words, "CAT#", qv::SearchKind::Rack).perfect, (Words{"TACT", "CATS"}));
    EXPECT_EQ(SearchRack(words, "C AT", qv::SearchKind::Rack).perfect, Words{});
    EXPECT_EQ(SearchPattern(words, " S ", "CAT.", 12).words, (Words{"CATS"}));
}

// English needs no tiles folder: the set compiled in is
// data/tiles/english.tiles byte for byte, and reads as that file does.
TEST(EnglishSet, IsCompiledInFromItsFile)
{
    std::ifstream in(kTiles + "/english.tiles", std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(qv::kEnglishTileSetText, file);

    const qv::TileSet fromFile = *Set("english.tiles");
    const qv::TileSet english = qv::TileSet::English();
    const qv::TileSet none = qv::TileCatalogue({}).Find("english");
    for (const qv::TileSet* built : {&english, &none}) {
        EXPECT_EQ(built->EnglishName(), fromFile.EnglishName());
        EXPECT_EQ(built->OwnName(), fromFile.OwnName());
        EXPECT_EQ(built->Locale(), fromFile.Locale());
        EXPECT_TRUE(built->PlaysBytes());
        EXPECT_EQ(built->Path(), "");
        ASSERT_EQ(built->Tiles().size(), fromFile.Tiles().size());
        for (std::size_t i = 0; i < built->Tiles().size(); ++i)
            EXPECT_EQ(built->Tiles()[i].letters, fromFile.Tiles()[i].letters);
    }
    EXPECT_THROW(qv::TileCatalogue({}).Find("Spanish"), qv::Error);
}

// A rack drawn from the bundled list's letters, so that it finds words.
std::string RandomRack(std::mt19937& rng)
{
    const auto& all = BundledWords();
    std::string rack;
    const int blanks = std::uniform_int_distribution<int>(0, 2)(rng);
    for (int i = 0; i < 7 - blanks; ++i) {
        const std::string_view w = all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(rng)];
        rack += w[std::uniform_int_distribution<std::size_t>(0, w.size() - 1)(rng)];
    }
    rack.append(static_cast<std::size_t>(blanks), '#');
    return rack;
}

TEST(EnglishSet, SameWordsAsTheByteSearchesOnTheBundledList)
{
    const std::string& text = [] {
        static std::string t;
        std::ifstream in(QV_DATA_DIR "/twx.txt", std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        t = ss.str();
        return t;
    }();
    const auto snapshot = std::make_shared<const std::string>(text);
    // The English set, and A to Z played as tiles with the default values:
    // over an upper-case A-Z list both must give the byte searches' words.
    std::string atoz = "set Tiles | Tiles | en\n";
    for (char c = 'A'; c <= 'Z'; ++c)
        atoz += std::string(1, c) + " " +
                std::to_string(qv::LetterValue(qv::kDefaultLetterValues, c)) + "\n";
    const auto tiles = std::make_shared<const qv::TileSet>(qv::ParseTileSet(atoz, "test"));
    const auto english = std::make_shared<const qv::TileSet>(qv::TileSet::English());
    const qv::Lexicon byEnglish(snapshot, english), byTiles(snapshot, tiles);
    const qv::LetterTable values(qv::kDefaultLetterValues);

    std::mt19937 rng(16);
    for (int round = 0; round < 10; ++round) {
        const std::string rack = RandomRack(rng);
        for (qv::SearchKind kind : {kRack, kAll}) {
            const std::string r = kind == kRack ? rack : rack.substr(0, 2);
            const qv::RackTest test(r, kind);
            Matches want;
            for (std::string_view w : BundledWords()) {
                if (!test(w))
                    continue;
                want.words.emplace_back(w);
                if (w.size() == r.size())
                    want.perfect.emplace_back(w);
            }
            for (const qv::Lexicon* words : {&byEnglish, &byTiles}) {
                const Matches got = SearchRack(*words, r, kind);
                EXPECT_EQ(got.words, want.words) << r << " kind " << static_cast<int>(kind);
                EXPECT_EQ(got.perfect, want.perfect) << r << " kind " << static_cast<int>(kind);
            }
        }
        const std::string w(BundledWords()[rng() % BundledWords().size()]);
        const std::string pattern = w.size() > 3 ? "." + w.substr(1, 2) + "_" : "@" + w;
        const qv::PatternTest test(rack, qv::ConvertPattern(pattern), 12);
        Words want;
        for (std::string_view word : BundledWords())
            if (test(word))
                want.emplace_back(word);
        EXPECT_EQ(SearchPattern(byEnglish, rack, pattern, 12).words, want) << pattern << " " << rack;
        EXPECT_EQ(SearchPattern(byTiles, rack, pattern, 12).words, want) << pattern << " " << rack;
        for (const std::string& m : want) {
            EXPECT_EQ(byTiles.Points(m), values.WordPoints(m)) << m;
            EXPECT_EQ(byEnglish.Points(m), values.WordPoints(m)) << m;
        }
    }
}

// ---- One encoding per file ----

TEST(Encoding, TypedTextTakesTheListsEncoding)
{
    std::string out;
    EXPECT_TRUE(qv::TypedToListBytes("CAFÉ", qv::TextEncoding::Latin1, out));
    EXPECT_EQ(out, "CAF\xC9");
    EXPECT_FALSE(qv::TypedToListBytes("ŁÓDŹ", qv::TextEncoding::Latin1, out)); // Ł is beyond Latin-1
    EXPECT_TRUE(qv::TypedToListBytes("ŁÓDŹ", qv::TextEncoding::Utf8, out));
    EXPECT_EQ(out, "ŁÓDŹ");
    EXPECT_FALSE(qv::TypedToListBytes("\xC9", qv::TextEncoding::Latin1, out)); // not typed text

    qv::WordList list;
    EXPECT_EQ(qv::EncodingOf(list.Text()), qv::TextEncoding::Utf8);
    list.Append("CAT");
    list.Append("CAFÉ");
    EXPECT_EQ(qv::EncodingOf(list.Text()), qv::TextEncoding::Utf8);
    list.Append("CAF\xC9");
    EXPECT_EQ(qv::EncodingOf(list.Text()), qv::TextEncoding::Latin1);
}

TEST(Encoding, EnglishRackAndPatternAreComparedInLatin1)
{
    const auto english = std::make_shared<const qv::TileSet>(qv::TileSet::English());
    const qv::Lexicon latin1(Text({"CAF\xC9", "CAFE"}), english);
    EXPECT_EQ(SearchRack(latin1, "ÉFAC", qv::SearchKind::Rack).perfect, Words{"CAF\xC9"});
    EXPECT_EQ(SearchPattern(latin1, "", "CAFÉ", 12).words, Words{"CAF\xC9"});
    EXPECT_TRUE(SearchRack(latin1, "ŁA", qv::SearchKind::Rack).refused);
    EXPECT_TRUE(SearchPattern(latin1, "", "Ł", 12).refused);
    // A UTF-8 list: É is one tile, as in Latin-1.
    const qv::Lexicon utf8(Text({"CAFÉ"}), english);
    EXPECT_EQ(SearchRack(utf8, "ÉFAC", qv::SearchKind::Rack).perfect, Words{"CAFÉ"});
    EXPECT_EQ(SearchRack(utf8, "FAC#", qv::SearchKind::Rack).perfect, Words{"CAFÉ"});
    EXPECT_EQ(SearchRack(utf8, "EFAC", qv::SearchKind::Rack).words, Words{});
}

// ---- Points, order, upper-casing ----

TEST(TilePoints, SumOfTileValues)
{
    const qv::Lexicon spanish(Text({"CHICO"}), Spanish());
    EXPECT_EQ(spanish.Points("CHICO"), 10);
    EXPECT_EQ(spanish.Points("niño"), 11);
    EXPECT_EQ(spanish.Points("ZORRO"), 10 + 1 + 8 + 1);
    EXPECT_THROW(spanish.Points("KILO"), qv::Error);
    const qv::Lexicon english(Text({"QUIZ"}), English());
    EXPECT_EQ(english.Points("QUIZ"), 22);
    EXPECT_EQ(english.Points("quiz"), 22); // the tiles of a word, whatever its case
    EXPECT_THROW(english.Points("QU-IZ"), qv::Error); // the letter values' conversion error
    const qv::Lexicon ones(Text({"QUIZ"}), English(), "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1");
    EXPECT_EQ(ones.Points("quiz"), 4);
}

TEST(TileOrder, EachSetSortsByItsLanguage)
{
    // Spanish: Ñ is a letter after N; the root order takes it for an N.
    EXPECT_GT(Spanish()->Order().Compare("ÑU", "NZ"), 0);
    EXPECT_LT(Spanish()->Order().Compare("ÑU", "OSO"), 0);
    EXPECT_LT(qv::Collation::User().Compare("ÑU", "NZ"), 0);
    EXPECT_EQ(&qv::TileSet::English().Order(), &qv::Collation::User());
    EXPECT_EQ(Spanish()->Order().Compare("niño", "NIÑO"), 0); // case ignored
}

TEST(TileUpperCase, LettersOfTheSetsAlphabet)
{
    EXPECT_EQ(Spanish()->UpperCaseField("niño canción #."), "NIÑO CANCIÓN #.");
    EXPECT_EQ(Spanish()->UpperCaseField("çkw"), "çKW"); // a-z always; ç is no Spanish letter
    EXPECT_EQ(Catalan()->UpperCaseField("col·legi plaça ŀl"), "COL·LEGI PLAÇA ĿL");
    EXPECT_EQ(Set("polish.tiles")->UpperCaseField("źdźbło"), "ŹDŹBŁO");
    EXPECT_EQ(qv::TileSet::English().UpperCaseField("niño"), "NIñO"); // as without tile sets
}

// ---- Refine filters in tiles ----

class ListSource : public qv::WordSource {
public:
    explicit ListSource(Words items) : words(std::move(items)) {}
    int Count() override { return static_cast<int>(words.size()); }
    std::string_view Item(int index) override { return words.at(static_cast<std::size_t>(index)); }
    Words words;
};

// The wizard's filters as the program runs them: through the Lexicon of the
// list the items came from.
struct RefineCase {
    const char* name;
    const char* set; // "es", "ca" or "en"
    int length;      // kByLetters: by letters
    qv::RefineLetterMode mode;
    const char* letters;
    Words source; // also the list's words: Latin-1 bytes make a Latin-1 list
    Words expected;
};

constexpr int kByLetters = -100;
constexpr int kLongest = qv::kLongestWords;
constexpr qv::RefineLetterMode kStarts = qv::RefineLetterMode::StartingWith;
constexpr qv::RefineLetterMode kWith = qv::RefineLetterMode::With;
constexpr qv::RefineLetterMode kEnds = qv::RefineLetterMode::EndingWith;

void PrintTo(const RefineCase& c, std::ostream* os) { *os << c.name; }

class TileRefine : public testing::TestWithParam<RefineCase> {};

TEST_P(TileRefine, LengthInTilesAndLettersTileByTile)
{
    const RefineCase& c = GetParam();
    std::vector<std::string> words;
    for (const std::string& w : c.source) {
        const std::string_view t = qv::TrimControlsAndSpaces(w);
        if (!t.empty())
            words.emplace_back(t);
    }
    const qv::Lexicon lexicon(Text(words), SetPtrOf(c.set));
    ListSource s(c.source);
    int turns = 0;
    const qv::RefineTurn turn = [&turns] { ++turns; };
    const Words got = c.length == kByLetters ? lexicon.WordsWithLetters(c.mode, c.letters, s, turn)
                                             : lexicon.WordsOfLength(c.length, s, turn);
    EXPECT_EQ(got, c.expected);
    if (!c.source.empty()) {
        EXPECT_GT(turns, 0);
    }
}

const Words kSpanishSource = {"CHICO", "CASA", "LLAMAS", "CARRO", "COCHE", "KILO", " LLAMA "};

const RefineCase kRefineCases[] = {
    {"es_length_4", "es", 4, kStarts, nullptr, kSpanishSource, {"CHICO", "CASA", "CARRO", "COCHE", " LLAMA "}},
    {"es_length_5", "es", 5, kStarts, nullptr, kSpanishSource, {"LLAMAS"}},
    {"es_longest", "es", kLongest, kStarts, nullptr, kSpanishSource, {"LLAMAS"}},
    {"es_length_0", "es", 0, kStarts, nullptr, kSpanishSource, {}},
    {"es_starts_c", "es", kByLetters, kStarts, "C", kSpanishSource, {"CASA", "CARRO", "COCHE"}},
    {"es_starts_ch", "es", kByLetters, kStarts, "CH", kSpanishSource, {"CHICO"}},
    {"es_starts_lower_c", "es", kByLetters, kStarts, "c", kSpanishSource, {"CASA", "CARRO", "COCHE"}},
    {"es_with_h", "es", kByLetters, kWith, "H", kSpanishSource, {}},
    {"es_with_ch", "es", kByLetters, kWith, "CH", kSpanishSource, {"CHICO", "COCHE"}},
    {"es_ends_ro", "es", kByLetters, kEnds, "RO", kSpanishSource, {}}, // CARRO ends RR-O
    {"es_ends_rro", "es", kByLetters, kEnds, "RRO", kSpanishSource, {"CARRO"}},
    {"es_starts_k", "es", kByLetters, kStarts, "K", kSpanishSource, {}},
    {"es_no_letters", "es", kByLetters, kStarts, "", kSpanishSource, {}},
    // English: each character a tile, in the list's encoding, any case.
    {"en_with_h", "en", kByLetters, kWith, "H", kSpanishSource, {"CHICO", "COCHE"}},
    {"en_length_counts_letters", "en", 4, kStarts, nullptr, {"ÉTAT", "CAFÉS", "ÉTATS"}, {"ÉTAT"}},
    {"en_longest_counts_letters", "en", kLongest, kStarts, nullptr, {"ÉTÉ", "CAFE"}, {"CAFE"}},
    {"en_length_lower_case", "en", 3, kStarts, nullptr, {"cat", "DOGS"}, {"cat"}},
    {"en_starts_latin1", "en", kByLetters, kStarts, "É", {"\xC9TAT", "ETAT"}, {"\xC9TAT"}},
    {"en_contains_latin1", "en", kByLetters, kWith, "É", {"CAF\xC9", "CAFE"}, {"CAF\xC9"}},
    {"en_length_latin1", "en", 4, kStarts, nullptr, {"CAF\xC9", "CAF\xC9S"}, {"CAF\xC9"}},
    {"en_letters_any_case", "en", kByLetters, kWith, "AT", {"cat", "DOG", "Bat"}, {"cat", "Bat"}},
    {"en_letters_accent_any_case", "en", kByLetters, kStarts, "é", {"ÉTAT", "etat"}, {"ÉTAT"}},
    {"en_ends_not_alone", "en", kByLetters, kEnds, "S", {"gas", "s"}, {"gas"}},
};

INSTANTIATE_TEST_SUITE_P(Tiles, TileRefine, testing::ValuesIn(kRefineCases),
                         [](const testing::TestParamInfo<RefineCase>& p) { return p.param.name; });

// ---- The files ----

TEST(TileSetFiles, SpanishValuesAreTheStandardOnes)
{
    const std::vector<std::pair<std::string, int>> want = {
        {"A", 1},  {"B", 3}, {"C", 3}, {"CH", 5}, {"D", 2}, {"E", 1}, {"F", 4}, {"G", 2}, {"H", 4},  {"I", 1},
        {"J", 8},  {"L", 1}, {"LL", 8}, {"M", 3}, {"N", 1}, {"Ñ", 8}, {"O", 1}, {"P", 3}, {"Q", 5},  {"R", 1},
        {"RR", 8}, {"S", 1}, {"T", 1}, {"U", 1},  {"V", 4}, {"X", 8}, {"Y", 4}, {"Z", 10}};
    std::vector<std::pair<std::string, int>> got;
    for (const qv::Tile& t : Spanish()->Tiles())
        got.emplace_back(t.letters, t.points);
    EXPECT_EQ(got, want);
    EXPECT_EQ(Spanish()->OwnName(), "Español");
    EXPECT_EQ(Spanish()->Locale(), "es");
}

// Every bundled set gives its edition's full bag: the totals of the public
// distributions, and the exchange rule.
TEST(TileSetFiles, BundledSetsCountTheirEditionsBag)
{
    const struct {
        const char* file;
        int32_t bag, blanks;
        bool upToBag;
    } cases[] = {{"catalan", 100, 2, false}, {"dutch", 102, 2, false},  {"english", 100, 2, false},
                 {"french", 102, 2, false},  {"german", 102, 2, false}, {"italian", 120, 2, false},
                 {"polish", 100, 2, false},  {"portuguese", 120, 3, false}, {"spanish", 100, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const qv::TileSet set = qv::LoadTileSet(kTiles + "/" + c.file + ".tiles");
        ASSERT_TRUE(set.HasCounts());
        EXPECT_EQ(set.BagTiles(), c.bag);
        EXPECT_EQ(set.Blanks(), c.blanks);
        EXPECT_EQ(set.ExchangeUpToBag(), c.upToBag);
        for (const qv::Tile& t : set.Tiles())
            EXPECT_GT(t.count, 0) << t.letters;
    }
    const qv::TileSet english = qv::TileSet::English();
    EXPECT_EQ(english.BagTiles(), 100);
    EXPECT_EQ(english.CountOf('E'), 12);
    EXPECT_EQ(english.CountOf('Q'), 1);
    const qv::TileSet spanish = *Spanish();
    EXPECT_EQ(spanish.CountOf(spanish.CodeRack("RR")[0]), 1);
    EXPECT_EQ(spanish.CountOf(spanish.CodeRack("A")[0]), 12);
}

TEST(TileSetFiles, ExchangeRule)
{
    const qv::TileSet english = qv::TileSet::English();
    const qv::TileSet spanish = *Spanish();
    const qv::TileSet bare = qv::ParseTileSet("set X | Y | es\nA 1\nB 2\n", "bare");
    const struct {
        const qv::TileSet* set;
        int32_t bag, rack, most;
    } cases[] = {{&english, 7, 7, 7}, {&english, 6, 7, 0}, {&english, 86, 3, 3}, {&spanish, 3, 7, 3},
                 {&spanish, 0, 7, 0}, {&spanish, 20, 5, 5}, {&bare, 50, 7, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.set->MaxExchange(c.bag, c.rack), c.most) << c.set->EnglishName() << " " << c.bag;
    EXPECT_FALSE(bare.HasCounts());
    EXPECT_EQ(bare.Tiles()[0].count, 0);
}

TEST(TileSetFiles, NounsCapitalisedIsTheFilesWordNotTheLocales)
{
    const struct {
        std::string text;
        bool nouns;
    } cases[] = {
        {"set X | Y | de\nA 1\n", false}, // a German locale alone says nothing
        {"set X | Y | es\nnouns capitalised\nA 1\n", true},
        {"set X | Y | de\nA 1 x20\n  nouns   capitalised  \n", true},
        // Tiles A to Z without points: the letter values' set keeps it.
        {"set X | Y | de\nnouns capitalised\nA\nB\nC\nD\nE\nF\nG\nH\nI\nJ\nK\nL\nM\nN\nO\nP\nQ\nR\nS\nT\nU"
         "\nV\nW\nX\nY\nZ\n",
         true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qv::ParseTileSet(c.text, "my.tiles").CapitalisesNouns(), c.nouns) << c.text;
    for (const char* name : {"catalan", "dutch", "english", "french", "german", "italian", "polish", "portuguese",
                             "spanish"})
        EXPECT_EQ(qv::LoadTileSet(QV_DATA_DIR "/tiles/" + std::string(name) + ".tiles").CapitalisesNouns(),
                  std::string(name) == "german")
            << name;
    EXPECT_FALSE(qv::TileSet::English().CapitalisesNouns());
}

TEST(TileSetFiles, MenuListsTheBuiltInSetsInOrder)
{
    std::vector<std::string> names;
    for (const qv::TileSetEntry& e : qv::ListTileSets({kTiles}))
        names.push_back(e.ownName);
    EXPECT_EQ(names, (std::vector<std::string>{"English", "Español", "Català", "Français", "Deutsch", "Italiano",
                                               "Polski", "Português", "Nederlands"}));
    EXPECT_TRUE(qv::ListTileSets({"/nonexistent-folder"}).empty());
}

TEST(TileSetFiles, TheCatalogueReadsTheFolderOnce)
{
    const qvtest::ScratchFolder scratch{"qv_tiles"};
    const auto copy = [&scratch](const std::string& file) {
        std::ifstream in(kTiles + "/" + file, std::ios::binary);
        scratch.Put(file, std::string(std::istreambuf_iterator<char>(in), {}));
    };
    copy("spanish.tiles");
    const qv::TileCatalogue catalogue({scratch.Root().string()});
    copy("catalan.tiles");
    // The set added after the reading is not seen, by the list or by name...
    ASSERT_EQ(catalogue.Entries().size(), 1u);
    EXPECT_EQ(catalogue.Entries()[0].ownName, "Español");
    EXPECT_EQ(catalogue.Find("Spanish").OwnName(), "Español");
    EXPECT_THROW(catalogue.Find("Catalan"), qv::Error);
    EXPECT_TRUE(catalogue.ForSetting("Catalan").PlaysBytes());
    // ...until a new catalogue reads the folder again.
    const qv::TileCatalogue again({scratch.Root().string()});
    EXPECT_EQ(again.Entries().size(), 2u);
    EXPECT_EQ(again.Find("Catalan").OwnName(), "Català");
}

TEST(TileSetFiles, FoundByEitherNameInAnyCaseOrByPath)
{
    const qv::TileCatalogue catalogue({kTiles});
    EXPECT_EQ(catalogue.Find("spanish").OwnName(), "Español");
    EXPECT_EQ(catalogue.Find("ESPAÑOL").OwnName(), "Español");
    EXPECT_EQ(catalogue.Find("català").EnglishName(), "Catalan");
    EXPECT_EQ(catalogue.Find(kTiles + "/polish.tiles").OwnName(), "Polski");
    EXPECT_THROW(catalogue.Find("Klingon"), qv::Error);
    EXPECT_TRUE(catalogue.ForSetting("").PlaysBytes());
    EXPECT_TRUE(catalogue.ForSetting("Klingon").PlaysBytes());
    EXPECT_EQ(catalogue.ForSetting("Deutsch").EnglishName(), "German");
}

struct ParseCase {
    const char* name;
    const char* text;
    const char* error; // empty: reads
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ErrorsNameTheLine)
{
    const ParseCase& c = GetParam();
    if (*c.error == '\0') {
        EXPECT_NO_THROW(qv::ParseTileSet(c.text, "my.tiles"));
        return;
    }
    try {
        qv::ParseTileSet(c.text, "my.tiles");
        ADD_FAILURE() << "no error";
    } catch (const qv::Error& e) {
        EXPECT_EQ(std::string(e.what()), c.error);
    }
}

const ParseCase kParseCases[] = {
    {"minimal", "set X | Y | es\nA 1\n", ""},
    {"comments_blanks_crlf_bom", "\xEF\xBB\xBF# c\r\n\r\n  set X | Y | es  \r\n\tA\t1 \r\n# A 2\r\n", ""},
    {"lower_case_tile_is_upper_cased", "set X | Y | es\nch 5\nC 3\nH 4\n", ""},
    {"no_set_line", "A 1\n", "my.tiles: no set line (set English name | own name | ICU locale)"},
    {"set_twice", "set X | Y | es\nset X | Y | es\nA 1\n", "my.tiles, line 2: the set is named twice"},
    {"set_missing_part", "set X | es\nA 1\n",
     "my.tiles, line 1: write the set line as: set English name | own name | ICU locale"},
    {"set_empty_part", "set X | | es\nA 1\n",
     "my.tiles, line 1: write the set line as: set English name | own name | ICU locale"},
    {"bad_locale", "set X | Y | e s\nA 1\n", "my.tiles, line 1: 'e s' is not an ICU locale name"},
    {"no_tiles", "set X | Y | es\n", "my.tiles: the set has no tiles"},
    {"bad_points", "set X | Y | es\nA 1\nB y3\n", "my.tiles, line 3: 'y3' is not a number of points (0 to 9999)"},
    {"negative_points", "set X | Y | es\nA -1\n", "my.tiles, line 2: '-1' is not a number of points (0 to 9999)"},
    {"extra_field", "set X | Y | es\nA 1 2\n", "my.tiles, line 2: write a tile as: letters points, and its count as x9"},
    {"counts", "set X | Y | es\nA 1 x7\nB 2 x7\nblanks 2\nexchange bag\n", ""},
    {"counts_a_to_z", "set X | Y | en\nA x1\nB x1\nC x1\nD x1\nE x1\nF x1\nG x1\nH x1\nI x1\nJ x1\nK x1\nL x1\n"
                      "M x1\nN x1\nO x1\nP x1\nQ x1\nR x1\nS x1\nT x1\nU x1\nV x1\nW x1\nX x1\nY x1\nZ x1\n", ""},
    {"bad_count", "set X | Y | es\nA 1 x7y\n", "my.tiles, line 2: 'x7y' is not a count of tiles (x0 to x999)"},
    {"count_too_big", "set X | Y | es\nA 1 x1000\n", "my.tiles, line 2: 'x1000' is not a count of tiles (x0 to x999)"},
    {"count_missing", "set X | Y | es\nA 1 x9\nB 2\nC 3 x9\n", "my.tiles, line 3: the tile B has no count (line 2 gives one)"},
    {"blanks_without_counts", "set X | Y | es\nA 1\nblanks 2\n", "my.tiles, line 3: the tiles have no counts (write them as: A 1 x9)"},
    {"exchange_without_counts", "set X | Y | es\nA 1\nexchange 7\n", "my.tiles, line 3: the tiles have no counts (write them as: A 1 x9)"},
    {"bad_blanks", "set X | Y | es\nA 1 x20\nblanks two\n", "my.tiles, line 3: write the blanks as: blanks count (0 to 99)"},
    {"blanks_twice", "set X | Y | es\nA 1 x20\nblanks 2\nblanks 2\n", "my.tiles, line 4: the blanks are given twice (line 3)"},
    {"bad_exchange", "set X | Y | es\nA 1 x20\nexchange 0\n",
     "my.tiles, line 3: write the exchange rule as: exchange smallest-bag (1 to 99), or: exchange bag"},
    {"exchange_twice", "set X | Y | es\nA 1 x20\nexchange 7\nexchange bag\n", "my.tiles, line 4: the exchange rule is given twice (line 3)"},
    {"nouns_fields", "set X | Y | de\nA 1\nnouns\n", "my.tiles, line 3: write the nouns line as: nouns capitalised"},
    {"nouns_unknown", "set X | Y | de\nA 1\nnouns capitalized\n",
     "my.tiles, line 3: write the nouns line as: nouns capitalised"},
    {"nouns_twice", "set X | Y | de\nnouns capitalised\nA 1\nnouns capitalised\n",
     "my.tiles, line 4: the nouns are given twice (line 2)"},
    {"bag_too_small", "set X | Y | es\nA 1 x5\nB 1 x5\nblanks 2\n", "my.tiles: a full bag of 12 tiles cannot fill two racks"},
    {"bag_too_big", "set X | Y | es\nA 1 x999\nB 1 x999\n", "my.tiles: a full bag of 1998 tiles (at most 1000)"},
    {"duplicate_tile", "set X | Y | es\nCH 1\nA 1\nch 2\n", "my.tiles, line 4: the tile CH is listed twice (line 2)"},
    {"blank_tile", "set X | Y | es\nA#B 1\n", "my.tiles, line 2: the tile holds '#', which racks and patterns use"},
    {"dot_in_tile", "set X | Y | es\nL.L 1\n", "my.tiles, line 2: the tile holds '.', which racks and patterns use"},
    {"missing_points", "set X | Y | es\nA 1\nB\n", "my.tiles, line 3: the tile B has no points"},
    {"no_points_not_a_to_z", "set X | Y | es\nA\nB\n",
     "my.tiles: tiles without points must be the letters A to Z in order, without folds (their points are the "
     "letter values)"},
    {"mixed_tile", "set X | Y | es\nA1 1\n", "my.tiles, line 2: the tile A1 mixes letters and digits"},
    {"fold_uncovered", "set X | Y | es\nA 1\nfold Á K\n", "my.tiles, line 3: no tiles spell K"},
    {"fold_of_a_tile", "set X | Y | es\nA 1\nfold A A\n", "my.tiles, line 3: the fold of A would change the tile A"},
    {"fold_inside_a_tile", "set X | Y | ca\nL·L 1\nL 1\nfold · L\n",
     "my.tiles, line 4: the fold of · would change the tile L·L"},
    {"fold_twice", "set X | Y | es\nA 1\nfold Á A\nfold á A\n", "my.tiles, line 4: the fold of Á is given twice"},
    {"fold_fields", "set X | Y | es\nA 1\nfold Á\n", "my.tiles, line 3: write a fold as: fold letter letters"},
    {"not_utf8", "set X | Y | es\nA 1\n\xD1 1\n", "my.tiles, line 3: the line is not UTF-8 text"},
};

INSTANTIATE_TEST_SUITE_P(Tiles, ParseTest, testing::ValuesIn(kParseCases),
                         [](const testing::TestParamInfo<ParseCase>& p) { return p.param.name; });

TEST(TileSetFiles, TooManyLetterTiles)
{
    std::string text = "set X | Y | es\n";
    int n = 0;
    for (char32_t cp = 0x4E00; n < 53; ++cp, ++n) { // letters without case
        std::string tile;
        qv::AppendUtf8(tile, cp);
        text += tile + " 1\n";
    }
    try {
        qv::ParseTileSet(text, "big");
        ADD_FAILURE() << "no error";
    } catch (const qv::Error& e) {
        EXPECT_EQ(std::string(e.what()), "big, line 54: too many tiles of letters (at most 52)");
    }
}

TEST(TileSetFiles, UnreadableFile)
{
    EXPECT_THROW(qv::LoadTileSet(kTiles + "/missing.tiles"), qv::Error);
    try {
        qv::LoadTileSet("/nonexistent/x.tiles");
    } catch (const qv::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file /nonexistent/x.tiles");
    }
}

} // namespace
