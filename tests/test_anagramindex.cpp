// The anagram index against the plain scan (RackTest / PatternTest over every
// coded word in list order): the same words, in the same order, with the same
// perfect matches, in English (the bundled list), Spanish and Polish (Debian's
// lists), and after edits.
#include "engine/words/AnagramIndex.h"
#include "base/Error.h"
#include "engine/text/Collation.h"
#include "engine/words/MatchOrder.h"
#include "engine/words/SnapshotFile.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"
#include "tests/support/BundledWords.h"
#include "tests/support/CodedList.h"
#include "tests/support/QuerySet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using codedlist::CodedList;
using qv::AnagramIndex;
using qv::SearchKind;
using Ids = std::vector<AnagramIndex::WordId>;

const char* const kSpanish = "/usr/share/dict/spanish";
const char* const kPolish = "/usr/share/dict/polish";

CodedList FromWords(const std::vector<std::string>& words, const qv::TileSet& set = qv::TileSet::English())
{
    std::string text;
    for (const std::string& w : words)
        text += w + "\r\n";
    return codedlist::Code(std::make_shared<const std::string>(text), set);
}

// Words that are their own codes, straight from a vector (an empty one: a
// word no tile covers, which keeps its id).
CodedList FromCodes(const std::vector<std::string>& words)
{
    CodedList list;
    for (const std::string& w : words) {
        list.words.push_back(w);
        list.codes += w;
        list.start.push_back(static_cast<uint32_t>(list.codes.size()));
    }
    return list;
}

// ---- Small lists, answers written out -------------------------------------

const std::string kLong = std::string(70, 'A') + "Z"; // deeper than the trie goes

const std::vector<std::string> kSmall = {"CAT", "ACT", "TACT", "AT", "A", "CATS", "SCAT", "TA", "ZA", kLong, "CAT"};

struct RackCase {
    std::string rack;
    SearchKind mode;
    Ids words;
    Ids perfect;
};

TEST(AnagramIndexSmall, RackAnswersInListOrder)
{
    const CodedList list = FromWords(kSmall);
    const AnagramIndex index = codedlist::IndexOf(list);
    const std::vector<RackCase> cases = {
        {"CAT", SearchKind::Rack, {0, 1, 3, 4, 7, 10}, {0, 1, 10}},
        {"TAC", SearchKind::Rack, {0, 1, 3, 4, 7, 10}, {0, 1, 10}},
        {"CAT#", SearchKind::Rack, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}, {2, 5, 6}}, // a blank for T, S or Z
        {"##", SearchKind::Rack, {3, 4, 7, 8}, {3, 7, 8}},
        {"", SearchKind::Rack, {}, {}},
        {"Q", SearchKind::Rack, {}, {}},
        {"CTT", SearchKind::Rack, {}, {}}, // no A, no blank
        {std::string(70, 'A') + "Z", SearchKind::Rack, {4, 8, 9}, {9}},
        {std::string(69, 'A') + "Z#", SearchKind::Rack, {3, 4, 7, 8, 9}, {9}},
        {std::string(70, 'A'), SearchKind::Rack, {4}, {}},
        {"TT", SearchKind::AllTiles, {2}, {}},
        {"ST", SearchKind::AllTiles, {5, 6}, {}},
        {"Z", SearchKind::AllTiles, {8, 9}, {}},
        {"Z#", SearchKind::AllTiles, {8, 9}, {8}}, // '#' asks nothing, but counts for perfect
        {"", SearchKind::AllTiles, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}},
        {"#", SearchKind::AllTiles, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {4}},
        {"Q", SearchKind::AllTiles, {}, {}},
        {"A T", SearchKind::AllTiles, {}, {}}, // a space: no word has one to spare
    };
    for (const RackCase& c : cases) {
        SCOPED_TRACE("rack '" + c.rack + "' mode " + std::to_string(static_cast<int>(c.mode)));
        const AnagramIndex::RackHits hits = index.Rack(c.rack, c.mode);
        EXPECT_EQ(hits.words, c.words);
        EXPECT_EQ(hits.perfect, c.perfect);
        const AnagramIndex::RackHits scan = codedlist::ScanRack(list, c.rack, c.mode);
        EXPECT_EQ(scan.words, c.words);
        EXPECT_EQ(scan.perfect, c.perfect);
    }
}

