#include "base/Error.h"
#include "engine/tiles/LetterValues.h"
#include "engine/words/RefineFilters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

// A list box stand-in that tells how it was read.
class ListSource : public qv::WordSource {
public:
    explicit ListSource(Words items) : words(std::move(items)) {}
    int Count() override
    {
        ++counts;
        return static_cast<int>(words.size());
    }
    std::string_view Item(int index) override { return words.at(static_cast<std::size_t>(index)); }

    Words words;
    int counts = 0;
};

struct Outcome {
    Words result;
    int turns = 0;
    int counts = 0;
};

qv::RefinePoints DefaultPoints()
{
    return [table = qv::LetterTable(qv::kDefaultLetterValues)](std::string_view w) { return table.WordPoints(w); };
}

struct FilterCase {
    const char* name;
    // -2: highest points; -1 or more: WordsOfLength; letters set: WordsWithLetters with mode.
    int length;
    qv::RefineLetterMode mode;
    const char* letters;
    Words source;
    Words expected;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

Outcome Apply(const FilterCase& c)
{
    ListSource source(c.source);
    Outcome run;
    const qv::RefineTurn turn = [&run] { ++run.turns; };
    if (c.letters)
        run.result = qv::WordsWithLetters(c.mode, c.letters, source, turn);
    else if (c.length == -2)
        run.result = qv::HighestPoints(source, DefaultPoints(), turn);
    else
        run.result = qv::WordsOfLength(c.length, source, turn);
    run.counts = source.counts;
    return run;
}

constexpr int kPoints = -2;
constexpr int kLongest = qv::kLongestWords;
// The mode of the cases that select by points or length, where it is not read.
constexpr qv::RefineLetterMode kUnused = qv::RefineLetterMode::StartingWith;

class RefineFilterTest : public testing::TestWithParam<FilterCase> {};

TEST_P(RefineFilterTest, SelectsInSourceOrder)
{
    const FilterCase& c = GetParam();
    const Outcome run = Apply(c);
    EXPECT_EQ(run.result, c.expected);
    EXPECT_EQ(run.counts, 1) << "the count is taken once";
    if (c.length != kLongest || c.letters) {
        EXPECT_EQ(run.turns, static_cast<int>(c.source.size())) << "one turn per word";
    }
}

const FilterCase kCases[] = {
    // Highest points (default letter values).
    {"points_ties_at_the_top", kPoints, kUnused, nullptr, {"CAT", "QI", "ZA", "DOG"}, {"QI", "ZA"}},
    {"points_all_tied", kPoints, kUnused, nullptr, {"CAT", "DOG"}, {"CAT", "DOG"}},
    {"points_one_each", kPoints, kUnused, nullptr, {"A", "I"}, {"A", "I"}},
    {"points_higher_later_drops_earlier", kPoints, kUnused, nullptr, {"A", "CAT", "A", "QUIZ", "CAT"}, {"QUIZ"}},
    {"points_duplicates_kept", kPoints, kUnused, nullptr, {"ZA", "ZA"}, {"ZA", "ZA"}},
    {"points_empty_item_worth_0", kPoints, kUnused, nullptr, {""}, {}},
    {"points_empty_source", kPoints, kUnused, nullptr, {}, {}},
    // Exact length: measured trimmed, delivered as held.
    {"length_trimmed_item_kept_whole", 3, kUnused, nullptr, {" CAT ", "CATS", "DOG"}, {" CAT ", "DOG"}},
    {"length_control_chars_trimmed", 2, kUnused, nullptr, {"\tAB\r", "ABC"}, {"\tAB\r"}},
    {"length_no_word_that_long", 12, kUnused, nullptr, {"CAT", "DOG"}, {}},
    {"length_below_minus_one", -5, kUnused, nullptr, {"CAT", ""}, {}},
    // Longest: blanks count, empty items never.
    {"longest_ties", kLongest, kUnused, nullptr, {"AB", "ABC", "XYZ"}, {"ABC", "XYZ"}},
    {"longest_counts_blanks", kLongest, kUnused, nullptr, {"CAT ", "DOG"}, {"CAT "}},
    {"longest_single_letters", kLongest, kUnused, nullptr, {"A", "", "B"}, {"A", "B"}},
    {"longest_only_empty_items", kLongest, kUnused, nullptr, {"", ""}, {}},
    {"longest_empty_source", kLongest, kUnused, nullptr, {}, {}},
    // Letters.
    {"starting_with", 0, qv::RefineLetterMode::StartingWith, "CA", {"CAT", "CA", "SCAT", "C"}, {"CAT", "CA"}},
    {"with_anywhere", 0, qv::RefineLetterMode::With, "AT", {"CAT", "CATAT", "ATE", "AT", "DOG"}, {"CAT", "CATAT", "ATE", "AT"}},
    {"ending_with", 0, qv::RefineLetterMode::EndingWith, "S", {"GAS", "SEAS", "S", "SEA"}, {"GAS", "SEAS"}},
    {"ending_with_repeated_letters", 0, qv::RefineLetterMode::EndingWith, "SS", {"SSS", "SS", "MOSS", "SSE"}, {"SSS", "MOSS"}},
    {"case_differs", 0, qv::RefineLetterMode::With, "at", {"CAT", "cat"}, {"cat"}},
    {"blanks_are_letters", 0, qv::RefineLetterMode::EndingWith, "T", {"CAT ", " CAT"}, {" CAT"}},
    {"empty_letters_start", 0, qv::RefineLetterMode::StartingWith, "", {"CAT", ""}, {}},
    {"empty_letters_with", 0, qv::RefineLetterMode::With, "", {"CAT", ""}, {}},
    {"empty_letters_end", 0, qv::RefineLetterMode::EndingWith, "", {"CAT", ""}, {}},
    {"letters_longer_than_word", 0, qv::RefineLetterMode::StartingWith, "CATS", {"CAT"}, {}},
};

INSTANTIATE_TEST_SUITE_P(Refine, RefineFilterTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FilterCase>& p) { return p.param.name; });

