#include "engine/text/Tokenizer.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> AllWords(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t pos = 1;
    for (;;) {
        const std::string_view w = qv::NextWord(text, pos);
        if (w.empty())
            break;
        words.emplace_back(w);
    }
    EXPECT_EQ(pos, 0u) << "an empty result must leave the position at 0";
    return words;
}

struct WordCase {
    const char* name;
    std::string text;
    std::vector<std::string> words;
};

TEST(NextWord, CutsTextIntoWords)
{
    const WordCase cases[] = {
        {"empty text", "", {}},
        {"only delimiters", "\r\n \r\n  \n\r", {}},
        {"blank lines skipped", "CAT\r\n\r\nDOG\r\n", {"CAT", "DOG"}},
        {"no final break", "CAT\r\nDOG", {"CAT", "DOG"}},
        {"lone LF and CR", "A\nB\rC", {"A", "B", "C"}},
        {"space inside a line", "ABC DEF\r\n", {"ABC", "DEF"}},
        {"runs of delimiters", "  A \r\n\r\n  B  \n", {"A", "B"}},
        {"tab is not a delimiter", "A\tB C", {"A\tB", "C"}},
        {"quoted delimiters count as letters", "\"A B\" C", {"\"A B\"", "C"}},
        {"quotes inside a word", "A\"B C\"D E", {"A\"B C\"D", "E"}},
        {"empty quotes", "\"\" A", {"\"\"", "A"}},
        {"lone quote runs to the end", "CAT\r\n\"DOG\r\nEMU FOX\r\n", {"CAT", "\"DOG\r\nEMU FOX\r\n"}},
        {"lone quote mid word", "AB\"C D\r\n", {"AB\"C D\r\n"}},
        {"third quote reopens", "\"A\" \"B\" C\"D E", {"\"A\"", "\"B\"", "C\"D E"}},
    };
    for (const WordCase& c : cases)
        EXPECT_EQ(AllWords(c.text), c.words) << c.name;
}

TEST(NextWord, CrLfPairsBetweenWords)
{
    const std::string text = "CAT\r\n\r\nDOG\r\n";
    std::size_t pos = 1;
    EXPECT_EQ(qv::NextWord(text, pos), "CAT");
    EXPECT_EQ(pos, 5u); // just after the CR that ended CAT
    EXPECT_EQ(qv::NextWord(text, pos), "DOG");
    EXPECT_EQ(pos, 12u);
    EXPECT_EQ(qv::NextWord(text, pos), "");
    EXPECT_EQ(pos, 0u);
}

struct PosCase {
    const char* name;
    std::string text;
    std::size_t pos;
    std::string word;
    std::size_t next;
};

TEST(NextWord, PositionRules)
{
    const PosCase cases[] = {
        {"position 0 is the end", "CAT", 0, "", 0},
        {"past the end", "CAT", 4, "", 0},
        {"far past the end", "CAT", 100, "", 0},
        {"empty text", "", 1, "", 0},
        {"last character", "CAT", 3, "T", 0},
        {"from the middle of a word", "CAT DOG", 2, "AT", 5},
        {"on a delimiter", "CAT DOG", 4, "DOG", 0},
        {"word ending at the text end", "CAT DOG", 5, "DOG", 0},
        // The delimiter is the last character: the next position is past the end.
        {"trailing delimiter", "CAT ", 1, "CAT", 5},
        {"only delimiters left", "CAT \r\n", 4, "", 0},
    };
    for (const PosCase& c : cases) {
        std::size_t pos = c.pos;
        EXPECT_EQ(qv::NextWord(c.text, pos), c.word) << c.name;
        EXPECT_EQ(pos, c.next) << c.name;
    }
}

// Over texts without quotes NextUnquotedWord cuts what NextWord cuts, from
// any position: words ending on either side of an eight-byte step and at the
// text's end, runs of delimiters, and bytes near the delimiters' values
// (tab, VT, 0x8A, 0xA0, NUL), which a step's test must not take for one.
TEST(NextUnquotedWord, CutsAsNextWordDoes)
{
    const char bytes[] = {'A', 'Z', '\t', '\x0B', '\x0C', '\x0E', '!', '\x8A', '\x8D', '\xA0', '\0', '\x01',
                          '\n', '\r', ' '};
    std::mt19937 rng(88);
    std::vector<std::string> texts = {"", "\r\n", "CAT", "CAT\r\nDOG", "ABCDEFGH", "ABCDEFGH\r\n",
                                      "ABCDEFG\r\nABCDEFGHI", std::string(100, 'Q') + "\r\n" + std::string(3, 'R')};
    const std::size_t wordBytes = std::size(bytes) - 3; // the last three are delimiters
    for (int n = 0; n < 3000; ++n) {
        std::string text(rng() % 41, ' ');
        // Mostly word bytes, so that words cross eight-byte steps.
        for (char& c : text)
            c = bytes[rng() % (rng() % 4 == 0 ? std::size(bytes) : wordBytes)];
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        for (std::size_t from = 0; from <= text.size() + 1; ++from) {
            std::size_t a = from, b = from;
            for (int k = 0; k < 50; ++k) {
                const std::string_view want = qv::NextWord(text, a);
                const std::string_view got = qv::NextUnquotedWord(text, b);
                ASSERT_EQ(static_cast<const void*>(got.data()), static_cast<const void*>(want.data())) << "from " << from;
                ASSERT_EQ(got, want) << "from " << from;
                ASSERT_EQ(b, a) << "from " << from;
                if (want.empty())
                    break;
            }
        }
    }
}

// Every field up to the end; the position reaching 0 is the end.
std::vector<std::string> AllFields(std::string_view text, char delimiter)
{
    std::vector<std::string> fields;
    std::size_t pos = 1;
    while (pos != 0)
        fields.emplace_back(qv::NextField(text, pos, delimiter));
    return fields;
}

TEST(NextField, KeepsEmptyFields)
{
    const WordCase cases[] = {
        {"empty text", "", {""}},
        {"one field", "1", {"1"}},
        {"three fields", "1,2,3", {"1", "2", "3"}},
        {"empty field in the middle", "1,,3", {"1", "", "3"}},
        {"leading empty field", ",2", {"", "2"}},
        {"trailing comma", "1,2,", {"1", "2", ""}},
        {"blanks kept", " 1 , 2", {" 1 ", " 2"}},
        {"line breaks are not delimiters", "1\r\n,2", {"1\r\n", "2"}},
        {"quoted delimiter", "\"a,b\",c", {"\"a,b\"", "c"}},
        {"lone quote runs to the end", "a,\"b,c", {"a", "\"b,c"}},
    };
    for (const WordCase& c : cases)
        EXPECT_EQ(AllFields(c.text, ','), c.words) << c.name;
}

TEST(NextField, PositionRules)
{
    const PosCase cases[] = {
        {"position 0", "1,2", 0, "", 0},
        {"past the end", "1,2", 4, "", 0},
        {"on a delimiter gives an empty field", "1,2", 2, "", 3},
        {"from the middle", "12,3", 2, "2", 4},
        {"last field", "1,2", 3, "2", 0},
    };
    for (const PosCase& c : cases) {
        std::size_t pos = c.pos;
        EXPECT_EQ(qv::NextField(c.text, pos, ','), c.word) << c.name;
        EXPECT_EQ(pos, c.next) << c.name;
    }
}

TEST(NextField, OtherDelimiter)
{
    EXPECT_EQ(AllFields("a;b,c;", ';'), (std::vector<std::string>{"a", "b,c", ""}));
}

} // namespace
