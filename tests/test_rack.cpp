#include "engine/RackSearch.h"
#include "engine/Tokenizer.h"
#include "BundledWords.h"
#include "SearchReference.h"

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

struct RackCase {
    const char* rack;
    int mode;
    const char* word;
    bool fits;
};

const RackCase kRackCases[] = {
    // Mode 0: each letter its own tile, else a blank.
    {"CAT#", 0, "CATS", true},
    {"CAT#", 0, "ACTS", true},
    {"CAT#", 0, "TACO", true},
    {"CAT#", 0, "CAT", true},
    {"CAT#", 0, "TACT", true},   // the second T takes the blank
    {"CAT#", 0, "TACTS", false}, // one blank, two letters short
    {"CAT#", 0, "DOG", false},
    {"A#", 0, "AA", true},
    {"A#", 0, "AB", true},
    {"A#", 0, "BA", true},
    {"A#", 0, "AAA", false},
    {"A#", 0, "ABC", false},
    {"AB", 0, "ABA", false},
    {"##", 0, "QI", true},
    {"EE", 0, "E", true},
    // '#' in a dictionary entry is a character without a tile: it needs a blank.
    {"A#", 0, "#", true},
    {"A#", 0, "A#", true},
    {"A#", 0, "##", false},
    {"#", 0, "A##", false},
    // A space is a tile no word uses.
    {"AB C", 0, "CAB", true},
    {"AB C", 0, "CABS", false},
    // The rack field upper-cases its text; lower-case entries never fit.
    {"CAT", 0, "cat", false},
    {"CAT#", 0, "cat", false},
    {"", 0, "A", false},
    {"", 0, "", true},

    // Mode 1: the word holds every rack character other than '#'.
    {"QU#", 1, "QUA", true},
    {"QU#", 1, "QUIZ", true},
    {"QU#", 1, "SUQ", true},
    {"QU#", 1, "QAT", false},
    {"QU#", 1, "UT", false},
    {"QU", 1, "quiz", false},
    {"EE", 1, "BEE", true},
    {"EE", 1, "BED", false},
    {"E#E", 1, "EYE", true},
    {"E#E", 1, "BED", false},
    {"AB C", 1, "CAB", false}, // no word holds the space
    {"", 1, "ANY", true},
    {"", 1, "", true},
    {"##", 1, "AB", true},
    // A tile is used once: the rack's '#' is a blank only, never found in an
    // entry as a letter, so it cannot also cover a missing rack letter.
    {"Q#", 1, "A#", false},
    {"Q#", 1, "Q#", true},
    {"##", 1, "#", true},
    {"Q#", 1, "AB", false},
};

TEST(RackSearch, CasesOfBothModes)
{
    for (const RackCase& c : kRackCases) {
        SCOPED_TRACE(std::string("rack '") + c.rack + "' mode " + std::to_string(c.mode) + " word '" + c.word + "'");
        EXPECT_EQ(WordFitsRack(c.word, c.rack, c.mode), c.fits);
        EXPECT_EQ(RackTest(c.rack, c.mode)(c.word), c.fits);
    }
}

TEST(RackSearch, PreparedTestKeepsNoStateBetweenWords)
{
    // A word that fails part-way, or fits, must leave the rack whole for the next.
    const RackTest test("CAT#", 0);
    const char* words[] = {"TACTS", "CATS", "TACT", "ACTS", "TTT", "CAT", "AAC", "TACO"};
    const bool expected[] = {false, true, true, true, false, true, true, true};
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < std::size(words); ++i)
            EXPECT_EQ(test(words[i]), expected[i]) << words[i];
}

TEST(RackSearch, RackLengthCountsEveryCharacter)
{
    EXPECT_EQ(RackTest("CAT#", 0).RackLength(), 4u);
    EXPECT_EQ(RackTest("AB C", 0).RackLength(), 4u);
    EXPECT_EQ(RackTest("QU#", 1).RackLength(), 3u);
    EXPECT_EQ(RackTest("", 0).RackLength(), 0u);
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
        const RackTest test(rack, 0);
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
        ASSERT_EQ(RackTest(rack, 1)(word), want) << "rack '" << rack << "' word '" << word << "'";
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
        const RackTest test(rack, 1);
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