TEST(RefineFilters, LongestTurnsOnlyForEachNewLongestLength)
{
    ListSource source({"A", "AB", "CD", "B", "ABC", "XYZ", "AB"});
    int turns = 0;
    const Words result = qv::WordsOfLength(qv::kLongestWords, source, [&turns] { ++turns; });
    EXPECT_EQ(result, (Words{"ABC", "XYZ"}));
    EXPECT_EQ(turns, 2); // AB, then ABC; A only ties the starting maximum of 1
}

TEST(RefineFilters, WordsAddedDuringTheRunAreNotRead)
{
    // A turn of the event loop may add to the list; the run keeps to the count
    // it took at the start.
    ListSource source({"CAT", "DOG"});
    const Words result = qv::WordsWithLetters(qv::RefineLetterMode::With, "O", source, [&source] { source.words.push_back("COW"); });
    EXPECT_EQ(result, (Words{"DOG"}));
}

TEST(RefineFilters, PointsErrorStopsAtThatWord)
{
    struct Case {
        const char* values;
        Words source;
        const char* message;
        int turns;
    };
    const Case cases[] = {
        {qv::kDefaultLetterValues, {"CAT", "dog", "QUIZ"}, "'' is not a valid integer value", 1},
        {qv::kDefaultLetterValues, {"CAT", "AT-A"}, "'' is not a valid integer value", 1},
        {"1,x,1", {"A", "CAB", "ZZZ"}, "'x' is not a valid integer value", 1},
    };
    for (const Case& c : cases) {
        ListSource source(c.source);
        const qv::LetterTable table(c.values);
        int turns = 0;
        try {
            qv::HighestPoints(
                source, [&table](std::string_view w) { return table.WordPoints(w); }, [&turns] { ++turns; });
            ADD_FAILURE() << "no error for " << c.values;
        } catch (const qv::Error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(turns, c.turns);
    }
}

TEST(RefineFilters, NothingWorthAPointSelectsNothing)
{
    ListSource source({"CAT", "DOG"});
    const qv::LetterTable zeros("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    const Words result = qv::HighestPoints(
        source, [&zeros](std::string_view w) { return zeros.WordPoints(w); }, [] {});
    EXPECT_TRUE(result.empty());
}

} // namespace
