#include "engine/words/RackSearch.h"
#include "engine/text/Tokenizer.h"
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
using ref::AllTilesSteps;
using ref::NetRule;


// A letter drawn as often as letters occur in the dictionary, so random racks
// find words.
char DictionaryLetter(std::mt19937& rng)
{
    const auto& words = BundledWords();
    const std::string_view w = words[std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(rng)];
    return w[std::uniform_int_distribution<std::size_t>(0, w.size() - 1)(rng)];
}

constexpr qv::SearchKind Rack = qv::SearchKind::Rack;
constexpr qv::SearchKind AllTiles = qv::SearchKind::AllTiles;

struct RackCase {
    const char* rack;
    qv::SearchKind kind;
    const char* word;
    bool fits;
};

const RackCase kRackCases[] = {
    // Rack: each letter its own tile, else a blank.
    {"CAT#", Rack, "CATS", true},
    {"CAT#", Rack, "ACTS", true},
    {"CAT#", Rack, "TACO", true},
    {"CAT#", Rack, "CAT", true},
    {"CAT#", Rack, "TACT", true},   // the second T takes the blank
    {"CAT#", Rack, "TACTS", false}, // one blank, two letters short
    {"CAT#", Rack, "DOG", false},
    {"A#", Rack, "AA", true},
    {"A#", Rack, "AB", true},
    {"A#", Rack, "BA", true},
    {"A#", Rack, "AAA", false},
    {"A#", Rack, "ABC", false},
    {"AB", Rack, "ABA", false},
    {"##", Rack, "QI", true},
    {"EE", Rack, "E", true},
    // '#' in a dictionary entry is a character without a tile: it needs a blank.
    {"A#", Rack, "#", true},
    {"A#", Rack, "A#", true},
    {"A#", Rack, "##", false},
    {"#", Rack, "A##", false},
    // A space is a tile no word uses.
    {"AB C", Rack, "CAB", true},
    {"AB C", Rack, "CABS", false},
    // The rack field upper-cases its text; lower-case entries never fit.
    {"CAT", Rack, "cat", false},
    {"CAT#", Rack, "cat", false},
    {"", Rack, "A", false},
    {"", Rack, "", true},

    // All tiles: the word holds every rack character other than '#'.
    {"QU#", AllTiles, "QUA", true},
    {"QU#", AllTiles, "QUIZ", true},
    {"QU#", AllTiles, "SUQ", true},
    {"QU#", AllTiles, "QAT", false},
    {"QU#", AllTiles, "UT", false},
    {"QU", AllTiles, "quiz", false},
    {"EE", AllTiles, "BEE", true},
    {"EE", AllTiles, "BED", false},
    {"E#E", AllTiles, "EYE", true},
    {"E#E", AllTiles, "BED", false},
    {"AB C", AllTiles, "CAB", false}, // no word holds the space
    // A space needs more spaces in the word than the rack's places from it to
    // the end plus the earlier spaces, '#'s and missing characters.
    {"A B", AllTiles, "A  B", false},
    {"A B", AllTiles, "A   B", true},
    {"# A", AllTiles, "   A", false},  // the space counts the '#' before it
    {"# A", AllTiles, "    A", true},
    {"", AllTiles, "ANY", true},
    {"", AllTiles, "", true},
    {"##", AllTiles, "AB", true},
    // A tile is used once: the rack's '#' is a blank only, never found in an
    // entry as a letter, so it cannot also cover a missing rack letter.
    {"Q#", AllTiles, "A#", false},
    {"Q#", AllTiles, "Q#", true},
    {"##", AllTiles, "#", true},
    {"Q#", AllTiles, "AB", false},
};

TEST(RackSearch, CasesOfBothKinds)
{
    for (const RackCase& c : kRackCases) {
        SCOPED_TRACE(std::string("rack '") + c.rack + "' kind " + (c.kind == Rack ? "Rack" : "AllTiles") + " word '" + c.word + "'");
        EXPECT_EQ(WordFitsRack(c.word, c.rack, c.kind), c.fits);
        EXPECT_EQ(RackTest(c.rack, c.kind)(c.word), c.fits);
    }
}

TEST(RackSearch, PreparedTestKeepsNoStateBetweenWords)
{
    // A word that fails part-way, or fits, must leave the rack whole for the next.
    const RackTest test("CAT#", Rack);
    const char* words[] = {"TACTS", "CATS", "TACT", "ACTS", "TTT", "CAT", "AAC", "TACO"};
    const bool expected[] = {false, true, true, true, false, true, true, true};
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < std::size(words); ++i)
            EXPECT_EQ(test(words[i]), expected[i]) << words[i];
}

TEST(RackSearch, RackMatchesMultisetOverBundledList)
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
        const RackTest test(rack, Rack);
        for (std::string_view w : words) {
            const bool want = MultisetFits(w, rack);
            ASSERT_EQ(test(w), want) << "rack '" << rack << "' word " << w;
            found += want;
        }
    }
    EXPECT_GT(found, 1000u); // the racks did find words
}

TEST(RackSearch, AllTilesFollowsTheStepsForWordsWithBlanksAndSpaces)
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
        const bool want = AllTilesSteps(word, rack);
        ASSERT_EQ(RackTest(rack, AllTiles)(word), want) << "rack '" << rack << "' word '" << word << "'";
        (want ? fits : fails)++;
    }
    EXPECT_GT(fits, 1000);
    EXPECT_GT(fails, 1000);
}

TEST(RackSearch, AllTilesFollowsNetRuleOverBundledList)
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
        const RackTest test(rack, AllTiles);
        for (std::string_view w : words) {
            const bool want = NetRule(w, rack);
            ASSERT_EQ(test(w), want) << "rack '" << rack << "' word " << w;
            ASSERT_EQ(AllTilesSteps(w, rack), want) << "rack '" << rack << "' word " << w;
            found += want;
        }
    }
    EXPECT_GT(found, 10000u);
}

} // namespace
