#include "engine/tiles/LetterValues.h"
#include "engine/text/Tokenizer.h"
#include "base/Error.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using qv::GetListField;
using qv::kDefaultLetterValues;
using qv::LetterTable;
using qv::LetterValue;

// Runs f; gives its value, or the message of the qv::Error it raised.
template <typename F>
std::string Outcome(F f)
{
    // Only qv::Error becomes text; an exception of another type leaves Outcome and fails the test.
    try {
        return std::to_string(f());
    } catch (const qv::Error& e) {
        return std::string("error: ") + e.what();
    }
}

std::string Refused(const std::string& field)
{
    return "error: '" + field + "' is not a valid integer value";
}

struct FieldCase {
    const char* list;
    int fieldNo;
    const char* field;
};

// Fields count from 1. A number outside the list gives the same empty string as an empty field, so
// the result alone can't tell them apart.
const FieldCase kFieldCases[] = {
    {"1,2,3", 1, "1"},
    {"1,2,3", 3, "3"},
    {"1,2,3", 4, ""},     // past the last field
    {"1,2,3", 0, ""},
    {"1,2,3", -5, ""},
    {"1,,3", 2, ""},      // two commas in a row: an empty field
    {"1,,3", 3, "3"},
    {"1, 3", 2, " 3"},    // spaces stay
    {"1 ,3", 1, "1 "},
    {"\"1,2\",5", 1, "\"1,2\""}, // quotes group and stay
    {"\"1,2\",5", 2, "5"},
    {"", 1, ""},
    {"7,", 2, ""},
};

TEST(LetterValues, GetListFieldCases)
{
    for (const FieldCase& c : kFieldCases)
        EXPECT_EQ(GetListField(c.list, c.fieldNo), c.field) << "'" << c.list << "' field " << c.fieldNo;
}

struct LetterCase {
    const char* list;
    char letter;
    std::string outcome;
};

// The field number is the character's code less 64: 'A' (65) reads field 1 and 'Z' (90) field 26.
// The byte C9 falls outside the list whether char is signed (-119) or not (137).
const LetterCase kLetterCases[] = {
    {kDefaultLetterValues, 'A', "1"},
    {kDefaultLetterValues, 'Q', "10"},
    {kDefaultLetterValues, 'Z', "10"},
    {kDefaultLetterValues, 'a', Refused("")}, // lower case: field 33
    {kDefaultLetterValues, '@', Refused("")}, // field 0
    {kDefaultLetterValues, '-', Refused("")},
    {kDefaultLetterValues, '\'', Refused("")},
    {kDefaultLetterValues, '\xC9', Refused("")},
    {"2,2", 'A', "2"},
    {"2,2", 'B', "2"},
    {"2,2", 'C', Refused("")},
    {"1,,3", 'B', Refused("")},
    {"1,,3", 'C', "3"},
    {"1, 3", 'B', "3"},           // a leading blank is skipped
    {"1 ,3", 'A', Refused("1 ")}, // a trailing one is refused
    {"1,x", 'B', Refused("x")},
    {"\"1,2\",5", 'A', Refused("\"1,2\"")},
    {"\"1,2\",5", 'B', "5"},
    {"-4,$A", 'A', "-4"},
    {"-4,$A", 'B', "10"},
};

TEST(LetterValues, LetterValueCases)
{
    for (const LetterCase& c : kLetterCases)
        EXPECT_EQ(Outcome([&] { return LetterValue(c.list, c.letter); }), c.outcome)
            << "'" << c.list << "' letter '" << c.letter << "'";
}

struct WordCase {
    const char* list;
    const char* word;
    std::string outcome;
};

// An empty word reads no field, so it scores 0 even with an empty list.
const WordCase kWordCases[] = {
    {kDefaultLetterValues, "QUIZ", "22"},
    {kDefaultLetterValues, "CAT", "5"},
    {kDefaultLetterValues, "", "0"},
    {kDefaultLetterValues, "JAZZ", "29"},
    {kDefaultLetterValues, "CAt", Refused("")},
    {kDefaultLetterValues, "CO-OP", Refused("")},
    {"", "", "0"},
    {"", "A", Refused("")},
    {"2,2", "ABBA", "8"},
    {"2,2", "ABC", Refused("")},
    // The first character with a bad field decides the message.
    {"1 ,,3", "AB", Refused("1 ")},
    {"1 ,,3", "BA", Refused("")},
    {"1 ,,3", "CCB", Refused("")},
    {"1,,3", "CAC", "7"},
    // Sums leave the 32-bit range.
    {"2147483647", "AAA", "6442450941"},
    {"-2147483648,1", "AAB", "-4294967295"},
};

TEST(LetterValues, WordPointsAndPreparedTableAgree)
{
    for (const WordCase& c : kWordCases) {
        SCOPED_TRACE(std::string("'") + c.list + "' word '" + c.word + "'");
        EXPECT_EQ(Outcome([&] { return qv::WordPoints(c.list, c.word); }), c.outcome);
        // Built outside Outcome, so a list with bad fields must not throw here; the error is due
        // only when a word uses such a field. With "1,,3", CAC still scores 3 + 1 + 3 = 7.
        const LetterTable table(c.list);
        EXPECT_EQ(Outcome([&] { return table.WordPoints(c.word); }), c.outcome);
    }
}

TEST(LetterValues, PreparedTableOverBundledList)
{
    std::ifstream in(QV_DATA_DIR "/twx.txt", std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    // Z at -10000 takes totals below zero, so negative sums are compared too.
    const std::string list = "1,3,3,2,1,4,2,4,1,8,5,1,3,1,1,3,10,1,1,1,1,4,4,8,4,-10000";
    const LetterTable table(list);
    std::size_t pos = 1, n = 0;
    for (std::string_view w = qv::NextWord(text, pos); !w.empty(); w = qv::NextWord(text, pos)) {
        // Compares the first word and then every 97th, while n counts them all.
        if (n++ % 97 == 0) {
            ASSERT_EQ(table.WordPoints(w), qv::WordPoints(list, w)) << w;
        }
    }
    // If the file can't be read, the text is empty and the loop compares nothing; this count makes
    // the test fail then.
    EXPECT_GT(n, 100000u);
}

} // namespace