TEST(AnagramIndexSmall, PatternCandidatesHoldEveryAnswer)
{
    const CodedList list = FromWords(kSmall);
    const AnagramIndex index = codedlist::IndexOf(list);
    struct Case {
        std::string rack, pattern;
        Ids candidates, answers;
    };
    const std::vector<Case> cases = {
        {"CT", "A", {0, 1, 3, 4, 7, 10}, {0, 1, 3, 4, 7, 10}},
        {"CT", "?A?", {0, 1, 10}, {0, 10}},      // ACT has no letter before its A
        {"ST", "CA", {0, 1, 5, 6, 10}, {0, 5, 6, 10}},
        {"T#", "CA", {0, 1, 2, 5, 6, 10}, {0, 5, 6, 10}}, // no CA in a row in ACT, TACT
        {"T", "C@", {0, 1, 10}, {0, 10}},              // '@' is a board letter of any kind
        {"", "ZA", {8}, {8}},
        {"", "*", {}, {}},
        {"", "", {}, {}},
        {"CAT", "Q", {}, {}},
        {std::string(70, 'A'), "Z", {8}, {8}}, // the long word is longer than 12
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pattern '" + c.pattern + "' rack '" + c.rack + "'");
        EXPECT_EQ(index.PatternCandidates(c.rack, c.pattern, 12), c.candidates);
        EXPECT_EQ(codedlist::IndexPattern(list, index, c.rack, c.pattern, 12), c.answers);
        EXPECT_EQ(codedlist::ScanPattern(list, c.rack, c.pattern, 12), c.answers);
    }
    // The long word under a limit that lets it through.
    EXPECT_EQ(index.PatternCandidates(std::string(70, 'A'), "Z", 100), (Ids{8, 9}));
}

// ---- Real lists against the plain scan ------------------------------------

// A coded rack of `tiles` codes drawn as the list's codes occur, `blanks` of
// them blanks at random places.
std::string RandomRack(const std::vector<std::string_view>& covered, std::mt19937& rng, std::size_t tiles,
                       std::size_t blanks)
{
    std::string rack;
    for (std::size_t i = blanks; i < tiles; ++i)
        rack += queryset::LetterOf(covered, rng);
    for (std::size_t b = 0; b < blanks; ++b)
        rack.insert(std::uniform_int_distribution<std::size_t>(0, rack.size())(rng), 1, '#');
    return rack;
}

void ExpectRackSame(const CodedList& list, const AnagramIndex& index, const std::string& rack, SearchKind mode)
{
    const AnagramIndex::RackHits want = codedlist::ScanRack(list, rack, mode);
    const AnagramIndex::RackHits got = index.Rack(rack, mode);
    EXPECT_EQ(got.words, want.words) << "rack '" << rack << "' mode " << static_cast<int>(mode);
    EXPECT_EQ(got.perfect, want.perfect) << "rack '" << rack << "' mode " << static_cast<int>(mode);
}

void ExpectPatternSame(const CodedList& list, const AnagramIndex& index, const std::string& rack,
                       const std::string& pattern)
{
    EXPECT_EQ(codedlist::IndexPattern(list, index, rack, pattern, qv::kPatternMaxLength),
              codedlist::ScanPattern(list, rack, pattern, qv::kPatternMaxLength))
        << "pattern '" << pattern << "' rack '" << rack << "'";
}

