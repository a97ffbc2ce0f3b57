// Each word a play makes, scored apart from the generator: a hand-scored
// table, then every play of a few positions on the bundled list, whose
// words' scores and bonus must make the generator's score.
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardPosition.h"
#include "engine/board/BoardSolver.h"
#include "engine/tiles/TileSet.h"
#include "tests/support/BundledWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const qv::BoardLayout& Classic()
{
    static const qv::BoardLayout layout = qv::ParseBoardLayout(qv::kClassicLayoutText, "classic");
    return layout;
}

std::array<int64_t, 256> EnglishPoints()
{
    const int values[26] = {1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 5, 1, 3, 1, 1, 3, 10, 1, 1, 1, 1, 4, 4, 8, 4, 10};
    std::array<int64_t, 256> points{};
    for (int i = 0; i < 26; ++i)
        points[static_cast<unsigned char>('A' + i)] = values[i];
    return points;
}

const qv::BoardSolver& Solver()
{
    static const qv::BoardSolver solver = [] {
        std::vector<std::string> words(BundledWords().begin(), BundledWords().end());
        return qv::BoardSolver(qv::TileSet::English(), words, EnglishPoints());
    }();
    return solver;
}

std::string Written(const std::vector<qv::ScoredWord>& words)
{
    std::string out;
    for (const qv::ScoredWord& w : words)
        out += (out.empty() ? "" : " ") + w.word + "=" + std::to_string(w.score);
    return out;
}

TEST(PlayWords, HandScored)
{
    const qv::TileSet english = qv::TileSet::English();
    struct Case {
        const char* cgp;
        const char* rack;
        const char* coordinate;
        const char* word;
        const char* words; // as Written gives them
    };
    const Case cases[] = {
        // B on E4, E on E5 (word x2): BE 8; EAT through E5 doubled: 6.
        {"15/15/15/15/5AT8/15/15/15/15/15/15/15/15/15/15", "BE", "E4", "BE", "BE=8 EAT=6"},
        // S on a plain square after CAT; the blank scores nothing.
        {"15/15/15/15/15/15/15/7CAT5/15/15/15/15/15/15/15", "#", "8H", "CATs", "CATs=5"},
        // Q on D8 (letter x2) before the tiles already there.
        {"15/15/15/15/15/15/15/4AT9/15/15/15/15/15/15/15", "Q", "8D", "QAT", "QAT=22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cgp);
        const qv::BoardPosition position = qv::ParseCgp(c.cgp, english, Classic(), "test");
        const std::string rack = qv::ParseBoardRack(c.rack, english, Classic(), "rack");
        bool found = false;
        for (const qv::BoardPlay& p : Solver().Plays(position.board, Classic(), rack)) {
            if (qv::PlayCoordinate(p) != c.coordinate || qv::PlayWord(p, english) != c.word)
                continue;
            found = true;
            EXPECT_EQ(Written(qv::PlayScoredWords(p, position.board, Classic(), EnglishPoints(), english)), c.words);
        }
        EXPECT_TRUE(found) << c.coordinate << " " << c.word;
    }
}

TEST(PlayWords, TheirScoresMakeThePlays)
{
    const qv::TileSet english = qv::TileSet::English();
    const char* const positions[] = {
        "15/15/15/15/15/15/15/15/15/15/15/15/15/15/15 AEINST#",
        "15/15/15/15/15/15/4QUIXOTE4/15/15/15/15/15/15/15/15 RETAINS",
        "15/15/15/3ZA10/3AX10/4ION8/5LATE6/6TOWNS4/7RE6/15/15/15/15/15/15 EEDR#OS",
    };
    for (const char* cgp : positions) {
        SCOPED_TRACE(cgp);
        const qv::BoardPosition position = qv::ParseCgp(cgp, english, Classic(), "test");
        const std::vector<qv::BoardPlay> plays = Solver().Plays(position.board, Classic(), *position.rack);
        ASSERT_FALSE(plays.empty());
        for (const qv::BoardPlay& p : plays) {
            const std::vector<qv::ScoredWord> words =
                qv::PlayScoredWords(p, position.board, Classic(), EnglishPoints(), english);
            int64_t sum = __builtin_popcount(p.placed) == Classic().rackSize ? Classic().bonus : 0;
            for (const qv::ScoredWord& w : words)
                sum += w.score;
            ASSERT_EQ(sum, p.score) << qv::PlayCoordinate(p) << " " << qv::PlayWord(p, english) << " "
                                    << Written(words);
            ASSERT_EQ(words[0].word, qv::PlayWord(p, english));
            const std::vector<std::string> cross = qv::PlayCrossWords(p, position.board, english);
            ASSERT_EQ(cross.size() + 1, words.size());
            for (std::size_t k = 0; k < cross.size(); ++k)
                ASSERT_EQ(cross[k], words[k + 1].word);
        }
    }
}

} // namespace
