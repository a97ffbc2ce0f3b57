#include "engine/words/Lexicon.h"
#include "engine/words/AnswerOrder.h"
#include "engine/words/WordSnapshot.h"
#include "engine/text/Collation.h"
#include "engine/words/AnagramIndex.h"
#include "base/Error.h"
#include "engine/board/Board.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardSolver.h"
#include "engine/words/MatchOrder.h"
#include "engine/words/PatternSearch.h"
#include "engine/words/RackSearch.h"
#include "engine/tiles/TileSet.h"
#include "engine/words/CodedWords.h"
#include "engine/words/TileIndex.h"
#include "engine/tiles/TileSetFile.h"
#include "engine/text/Tokenizer.h"
#include "tests/support/BundledWords.h"
#include "tests/support/QuerySet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Words = std::vector<std::string>;

std::shared_ptr<const std::string> Text(const Words& words)
{
    std::string text;
    for (const std::string& w : words)
        text += w + "\r\n";
    return std::make_shared<const std::string>(text);
}

Words Strings(const std::vector<std::string_view>& views) { return Words(views.begin(), views.end()); }

qv::SearchQuery Rack(std::string rack, qv::SearchKind kind = qv::SearchKind::Rack)
{
    return {kind, std::move(rack), {}, qv::kPatternMaxLength};
}

TEST(Lexicon, StepsTestABoundedNumberOfWords)
{
    // One match among 200 words: steps of 16 words end without it until it
    // comes, and the step after the last word says the search is done.
    Words list(200, "DOG");
    list[150] = "CAT";
    const qv::Lexicon lexicon(Text(list), nullptr);
    for (const char* rack : {"CAT", "cat"}) { // as the list spells it, then lower case, which the coding upper-cases
        qv::Lexicon::Search search = lexicon.Find(Rack(rack));
        qv::Match m;
        int steps = 0;
        bool found = false;
        while (!search.Done()) {
            ++steps;
            if (search.Next(m, 16)) {
                EXPECT_FALSE(found);
                found = true;
                EXPECT_EQ(m.word, "CAT");
                EXPECT_TRUE(m.perfect);
            }
        }
        EXPECT_TRUE(found);
        EXPECT_FALSE(search.Refused());
        EXPECT_FALSE(search.Next(m)); // done stays done
        EXPECT_GE(steps, 1);
    }
    // A step tests at most its budget of candidates: ACT holds the pattern's
    // letter and the rack's, so the index gives it, and its test turns it down.
    const qv::Lexicon coded(Text({"cat", "act", "cat"}), nullptr);
    qv::Lexicon::Search search = coded.Find({qv::SearchKind::Pattern, "AT", "C..", qv::kPatternMaxLength});
    qv::Match m;
    EXPECT_TRUE(search.Next(m, 1));
    EXPECT_EQ(m.word, "cat");
    EXPECT_FALSE(search.Next(m, 1)); // act
    EXPECT_FALSE(search.Done());
    EXPECT_TRUE(search.Next(m, 1));
    EXPECT_FALSE(search.Next(m, 1));
    EXPECT_TRUE(search.Done());
}

TEST(Lexicon, SearchKeepsTheWordsItStartedWith)
{
    qv::Lexicon lexicon(Text({"CHICO", "CAT"}), nullptr);
    qv::Lexicon::Search english = lexicon.Find(Rack("CHICO"));
    lexicon = qv::Lexicon(Text({"CHICOS"}),
                          std::make_shared<const qv::TileSet>(qv::LoadTileSet(QV_DATA_DIR "/tiles/spanish.tiles")));
    qv::Match m;
    ASSERT_TRUE(english.Next(m));
    EXPECT_EQ(m.word, "CHICO");
    EXPECT_TRUE(m.perfect); // five letters in English
    EXPECT_FALSE(english.Next(m));
    // The next search sees the new words and set: CHICOS is five tiles.
    const qv::Lexicon::Found spanish = lexicon.FindAll(Rack("CH I C O S"));
    EXPECT_EQ(Strings(spanish.perfect), Words{"CHICOS"});
    EXPECT_EQ(lexicon.Snapshot()->Coded().TilesOf("CHICOS"), 5u);
}