// The fixed random set every language runs: `racks` racks of 1-12 tiles with
// 0-3 blanks in both modes (AllTiles with 1-4 tiles, as its answers are
// large), racks of blanks only, and the benchmark's query sets.
void ExpectListSame(const CodedList& list, std::size_t racks, std::size_t patterns)
{
    const AnagramIndex index = codedlist::IndexOf(list);
    ASSERT_EQ(index.WordCount(), list.Count());
    const std::vector<std::string_view> covered = list.Covered();
    ASSERT_FALSE(covered.empty());
    std::mt19937 rng(20261216);
    for (std::size_t k = 0; k < racks; ++k) {
        const std::size_t blanks = k % 4;
        const std::size_t tiles = std::max<std::size_t>(blanks, 1 + k % 12);
        ExpectRackSame(list, index, RandomRack(covered, rng, tiles, blanks), SearchKind::Rack);
        ExpectRackSame(list, index, RandomRack(covered, rng, 1 + k % 4, k % 2), SearchKind::AllTiles);
    }
    for (const std::string rack : {"", "#", "##", "###", "####"}) {
        ExpectRackSame(list, index, rack, SearchKind::Rack);
        ExpectRackSame(list, index, rack, SearchKind::AllTiles);
    }
    for (const std::string& rack : queryset::Racks(covered, std::min(racks, queryset::kRacks)))
        ExpectRackSame(list, index, rack, SearchKind::Rack);
    for (const auto& q : queryset::Patterns(covered, patterns))
        ExpectPatternSame(list, index, q.rack, q.pattern);
    // The pattern classes, which take a board letter of their kind.
    for (std::size_t k = 0; k < patterns / 4; ++k) {
        std::string pattern(1, queryset::LetterOf(covered, rng));
        pattern.insert(k % 2 == 0 ? pattern.begin() : pattern.end(), "@$~#"[k % 4]);
        ExpectPatternSame(list, index, RandomRack(covered, rng, 4, k % 2), pattern);
    }
}

// A list of seventy codes, the rare ones past what a sort key holds of a
// code: words of rare codes only must still sort, and be found, by their
// codes (a short word of the rarest code before a longer one of the next).
TEST(AnagramIndexSmall, RareCodesSortPastTheKey)
{
    std::vector<std::string> codes;
    for (int c = 0; c < 70; ++c)
        codes.emplace_back(1, static_cast<char>(0x41 + c));
    std::vector<std::string> words;
    // Code k the k-th most frequent, by far.
    for (int k = 0; k < 70; ++k)
        for (int n = 0; n < (75 - k) * 20; ++n)
            words.push_back(codes[static_cast<std::size_t>(k)]);
    // Every multiset of one to three of the codes around the ends of the
    // key's fields; each code as often as the others.
    std::vector<std::string> rare;
    for (int k : {28, 29, 30, 31, 32, 33, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69})
        rare.push_back(codes[static_cast<std::size_t>(k)]);
    std::vector<std::string> made;
    for (std::size_t a = 0; a < rare.size(); ++a) {
        made.push_back(rare[a]);
        for (std::size_t b = a; b < rare.size(); ++b) {
            made.push_back(rare[b] + rare[a]);
            for (std::size_t c = b; c < rare.size(); ++c)
                made.push_back(rare[c] + rare[a] + rare[b]);
        }
    }
    std::mt19937 rng(7);
    std::shuffle(made.begin(), made.end(), rng);
    words.insert(words.end(), made.begin(), made.end());
    const CodedList list = FromCodes(words);
    const AnagramIndex index = codedlist::IndexOf(list);
    for (int k = 0; k < 200; ++k) {
        std::string rack;
        for (int t = 0; t < 1 + k % 4; ++t)
            rack += rare[std::uniform_int_distribution<std::size_t>(0, rare.size() - 1)(rng)];
        rack += std::string(static_cast<std::size_t>(k % 3 == 2 ? 1 : 0), '#');
        ExpectRackSame(list, index, rack, SearchKind::Rack);
        ExpectRackSame(list, index, rack, SearchKind::AllTiles);
    }
}

