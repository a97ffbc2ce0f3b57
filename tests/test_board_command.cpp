// quorvel-find --board / --cgp: output, order, JSON, exit status and errors.
#include "cli/FindCommand.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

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
    const char* all = "4\tH7\tAT\n4\tH7\tTA\n4\t8G\tAT\n4\t8G\tTA\n4\t8H\tAT\n4\t8H\tTA\n4\tH8\tAT\n4\tH8\tTA\n";
    const Result r = Run({"--cgp", kBare, "AT"});
    EXPECT_EQ(r.out, all);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Run({"--cgp=" + kBare, "--top", "3", "AT"}).out, "4\tH7\tAT\n4\tH7\tTA\n4\t8G\tAT\n");
    // The rack of the player to move, from the CGP line.
    EXPECT_EQ(Run({"--cgp", kBare + " TA/XYZ 0/0 0"}).out, all);
    // --values gives English its points: A 5.
    EXPECT_EQ(Run({"--cgp", kBare, "--top=1", "--values", "5,3,3,2,1,4,2,4,1,8,5,1,3,1,1,3,10,1,1,1,1,4,4,8,4,10",
                   "AT"}).out,
              "12\tH7\tAT\n");
}

TEST_F(BoardCommand, BoardFileAndJson)
{
    std::string board;
    for (int r = 0; r < 15; ++r)
        board += r == 4 ? ". . . . . A T . . . . . . . .\n" : "...............\n";
    const std::string file = dir_.Put("board.txt", board);
    const Result r = Run({"--board", file, "--json", "--top", "1", "be"});
    EXPECT_EQ(r.out, "{\"rack\":\"BE\",\"rack_tiles\":[\"B\",\"E\"],\"plays\":[{\"coord\":\"E4\",\"row\":4,"
                     "\"column\":\"E\",\"direction\":\"down\",\"word\":\"BE\",\"score\":14,\"placed\":\"BE\","
                     "\"words\":[\"EAT\"],\"leave\":\"\",\"leave_tiles\":[]}]}\n");
    EXPECT_EQ(r.status, 0);
    const Result s = Run({"--cgp", "15/15/15/15/15/15/15/7CAT5/15/15/15/15/15/15/15", "--json", "S#"});
    EXPECT_NE(s.out.find("{\"coord\":\"8H\",\"row\":8,\"column\":\"H\",\"direction\":\"across\",\"word\":\"CATS\","
                         "\"score\":6,\"placed\":\"S\",\"words\":[],\"leave\":\"?\",\"leave_tiles\":[\"?\"]}"),
              std::string::npos)
        << s.out;
    // No play: an empty list, status 1.
    EXPECT_EQ(Run({"--board", file, "--json", "Q"}).out, "{\"rack\":\"Q\",\"rack_tiles\":[\"Q\"],\"plays\":[]}\n");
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
        const Result r = Run({"-d", words, "--values", values(c.value), "--layout", c.layout, "--top", "1", "--cgp",
                              c.cgp, c.rack});
        EXPECT_EQ(r.out, c.line) << c.value << " " << c.rack;
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(BoardCommand, SpanishTiles)
{
    const std::vector<std::string> spanish = {"--tiles", "spanish", "-d", dir_.PathOf("chal.txt")};
    auto args = spanish;
    args.insert(args.end(), {"--cgp", "15/15/15/15/15/15/15/7[CH]7/15/15/15/15/15/15/15", "AL"});
    EXPECT_EQ(Run(args).out, "7\t8H\t[CH]AL\n7\tH8\t[CH]AL\n");
    args = spanish;
    args.insert(args.end(), {"--cgp", "15/15/15/15/15/15/15/7CH6/15/15/15/15/15/15/15", "AL"});
    EXPECT_EQ(Run(args).status, 1);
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
                                              "--cgp"};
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
    EXPECT_EQ(Run({"--tiles", "spanish", "-d", dir_.PathOf("chal.txt"), "--top", "1", "--cgp", board, "ALCH"}).out,
              "7\t8H\t[CH]AL\n");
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
    EXPECT_EQ(text.out, "\n\n4\tH7\tAT\n\n");
    EXPECT_EQ(text.err, "quorvel-find: standard input, line 1: no RACK, and the position gives none\n"
                        "quorvel-find: standard input, line 2: 2 rows; the board has 15\n");
    EXPECT_EQ(text.status, 2);
    const Result json = Run({"--cgp", "-", "--batch", "--top", "1", "--json", "TA"}, input);
    EXPECT_EQ(json.out.substr(0, json.out.find('\n', json.out.find('\n') + 1) + 1),
              "{\"rack\":\"TA\",\"rack_tiles\":[\"T\",\"A\"],\"plays\":[{\"coord\":\"H7\",\"row\":7,\"column\":\"H\","
              "\"direction\":\"down\",\"word\":\"AT\",\"score\":4,\"placed\":\"AT\",\"words\":[],\"leave\":\"\","
              "\"leave_tiles\":[]}]}\n{\"error\":\"standard input, line 2: 2 rows; the board has 15\"}\n");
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
    const auto files = [](const std::string& folder) {
        std::vector<std::string> out;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(folder, ec))
            out.push_back(e.path().filename().string());
        return out;
    };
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
