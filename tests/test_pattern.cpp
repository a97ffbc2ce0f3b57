#include "engine/words/PatternSearch.h"
#include "engine/text/Tokenizer.h"
#include "tests/support/BundledWords.h"
#include "tests/support/QuerySet.h"
#include "tests/support/SearchReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using qv::ScanMatch;
using qv::WildcardScan;
using qv::WordFitsPattern;
using ref::RefFitsPattern;
using ref::RefScan;


// ---- Conversion and scan ----------------------------------------------------

TEST(PatternSearch, ConvertPatternTurnsDotsAndUnderscores)
{
    EXPECT_EQ(qv::ConvertPattern("..A.E"), "??A?E");
    EXPECT_EQ(qv::ConvertPattern("S_E"), "S*E");
    EXPECT_EQ(qv::ConvertPattern("A?#@$~*x"), "A?#@$~*x");
    EXPECT_EQ(qv::ConvertPattern(""), "");
}

struct ScanCase {
    const char* pattern;
    std::string text;
    std::size_t from;
    bool found;
    std::size_t start, end;
    std::vector<std::size_t> at, len; // checked when not empty
};

const ScanCase kScanCases[] = {
    // classes
    {"?", "A", 1, true, 1, 2, {1}, {1}},
    {"#", "A1", 1, true, 2, 3, {2}, {1}},
    {"#", "CAT", 1, false, 0, 0, {}, {}},
    {"@", "1a", 1, true, 2, 3, {}, {}},
    {"@", "9Z", 1, true, 2, 3, {}, {}},
    {"@", "12-", 1, false, 0, 0, {}, {}},
    {"$", "-9", 1, true, 2, 3, {}, {}},
    {"$", "-x", 1, true, 2, 3, {}, {}},
    {"$", "- ", 1, false, 0, 0, {}, {}},
    {"~", "A -", 1, true, 3, 4, {}, {}},
    {"~", "A 1b", 1, false, 0, 0, {}, {}},
    {"~", "\xE9", 1, true, 1, 2, {}, {}},
    // literals, exact case, wholly inside the text
    {"a", "A", 1, false, 0, 0, {}, {}},
    {"A", "bA", 1, true, 2, 3, {}, {}},
    {"AT", "CAT", 1, true, 2, 4, {2, 3}, {1, 1}},
    {"ST?R?", "STARE", 1, true, 1, 6, {}, {}},
    {"ST?R?", "STAR", 1, false, 0, 0, {}, {}},
    {"ABC", "AB", 1, false, 0, 0, {}, {}},
    {"?A", "AAA", 1, true, 1, 3, {1, 2}, {1, 1}},
    // runs: leftmost start, then the shortest runs
    {"A*E", "ABEBE", 1, true, 1, 4, {1, 2, 3}, {1, 1, 1}},
    {"A*E", "AE", 1, true, 1, 3, {1, 2, 2}, {1, 0, 1}},
    {"*AT", "CAT", 1, true, 1, 4, {1, 2, 3}, {1, 1, 1}},
    {"AT*", "CATS", 1, true, 2, 4, {2, 3, 4}, {1, 1, 0}},
    {"A**B", "AXB", 1, true, 1, 4, {1, 2, 2, 3}, {1, 0, 1, 1}},
    {"A*B*C", "AXBYBZC", 1, true, 1, 8, {1, 2, 3, 4, 7}, {1, 1, 1, 3, 1}},
    {"B*D", "ABCBD", 1, true, 2, 6, {2, 3, 5}, {1, 2, 1}},
    {"A*", "B", 1, false, 0, 0, {}, {}},
    {"?*?", "A", 1, false, 0, 0, {}, {}},
    {"*A*A*A*A*A*A*B", std::string(3000, 'A'), 1, false, 0, 0, {}, {}},
    // start position
    {"A", "ABA", 2, true, 3, 4, {}, {}},
    {"A", "ABA", 3, true, 3, 4, {}, {}},
    {"A", "ABA", 4, false, 0, 0, {}, {}},
    {"A", "ABA", 0, true, 1, 2, {}, {}},
    {"B*A", "ABA", 3, false, 0, 0, {}, {}},
    // never a match
    {"", "CAT", 1, false, 0, 0, {}, {}},
    {"*", "CAT", 1, false, 0, 0, {}, {}},
    {"**", "CAT", 1, false, 0, 0, {}, {}},
    {"A", "", 1, false, 0, 0, {}, {}},
    {"*A", "", 1, false, 0, 0, {}, {}},
};