TEST(Lexicon, RefusesALetterTheListCannotHold)
{
    // English over a Latin-1 list: Ł cannot be in any word, and the window
    // beeps for it as for a word it cannot add.
    const qv::Lexicon latin1(Text({"CAF\xC9", "LAD"}), nullptr);
    EXPECT_EQ(latin1.Encoding(), qv::TextEncoding::Latin1);
    for (const qv::SearchQuery& q : {Rack("ŁAD"), Rack("Ł", qv::SearchKind::AllTiles),
                                     qv::SearchQuery{qv::SearchKind::Pattern, "AD", "Ł..", 12}}) {
        qv::Lexicon::Search s = latin1.Find(q);
        EXPECT_TRUE(s.Refused()) << q.rack << " " << q.pattern;
        EXPECT_TRUE(s.Done());
        EXPECT_TRUE(latin1.FindAll(q).refused);
    }
    // A UTF-8 list can hold it: no word has it, nothing refused.
    const qv::Lexicon utf8(Text({"CAFÉ", "LAD"}), nullptr);
    const qv::Lexicon::Found found = utf8.FindAll(Rack("ŁLAD"));
    EXPECT_FALSE(found.refused);
    EXPECT_EQ(Strings(found.words), Words{"LAD"});
}

// A rack letter no tile covers is coded as the byte U+0001; a list word of
// that byte is an ordinary word and must not match it, whether the list is
// its own coding (upper-case ASCII) or coded (a lower-case word present).
TEST(Lexicon, ARackLetterNoTileCoversMatchesNoWord)
{
    for (const Words& list : {Words{"\x01", "A"}, Words{"\x01", "A", "b"}}) {
        const qv::Lexicon lexicon(Text(list), nullptr);
        for (const char* rack : {"\xCE\xA9", "\xCE\xA9" "A"}) {
            const qv::Lexicon::Found found = lexicon.FindAll(Rack(rack));
            for (std::string_view w : found.words)
                EXPECT_NE(w, "\x01") << list.size() << " words, rack " << rack;
        }
    }
}

// The shared query set over the bundled list, upper-case ASCII and so its own
// coding, and over the same list with one lower-case word added, which makes
// English code every word: both ways give the same words, the added one aside.
TEST(Lexicon, PlainAndCodedListsAgree)
{
    const std::vector<std::string_view>& bundled = BundledWords();
    Words list(bundled.begin(), bundled.end());
    const qv::Lexicon plain(Text(list), nullptr);
    const std::string added = "zz";
    list.push_back(added);
    const qv::Lexicon coded(Text(list), nullptr);
    const auto without = [&added](const std::vector<std::string_view>& views) {
        Words out;
        for (std::string_view v : views)
            if (v != added)
                out.emplace_back(v);
        return out;
    };
    const auto check = [&](const qv::SearchQuery& q) {
        const qv::Lexicon::Found a = plain.FindAll(q);
        const qv::Lexicon::Found b = coded.FindAll(q);
        EXPECT_EQ(Strings(a.words), without(b.words)) << q.rack << " " << q.pattern;
        EXPECT_EQ(Strings(a.perfect), without(b.perfect)) << q.rack << " " << q.pattern;
        return a.words.size();
    };
    std::size_t found = 0;
    for (const std::string& rack : queryset::Racks(bundled, 12)) {
        found += check(Rack(rack));
        found += check(Rack(rack.substr(0, 2), qv::SearchKind::AllTiles));
    }
    for (const queryset::PatternQuery& p : queryset::Patterns(bundled, 8)) {
        std::string typed = p.pattern;
        for (char& c : typed)
            c = c == '?' ? '.' : (c == '*' ? '_' : c);
        found += check({qv::SearchKind::Pattern, p.rack, typed, qv::kPatternMaxLength});
    }
    EXPECT_GT(found, 300u);
}

