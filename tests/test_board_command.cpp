// quorvel-find --board / --cgp: output, order, JSON, exit status and errors.
#include "cli/FindCommand.h"
#include "cli/SortedPlays.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardPosition.h"
#include "engine/text/TextEncoding.h"
#include "engine/tiles/LetterValues.h"
#include "engine/tiles/TileSet.h"
#include "tests/support/BundledWords.h"
#include "engine/equity/LeaveTable.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Result {
    std::string out, err;
    int status;
};

const std::string kBare = "15/15/15/15/15/15/15/15/15/15/15/15/15/15/15";

// The placements of a text output, their first three columns only: what
// scripts that read SCORE, COORD and WORD see.
std::string Placements(const std::string& out)
{
    std::istringstream in(out);
    std::string line, kept;
    while (std::getline(in, line)) {
        const std::size_t first = line.find('\t');
        if (first == std::string::npos || line.compare(first + 1, 1, "-") == 0)
            continue;
        const std::size_t third = line.find('\t', line.find('\t', first + 1) + 1);
        kept += line.substr(0, third) + "\n";
    }
    return kept;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

bool HasLine(const std::string& out, const std::string& line)
{
    return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

class BoardCommand : public ::testing::Test {
protected:
    BoardCommand()
    {
        words_ = dir_.Put("words.txt", "AT\r\nTA\r\nCAT\r\nCATS\r\nBE\r\nEAT\r\n");
        dir_.Put("chal.txt", "chal\n");
        dir_.Put("quorvel.ini", "[Dictionary]\r\nDictionary=" + words_ +
                                    "\r\n[Letters]\r\nLetterValues=1,3,3,2,1,4,2,4,1,8,5,1,3,1,1,3,10,1,1,1,1,4,4,8,4,10\r\n");
    }
    Result Run(const std::vector<std::string>& args, const std::string& input = "",
               const std::string& cacheFolder = "", const std::string& ini = "quorvel.ini") const
    {
        std::istringstream in(input);
        std::ostringstream out, err;
        const int status = qv::find::Main(args, in, out, err, {dir_.PathOf(ini), {QV_DATA_DIR}, cacheFolder});
        return {out.str(), err.str(), status};
    }
    qvtest::ScratchFolder dir_{"qvboardcli"};
    std::string words_;
};

TEST_F(BoardCommand, PlaysBestFirstThenByCoordinateThenWord)
{
    // Every play scores 4 (the start square doubles): row 7 first, then
    // row 8 by column, across before down, and AT before TA.
    const std::string all =
        "4\tH7\tAT\n4\tH7\tTA\n4\t8G\tAT\n4\t8G\tTA\n4\t8H\tAT\n4\t8H\tTA\n4\tH8\tAT\n4\tH8\tTA\n";
    const Result r = Run({"--cgp", kBare, "--rank", "score", "AT"});
    EXPECT_EQ(Placements(r.out), all);
    // Placements first, each with its leave (none) and equity; then the
    // exchanges and the pass, which score nothing.
    EXPECT_EQ(r.out.substr(0, 13), "4\tH7\tAT\t\t4.0\n");
    EXPECT_TRUE(HasLine(r.out, "0\t-AT\t\t\t0.0")) << r.out;
    for (const char* start : {"0\t-A\t\tT\t", "0\t-T\t\tA\t", "0\t-\t\tAT\t"})
        EXPECT_NE(r.out.find(std::string("\n") + start), std::string::npos) << start;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 8 + 3 + 1);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Run({"--cgp=" + kBare, "--top", "3", "AT"}).out,
              "4\tH7\tAT\t\t4.0\n4\tH7\tTA\t\t4.0\n4\t8G\tAT\t\t4.0\n");
    // The rack of the player to move, from the CGP line.
    EXPECT_EQ(Placements(Run({"--cgp", kBare + " TA/XYZ 0/0 0"}).out), all);
    // --values gives English its points: A 5.
    EXPECT_EQ(Run({"--cgp", kBare, "--top=1", "--values", "5,3,3,2,1,4,2,4,1,8,5,1,3,1,1,3,10,1,1,1,1,4,4,8,4,10",
                   "AT"}).out,
              "12\tH7\tAT\t\t12.0\n");
}

TEST_F(BoardCommand, UnsortedGivesTheSamePlaysAsTheyCome)
{
    const std::string cats = "15/15/15/15/15/15/15/7CAT5/15/15/15/15/15/15/15";
    const Result sorted = Run({"--cgp", cats, "SEAT#"});
    const Result unsorted = Run({"--cgp", cats, "--unsorted", "SEAT#"});
    EXPECT_EQ(unsorted.status, 0);
    std::vector<std::string> a = Lines(sorted.out), b = Lines(unsorted.out);
    ASSERT_GT(a.size(), 20u);
    EXPECT_NE(a, b) << "found in the order of the board, not of the score";
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
    // JSON too, one object of them.
    const Result json = Run({"--cgp", cats, "--unsorted", "--json", "SEAT#"});
    EXPECT_EQ(json.out.rfind("{\"rack\":\"SEAT?\",\"rack_tiles\":[\"S\",\"E\",\"A\",\"T\",\"?\"],\"rank\":\"equity\",\"bag\":", 0), 0u)
        << json.out.substr(0, 80);
    EXPECT_NE(json.out.find(",\"count\":" + std::to_string(a.size()) + "}\n"), std::string::npos)
        << json.out.substr(json.out.size() - 40);
    EXPECT_EQ(Run({"--cgp", cats, "--unsorted", "Q"}).status, 1);
}

