#include "engine/RackSearch.h"
#include "engine/Tokenizer.h"
#include "tests/support/BundledWords.h"
#include "tests/support/SearchReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using qv::RackTest;
using qv::WordFitsRack;
using ref::MultisetFits;
using ref::Mode1Steps;
using ref::NetRule;


// A letter drawn as often as letters occur in the dictionary, so random racks
// find words.
char DictionaryLetter(std::mt19937& rng)
{
    const auto& words = BundledWords();
    const std::string_view w = words[std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(rng)];
    return w[std::uniform_int_distribution<std::size_t>(0, w.size() - 1)(rng)];
}

constexpr qv::SearchKind Fit = qv::SearchKind::Rack;
constexpr qv::SearchKind Contains = qv::SearchKind::AllTiles;

struct RackCase {
    const char* rack;
    qv::SearchKind mode;
    const char* word;
    bool fits;
};

const RackCase kRackCases[] = {
    // Mode 0: each letter its own tile, else a blank.
    {"CAT#", Fit, "CATS", true},
    {"CAT#", Fit, "ACTS", true},
    {"CAT#", Fit, "TACO", true},
    {"CAT#", Fit, "CAT", true},
    {"CAT#", Fit, "TACT", true},   // the second T takes the blank
    {"CAT#", Fit, "TACTS", false}, // one blank, two letters short
    {"CAT#", Fit, "DOG", false},
    {"A#", Fit, "AA", true},
    {"A#", Fit, "AB", true},
    {"A#", Fit, "BA", true},
    {"A#", Fit, "AAA", false},
    {"A#", Fit, "ABC", false},
    {"AB", Fit, "ABA", false},
    {"##", Fit, "QI", true},
    {"EE", Fit, "E", true},
    // '#' in a dictionary entry is a character without a tile: it needs a blank.
    {"A#", Fit, "#", true},
    {"A#", Fit, "A#", true},
    {"A#", Fit, "##", false},
    {"#", Fit, "A##", false},
    // A space is a tile no word uses.
    {"AB C", Fit, "CAB", true},
    {"AB C", Fit, "CABS", false},
    // The rack field upper-cases its text; lower-case entries never fit.
    {"CAT", Fit, "cat", false},
    {"CAT#", Fit, "cat", false},
    {"", Fit, "A", false},
    {"", Fit, "", true},

    // Mode 1: the word holds every rack character other than '#'.
    {"QU#", Contains, "QUA", true},
    {"QU#", Contains, "QUIZ", true},
    {"QU#", Contains, "SUQ", true},
    {"QU#", Contains, "QAT", false},
    {"QU#", Contains, "UT", false},
    {"QU", Contains, "quiz", false},
    {"EE", Contains, "BEE", true},
    {"EE", Contains, "BED", false},
    {"E#E", Contains, "EYE", true},
    {"E#E", Contains, "BED", false},
    {"AB C", Contains, "CAB", false}, // no word holds the space
    // A space needs more spaces in the word than the rack's places from it to
    // the end plus the earlier spaces, '#'s and missing characters.
    {"A B", Contains, "A  B", false},
    {"A B", Contains, "A   B", true},
    {"# A", Contains, "   A", false},  // the space counts the '#' before it
    {"# A", Contains, "    A", true},
    {"", Contains, "ANY", true},
    {"", Contains, "", true},
    {"##", Contains, "AB", true},
    // A tile is used once: the rack's '#' is a blank only, never found in an
    // entry as a letter, so it cannot also cover a missing rack letter.
    {"Q#", Contains, "A#", false},
    {"Q#", Contains, "Q#", true},
    {"##", Contains, "#", true},
    {"Q#", Contains, "AB", false},
};

TEST(RackSearch, CasesOfBothModes)
{
    for (const RackCase& c : kRackCases) {
        SCOPED_TRACE(std::string("rack '") + c.rack + "' mode " + (c.mode == Fit ? "Fit" : "Contains") + " word '" + c.word + "'");
        EXPECT_EQ(WordFitsRack(c.word, c.rack, c.mode), c.fits);
        EXPECT_EQ(RackTest(c.rack, c.mode)(c.word), c.fits);
    }
}