// The answers a plain scan gives: every word of the text in order, coded as
// the Lexicon codes it, tested by RackTest / PatternTest.
qv::Lexicon::Found Scan(const qv::Lexicon& lexicon, const qv::SearchQuery& q)
{
    const qv::CodedWords coded(lexicon.Text(), lexicon.TilesPtr());
    qv::Lexicon::Found found;
    std::optional<qv::TileRackTest> rack;
    std::optional<qv::TilePatternTest> pattern;
    if (q.kind == qv::SearchKind::Pattern)
        pattern = qv::TilePatternTest::Make(coded, q.rack, q.pattern, q.maxLength);
    else
        rack = qv::TileRackTest::Make(coded, q.rack, q.kind);
    if (!rack && !pattern) {
        found.refused = true;
        return found;
    }
    std::string codes;
    std::size_t pos = 1;
    const std::string& text = *lexicon.Text();
    for (std::string_view w = qv::NextWord(text, pos); !w.empty(); w = qv::NextWord(text, pos)) {
        if (!coded.CodeWord(w, codes))
            continue;
        if (rack ? (*rack)(codes) : (*pattern)(codes)) {
            found.words.push_back(w);
            if (rack && codes.size() == rack->RackTiles())
                found.perfect.push_back(w);
        }
    }
    return found;
}

// FindSorted gives the scan's words in the match list's order.
void ExpectSortedAsMatchList(const qv::Lexicon& lexicon, const qv::SearchQuery& q, qv::Lexicon::Found want)
{
    qv::SortAsMatchList(want.words, lexicon.Order());
    qv::SortAsMatchList(want.perfect, lexicon.Order());
    const qv::Lexicon::Found got = lexicon.FindSorted(q);
    EXPECT_EQ(got.refused, want.refused) << q.rack << " " << q.pattern;
    EXPECT_EQ(Strings(got.words), Strings(want.words)) << q.rack << " " << q.pattern;
    EXPECT_EQ(Strings(got.perfect), Strings(want.perfect)) << q.rack << " " << q.pattern;
}

// Same words at the same places of the text, in the same order: a word
// found again in the wrong place would still spell the same.
void ExpectSameViews(const std::vector<std::string_view>& want, const std::vector<std::string_view>& got,
                     const std::string& what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        ASSERT_EQ(static_cast<const void*>(got[i].data()), static_cast<const void*>(want[i].data())) << what << " at " << i;
        ASSERT_EQ(got[i].size(), want[i].size()) << what << " at " << i;
    }
}

// However the list was prepared: walked through the anagram index, scanned
// over the kept codes, or coded for the one scan (a list prepared for the
// board alone).
struct Prepared {
    const char* name;
    qv::SnapshotParts parts;
};
const Prepared kPrepared[] = {
    {"index", qv::SnapshotParts::All()}, {"scan", qv::SnapshotParts::Scan()}, {"board only", qv::SnapshotParts::Board()}};