// Folded, each word on its squares is one line, the first of its variants
// in the exact list (the blanks where they cost least), with the count of
// them after it: the counts add up to the exact list's lines, and the folded
// list is the exact one less each word's later variants.
TEST_F(BoardCommand, FoldedBlanksAreTheExactListLessLaterVariants)
{
    const auto split = [](const std::string& line) {
        std::vector<std::string> cells;
        std::istringstream in(line);
        for (std::string cell; std::getline(in, cell, '\t');)
            cells.push_back(cell);
        return cells;
    };
    const auto upper = [](std::string word) {
        for (char& c : word)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return word;
    };
    const std::string cats = "15/15/15/15/15/15/15/7CAT5/15/15/15/15/15/15/15";
    const struct {
        std::string cgp, rack;
        uint64_t least; // the exact list holds at least this many
    } cases[] = {
        {cats, "SEAT#", 20},  // one blank, and the tiles it could stand for
        {cats, "AT##", 20},   // two blanks: AT four ways on its squares
        {cats, "##", 5},      // blanks only: one way each
        {kBare, "CAT#S", 10}, // the start square, a full word of either
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rack + " on " + c.cgp);
        const Result exact = Run({"--cgp", c.cgp, "--rank", "score", c.rack});
        const Result folded = Run({"--cgp", c.cgp, "--rank", "score", "--fold-blanks", c.rack});
        ASSERT_EQ(exact.status, 0) << exact.err;
        ASSERT_EQ(folded.status, 0) << folded.err;

        std::istringstream in(exact.out);
        std::string expected;
        std::vector<std::string> seen;
        uint64_t lines = 0;
        for (std::string line; std::getline(in, line); ++lines) {
            const std::vector<std::string> cells = split(line);
            const std::string key = cells.at(1) + " " + upper(cells.at(2));
            if (std::find(seen.begin(), seen.end(), key) != seen.end())
                continue;
            seen.push_back(key);
            expected += line + "\n";
        }
        ASSERT_GE(lines, c.least);

        std::istringstream back(folded.out);
        std::string kept;
        uint64_t variants = 0, many = 0;
        for (std::string line; std::getline(back, line);) {
            std::vector<std::string> cells = split(line);
            ASSERT_EQ(cells.size(), 6u) << line;
            const uint64_t n = std::stoull(cells[5]);
            EXPECT_GE(n, 1u) << line;
            variants += n;
            many += n > 1;
            kept += line.substr(0, line.rfind('\t')) + "\n";
        }
        EXPECT_EQ(kept, expected);
        EXPECT_EQ(variants, lines);
        if (c.rack != "##") {
            EXPECT_GT(many, 0u) << "a case with variants folded";
        }

        // --top keeps the head of the folded list, and JSON counts them all.
        const Result top = Run({"--cgp", c.cgp, "--rank", "score", "--fold-blanks", "--top", "3", c.rack});
        std::istringstream head(folded.out);
        std::string first;
        std::string line;
        for (int k = 0; k < 3 && std::getline(head, line); ++k)
            first += line + "\n";
        EXPECT_EQ(top.out, first);
        for (const std::vector<std::string>& extra :
             {std::vector<std::string>{}, std::vector<std::string>{"--top", "2"}}) {
            std::vector<std::string> args{"--cgp", c.cgp, "--rank", "score", "--fold-blanks", "--json"};
            args.insert(args.end(), extra.begin(), extra.end());
            args.push_back(c.rack);
            const Result json = Run(args);
            EXPECT_NE(json.out.find(",\"all_plays\":" + std::to_string(lines) + "}\n"), std::string::npos)
                << json.out.substr(json.out.size() - 60);
            EXPECT_NE(json.out.find(",\"variants\":"), std::string::npos);
        }
    }
    // Without the option the JSON stays as it was.
    EXPECT_EQ(Run({"--cgp", cats, "--json", "AT##"}).out.find("variants"), std::string::npos);
}

// The best N, the whole sorted list and the exchanges merged into either
// rank alike: equity never rises down the list, and --top N is its head.
TEST_F(BoardCommand, TopAndSortedRankTheSameWithExchangesMerged)
{
    const std::string cats = "15/15/15/15/15/15/15/7CAT5/15/15/15/15/15/15/15";
    for (const char* by : {"--rank=equity", "--rank=score"}) {
        SCOPED_TRACE(by);
        const std::vector<std::string> all = Lines(Run({"--cgp", cats, by, "QUUVVWI"}).out);
        ASSERT_GT(all.size(), 20u);
        const std::vector<std::string> top = Lines(Run({"--cgp", cats, by, "--top=12", "QUUVVWI"}).out);
        EXPECT_EQ(top, std::vector<std::string>(all.begin(), all.begin() + 12));
        bool exchange = false;
        double last = 1e18;
        int64_t lastScore = INT64_MAX;
        for (const std::string& l : all) {
            std::vector<std::string> f;
            std::istringstream cols(l);
            for (std::string c; std::getline(cols, c, '\t');)
                f.push_back(c);
            ASSERT_EQ(f.size(), 5u) << l;
            exchange = exchange || (f[1].size() > 1 && f[1][0] == '-');
            const double equity = std::stod(f[4]);
            const int64_t score = std::stoll(f[0]);
            if (std::string(by) == "--rank=equity") {
                EXPECT_LE(equity, last + 1e-9) << l;
            } else {
                EXPECT_LE(score, lastScore) << l;
            }
            last = equity;
            lastScore = score;
        }
        EXPECT_TRUE(exchange);
    }
}