TEST(RackSearch, PreparedTestKeepsNoStateBetweenWords)
{
    // A word that fails part-way, or fits, must leave the rack whole for the next.
    const RackTest test("CAT#", Fit);
    const char* words[] = {"TACTS", "CATS", "TACT", "ACTS", "TTT", "CAT", "AAC", "TACO"};
    const bool expected[] = {false, true, true, true, false, true, true, true};
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < std::size(words); ++i)
            EXPECT_EQ(test(words[i]), expected[i]) << words[i];
}

TEST(RackSearch, RackLengthCountsEveryCharacter)
{
    EXPECT_EQ(RackTest("CAT#", Fit).RackLength(), 4u);
    EXPECT_EQ(RackTest("AB C", Fit).RackLength(), 4u);
    EXPECT_EQ(RackTest("QU#", Contains).RackLength(), 3u);
    EXPECT_EQ(RackTest("", Fit).RackLength(), 0u);
}

TEST(RackSearch, Mode0MatchesMultisetOverBundledList)
{
    const auto& words = BundledWords();
    ASSERT_GT(words.size(), 100000u);
    std::mt19937 rng(20240611);
    std::size_t found = 0;
    for (int r = 0; r < 40; ++r) {
        std::string rack;
        const int letters = std::uniform_int_distribution<int>(1, 8)(rng);
        const int blanks = std::uniform_int_distribution<int>(0, std::min(2, 8 - letters))(rng);
        for (int i = 0; i < letters; ++i)
            rack += DictionaryLetter(rng);
        rack.insert(std::uniform_int_distribution<std::size_t>(0, rack.size())(rng), std::string(blanks, '#'));
        const RackTest test(rack, Fit);
        for (std::string_view w : words) {
            const bool want = MultisetFits(w, rack);
            ASSERT_EQ(test(w), want) << "rack '" << rack << "' word " << w;
            found += want;
        }
    }
    EXPECT_GT(found, 1000u); // the racks did find words
}

TEST(RackSearch, Mode1FollowsTheStepsForWordsWithBlanksAndSpaces)
{
    // Small alphabet so that repeats, '#' and spaces meet often.
    const char alphabet[] = {'A', 'B', 'C', '#', ' '};
    std::mt19937 rng(7);
    auto randomText = [&](int maxLen) {
        std::string s(static_cast<std::size_t>(std::uniform_int_distribution<int>(0, maxLen)(rng)), ' ');
        for (char& c : s)
            c = alphabet[std::uniform_int_distribution<int>(0, 4)(rng)];
        return s;
    };
    int fits = 0, fails = 0;
    for (int n = 0; n < 40000; ++n) {
        const std::string rack = randomText(6);
        const std::string word = randomText(8);
        const bool want = Mode1Steps(word, rack);
        ASSERT_EQ(RackTest(rack, Contains)(word), want) << "rack '" << rack << "' word '" << word << "'";
        (want ? fits : fails)++;
    }
    EXPECT_GT(fits, 1000);
    EXPECT_GT(fails, 1000);
}

TEST(RackSearch, Mode1FollowsNetRuleOverBundledList)
{
    const auto& words = BundledWords();
    std::mt19937 rng(99);
    std::size_t found = 0;
    for (int r = 0; r < 30; ++r) {
        std::string rack;
        const int letters = std::uniform_int_distribution<int>(1, 3)(rng);
        const int blanks = std::uniform_int_distribution<int>(0, 2)(rng);
        for (int i = 0; i < letters; ++i)
            rack += DictionaryLetter(rng);
        rack.insert(std::uniform_int_distribution<std::size_t>(0, rack.size())(rng), std::string(blanks, '#'));
        const RackTest test(rack, Contains);
        for (std::string_view w : words) {
            const bool want = NetRule(w, rack);
            ASSERT_EQ(test(w), want) << "rack '" << rack << "' word " << w;
            ASSERT_EQ(Mode1Steps(w, rack), want) << "rack '" << rack << "' word " << w;
            found += want;
        }
    }
    EXPECT_GT(found, 10000u);
}

} // namespace