TEST(Lexicon, AnswersAreThePlainScans)
{
    // Lists whose ids and words part ways: quoted words holding spaces, words
    // no tile covers (skipped by the index's ids), a word of more tiles than
    // a count byte holds, lower case (coded, not the list's own bytes).
    const std::string longWord(300, 'a');
    const Words english = {"cat", "\"a cat\"", "tac", "caf\xC3\xA9", longWord, "act", "at", "\""};
    const Words spanish = {"CHICO", "C4T", "cocha", "LLAMA", "AMA", "ñu", "CAÑA", longWord, "\"CH ICO\"", "ACHO"};
    const auto spanishSet = std::make_shared<const qv::TileSet>(qv::LoadTileSet(QV_DATA_DIR "/tiles/spanish.tiles"));
    struct Case {
        std::string name;
        std::shared_ptr<const std::string> text;
        std::shared_ptr<const qv::TileSet> set;
        std::vector<qv::SearchQuery> queries;
    };
    std::vector<qv::SearchQuery> both = {
        Rack("CAT"), Rack("TAC#"), Rack("#"), Rack("##"), Rack("A", qv::SearchKind::AllTiles),
        Rack("#", qv::SearchKind::AllTiles), Rack(std::string(300, 'A')), Rack(std::string(299, 'A') + "#"),
        {qv::SearchKind::Pattern, "CT", ".A.", qv::kPatternMaxLength}, {qv::SearchKind::Pattern, "#", "_A_", 12},
        {qv::SearchKind::Pattern, "", "_", qv::kPatternMaxLength}};
    // A word of 70,000 letters: the words after it are too far from their
    // block's first to be found by a 16-bit step.
    const Words wide = {"cat", "tac", std::string(70000, 'x'), "act", "at", "ta"};
    std::vector<Case> cases = {{"English", Text(english), nullptr, both},
                               {"Spanish", Text(spanish), spanishSet, both},
                               {"English, a wide block", Text(wide), nullptr, both}};
    for (const char* typed : {"CHICO", "C H I C O", "#ICO", "ÑU", "LLAMA#", "CA#A"})
        cases[1].queries.push_back(Rack(typed));
    cases[1].queries.push_back({qv::SearchKind::Pattern, "CHO", ".I..", qv::kPatternMaxLength});
    cases[1].queries.push_back(Rack("CH", qv::SearchKind::AllTiles));
    // Texts cut as the window cuts them: runs of delimiters, quoted words
    // holding blanks and line ends, an unterminated quote, long words, '#'
    // and digits inside entries, lower case and Latin-1.
    const std::string longE(40, 'E');
    const std::string odd[] = {
        "",
        "\r\n\r\n \r\n",
        "CAT\r\nDOG\r\nACT TAC\r\n",
        "\"A B\" AB\r\n\"CAT\r\nS\" CATS\r\n",
        longE + "\r\nEE\r\n" + longE + "S\r\nE\r\n",
        "A\r\n\"unterminated CAT\r\nACT\r\n",
        "#A\r\nA#\r\n1A\r\na\r\n\xC9T\xC9\r\n",
    };
    std::vector<qv::SearchQuery> oddQueries;
    const std::string racks[] = {"", "#", "A#", "CAT#", "E#", "EEEE#" + std::string(38, 'E'), "A B", "\"A B\"",
                                 "T\xC3\x89\xC3\x89#"};
    for (const std::string& rack : racks) {
        oddQueries.push_back(Rack(rack));
        oddQueries.push_back(Rack(rack, qv::SearchKind::AllTiles));
        for (const char* pattern : {"", "_", "A", ".", "C_T", "E_", "\"", "@", "~A"})
            oddQueries.push_back({qv::SearchKind::Pattern, rack, pattern, 50});
    }
    for (const std::string& text : odd)
        cases.push_back({"text '" + text + "'", std::make_shared<const std::string>(text), nullptr, oddQueries});
    for (const Case& c : cases) {
        for (const Prepared& p : kPrepared) {
            const qv::Lexicon lexicon(c.text, c.set, qv::kDefaultLetterValues, p.parts);
            for (const qv::SearchQuery& q : c.queries) {
                const std::string what = c.name + ", " + p.name + ": " + q.rack + " " + q.pattern;
                const qv::Lexicon::Found got = lexicon.FindAll(q);
                const qv::Lexicon::Found want = Scan(lexicon, q);
                EXPECT_EQ(got.refused, want.refused) << what;
                ExpectSameViews(want.words, got.words, what);
                ExpectSameViews(want.perfect, got.perfect, what);
                ExpectSortedAsMatchList(lexicon, q, want);
            }
        }
    }
    // The cases find something: the quoted word, the long word, CH as one tile.
    const qv::Lexicon first(cases[0].text, nullptr), second(cases[1].text, spanishSet);
    EXPECT_EQ(Strings(first.FindAll(Rack("CAF#")).words), (Words{"cat", "tac", "caf\xC3\xA9", "act", "at"}));
    EXPECT_EQ(Strings(first.FindAll(Rack("\"\"A CAT")).perfect), Words{"\"a cat\""});
    EXPECT_EQ(Strings(first.FindAll(Rack(std::string(300, 'A'))).perfect), Words{longWord});
    EXPECT_EQ(Strings(second.FindAll(Rack("#ICO")).perfect), Words{"CHICO"});
}