TEST(PatternSearch, WildcardScanCases)
{
    for (const ScanCase& c : kScanCases) {
        SCOPED_TRACE(std::string("pattern '") + c.pattern + "' text '" + c.text.substr(0, 20) +
                     "' from " + std::to_string(c.from));
        ScanMatch m;
        ASSERT_EQ(WildcardScan(c.pattern, c.text, c.from, &m), c.found);
        EXPECT_EQ(WildcardScan(c.pattern, c.text, c.from), c.found);
        if (!c.found)
            continue;
        EXPECT_EQ(m.start, c.start);
        EXPECT_EQ(m.end, c.end);
        if (!c.at.empty()) {
            EXPECT_EQ(m.at, c.at);
            EXPECT_EQ(m.len, c.len);
        }
    }
}

TEST(PatternSearch, WildcardScanMatchesEnumeration)
{
    const char patternChars[] = {'A', 'B', '?', '*', '#', '@', '$', '~'};
    const char textChars[] = {'A', 'B', '1', ' ', '-'};
    std::mt19937 rng(1234);
    auto pick = [&](const char* set, int n, int maxLen) {
        std::string s(static_cast<std::size_t>(std::uniform_int_distribution<int>(0, maxLen)(rng)), ' ');
        for (char& c : s)
            c = set[std::uniform_int_distribution<int>(0, n - 1)(rng)];
        return s;
    };
    int found = 0, missed = 0;
    for (int n = 0; n < 30000; ++n) {
        const std::string p = pick(patternChars, 8, 5);
        const std::string t = pick(textChars, 5, 9);
        const std::size_t from = std::uniform_int_distribution<std::size_t>(1, t.size() + 1)(rng);
        ScanMatch want, got;
        const bool wantFound = RefScan(p, t, from, want);
        ASSERT_EQ(WildcardScan(p, t, from, &got), wantFound) << "'" << p << "' in '" << t << "' from " << from;
        (wantFound ? found : missed)++;
        if (!wantFound)
            continue;
        ASSERT_EQ(got.start, want.start) << "'" << p << "' in '" << t << "'";
        ASSERT_EQ(got.end, want.end) << "'" << p << "' in '" << t << "'";
        ASSERT_EQ(got.at, want.at) << "'" << p << "' in '" << t << "'";
        ASSERT_EQ(got.len, want.len) << "'" << p << "' in '" << t << "'";
    }
    EXPECT_GT(found, 3000);
    EXPECT_GT(missed, 3000);
}

// ---- The pattern test --------------------------------------------------------

struct FitCase {
    const char* pattern; // converted
    const char* rack;    // trimmed
    const char* word;
    bool fits;
};

const FitCase kFitCases[] = {
    {"ST?R?", "AE#", "STARE", true},  // needed A, E
    {"ST?R?", "AE#", "STARS", true},  // needed A, S: the S takes the blank
    {"ST?R?", "AE#", "STAR", false},  // five squares, four letters
    {"ST?R?", "AE", "STARS", false},
    {"TAR", "AE#", "STARE", true},    // needed S (blank), E
    {"TAR", "E", "STARE", false},
    {"A", "BNNAA", "BANANA", true},   // needed B, N, A, N, A
    {"A", "BNNA#", "BANANA", true},
    {"A", "BNNA", "BANANA", false},
    // Only the first occurrence counts: B@ covers BA in BABE, so B and E are needed.
    {"B@", "BE", "BABE", true},
    {"B@", "BA", "BABE", false},
    {"A", "############", "ABCDEFGHIJKL", true},
    {"A", "#############", "ABCDEFGHIJKLM", false},
    {"CAT", "", "CAT", true},
    {"CAT", "", "CATS", false},
    {"CAT", "S", "CATS", true},
    {"", "AE#", "CAT", false},
    {"*", "AE#", "CAT", false},
    {"#AT", "C", "CAT", false},       // '#' stands for a digit
    {"C@T", "", "CAT", true},         // the A under '@' is on the board
    {"C$T", "", "CAT", true},
    {"CAT", "#", "cat", false},
    {"?", "A", "A", true},
    {"?", "B", "A", false},
    {"?", "#", "A", true},
    // Letters covered by a run are squares to fill from the rack.
    {"S*E", "TAR", "STARE", true},
    {"S*E", "TA#", "STARE", true},
    {"S*E", "TA", "STARE", false},
    {"S*E", "", "SE", true},
    {"C*T", "A", "CAT", true},
    {"C*T", "AR", "CART", true},
    {"C*T", "A", "CART", false},
    {"C*T", "ALE", "CATTLE", false},  // needs A, T, L, E
    {"C*T", "ALTE", "CATTLE", true},
    {"C*@", "T", "CAT", true},        // shortest run: '@' covers the A
    {"C*@", "A", "CAT", false},
    {"*T", "CA", "CAT", true},
    // An inner space of the rack is a tile like any other.
    {"C", "A B", "CAB", true},
    // The pool keeps its length: each tile taken leaves a space at its end,
    // which a space inside a (quoted) entry can then take.
    {"C", "AB", "CA B", true},
    {"C", "AB", "C BA", false},
    // A tile is used once: the rack's '#' is a blank only, so a '#' inside an
    // entry needs a blank of its own (as in the rack search).
    {"A", "#", "AB#", false},
    {"A", "##", "AB#", true},
    {"A", "#", "A#", true},
    {"A", "#", "ABC", false},
};