// A large list builds on two threads: cut in halves at every step, the
// trie between two of the root's children. Small lists, forced onto two
// threads, give the index of one thread, whatever the cuts meet: an empty
// list, one word, words all under one root child, words the trie keeps
// beside it, runs of equal keys across the middle.
TEST(AnagramIndexSmall, TwoThreadsBuildWhatOneBuilds)
{
    std::vector<std::string> sameKey;
    for (int k = 0; k < 40; ++k)
        sameKey.push_back("AEIOUSTRLN" + std::string(1, static_cast<char>('A' + k % 26)));
    std::vector<std::string> oneChild;
    for (const char* w : {"EAT", "TEA", "ETA", "BEE", "E", "SEE", "TREE", "EE", "REST"})
        oneChild.emplace_back(w);
    const std::vector<std::vector<std::string>> lists = {
        {}, {"A"}, {"A", "B"}, kSmall, oneChild, sameKey, {"", "AB", "", kLong, "BA", ""},
    };
    std::mt19937 rng(5);
    for (std::size_t l = 0; l < lists.size(); ++l) {
        const CodedList list = FromCodes(lists[l]);
        const AnagramIndex one = codedlist::IndexOf(list, qv::Threads::One);
        const AnagramIndex two = codedlist::IndexOf(list, qv::Threads::Two);
        EXPECT_EQ(two.WordCount(), one.WordCount()) << "list " << l;
        EXPECT_EQ(two.Bytes(), one.Bytes()) << "list " << l;
        std::vector<std::string_view> covered = list.Covered();
        if (covered.empty())
            continue;
        for (int k = 0; k < 60; ++k) {
            const std::string rack = RandomRack(covered, rng, 1 + k % 9, k % 3);
            for (const SearchKind mode : {SearchKind::Rack, SearchKind::AllTiles}) {
                const AnagramIndex::RackHits a = one.Rack(rack, mode), b = two.Rack(rack, mode);
                EXPECT_EQ(b.words, a.words) << "list " << l << " rack '" << rack << "'";
                EXPECT_EQ(b.perfect, a.perfect) << "list " << l << " rack '" << rack << "'";
            }
            ExpectRackSame(list, two, rack, SearchKind::Rack);
        }
    }
}

// A window turns its event loop in the progress: reports come from the
// calling thread alone, in order, and never claim the build done before it is.
TEST(AnagramIndexLists, BuildReportsFromTheCallingThread)
{
    const CodedList list = codedlist::Code(codedlist::ReadText(QV_DATA_DIR "/twx.txt"), qv::TileSet::English());
    for (const qv::Threads threads : {qv::Threads::One, qv::Threads::Two}) {
        AnagramIndex::Builder b;
        for (std::size_t k = 0; k < list.Count(); ++k)
            b.Add(list.Codes(k));
        std::vector<std::size_t> seen;
        bool elsewhere = false;
        const std::thread::id caller = std::this_thread::get_id();
        const AnagramIndex index = b.Build(threads, [&](std::size_t done, std::size_t total) {
            elsewhere = elsewhere || std::this_thread::get_id() != caller;
            EXPECT_LT(done, total);
            seen.push_back(done);
        });
        EXPECT_FALSE(elsewhere);
        ASSERT_FALSE(seen.empty());
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        EXPECT_EQ(index.WordCount(), list.Count());
    }
}

TEST(AnagramIndexLists, EnglishBundledListAsTheScan)
{
    const CodedList list = codedlist::Code(codedlist::ReadText(QV_DATA_DIR "/twx.txt"), qv::TileSet::English());
    ASSERT_GT(list.Count(), 270000u);
    ExpectListSame(list, 150, queryset::kPatterns);
}

