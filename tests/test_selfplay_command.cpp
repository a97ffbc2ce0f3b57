// quorvel-find --autoplay and --make-leaves: figures, tables and errors.
#include "cli/FindCommand.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Result {
    std::string out, err;
    int status;
};

class SelfPlayCommand : public ::testing::Test {
protected:
    SelfPlayCommand() { dir_.Put("quorvel.ini", "[Dictionary]\r\nDictionary=" QV_DATA_DIR "/twx.txt\r\n"); }
    Result Run(const std::vector<std::string>& args) const
    {
        std::istringstream in;
        std::ostringstream out, err;
        const int status = qv::find::Main(args, in, out, err, {dir_.PathOf("quorvel.ini"), {QV_DATA_DIR}});
        return {out.str(), err.str(), status};
    }
    qvtest::ScratchFolder dir_{"qvselfplay"};
};

TEST_F(SelfPlayCommand, MakesATableThatAutoplayTakes)
{
    const std::string table = dir_.PathOf("en.leaves");
    const Result made = Run({"--make-leaves", table, "--generations", "1", "--games", "4", "--threads", "2",
                             "--seed", "5"});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out, "wrote " + table + ": 914624 leaves, generation 1, 4 games\n");
    std::ifstream in(table, std::ios::binary);
    std::string head;
    std::getline(in, head);
    EXPECT_EQ(head, "quorvel-leaves 1");

    const Result r = Run({"--autoplay", "3", "--players", "equity,score", "--leaves", table, "--threads", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("set English, 3 mirrored pairs (6 games), seed 1, 2 threads, ", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("equity leaves: " + table + "\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nplayer\twins\tdraws\tlosses\tmean score\nequity\t"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nscore\t"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" % of the games (95 % interval "), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("autoplay: 3 of 3 pairs"), std::string::npos);
    // The same seed, the same figures; the time aside.
    const auto figures = [](const std::string& out) { return out.substr(out.find('\n', out.find("threads"))); };
    EXPECT_EQ(figures(Run({"--autoplay", "3", "--players", "equity,score", "--leaves", table, "--threads", "1"}).out),
              figures(r.out));
}

TEST_F(SelfPlayCommand, ProperNounsOnlyWhenAsked)
{
    // A lower-case list (its words too long for a rack on an empty board)
    // whose only playable entries are names: without --proper-nouns no
    // tile is ever placed.
    std::string words;
    for (char c = 'a'; c <= 'z'; ++c)
        words += std::string(8, c) + "\n";
    dir_.Put("names.txt", words + "Al\nAnn\nEd\nEli\nIan\nIda\nNat\nRita\nTina\nToni\nDon\nOla\nAda\nEve\nSal\n");
    const std::string list = dir_.PathOf("names.txt");
    const auto autoplay = [&](bool names) {
        std::vector<std::string> args = {"-d", list, "--autoplay", "2", "--players", "fallback,score", "--threads", "1"};
        if (names)
            args.push_back("--proper-nouns");
        const Result r = Run(args);
        EXPECT_EQ(r.status, 0) << r.err;
        return r.out.substr(r.out.find("\nplayer"));
    };
    // Each player's mean score, the last column of its line.
    const auto means = [](const std::string& out) {
        std::vector<double> got;
        for (const char* player : {"\nfallback\t", "\nscore\t"}) {
            const std::size_t at = out.find(player);
            const std::size_t end = out.find('\n', at + 1);
            got.push_back(std::stod(out.substr(out.rfind('\t', end) + 1, end)));
        }
        return got;
    };
    // No placement: every game ends on passes and exchanges, the racks'
    // points taken off.
    for (const double mean : means(autoplay(false)))
        EXPECT_LT(mean, 0);
    for (const double mean : means(autoplay(true)))
        EXPECT_GT(mean, 0);

    const auto table = [&](bool names) {
        const std::string path = dir_.PathOf(names ? "with.leaves" : "without.leaves");
        std::vector<std::string> args = {"-d", list, "--make-leaves", path, "--generations", "1", "--games", "4",
                                         "--threads", "1"};
        if (names)
            args.push_back("--proper-nouns");
        const Result r = Run(args);
        EXPECT_EQ(r.status, 0) << r.err;
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_NE(table(false), table(true));
}

TEST_F(SelfPlayCommand, Errors)
{
    dir_.Put("bare.tiles", "set Bare | Bare | es\nA 1\nB 2\n");
    dir_.Put("junk.leaves", "not a table\n");
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--autoplay", "0"}, "--autoplay needs a whole number of 1 or more, not '0'"},
        {{"--autoplay", "2", "--players", "equity"}, "--players takes two players, as equity,score"},
        {{"--autoplay", "2", "--players", "equity,best"}, "'best' is no player: equity, fallback or score"},
        {{"--autoplay", "2", "--top", "3"}, "option '--top' cannot be used with --autoplay or --make-leaves"},
        {{"--autoplay", "2", "--make-leaves", "x"}, "--autoplay and --make-leaves cannot be combined"},
        {{"--autoplay", "2", "--tiles", dir_.PathOf("bare.tiles")},
         "the tile set Bare gives no tile counts, so no game can be played"},
        {{"--autoplay", "2", "--leaves", dir_.PathOf("junk.leaves")},
         dir_.PathOf("junk.leaves") + ": not a leave table (no quorvel-leaves line)"},
        {{"--make-leaves"}, "option '--make-leaves' requires an argument"},
    };
    for (const auto& c : cases) {
        const Result r = Run(c.args);
        EXPECT_EQ(r.status, 2) << c.error;
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

} // namespace
