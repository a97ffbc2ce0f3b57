#include "engine/text/Collation.h"
#include "engine/words/MatchOrder.h"
#include "engine/words/Lexicon.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Views = std::vector<std::string_view>;

Views Sorted(Views words)
{
    qv::SortAsMatchList(words, qv::Collation::User());
    return words;
}

TEST(MatchOrder, AscendingIgnoringCaseEqualsInTheOrderTheyCame)
{
    EXPECT_EQ(Sorted({"dog", "CAT", "ant", "cat", "Ant"}), (Views{"ant", "Ant", "CAT", "cat", "dog"}));
    EXPECT_EQ(Sorted({"cat", "CAT"}), (Views{"cat", "CAT"}));
    EXPECT_EQ(Sorted({"CAT", "cat"}), (Views{"CAT", "cat"}));
    // Accents count after the letters; Latin-1 bytes read as their letters.
    EXPECT_EQ(Sorted({"\xC9T\xC9", "ETE", "\xC3\x89TA", "EZ"}), (Views{"\xC3\x89TA", "ETE", "\xC9T\xC9", "EZ"}));
    EXPECT_EQ(Sorted({}), Views{});
}

// The list's ranks, made once, sort any set of its words as the keys sort
// them in list order (the order searches give them), equal words and words
// equal but for case included: taken in any order, equal keys come out in
// list order.
TEST(MatchOrder, RanksSortAsTheKeysDo)
{
    const auto text = std::make_shared<const std::string>(
        "ZEBRA\r\ncat\r\nCAT\r\nant\r\nZEBRA\r\n\xC9T\xC9\r\nETE\r\n\"A B\"\r\nAB\r\nCat\r\nzebra\r\n1A\r\n");
    const qv::Lexicon lexicon(text, nullptr);
    ASSERT_TRUE(lexicon.Snapshot()->Ranks());
    // Every word, in list order: a rack of no tiles under AllTiles.
    const Views all = lexicon.FindAll({qv::SearchKind::AllTiles, "", {}, qv::kPatternMaxLength}).words;
    ASSERT_EQ(all.size(), 12u);
    std::mt19937 rng(3);
    for (int round = 0; round < 300; ++round) {
        Views subset;
        for (std::string_view w : all)
            if (std::uniform_int_distribution<int>(0, 1)(rng) == 1)
                subset.push_back(w);
        Views byKeys = subset;
        qv::SortAsMatchList(byKeys, lexicon.Order());
        if (round % 2 == 1)
            std::shuffle(subset.begin(), subset.end(), rng);
        Views byRanks = subset;
        lexicon.SortAZ(byRanks);
        ASSERT_EQ(byRanks.size(), byKeys.size());
        for (std::size_t i = 0; i < byKeys.size(); ++i)
            ASSERT_EQ(byRanks[i].data(), byKeys[i].data()) << "round " << round << " at " << i;
    }
    // A word from elsewhere sorts by its key.
    Views mixed{all[0], "BEE", all[3]};
    lexicon.SortAZ(mixed);
    EXPECT_EQ(mixed, (Views{"ant", "BEE", "ZEBRA"}));
    // So does a view into the text that is not a word of it: the middle of
    // one, or its last byte.
    const std::string_view whole = *text;
    Views inside{all[0], all[0].substr(1), whole.substr(whole.size() - 3, 1), all[3]};
    lexicon.SortAZ(inside);
    EXPECT_EQ(inside, (Views{"A", "ant", "EBRA", "ZEBRA"}));
}

} // namespace