// A single query scans. Over the bundled list (upper-case ASCII: its bytes
// are its tiles) the scan gives, at the same places of the text, what the
// byte tests give on every word the tokenizer cuts, for the whole shared
// query set; and a rack of no tiles under AllTiles gives every word.
TEST(Lexicon, ScanOfAPlainListIsTheByteScan)
{
    const qv::Lexicon lexicon(Text(Words(BundledWords().begin(), BundledWords().end())), nullptr,
                              qv::kDefaultLetterValues, qv::SnapshotParts::Scan());
    ASSERT_FALSE(lexicon.Snapshot()->Index());
    ASSERT_TRUE(lexicon.Snapshot()->Coded().Plain());
    const std::string_view text = *lexicon.Text();
    std::vector<std::string_view> words;
    std::size_t pos = 1;
    for (std::string_view w = qv::NextWord(text, pos); !w.empty(); w = qv::NextWord(text, pos))
        words.push_back(w);
    ExpectSameViews(words, lexicon.FindAll(Rack("", qv::SearchKind::AllTiles)).words, "every word");

    std::size_t found = 0;
    const auto expect = [&](const qv::SearchQuery& q, const auto& test, std::size_t perfectLength) {
        std::vector<std::string_view> want, perfect;
        for (std::string_view w : words) {
            if (!test(w))
                continue;
            want.push_back(w);
            if (w.size() == perfectLength)
                perfect.push_back(w);
        }
        const qv::Lexicon::Found got = lexicon.FindAll(q);
        const std::string what = q.rack + " " + q.pattern + " kind " + std::to_string(static_cast<int>(q.kind));
        ExpectSameViews(want, got.words, what);
        ExpectSameViews(perfect, got.perfect, what);
        found += want.size();
    };
    for (const std::string& rack : queryset::Racks(BundledWords(), queryset::kRacks))
        for (qv::SearchKind kind : {qv::SearchKind::Rack, qv::SearchKind::AllTiles})
            expect(Rack(rack, kind), qv::RackTest(rack, kind), rack.size());
    EXPECT_GT(found, 10000u);
    found = 0;
    for (const queryset::PatternQuery& p : queryset::Patterns(BundledWords(), queryset::kPatterns))
        expect({qv::SearchKind::Pattern, p.rack, p.pattern, qv::kPatternMaxLength},
               qv::PatternTest(p.rack, p.pattern, qv::kPatternMaxLength), 0);
    EXPECT_GT(found, 1000u);
}

// A large text is indexed in two halves at once, cut after a line end. Forced
// onto two threads, small texts index as one thread does: words the tiles
// do not cover, several words a line, a word too long for its length byte,
// a block too wide for 16-bit steps, and a quote (which may join lines, so
// the text is read whole).
TEST(TileIndex, TwoThreadsIndexWhatOneIndexes)
{
    const auto english = std::make_shared<const qv::TileSet>(qv::TileSet::English());
    const auto spanish = std::make_shared<const qv::TileSet>(qv::LoadTileSet(QV_DATA_DIR "/tiles/spanish.tiles"));
    const std::string longWord(300, 'A');
    struct Case {
        const char* name;
        Words words;
        std::shared_ptr<const qv::TileSet> set;
    } cases[] = {
        {"Spanish", {"CHICO", "QUÉ", "ÑU", "ÆRØ", "LLAMA CARRO", "CASA", "ßIG", "CHOCO", "ECO", "OCA"}, spanish},
        {"English", {"cat", "tac", longWord, "act at", "ta", longWord + "S", "café", "TACT"}, english},
        {"wide", {"cat", std::string(70000, 'x'), "act", "at", "ta", "tact"}, english},
        {"quoted", {"cat", "\"a", "b\"", "act", "at", "ta"}, english},
    };
    for (const Case& c : cases) {
        const auto coded = std::make_shared<const qv::CodedWords>(Text(c.words), c.set, qv::Progress{}, false);
        const qv::TileIndex one(coded, {}, qv::Threads::One);
        // Progress to its end, in order, from this thread only.
        std::vector<std::pair<std::size_t, std::size_t>> seen;
        const std::thread::id caller = std::this_thread::get_id();
        bool elsewhere = false;
        const qv::TileIndex two(
            coded,
            [&](std::size_t done, std::size_t total) {
                elsewhere = elsewhere || std::this_thread::get_id() != caller;
                seen.emplace_back(done, total);
            },
            qv::Threads::Two);
        EXPECT_FALSE(elsewhere) << c.name;
        ASSERT_FALSE(seen.empty()) << c.name;
        EXPECT_EQ(seen.back().first, seen.back().second) << c.name;
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << c.name;
        ASSERT_EQ(two.WordCount(), one.WordCount()) << c.name;
        EXPECT_EQ(two.Bytes(), one.Bytes()) << c.name;
        std::string a, b;
        for (qv::AnagramIndex::WordId id = 0; id < one.WordCount(); ++id) {
            EXPECT_EQ(two.Word(id), one.Word(id)) << c.name << " word " << id;
            EXPECT_EQ(two.Codes(id, b), one.Codes(id, a)) << c.name << " word " << id;
        }
        for (const char* typed : {"CAT", "CHICO", "##", "A#", "OCA"}) {
            const std::string rack = c.set->CodeRack(typed);
            const auto x = one.Anagrams().Rack(rack, qv::SearchKind::Rack);
            const auto y = two.Anagrams().Rack(rack, qv::SearchKind::Rack);
            EXPECT_EQ(y.words, x.words) << c.name << " " << typed;
        }
    }
}