// Ranked by score, --top skips the anchors no kept play can go through: on
// positions of many anchors over the bundled list, blanks folded and not,
// it keeps the head of the whole sorted list.
TEST_F(BoardCommand, TopIsTheHeadOfTheSortedListOverTheBundledList)
{
    const std::string words = QV_DATA_DIR "/twx.txt";
    // A lone vowel every third square of every third row, and a midgame.
    const std::string vowels = "15/1A2E2I2O2A1/15/15/1E2I2O2A2E1/15/15/1I2O2A2E2I1/15/15/1O2A2E2I2O1/15/15/"
                               "1A2E2I2O2A1/15";
    const std::string midgame = "15/15/15/3ZA10/3AX10/4ION8/5LATE6/6TOWNS4/7RE6/15/15/15/15/15/15";
    const struct {
        std::string cgp, rack;
    } cases[] = {{vowels, "AEIRST#"}, {vowels, "QZXJKVW"}, {midgame, "EEDR#OS"}, {midgame, "##EDROS"}};
    for (const auto& c : cases) {
        for (const bool fold : {false, true}) {
            SCOPED_TRACE(c.rack + (fold ? " folded" : "") + " on " + c.cgp);
            std::vector<std::string> args{"-d", words, "--cgp", c.cgp, "--rank=score"};
            if (fold)
                args.push_back("--fold-blanks");
            std::vector<std::string> whole = args;
            whole.push_back(c.rack);
            const Result all = Run(whole);
            ASSERT_EQ(all.status, 0) << all.err;
            for (const char* n : {"1", "10"}) {
                std::istringstream in(all.out);
                std::string head, line;
                for (int k = 0; k < std::stoi(n) && std::getline(in, line); ++k)
                    head += line + "\n";
                std::vector<std::string> top = args;
                top.insert(top.end(), {"--top", n, c.rack});
                EXPECT_EQ(Run(top).out, head) << n;
            }
        }
    }
}

// Past a chunk the plays go to a temporary file in sorted runs, merged as
// they are read back: the same order as sorting them all, whatever the chunk.
TEST(SortedPlays, RunsMergeIntoTheOrderOfSortPlays)
{
    const qv::TileSet& set = qv::TileSet::English();
    std::vector<std::string> words;
    std::string codes;
    for (std::string_view w : BundledWords())
        if (w.size() <= 6 && set.CodeWord(w, qv::TextEncoding::Utf8, codes))
            words.push_back(codes);
    std::array<int64_t, 256> points{};
    for (char c = 'A'; c <= 'Z'; ++c)
        points[static_cast<unsigned char>(c)] = qv::LetterValue(qv::kDefaultLetterValues, c);
    const qv::BoardSolver solver(set, words, points);
    const qv::BoardLayout layout = qv::FindBoardLayout("classic", {QV_DATA_DIR "/boards"});
    const qv::BoardPosition pos =
        qv::ParseCgp("15/15/15/15/15/15/15/4RETAINS4/15/15/15/15/15/15/15", set, layout, "test");
    std::vector<qv::BoardPlay> all = solver.Plays(pos.board, layout, "ADE#");
    ASSERT_GT(all.size(), 3000u);
    qv::SortPlays(all, set);
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{7}, std::size_t{1000}, all.size(), all.size() + 1}) {
        SCOPED_TRACE(chunk);
        qv::find::SortedPlays sorted(set, chunk);
        solver.Generate(pos.board, layout, "ADE#", sorted);
        EXPECT_EQ(sorted.Count(), all.size());
        EXPECT_EQ(sorted.Runs(), chunk >= all.size() ? 0u : (all.size() - 1) / chunk);
        std::size_t i = 0;
        bool same = true;
        sorted.Each([&](const qv::find::RankedPlacement& r) {
            const qv::BoardPlay& p = r.play;
            same = same && i < all.size() && qv::PlayWord(p, set) == qv::PlayWord(all[i], set) &&
                   p.score == all[i].score && p.row == all[i].row && p.column == all[i].column &&
                   p.across == all[i].across;
            ++i;
        });
        EXPECT_TRUE(same);
        EXPECT_EQ(i, all.size());
        EXPECT_EQ(sorted.Count(), 0u);
    }
}