TEST(AnagramIndexLists, SpanishListAsTheScan)
{
    const auto text = codedlist::ReadText(kSpanish);
    if (!text)
        GTEST_SKIP() << kSpanish << " is missing (package wspanish)";
    const qv::TileSet set = qv::LoadTileSet(QV_DATA_DIR "/tiles/spanish.tiles");
    const CodedList list = codedlist::Code(text, set);
    ExpectListSame(list, 150, queryset::kPatterns);

    // Typed racks: multi-letter tiles, and blanks standing for one.
    const AnagramIndex index = codedlist::IndexOf(list);
    for (const char* typed : {"CHICO#", "C H I C O", "#ICO", "##ICO", "LLAMA", "#AMA", "CARRO", "CA#O", "ÑU#"}) {
        ExpectRackSame(list, index, set.CodeRack(typed), SearchKind::Rack);
        ExpectRackSame(list, index, set.CodeRack(typed), SearchKind::AllTiles);
    }
    // A blank stands for CH: CHICO is among the answers to #ICO.
    const std::string ch = set.CodeRack("CH");
    ASSERT_EQ(ch.size(), 1u);
    const AnagramIndex::RackHits hits = index.Rack(set.CodeRack("#ICO"), SearchKind::Rack);
    EXPECT_TRUE(std::any_of(hits.perfect.begin(), hits.perfect.end(),
                            [&](AnagramIndex::WordId id) { return list.Codes(id).find(ch[0]) != std::string::npos; }));
    ExpectPatternSame(list, index, set.CodeRack("CHO#"), set.CodePattern(".I.O"));
    ExpectPatternSame(list, index, set.CodeRack("LL"), set.CodePattern("_AMA"));
}

TEST(AnagramIndexLists, PolishListAsTheScan)
{
    const auto text = codedlist::ReadText(kPolish);
    if (!text)
        GTEST_SKIP() << kPolish << " is missing (package wpolish)";
    const CodedList list = codedlist::Code(text, qv::LoadTileSet(QV_DATA_DIR "/tiles/polish.tiles"));
    ASSERT_GT(list.Count(), 4000000u);
    // Fewer queries: each plain scan reads four million words.
    ExpectListSame(list, 24, 8);
}

// ---- Edits -------------------------------------------------------------------

// After each edit, the patched index answers as an index built afresh over
// the edited list and as the plain scan.
TEST(AnagramIndexEdits, FollowInsertAndErase)
{
    struct Edit {
        bool insert;
        AnagramIndex::WordId at;
        std::string word; // inserts
    };
    const std::vector<std::vector<Edit>> sequences = {
        {{true, 0, "TAC"}},                               // before every word
        {{true, 11, "TAC"}},                              // after every word
        {{false, 0, ""}, {false, 9, ""}},                 // the first word, then the last (the long one)
        {{true, 3, "CAST"}, {false, 3, ""}},              // an added word erased again
        {{true, 2, "ACTS"}, {true, 2, "Q1"}, {false, 0, ""}, {true, 5, kLong + "Z"}, {false, 6, ""}},
        {{true, 4, ""}, {false, 1, ""}},                  // a word no tile covers keeps its place
    };
    const std::vector<std::string> racks = {"CAT#", "ACST", "##", "Q1", std::string(70, 'A') + "ZZ"};
    for (const auto& edits : sequences) {
        std::vector<std::string> words = kSmall;
        AnagramIndex index = codedlist::IndexOf(FromWords(words));
        for (const Edit& e : edits) {
            if (e.insert) {
                words.insert(words.begin() + e.at, e.word);
                index.Insert(e.at, e.word);
            } else {
                words.erase(words.begin() + e.at);
                index.Erase(e.at);
            }
            const CodedList list = FromCodes(words);
            const AnagramIndex fresh = codedlist::IndexOf(list);
            ASSERT_EQ(index.WordCount(), words.size());
            for (const std::string& rack : racks)
                for (SearchKind mode : {SearchKind::Rack, SearchKind::AllTiles}) {
                    SCOPED_TRACE("after " + std::to_string(words.size()) + " words, rack " + rack);
                    const AnagramIndex::RackHits want = codedlist::ScanRack(list, rack, mode);
                    EXPECT_EQ(index.Rack(rack, mode).words, want.words);
                    EXPECT_EQ(index.Rack(rack, mode).perfect, want.perfect);
                    EXPECT_EQ(fresh.Rack(rack, mode).words, want.words);
                }
            EXPECT_EQ(codedlist::IndexPattern(list, index, "ST#", "CA", 12), codedlist::ScanPattern(list, "ST#", "CA", 12));
        }
    }
    AnagramIndex index = codedlist::IndexOf(FromWords(kSmall));
    EXPECT_THROW(index.Erase(11), qv::Error);
    EXPECT_THROW(index.Insert(12, "A"), qv::Error);
}

