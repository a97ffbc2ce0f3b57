// Runs under LANG=tr_TR.UTF-8, where i and I are different letters: the
// dotless I sorts before i.
#include "engine/words/WordList.h"

#include <gtest/gtest.h>

namespace {

TEST(WordListTurkish, FindAfterUpperCaseAllNeverMisses)
{
    qv::WordList list;
    for (const char* w : {"ib", "IZ", "ia"})
        list.Append(w);
    list.Sort();
    ASSERT_EQ(list.Lines(), (std::vector<std::string>{"IZ", "ia", "ib"}));
    list.UpperCaseAll();
    ASSERT_EQ(list.Lines(), (std::vector<std::string>{"IZ", "IA", "IB"}));
    // Upper-casing put IZ out of order; the lookup must still find every entry.
    const struct {
        const char* word;
        std::size_t index;
    } cases[] = {{"IZ", 0}, {"IA", 1}, {"IB", 2}};
    for (const auto& c : cases) {
        std::size_t index = 99;
        EXPECT_TRUE(list.Find(c.word, index)) << c.word;
        EXPECT_EQ(index, c.index) << c.word;
    }
    // Sorting again makes bisection safe once more.
    list.Sort();
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"IA", "IB", "IZ"}));
    std::size_t index = 99;
    EXPECT_TRUE(list.Find("IZ", index));
    EXPECT_EQ(index, 2u);
}

} // namespace
