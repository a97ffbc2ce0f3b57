#include "engine/words/PatternSearch.h"
#include "engine/words/RackSearch.h"
#include "engine/words/SearchIndex.h"
#include "engine/text/Tokenizer.h"
#include "engine/words/WordList.h"
#include "tests/support/BundledWords.h"
#include "tests/support/QuerySet.h"
#include "tests/support/SearchReference.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using qv::SearchIndex;
using qv::WordFilter;

std::shared_ptr<const std::string> BundledTextShared()
{
    static const auto text = [] {
        std::ifstream in(QV_DATA_DIR "/twx.txt", std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return std::make_shared<const std::string>(ss.str());
    }();
    return text;
}

const SearchIndex& BundledIndex()
{
    static const SearchIndex index(BundledTextShared());
    return index;
}

// Every word the plain scan passes to the test, as the window's loop cuts them.
template <typename Test>
std::vector<std::string_view> Plain(std::string_view text, const Test& test)
{
    std::vector<std::string_view> out;
    std::size_t pos = 1;
    for (std::string_view w = qv::NextWord(text, pos); !w.empty(); w = qv::NextWord(text, pos))
        if (test(w))
            out.push_back(w);
    return out;
}

// The bundled index's words cut once, for the many plain scans over it.
template <typename Test>
std::vector<std::string_view> PlainBundled(const Test& test)
{
    static const std::vector<std::string_view> words = [] {
        std::vector<std::string_view> out;
        const std::string_view text = BundledIndex().Text();
        std::size_t pos = 1;
        for (std::string_view w = qv::NextWord(text, pos); !w.empty(); w = qv::NextWord(text, pos))
            out.push_back(w);
        return out;
    }();
    std::vector<std::string_view> out;
    for (std::string_view w : words)
        if (test(w))
            out.push_back(w);
    return out;
}

template <typename Test>
std::vector<std::string_view> Indexed(const SearchIndex& index, const WordFilter& filter, const Test& test)
{
    std::vector<std::string_view> out;
    SearchIndex::Walk walk = index.Words(filter);
    for (std::string_view w = walk.Next(); !w.empty(); w = walk.Next())
        if (test(w))
            out.push_back(w);
    return out;
}

// Same words at the same places of the text, in the same order.
void ExpectSameViews(const std::vector<std::string_view>& want, const std::vector<std::string_view>& got,
                     const std::string& what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        ASSERT_EQ(got[i].data(), want[i].data()) << what << " at " << i;
        ASSERT_EQ(got[i].size(), want[i].size()) << what << " at " << i;
    }
}

TEST(SearchIndex, BenchmarkRacksFindWhatThePlainScanFinds)
{
    const SearchIndex& index = BundledIndex();
    std::size_t found = 0, skipped = 0;
    for (const std::string& rack : queryset::Racks(BundledWords(), queryset::kRacks)) {
        for (qv::SearchKind kind : {qv::SearchKind::Rack, qv::SearchKind::AllTiles}) {
            const qv::RackTest test(rack, kind);
            const auto want = PlainBundled(test);
            const auto got = Indexed(index, WordFilter::ForRack(rack, kind), test);
            ExpectSameViews(want, got, "rack '" + rack + "' kind " + std::to_string(static_cast<int>(kind)));
            found += want.size();
        }
        // The index is worth having: most words are never visited.
        std::size_t visited = 0;
        SearchIndex::Walk walk = index.Words(WordFilter::ForRack(rack, qv::SearchKind::Rack));
        while (!walk.Next().empty())
            ++visited;
        skipped += index.WordCount() - visited;
    }
    EXPECT_GT(found, 10000u);
    EXPECT_GT(skipped, queryset::kRacks * index.WordCount() * 9 / 10);
}

TEST(SearchIndex, BenchmarkPatternsFindWhatThePlainScanFinds)
{
    const SearchIndex& index = BundledIndex();
    std::size_t found = 0;
    for (const auto& q : queryset::Patterns(BundledWords(), queryset::kPatterns)) {
        const qv::PatternTest test(q.rack, q.pattern, 12);
        const auto want = PlainBundled(test);
        ExpectSameViews(want, Indexed(index, WordFilter::ForPattern(q.rack, q.pattern, 12), test),
                        "pattern '" + q.pattern + "' rack '" + q.rack + "'");
        found += want.size();
    }
    EXPECT_GT(found, 1000u);
}

// The filters against the step-by-step references, on the characters that
// bend the rules: blanks and '#' inside entries, spaces, digits, classes,
// lower case and bytes above 127 (which share character bits).
TEST(SearchIndex, FiltersNeverTurnAwayAWordTheReferenceAccepts)
{
    const char wordChars[] = {'A', 'B', 'C', 'a', '1', ' ', '-', '#', '\xC9', '\x8F'};
    const char rackChars[] = {'A', 'B', 'C', '#', ' ', '1', '-', 'a', '\xC9'};
    const char patternChars[] = {'A', 'B', '?', '?', '*', '#', '@', '$', '~', '-', '\x8F'};
    std::mt19937 rng(8080);
    auto pick = [&](const char* set, std::size_t n, int minLen, int maxLen) {
        std::string s(static_cast<std::size_t>(std::uniform_int_distribution<int>(minLen, maxLen)(rng)), ' ');
        for (char& c : s)
            c = set[std::uniform_int_distribution<std::size_t>(0, n - 1)(rng)];
        return s;
    };
    int accepted[3] = {0, 0, 0};
    int turnedAway = 0;
    for (int n = 0; n < 60000; ++n) {
        const std::string word = pick(wordChars, std::size(wordChars), 1, 9);
        const std::string rack = pick(rackChars, std::size(rackChars), 0, 7);
        const std::string pattern = pick(patternChars, std::size(patternChars), 0, 4);
        const bool fits[3] = {ref::MultisetFits(word, rack), ref::AllTilesSteps(word, rack),
                              ref::RefFitsPattern(word, rack, pattern, 12)};
        const WordFilter filters[3] = {WordFilter::ForRack(rack, qv::SearchKind::Rack), WordFilter::ForRack(rack, qv::SearchKind::AllTiles),
                                       WordFilter::ForPattern(rack, pattern, 12)};
        for (int k = 0; k < 3; ++k) {
            const bool passes = filters[k].Passes(word);
            if (fits[k]) {
                ASSERT_TRUE(passes) << "query " << k << " word '" << word << "' rack '" << rack << "' pattern '"
                                    << pattern << "'";
                ++accepted[k];
            } else if (!passes) {
                ++turnedAway;
            }
        }
    }
    EXPECT_GT(accepted[0], 500);
    EXPECT_GT(accepted[1], 500);
    EXPECT_GT(accepted[2], 500);
    EXPECT_GT(turnedAway, 30000);
}