// Edits on the bundled list: a word added in its sorted place and one
// deleted, as Add and Del do.
TEST(AnagramIndexEdits, BundledListAddAndDel)
{
    const CodedList list = codedlist::Code(codedlist::ReadText(QV_DATA_DIR "/twx.txt"), qv::TileSet::English());
    AnagramIndex index = codedlist::IndexOf(list);
    std::vector<std::string_view> words = list.words;
    const std::string added = "QATZ";
    const auto at = static_cast<AnagramIndex::WordId>(
        std::lower_bound(words.begin(), words.end(), std::string_view(added)) - words.begin());
    words.insert(words.begin() + at, added);
    index.Insert(at, added);
    const auto cat = static_cast<AnagramIndex::WordId>(
        std::find(words.begin(), words.end(), std::string_view("CAT")) - words.begin());
    words.erase(words.begin() + cat);
    index.Erase(cat);
    std::string text;
    for (std::string_view w : words)
        text += std::string(w) + "\r\n";
    const CodedList edited = codedlist::Code(std::make_shared<const std::string>(text), qv::TileSet::English());
    for (const std::string rack : {"QATZ", "CAT#", "TAQZ##", "ACT"}) {
        ExpectRackSame(edited, index, rack, SearchKind::Rack);
        ExpectRackSame(edited, index, rack, SearchKind::AllTiles);
    }
    ExpectPatternSame(edited, index, "QZ", "AT");
}

// ---- Large tables -------------------------------------------------------------

// Tables of the index grow through the huge-page threshold and back: their
// bytes survive every move, large blocks sit on a 2 MB boundary.
TEST(LargeAllocator, TablesKeepTheirBytesAcrossTheThreshold)
{
    constexpr std::size_t kHuge = qv::LargeAllocator<char>::kHuge;
    qv::LargeVector<uint32_t> ids;
    for (uint32_t k = 0; k < kHuge / 2; ++k) // grows through 2 MB to 4 MB
        ids.push_back(k * 7);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(ids.data()) % kHuge, 0u);
    qv::LargeVector<uint32_t> copy = ids;
    copy.resize(kHuge / 4 - 1); // just under 2 MB
    copy.shrink_to_fit();
    for (uint32_t k = 0; k < copy.size(); k += 4093)
        ASSERT_EQ(copy[k], k * 7);
    EXPECT_EQ(ids.back(), static_cast<uint32_t>(kHuge / 2 - 1) * 7);
    qv::LargeString text(kHuge, 'x'); // exactly the threshold
    text += "end";
    EXPECT_EQ(text.substr(kHuge - 1), "xend");
}

// ---- A-Z ranks ---------------------------------------------------------------