TEST(PatternSearch, WordFitsPatternCases)
{
    for (const FitCase& c : kFitCases) {
        SCOPED_TRACE(std::string("pattern '") + c.pattern + "' rack '" + c.rack + "' word '" + c.word + "'");
        EXPECT_EQ(WordFitsPattern(c.word, c.rack, c.pattern, 12), c.fits);
        EXPECT_EQ(qv::PatternTest(c.rack, c.pattern, 12)(c.word), c.fits);
        EXPECT_EQ(RefFitsPattern(c.word, c.rack, c.pattern, 12), c.fits);
    }
}

TEST(PatternSearch, MatchesStepByStepReferenceOnOddCharacters)
{
    // Classes, runs, '#' and spaces in words, patterns and racks alike.
    const char wordChars[] = {'A', 'B', '1', ' ', '-', '#'};
    const char patternChars[] = {'A', 'B', '?', '?', '*', '#', '@', '$', '~'};
    const char rackChars[] = {'A', 'B', '#', ' ', '1', '-'};
    std::mt19937 rng(555);
    auto pick = [&](const char* set, int n, int minLen, int maxLen) {
        std::string s(static_cast<std::size_t>(std::uniform_int_distribution<int>(minLen, maxLen)(rng)), ' ');
        for (char& c : s)
            c = set[std::uniform_int_distribution<int>(0, n - 1)(rng)];
        return s;
    };
    int fits = 0, fails = 0;
    for (int n = 0; n < 30000; ++n) {
        const std::string word = pick(wordChars, 6, 1, 9);
        const std::string pattern = pick(patternChars, 9, 1, 4);
        const std::string rack = pick(rackChars, 6, 0, 6);
        const std::size_t maxLength = std::uniform_int_distribution<std::size_t>(5, 12)(rng);
        const bool want = RefFitsPattern(word, rack, pattern, maxLength);
        ASSERT_EQ(qv::PatternTest(rack, pattern, maxLength)(word), want)
            << "pattern '" << pattern << "' rack '" << rack << "' word '" << word << "' max " << maxLength;
        (want ? fits : fails)++;
    }
    EXPECT_GT(fits, 1000);
    EXPECT_GT(fails, 2000);
}

TEST(PatternSearch, LongPatternWithoutRuns)
{
    const std::string pattern(65, '?');
    const std::string word = "B" + std::string(65, 'A');
    EXPECT_TRUE(WordFitsPattern(word, "B" + std::string(65, 'A'), pattern, 100));
    EXPECT_TRUE(WordFitsPattern(word, "#" + std::string(65, 'A'), pattern, 100));
    EXPECT_FALSE(WordFitsPattern(word, std::string(65, 'A'), pattern, 100));
    EXPECT_FALSE(WordFitsPattern(word.substr(2), std::string(65, 'A'), pattern, 100));
    EXPECT_FALSE(WordFitsPattern(word, "", "B" + std::string(64, 'A'), 100));
    EXPECT_TRUE(WordFitsPattern(word, "A", "B" + std::string(64, 'A'), 100));
}

TEST(PatternSearch, PreparedTestKeepsNoStateBetweenWords)
{
    const qv::PatternTest test("AE#", "ST?R?", 12);
    const char* words[] = {"STARTS", "STARE", "STORES", "STARS", "STAIRS", "STORE"};
    const bool expected[] = {false, true, false, true, false, true};
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < std::size(words); ++i)
            EXPECT_EQ(test(words[i]), expected[i]) << words[i];
}

TEST(PatternSearch, MatchesStepByStepReferenceOverBundledList)
{
    const auto& words = BundledWords();
    std::size_t found = 0;
    // Pieces of real words with some squares and, at times, a run.
    for (const queryset::PatternQuery& q : queryset::Patterns(words, 24)) {
        const qv::PatternTest test(q.rack, q.pattern, 12);
        for (std::string_view w : words) {
            const bool want = RefFitsPattern(w, q.rack, q.pattern, 12);
            ASSERT_EQ(test(w), want) << "pattern '" << q.pattern << "' rack '" << q.rack << "' word " << w;
            found += want;
        }
    }
    EXPECT_GT(found, 500u);
}

} // namespace