TEST(Lexicon, SortedAnswersFollowTheMatchListOrder)
{
    // Equal keys (case, repeats) keep list order; Ñ sorts after N in Spanish
    // only; an edit ranks the new list.
    const auto spanishSet = std::make_shared<const qv::TileSet>(qv::LoadTileSet(QV_DATA_DIR "/tiles/spanish.tiles"));
    qv::Lexicon english(Text({"tac", "Cat", "act", "CAT", "cat", "at", "Act", "ta"}), nullptr);
    EXPECT_EQ(Strings(english.FindSorted(Rack("CAT")).words), (Words{"act", "Act", "at", "Cat", "CAT", "cat", "ta", "tac"}));
    EXPECT_EQ(Strings(english.FindSorted(Rack("CAT")).perfect), (Words{"act", "Act", "Cat", "CAT", "cat", "tac"}));
    english = qv::Lexicon(Text({"tact", "at", "TA"}), nullptr);
    EXPECT_EQ(Strings(english.FindSorted(Rack("TACT")).words), (Words{"at", "TA", "tact"}));
    const qv::Lexicon spanish(Text({"NUDO", "ÑU", "NU", "ÑO", "NO", "CHO", "CO"}), spanishSet);
    EXPECT_EQ(Strings(spanish.FindSorted(Rack("ÑUNOCHC")).words), (Words{"CHO", "CO", "NO", "NU", "ÑO", "ÑU"}));

    // Random racks over the bundled list, 0 to 3 blanks, and patterns: every
    // answer the plain scan's, sorted by keys.
    const qv::Lexicon bundled(Text(Words(BundledWords().begin(), BundledWords().end())), nullptr);
    std::vector<qv::SearchQuery> queries;
    for (const std::string& r : queryset::Racks(BundledWords(), 12)) {
        queries.push_back(Rack(r));
        if (r.find('#') == std::string::npos) {
            queries.push_back(Rack("###" + r.substr(3))); // three blanks
            queries.push_back(Rack(r.substr(0, 2), qv::SearchKind::AllTiles));
        }
    }
    for (const queryset::PatternQuery& p : queryset::Patterns(BundledWords(), 6))
        queries.push_back({qv::SearchKind::Pattern, p.rack, p.pattern, qv::kPatternMaxLength});
    for (const qv::SearchQuery& q : queries)
        ExpectSortedAsMatchList(bundled, q, Scan(bundled, q));
}