TEST_F(BoardCommand, BoardFileAndJson)
{
    std::string board;
    for (int r = 0; r < 15; ++r)
        board += r == 4 ? ". . . . . A T . . . . . . . .\n" : "...............\n";
    const std::string file = dir_.Put("board.txt", board);
    // BE down from E4: B, then E on a word x2 square (8), and EAT through
    // it (6). The bag: 100 tiles less the board's 2, the rack's 2 and the
    // opponent's 7.
    const Result r = Run({"--board", file, "--json", "--top", "1", "be"});
    EXPECT_EQ(r.out, "{\"rack\":\"BE\",\"rack_tiles\":[\"B\",\"E\"],\"rank\":\"equity\",\"bag\":89,\"plays\":[{\"kind\":\"place\","
                     "\"coord\":\"E4\",\"row\":4,\"column\":\"E\",\"direction\":\"down\",\"word\":\"BE\",\"score\":14,"
                     "\"equity\":14.0,\"leave_value\":0.0,\"placed\":[{\"square\":\"E4\",\"tile\":\"B\",\"blank\":false},"
                     "{\"square\":\"E5\",\"tile\":\"E\",\"blank\":false}],\"words\":[{\"word\":\"BE\",\"score\":8},"
                     "{\"word\":\"EAT\",\"score\":6}],\"leave\":\"\",\"leave_tiles\":[]}],\"count\":1}\n");
    EXPECT_EQ(r.status, 0);
    const Result s = Run({"--cgp", "15/15/15/15/15/15/15/7CAT5/15/15/15/15/15/15/15", "--json", "S#"});
    EXPECT_NE(s.out.find("{\"kind\":\"place\",\"coord\":\"8H\",\"row\":8,\"column\":\"H\",\"direction\":\"across\","
                         "\"word\":\"CATS\",\"score\":6,\"equity\":"),
              std::string::npos)
        << s.out;
    EXPECT_NE(s.out.find("\"placed\":[{\"square\":\"K8\",\"tile\":\"S\",\"blank\":false}],"
                         "\"words\":[{\"word\":\"CATS\",\"score\":6}],\"leave\":\"?\",\"leave_tiles\":[\"?\"]}"),
              std::string::npos)
        << s.out;
    // A blank placed: its tile is the letter it stands for.
    EXPECT_NE(s.out.find("\"word\":\"CATs\",\"score\":5,\"equity\":"), std::string::npos) << s.out;
    EXPECT_NE(s.out.find("\"placed\":[{\"square\":\"K8\",\"tile\":\"S\",\"blank\":true}]"), std::string::npos);
    // No placement: the exchange and the pass still, status 1.
    const Result q = Run({"--board", file, "--json", "Q"});
    EXPECT_NE(q.out.find("\"count\":2}"), std::string::npos) << q.out;
    EXPECT_NE(q.out.find("{\"kind\":\"exchange\",\"coord\":\"-Q\",\"score\":0,\"equity\":0.0,\"leave_value\":0.0,"
                         "\"exchanged\":\"Q\",\"leave\":\"\",\"leave_tiles\":[]}"),
              std::string::npos)
        << q.out;
    EXPECT_NE(q.out.find("{\"kind\":\"pass\",\"coord\":\"-\",\"score\":0,\"equity\":"), std::string::npos);
    EXPECT_EQ(q.status, 1);
    EXPECT_EQ(Run({"--board", file, "Q"}).status, 1);
}