TEST(WordRanks, SortAsTheMatchList)
{
    // Equal but for case: kept in list order, as the match list keeps them.
    const std::vector<std::string> small = {"b", "A", "a", "B", "ab", "A", "Ab"};
    const CodedList list = FromWords(small);
    const qv::WordRanks ranks(list.words, qv::Collation::User());
    Ids ids = {6, 5, 4, 3, 2, 1, 0};
    ranks.Sort(ids);
    EXPECT_EQ(ids, (Ids{1, 2, 5, 4, 6, 0, 3}));

    const auto check = [](const CodedList& l, const qv::Collation& coll, const Ids& answer) {
        const qv::WordRanks r(l.words, coll);
        Ids sorted = answer;
        r.Sort(sorted);
        std::vector<std::string_view> want;
        for (auto id : answer)
            want.push_back(l.words[id]);
        qv::SortAsMatchList(want, coll);
        std::vector<std::string_view> got;
        for (auto id : sorted)
            got.push_back(l.words[id]);
        EXPECT_EQ(got, want);
    };
    // A list out of order everywhere (ranked by keys), one in order but for
    // a few words moved (ranked by merging its runs), all ids asked; and a
    // list whose ranks one radix pass covers.
    std::vector<std::string> shuffled(BundledWords().begin(), BundledWords().begin() + 3000);
    std::vector<std::string> moved = shuffled;
    std::mt19937 rng(5);
    std::shuffle(shuffled.begin(), shuffled.end(), rng);
    std::vector<std::string> onePass(shuffled.begin(), shuffled.begin() + 1500);
    for (std::size_t k = 0; k < 20; ++k)
        std::swap(moved[k * 150], moved[k * 150 + 7 * (k % 3) + 1]);
    const std::vector<std::string> again(moved.begin() + 10, moved.begin() + 20);
    moved.insert(moved.begin() + 1000, again.begin(), again.end()); // equal words in two runs
    for (const auto* words : {&shuffled, &moved, &onePass}) {
        Ids all(words->size());
        std::iota(all.begin(), all.end(), AnagramIndex::WordId{0});
        std::reverse(all.begin(), all.end());
        check(FromWords(*words), qv::Collation::User(), all);
    }
    const CodedList english = codedlist::Code(codedlist::ReadText(QV_DATA_DIR "/twx.txt"), qv::TileSet::English());
    const AnagramIndex index = codedlist::IndexOf(english);
    check(english, qv::Collation::User(), index.Rack("AERST##", SearchKind::Rack).words);
    if (const auto text = codedlist::ReadText(kSpanish)) {
        const qv::TileSet set = qv::LoadTileSet(QV_DATA_DIR "/tiles/spanish.tiles");
        const CodedList spanish = codedlist::Code(text, set);
        // Ñ after N: the set's own order.
        check(spanish, set.Order(), codedlist::IndexOf(spanish).Rack(set.CodeRack("NIÑO##"), SearchKind::Rack).words);
    }
}

// Ranks past 22 bits (a list of Polish's size) sort in three radix passes;
// ranks as a kept file holds them stand for such a list without its words.
TEST(WordRanks, RanksOfMillionsSortInOrder)
{
    const std::size_t n = (std::size_t{1} << 22) + 4099;
    std::vector<uint32_t> perm(n);
    std::iota(perm.begin(), perm.end(), 0u);
    std::mt19937 rng(11);
    std::shuffle(perm.begin(), perm.end(), rng);
    qv::SnapshotWriter w;
    w.AddTable(perm);
    qv::SnapshotKey key;
    key.part = qv::SnapshotPart::Ranks;
    const std::string bytes = w.Finish(key);
    std::optional<qv::SnapshotReader> r = qv::SnapshotReader::Open(bytes, nullptr, key, 1);
    ASSERT_TRUE(r);
    const std::optional<qv::WordRanks> ranks = qv::WordRanks::Load(*r, n);
    ASSERT_TRUE(ranks);
    const auto byRank = [&](AnagramIndex::WordId a, AnagramIndex::WordId b) { return perm[a] < perm[b]; };
    // A few thousand ids (an answer's), then every id.
    for (const std::size_t count : {std::size_t{5000}, n}) {
        Ids ids(count);
        for (std::size_t k = 0; k < count; ++k)
            ids[k] = static_cast<AnagramIndex::WordId>(count == n ? n - 1 - k : rng() % n);
        Ids want = ids;
        std::stable_sort(want.begin(), want.end(), byRank);
        ranks->Sort(ids);
        EXPECT_TRUE(ids == want) << count;
    }
}

} // namespace