// A batch over a list prepared without ranks: its first answers sort by
// keys, then by ranks made on another thread; both orders are the keys'.
TEST(AnswerOrder, RanksMadeAheadSortAsKeysSort)
{
    constexpr qv::SnapshotParts kIndex{true, false, false, false};
    const Words first = {"tac", "Cat", "act", "CAT", "cat", "at", "Act", "ta"};
    qv::AnswerOrder small(qv::Lexicon(Text(first), nullptr, qv::kDefaultLetterValues, kIndex), qv::WordOrder::AZ,
                          true);
    EXPECT_FALSE(small.Words().Snapshot()->Ranks());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Strings(small.Find(Rack("CAT")).words), (Words{"act", "Act", "at", "Cat", "CAT", "cat", "ta", "tac"}));
    // Eight words: the keys of the answers cost more than ranking them by now.
    EXPECT_TRUE(small.Words().Snapshot()->Ranks());

    // The bundled list, ranked ahead, against the keys' sort.
    qv::AnswerOrder bundled(
        qv::Lexicon(Text(Words(BundledWords().begin(), BundledWords().end())), nullptr, qv::kDefaultLetterValues, kIndex),
        qv::WordOrder::AZ, true);
    for (const std::string& r : queryset::Racks(BundledWords(), 12)) {
        const qv::Lexicon::Found found = bundled.Find(Rack(r));
        qv::Lexicon::Found scanned = Scan(bundled.Words(), Rack(r));
        qv::SortAsMatchList(scanned.words, bundled.Words().Order());
        EXPECT_EQ(Strings(found.words), Strings(scanned.words)) << r;
    }
    // A single query never ranks.
    qv::AnswerOrder once(qv::Lexicon(Text(first), nullptr, qv::kDefaultLetterValues, kIndex), qv::WordOrder::AZ,
                         false);
    for (int i = 0; i < 3; ++i)
        once.Find(Rack("CAT"));
    EXPECT_FALSE(once.Words().Snapshot()->Ranks());
}

TEST(WordRanks, StopWhenAsked)
{
    const std::vector<std::string_view> words = {"b", "a", "c"};
    qv::StopFlag stop(true);
    EXPECT_THROW(qv::WordRanks(words, qv::Collation::User(), &stop), qv::Stopped);
    stop = false;
    EXPECT_EQ(qv::WordRanks(words, qv::Collation::User(), &stop).Rank(1), 0u);
}

} // namespace

namespace {

// The best play of a rack on a bare 5x5 board, with the start in the middle.
std::string BestOpening(const qv::Lexicon& lexicon, const std::string& rack, int64_t* score = nullptr)
{
    const qv::BoardLayout layout = qv::ParseBoardLayout("size 5\nrack 3\nbonus 0\n"
                                                        ".....\n.....\n.....\n.....\n.....\n",
                                                        "test");
    const qv::BoardSolver solver(*lexicon.Snapshot());
    std::vector<qv::BoardPlay> plays = solver.Plays(qv::Board(5), layout, rack);
    if (plays.empty())
        return {};
    qv::SortPlays(plays, lexicon.Tiles());
    if (score)
        *score = plays.front().score;
    return qv::PlayWord(plays.front(), lexicon.Tiles());
}

} // namespace

TEST(Lexicon, TheBoardSolverFollowsTheWordsAndTheValues)
{
    const std::string values = "1,3,3,2,1,4,2,4,1,8,5,1,3,1,1,3,10,1,1,1,1,4,4,8,4,10";
    const qv::Lexicon lexicon(Text({"cat", "at"}), nullptr, values);
    int64_t score = 0;
    EXPECT_EQ(BestOpening(lexicon, "CAT", &score), "CAT"); // lower-case words are played upper-cased
    EXPECT_EQ(score, 5);
    const qv::BoardSolver held(*lexicon.Snapshot());

    // A new snapshot (an Add): its solver knows the word; the held one stays
    // as it was.
    const auto added =
        qv::WordSnapshot::Build({Text({"cat", "at", "act", "tact"}), lexicon.TilesPtr(), values}, {}, lexicon.Snapshot().get());
    EXPECT_TRUE(qv::BoardSolver(*added).IsWord("ACT"));
    EXPECT_FALSE(held.IsWord("ACT"));

    // Other letter values: other scores, from the same graph.
    const auto revalued = qv::WordSnapshot::Build(
        {added->Text(), added->TilesPtr(), "9,3,3,2,1,4,2,4,1,8,5,1,3,1,1,3,10,1,1,1,1,4,4,8,4,10"}, {}, added.get());
    EXPECT_EQ(revalued->Board(), added->Board());
    EXPECT_EQ(BestOpening(qv::Lexicon(revalued), "CAT", &score), "ACT");
    EXPECT_EQ(score, 13);

    // A letter value that is not a number is an error, not a score of 0.
    const auto bad = qv::WordSnapshot::Build(
        {added->Text(), added->TilesPtr(), "x,3,3,2,1,4,2,4,1,8,5,1,3,1,1,3,10,1,1,1,1,4,4,8,4,10"}, {}, added.get());
    EXPECT_THROW(qv::BoardSolver{*bad}, qv::Error);
}