TEST_F(BoardCommand, LargeLetterValuesScoreExactly)
{
    const auto values = [](const std::string& v) {
        std::string list = v;
        for (int i = 1; i < 26; ++i)
            list += "," + v;
        return list;
    };
    const auto empty = [](int n) {
        std::string cgp = std::to_string(n);
        for (int i = 1; i < n; ++i)
            cgp += "/" + std::to_string(n);
        return cgp;
    };
    const std::string words = dir_.Put("long.txt", "AT\nQUIXOTE\n" + std::string(8, 'A') + "\n" + std::string(26, 'A') + "\n");
    // Every square a word x4: a board of 8 and one of 26, all of a rack placed.
    const auto quadruple = [&](int n) {
        std::string text = "size " + std::to_string(n) + "\nrack " + std::to_string(n) + "\nbonus 0\n";
        for (int r = 0; r < n; ++r)
            text += std::string(static_cast<std::size_t>(n), 'Q') + "\n";
        return dir_.Put("q" + std::to_string(n) + ".board", text);
    };
    const std::string q8 = quadruple(8), q26 = quadruple(26);
    struct Case {
        std::string value, layout, cgp, rack, line;
    };
    const Case cases[] = {
        // AT on the start square (word x2): (V + V) * 2.
        {"2147483647", "classic", kBare, "AT", "8589934588\tH7\tAT\n"},
        {"999999999", "classic", kBare, "AT", "3999999996\tH7\tAT\n"},
        // QUIXOTE down from H2: I on H4 (letter x2), E on H8 (word x2), and
        // the bonus: (7V + V) * 2 + 50.
        {"2147483647", "classic", kBare, "QUIXOTE", "34359738402\tH2\tQUIXOTE\n"},
        {"999999999", "classic", kBare, "QUIXOTE", "16000000034\tH2\tQUIXOTE\n"},
        // The blank is the E on H8: (6V + V) * 2 + 50.
        {"2147483647", "classic", kBare, "QUIXOT?", "30064771108\tH2\tQUIXOTe\n"},
        // Eight tiles on word x4 squares: 8V * 4^8, exact (down through
        // the centre comes first: row 1).
        {"2147483647", q8, empty(8), "AAAAAAAA", "1125899906318336\tE1\tAAAAAAAA\n"},
        // Twenty-six: 26V * 4^26 is past 64 bits and holds at the largest.
        {"2147483647", q26, empty(26), std::string(26, 'A'), "9223372036854775807\tN1\t" + std::string(26, 'A') + "\n"},
        // Values below 0 count as they are.
        {"-2147483648", "classic", kBare, "AT", "-8589934592\tH7\tAT\n"},
    };
    for (const Case& c : cases) {
        // By score: the 26 A of the last rack are more than the bag holds.
        // The best placement (below 0, the pass comes first).
        const Result r = Run({"-d", words, "--values", values(c.value), "--layout", c.layout, "--rank", "score",
                              "--cgp", c.cgp, c.rack});
        const std::string placements = Placements(r.out);
        EXPECT_EQ(placements.substr(0, placements.find('\n') + 1), c.line) << c.value << " " << c.rack;
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(BoardCommand, SpanishTiles)
{
    const std::vector<std::string> spanish = {"--tiles", "spanish", "-d", dir_.PathOf("chal.txt")};
    auto args = spanish;
    args.insert(args.end(), {"--cgp", "15/15/15/15/15/15/15/7[CH]7/15/15/15/15/15/15/15", "AL"});
    EXPECT_EQ(Placements(Run(args).out), "7\t8H\t[CH]AL\n7\tH8\t[CH]AL\n");
    args = spanish;
    args.insert(args.end(), {"--cgp", "15/15/15/15/15/15/15/7CH6/15/15/15/15/15/15/15", "AL"});
    EXPECT_EQ(Run(args).status, 1);
}

// A lower-case list's names are no plays unless --proper-nouns asks.
TEST_F(BoardCommand, ProperNounsOnlyWhenAsked)
{
    const std::string names = dir_.Put("names.txt", "at\nta\noat\nNato\n");
    const std::vector<std::string> args = {"-d", names, "--cgp", kBare, "--top", "1", "--rank", "score"};
    auto with = args;
    with.push_back("NATO");
    EXPECT_EQ(Placements(Run(with).out), "6\tH6\tOAT\n");
    with.insert(with.end() - 1, "--proper-nouns");
    EXPECT_EQ(Placements(Run(with).out), "8\tH5\tNATO\n");
    EXPECT_EQ(Run({"--proper-nouns", "CAT"}).err,
              "quorvel-find: unrecognized option '--proper-nouns'\n");
}

// A hand table: every leave 0 but S, worth 20. CAT keeping S (10 + 20)
// beats CATS (12); exchanging CAT keeps S too.
TEST_F(BoardCommand, RanksByEquityWithATable)
{
    const qv::TileSet english = qv::TileSet::English();
    qv::LeaveTable table(english);
    table.Set(table.Rank("S"), 20.0);
    const std::string leaves = dir_.PathOf("hand.leaves");
    table.Save(leaves);
    const std::vector<std::string> args = {"--cgp", kBare, "--leaves", leaves, "--top", "1"};
    auto run = [&](std::vector<std::string> more) {
        auto all = args;
        all.insert(all.end(), more.begin(), more.end());
        return Run(all);
    };
    EXPECT_EQ(run({"CATS"}).out, "10\tH6\tCAT\tS\t30.0\n");
    EXPECT_EQ(run({"--rank", "equity", "CATS"}).out, "10\tH6\tCAT\tS\t30.0\n");
    EXPECT_EQ(run({"--rank", "score", "CATS"}).out, "12\tH5\tCATS\t\t12.0\n");
    EXPECT_NE(run({"--json", "CATS"}).out.find("\"score\":10,\"equity\":30.0,\"leave_value\":20.0,"), std::string::npos);
    // With nothing to place, the exchange that keeps S comes first.
    EXPECT_EQ(run({"QS"}).out, "0\t-Q\t\tS\t20.0\n");

    // The set's own table, installed in a data folder, is the default.
    qvtest::ScratchFolder data{"qvboardcli_data"};
    std::filesystem::create_directories(data.Root() / "leaves");
    table.Save(data.PathOf("leaves/english.leaves"));
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(qv::find::Main({"--cgp", kBare, "--top", "1", "CATS"}, in, out, err,
                             {dir_.PathOf("quorvel.ini"), {data.Root().string()}}),
              0)
        << err.str();
    EXPECT_EQ(out.str(), "10\tH6\tCAT\tS\t30.0\n");

    // A table of other tiles is refused with its reason.
    const std::string other = dir_.PathOf("spanish.leaves");
    qv::LeaveTable(qv::LoadTileSet(QV_DATA_DIR "/tiles/spanish.tiles")).Save(other);
    const Result r = Run({"--cgp", kBare, "--leaves", other, "CATS"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("quorvel-find: " + other + ": ", 0), 0u) << r.err;
}

// The end of the game, on a board that holds every tile but the rack's AT
// and five unseen ones (Q, Z, X, J, K: 41 points, the opponent's rack): the
// bag is empty, so going out earns twice those, keeping tiles costs, and
// nothing can be exchanged.
TEST_F(BoardCommand, TheEndOfTheGame)
{
    const qv::TileSet english = qv::TileSet::English();
    std::string tiles;
    for (std::size_t t = 0; t < english.Tiles().size(); ++t)
        tiles.append(static_cast<std::size_t>(english.Tiles()[t].count), english.CodeOf(t));
    for (char c : std::string("ATCQZXJK"))
        tiles.erase(tiles.find(c), 1);
    tiles += "ee"; // the blanks, standing for E
    ASSERT_EQ(tiles.size(), 92u);
    // Six full rows and two tiles, far from row 12's C, which makes CAT.
    std::string cgp;
    for (int r = 0; r < 15; ++r) {
        std::string row = r < 6 ? tiles.substr(static_cast<std::size_t>(r) * 15, 15)
                        : r == 6 ? tiles.substr(90) + "13"
                        : r == 11 ? "C14"
                                  : "15";
        cgp += (r ? "/" : "") + row;
    }
    const Result r = Run({"--cgp", cgp, "AT"});
    // CAT across from A12 (the C already there, no premium): 5 + 2 * 41.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1), "5\t12A\tCAT\t\t87.0\n") << r.out;
    // The pass keeps AT: 10 and twice its 2 points.
    EXPECT_TRUE(HasLine(r.out, "0\t-\t\tAT\t-14.0")) << r.out;
    EXPECT_EQ(r.out.find("\t-A"), std::string::npos) << r.out;
    EXPECT_NE(Run({"--cgp", cgp, "--json", "AT"}).out.find("\"bag\":0,"), std::string::npos);
    const Result u = Run({"--cgp", cgp, "--unseen", "AT"});
    EXPECT_EQ(u.out, "J K Q X Z\n5 unseen: 0 vowels, 5 consonants, 0 blanks\n0 in the bag, 5 on the opponent's rack\n");
}

TEST_F(BoardCommand, TheUnseenTiles)
{
    // Spanish: CH, LL and RR are tiles of their own, grouped in the set's
    // order; the board's ch is a blank.
    const Result r = Run({"--tiles", "spanish", "-d", dir_.PathOf("chal.txt"), "--cgp",
                          "15/15/15/15/15/15/15/6[ch]AL6/15/15/15/15/15/15/15", "--unseen", "[LL][RR]EEAA#"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string groups = r.out.substr(0, r.out.find('\n'));
    EXPECT_EQ(groups.rfind("AAAAAAAAA BB CCCC [CH] DDDDD EEEEEEEEEE", 0), 0u) << groups;
    EXPECT_NE(groups.find(" LLL MM NNNNN Ñ "), std::string::npos) << groups; // no LL left
    EXPECT_NE(groups.find(" RRRRR SSSSSS "), std::string::npos) << groups; // no RR left
    // Both blanks seen: the board's ch and the rack's.
    EXPECT_EQ(groups.substr(groups.size() - 6), " X Y Z");
    // 100 less 3 on the board and 7 on the rack.
    EXPECT_NE(r.out.find("\n90 unseen: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(", 0 blanks\n83 in the bag, 7 on the opponent's rack\n"), std::string::npos) << r.out;

    // The board's a is a blank: all nine A are unseen.
    const Result j = Run({"--cgp", "15/15/15/15/15/15/15/7CaT5/15/15/15/15/15/15/15", "--unseen", "--json", "QZ#"});
    EXPECT_EQ(j.out.rfind("{\"unseen\":[{\"tile\":\"A\",\"count\":9},{\"tile\":\"B\",\"count\":2},"
                          "{\"tile\":\"C\",\"count\":1},", 0),
              0u)
        << j.out;
    EXPECT_EQ(j.out.find("\"tile\":\"Q\""), std::string::npos);
    EXPECT_EQ(j.out.find("\"tile\":\"#\""), std::string::npos);
    // Vowels A9 E12 I9 O8 U4; Y is no vowel.
    EXPECT_EQ(j.out.substr(j.out.find("],")), "],\"tiles\":94,\"vowels\":42,\"consonants\":52,\"blanks\":0,\"bag\":87,"
                                              "\"opponent_rack\":7}\n");
    // Too many tiles: one line naming them, status 2, for the plays too.
    const std::string twoQ = "15/15/15/15/15/15/15/5AT8/15/15/Q14/Q14/15/15/15";
    const Result bad = Run({"--cgp", twoQ, "--unseen", "E"});
    EXPECT_EQ(bad.err, "quorvel-find: more tiles than the English bag holds: 2 Q (it holds 1); a blank on the board is "
                       "written in lower case\n");
    EXPECT_EQ(bad.status, 2);
    const Result plays = Run({"--cgp", twoQ, "E"});
    EXPECT_EQ(plays.err, "quorvel-find: more tiles than the English bag holds: 2 Q (it holds 1); a blank on the board is "
                         "written in lower case (--rank score ranks the plays without the bag)\n");
    // By score they are ranked, with no bag and so no exchange.
    const Result byScore = Run({"--cgp", twoQ, "--rank", "score", "--json", "E"});
    EXPECT_EQ(byScore.status, 0) << byScore.err;
    EXPECT_NE(byScore.out.find("\"bag\":null,"), std::string::npos) << byScore.out;
    EXPECT_EQ(byScore.out.find("exchange"), std::string::npos);
    EXPECT_NE(byScore.out.find("\"coord\":\"8E\",\"row\":8,\"column\":\"E\",\"direction\":\"across\",\"word\":\"EAT\""),
              std::string::npos)
        << byScore.out;
}

// The string value of the first "key" in a JSON text ("" when none).
std::string JsonField(const std::string& json, const std::string& key)
{
    const std::string open = "\"" + key + "\":";
    const std::size_t at = json.find(open);
    if (at == std::string::npos)
        return "";
    const std::size_t from = at + open.size();
    const char close = json[from] == '[' ? ']' : '"';
    return json.substr(from, json.find(close, from + 1) + 1 - from);
}

TEST_F(BoardCommand, TilesReadBackAsWritten)
{
    // The CH tile and the tiles C and H on one rack are told apart in the
    // answers, and what the answers write reads back as the same tiles.
    const std::vector<std::string> spanish = {"--tiles", "spanish", "-d", dir_.PathOf("chal.txt"), "--json", "--top", "1",
                                              "--rank", "score", "--cgp"};
    const std::string board = "15/15/15/15/15/15/15/7[CH]7/15/15/15/15/15/15/15";
    struct Case {
        const char* rack;
        const char* written, *tiles, *leave, *leaveTiles;
    };
    const Case cases[] = {
        {"ALCH", "\"ALCH\"", R"(["A","L","C","H"])", "\"CH\"", R"(["C","H"])"},
        {"AL[CH]", "\"AL[CH]\"", R"(["A","L","CH"])", "\"[CH]\"", R"(["CH"])"},
        {"al[ch]#", "\"AL[CH]?\"", R"(["A","L","CH","?"])", "\"[CH]?\"", R"(["CH","?"])"},
    };
    for (const Case& c : cases) {
        auto args = spanish;
        args.insert(args.end(), {board, c.rack});
        const Result r = Run(args);
        EXPECT_EQ(JsonField(r.out, "rack"), c.written) << r.out;
        EXPECT_EQ(JsonField(r.out, "rack_tiles"), c.tiles) << r.out;
        EXPECT_EQ(JsonField(r.out, "word"), "\"[CH]AL\"") << r.out;
        EXPECT_EQ(JsonField(r.out, "leave"), c.leave) << r.out;
        EXPECT_EQ(JsonField(r.out, "leave_tiles"), c.leaveTiles) << r.out;
        // The rack as written, given again: the same tiles.
        const std::string written = JsonField(r.out, "rack");
        args.back() = written.substr(1, written.size() - 2);
        EXPECT_EQ(JsonField(Run(args).out, "rack_tiles"), c.tiles) << args.back();
    }
    // The word as written, laid on a board: a position that reads.
    auto args = spanish;
    args.insert(args.end(), {"15/15/15/15/15/15/15/7[CH]AL5/15/15/15/15/15/15/15", "?"});
    EXPECT_EQ(Run(args).err, "");
    // Text answers write the word the same way.
    // (the leave column too: C and H kept, two tiles, bare).
    const Result text =
        Run({"--tiles", "spanish", "-d", dir_.PathOf("chal.txt"), "--top", "1", "--rank", "score", "--cgp", board, "ALCH"});
    EXPECT_EQ(text.out.rfind("7\t8H\t[CH]AL\tCH\t", 0), 0u) << text.out;
}

TEST_F(BoardCommand, BatchAnswersEachLineAsASingleRunWould)
{
    const std::string cat = "15/15/15/15/15/15/15/7CAT5/15/15/15/15/15/15/15";
    struct Line {
        std::string cgp;    // the line of the batch
        std::string single; // the same position as --cgp, with RACK
        std::string rack;
    };
    const Line lines[] = {
        {cat + " S?/ 0/0 0", cat, "S?"},
        {kBare + " TA/XYZ 0/0 0", kBare, "TA"},
        {kBare + " [E]B/ 0/0 0", kBare, "EB"},
    };
    for (const bool json : {false, true}) {
        std::string input, want;
        for (const Line& l : lines) {
            input += l.cgp + "\r\n\n"; // blank lines are passed over
            std::vector<std::string> args = {"--top", "3", "--cgp", l.single, l.rack};
            if (json)
                args.push_back("--json");
            want += Run(args).out + (json ? "" : "\n");
        }
        std::vector<std::string> args = {"--top", "3", "--cgp", "-", "--batch"};
        if (json)
            args.push_back("--json");
        const Result r = Run(args, input);
        EXPECT_EQ(r.out, want);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
    // A line that cannot be played: said, answered with nothing, the rest
    // answered; the status says it. RACK plays where a line gives none.
    const std::string input = kBare + "\n15/15 AT/ 0/0 0\n" + kBare + " AT/ 0/0 0\n";
    const Result text = Run({"--cgp", "-", "--batch", "--top", "1"}, input);
    EXPECT_EQ(text.out, "\n\n4\tH7\tAT\t\t4.0\n\n");
    EXPECT_EQ(text.err, "quorvel-find: standard input, line 1: no RACK, and the position gives none\n"
                        "quorvel-find: standard input, line 2: 2 rows; the board has 15\n");
    EXPECT_EQ(text.status, 2);
    const Result json = Run({"--cgp", "-", "--batch", "--top", "1", "--json", "TA"}, input);
    EXPECT_EQ(json.out.substr(0, json.out.find('\n', json.out.find('\n') + 1) + 1),
              "{\"rack\":\"TA\",\"rack_tiles\":[\"T\",\"A\"],\"rank\":\"equity\",\"bag\":91,\"plays\":[{\"kind\":"
              "\"place\",\"coord\":\"H7\",\"row\":7,\"column\":\"H\",\"direction\":\"down\",\"word\":\"AT\","
              "\"score\":4,\"equity\":4.0,\"leave_value\":0.0,\"placed\":[{\"square\":\"H7\",\"tile\":\"A\","
              "\"blank\":false},{\"square\":\"H8\",\"tile\":\"T\",\"blank\":false}],\"words\":[{\"word\":\"AT\","
              "\"score\":4}],\"leave\":\"\",\"leave_tiles\":[]}],\"count\":1}\n"
              "{\"error\":\"standard input, line 2: 2 rows; the board has 15\"}\n");
    EXPECT_EQ(json.status, 2);
    // The position comes from standard input only.
    const Result usage = Run({"--cgp", kBare, "--batch", "AT"});
    EXPECT_EQ(Run({"--board", "x", "--batch"}).err,
              "quorvel-find: --batch reads the positions from standard input, one CGP line a line: give --board -, "
              "not 'x'\n");
    EXPECT_EQ(usage.err, "quorvel-find: --batch reads the positions from standard input, one CGP line a line: give "
                         "--cgp -, not '" + kBare + "'\n");
    EXPECT_EQ(usage.status, 2);
}

TEST_F(BoardCommand, TheListIsKeptUnlessToldNot)
{
    const auto files = qvtest::ScratchFolder::FileNames;
    const std::string cache = dir_.PathOf("cache");
    const Result first = Run({"--cgp", kBare, "AT"}, "", cache);
    ASSERT_EQ(files(cache).size(), 1u);
    // The next run reads it and answers the same; a board batch keeps it too.
    EXPECT_EQ(Run({"--cgp", kBare, "AT"}, "", cache).out, first.out);
    EXPECT_EQ(Run({"--cgp", "-", "--batch"}, kBare + " AT/ 0/0 0\n", cache).out, first.out + "\n");
    EXPECT_EQ(files(cache).size(), 1u);
    // --no-cache, or the settings' [Cache] Enabled=0: nothing kept.
    const std::string none = dir_.PathOf("none");
    EXPECT_EQ(Run({"--no-cache", "--cgp", kBare, "AT"}, "", none).out, first.out);
    dir_.Put("off.ini", "[Dictionary]\r\nDictionary=" + words_ + "\r\n[Cache]\r\nEnabled=0\r\n");
    EXPECT_EQ(Run({"--cgp", kBare, "AT"}, "", none, "off.ini").out, first.out);
    EXPECT_TRUE(files(none).empty());

    // --prepare keeps what a board run reads, and answers nothing.
    const std::string prepared = dir_.PathOf("prepared");
    const Result prepare = Run({"--prepare"}, "", prepared);
    EXPECT_EQ(prepare.status, 0);
    EXPECT_EQ(prepare.out + prepare.err, "");
    const std::vector<std::string> kept = files(prepared);
    EXPECT_FALSE(kept.empty());
    EXPECT_EQ(Run({"--cgp", kBare, "AT"}, "", prepared).out, first.out);
    EXPECT_EQ(files(prepared), kept);
}

TEST_F(BoardCommand, Errors)
{
    std::string rows = "...............\n...1...........\n";
    for (int r = 2; r < 15; ++r)
        rows += "...............\n";
    const std::string bad = dir_.Put("bad.txt", rows);
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"--cgp", kBare, "--layout", "hexagon", "AT"},
         "quorvel-find: unknown layout hexagon (looked in " QV_DATA_DIR "/boards)\n"},
        {{"--cgp", kBare, "ATATATAT"}, "quorvel-find: RACK: the rack 'ATATATAT' holds 8 tiles; a rack holds 7\n"},
        {{"--cgp", kBare}, "quorvel-find: no RACK, and the position gives none\n"},
        {{"--cgp", kBare, ""}, "quorvel-find: the RACK is empty: give the tiles of the rack\n"},
        {{"--cgp", kBare, "   "}, "quorvel-find: the RACK is empty: give the tiles of the rack\n"},
        {{"--cgp", "15/15", "AT"}, "quorvel-find: --cgp: 2 rows; the board has 15\n"},
        {{"--board", bad, "AT"}, "quorvel-find: " + bad + ", line 2, cell 4: '1' is no tile of the set English\n"},
        {{"--board", dir_.PathOf("none"), "AT"}, "quorvel-find: cannot open file " + dir_.PathOf("none") + "\n"},
        {{"--board", "/dev/zero", "AT"}, "quorvel-find: cannot open file /dev/zero\n"},
        {{"--board", bad, "--cgp", kBare, "AT"}, "quorvel-find: --board and --cgp cannot be combined\n"},
        {{"--cgp", kBare, "--top", "0", "AT"}, "quorvel-find: --top needs a whole number of 1 or more, not '0'\n"},
        {{"--cgp", kBare, "--perfect", "AT"}, "quorvel-find: option '--perfect' cannot be used with --board or --cgp\n"},
        {{"--cgp", kBare, "AT", "TA"}, "quorvel-find: one RACK only: 'TA' is one too many\n"},
        {{"--cgp"}, "quorvel-find: option '--cgp' requires an argument\n"},
        // The word searches' options, and the checks of the board's own
        // options, in the order given: the first fault is the one named.
        {{"--cgp", kBare, "--help"}, "quorvel-find: option '--help' cannot be used with --board or --cgp\n"},
        {{"--frobnicate", "--cgp", kBare}, "quorvel-find: option '--frobnicate' cannot be used with --board or --cgp\n"},
        {{"--cgp", kBare, "-ad", "x", "AT"}, "quorvel-find: invalid option with --board or --cgp: '-ad'\n"},
        {{"--cgp", kBare, "AT", "-d"}, "quorvel-find: option '--dictionary' requires an argument\n"},
        {{"--cgp", kBare, "--json=yes", "AT"}, "quorvel-find: option '--json' doesn't allow an argument\n"},
        {{"--cgp", kBare, "AT", "TA", "--batch"}, "quorvel-find: one RACK only: 'TA' is one too many\n"},
        {{"--cgp", kBare, "--", "AT", "-d"}, "quorvel-find: one RACK only: '-d' is one too many\n"},
        {{"--cgp", kBare, "--top", "x\ny", "AT"}, "quorvel-find: --top needs a whole number of 1 or more, not 'x?y'\n"},
        {{"--cgp", kBare, "--top=" + std::string(100, '9'), "AT"},
         "quorvel-find: --top needs a whole number of 1 or more, not '" + std::string(80, '9') + "'\n"},
        {{"--cgp", kBare, "--rank", "best", "AT"}, "quorvel-find: invalid rank 'best' (equity or score)\n"},
        {{"--cgp", kBare, "--unseen", "--top", "3", "AT"}, "quorvel-find: --unseen cannot be combined with --top\n"},
        {{"--cgp", kBare, "--unseen", "--rank", "score", "AT"}, "quorvel-find: --unseen cannot be combined with --rank\n"},
        {{"--cgp", kBare, "--leaves", dir_.PathOf("none.leaves"), "AT"},
         "quorvel-find: cannot open file " + dir_.PathOf("none.leaves") + "\n"},
        {{"--unseen", "AT"}, "quorvel-find: unrecognized option '--unseen'\n"},
        // After "--" a --board is a RACK, and the word search says so.
        {{"CAT", "--", "--board"}, "quorvel-find: extra operand '--board'\n"},
    };
    for (const Case& c : cases) {
        const Result r = Run(c.args);
        EXPECT_EQ(r.err, c.err) << c.args[0];
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.status, 2);
    }
}

} // namespace