// Texts cut as the window cuts them: quoted words holding blanks and line
// ends, runs of delimiters, a word longer than the length buckets.
TEST(SearchIndex, WalksOddTextsInTextOrder)
{
    const std::string longWord(40, 'E');
    const std::string texts[] = {
        "",
        "\r\n\r\n \r\n",
        "CAT\r\nDOG\r\nACT TAC\r\n",
        "\"A B\" AB\r\n\"CAT\r\nS\" CATS\r\n",
        longWord + "\r\nEE\r\n" + longWord + "S\r\nE\r\n",
        "A\r\n\"unterminated CAT\r\nACT\r\n",
        "#A\r\nA#\r\n1A\r\na\r\n\xC9T\xC9\r\n",
    };
    const std::string racks[] = {"", "#", "A#", "CAT#", "E#", "EEEE#EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE",
                                 "A B", "\"A B\"", "T\xC9\xC9#"};
    const std::string patterns[] = {"", "*", "A", "?", "C*T", "E*", "\"", "@", "~A"};
    for (const std::string& text : texts) {
        const SearchIndex index(std::make_shared<const std::string>(text));
        for (const std::string& rack : racks) {
            for (qv::SearchKind kind : {qv::SearchKind::Rack, qv::SearchKind::AllTiles}) {
                const qv::RackTest test(rack, kind);
                ExpectSameViews(Plain(index.Text(), test), Indexed(index, WordFilter::ForRack(rack, kind), test),
                                "text '" + text + "' rack '" + rack + "' kind " + std::to_string(static_cast<int>(kind)));
            }
            for (const std::string& pattern : patterns) {
                const qv::PatternTest test(rack, pattern, 50);
                ExpectSameViews(Plain(index.Text(), test),
                                Indexed(index, WordFilter::ForPattern(rack, pattern, 50), test),
                                "text '" + text + "' rack '" + rack + "' pattern '" + pattern + "'");
            }
        }
    }
}

TEST(SearchIndex, WalkWithEveryWordIsTheTokenizer)
{
    const SearchIndex& index = BundledIndex();
    const auto all = [](std::string_view) { return true; };
    const auto want = Plain(index.Text(), all);
    EXPECT_EQ(index.WordCount(), want.size());
    ExpectSameViews(want, Indexed(index, WordFilter{}, all), "every word");
}

// A text too large for the index's offsets is walked word by word instead.
TEST(SearchIndex, TextBeyondTheLimitIsWalkedWhole)
{
    const auto text = std::make_shared<const std::string>("CAT\r\nDOG\r\n\"A B\"\r\nTAC\r\n");
    const SearchIndex index(text, 4);
    EXPECT_FALSE(index.Indexed());
    EXPECT_EQ(index.WordCount(), 4u);
    const qv::RackTest test("CAT", qv::SearchKind::Rack);
    const auto got = Indexed(index, WordFilter::ForRack("CAT", qv::SearchKind::Rack), test);
    ExpectSameViews(Plain(*text, test), got, "unindexed");
    EXPECT_EQ(got.size(), 2u);
    EXPECT_TRUE(index.Words(WordFilter::ForPattern("A", "", 12)).Next().empty());
}

TEST(SearchIndex, ExtraMemoryIsAboutEightBytesAWord)
{
    const SearchIndex& index = BundledIndex();
    EXPECT_LE(index.ExtraBytes(), index.WordCount() * 8 + 4096);
    EXPECT_GE(index.ExtraBytes(), index.WordCount() * 8);
}

// An index of a word list's snapshot shares its text and, held across an
// edit, keeps answering from the text it was made from.
TEST(SearchIndex, IndexOfASnapshotKeepsItsText)
{
    qv::WordList list;
    for (const char* w : {"CAT", "DOG"})
        list.Append(w);
    const SearchIndex held(list.Snapshot());
    EXPECT_EQ(held.SharedText().get(), list.Snapshot().get());
    const auto find = [](const SearchIndex& index, const char* rack) {
        const qv::RackTest test(rack, qv::SearchKind::Rack);
        return Indexed(index, WordFilter::ForRack(rack, qv::SearchKind::Rack), test).size();
    };
    list.Append("ACT");
    EXPECT_EQ(find(held, "CAT"), 1u);
    const SearchIndex next(list.Snapshot());
    EXPECT_EQ(find(next, "CAT"), 2u);
    list.Delete(0);
    EXPECT_EQ(find(SearchIndex(list.Snapshot()), "CAT"), 1u);
    EXPECT_EQ(find(next, "CAT"), 2u);
    list.Sort();
    EXPECT_EQ(next.Text(), "CAT\r\nDOG\r\nACT\r\n");
}

} // namespace
