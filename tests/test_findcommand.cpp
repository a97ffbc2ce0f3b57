#include "base/Version.h"
#include "cli/FindCommand.h"
#include "engine/text/Collation.h"
#include "engine/tiles/LetterValues.h"
#include "engine/words/MatchOrder.h"
#include "engine/words/PatternSearch.h"
#include "engine/words/RackSearch.h"
#include "tests/support/AsNobody.h"
#include "tests/support/BundledWords.h"
#include "tests/support/QuerySet.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SearchReference.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using qv::find::Main;

struct Result {
    std::string out, err;
    int status;
};

// A small dictionary and a settings file that names it, in a folder of their own.
class Fixture {
public:
    Fixture() : dir_(scratch_.Root().string())
    {
        // Others may pass through, so a test run as another user meets the
        // file's own permission bits.
        ::chmod(dir_.c_str(), 0711);
        Write("words.txt", "CAT\r\nACT\r\nTAC\r\nCATS\r\nSCAT\r\nTACT\r\nQI\r\nQUIZ\r\nZA\r\nDOG\r\nSTARE\r\nSTARS\r\n"
                           "STAR\r\ncat\r\nAA\r\nA\r\n");
        Write("quorvel.ini", "[Dictionary]\r\nDictionary=" + Path("words.txt") +
                                 "\r\n[Letters]\r\nLetterValues=1,3,3,2,1,4,2,4,1,8,5,1,3,1,1,3,10,1,1,1,1,4,4,8,4,10\r\n");
    }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }
    Result Run(const std::vector<std::string>& args, const std::string& input = "",
               const std::string& settings = "quorvel.ini", const std::vector<std::string>& dataFolders = {},
               const std::string& cacheFolder = "") const
    {
        std::istringstream in(input);
        std::ostringstream out, err;
        const int status = Main(args, in, out, err, {Path(settings), dataFolders, cacheFolder});
        return {out.str(), err.str(), status};
    }

private:
    qvtest::ScratchFolder scratch_{"quorvel-find"};
    std::string dir_;
};

const Fixture& Fx()
{
    static const Fixture fixture;
    return fixture;
}

struct CommandCase {
    std::vector<std::string> args;
    const char* out;
    int status;
};

// Every option on the small list, from the settings file's dictionary.
const CommandCase kCommandCases[] = {
    // Rack, A-Z; '#' is a blank; the rack is upper-cased; a lower-case entry
    // fits as its upper case does, and is shown as it is stored.
    {{"CAT#"}, "A\nAA\nACT\nCAT\ncat\nCATS\nSCAT\nTAC\nTACT\nZA\n", 0},
    {{"cat#"}, "A\nAA\nACT\nCAT\ncat\nCATS\nSCAT\nTAC\nTACT\nZA\n", 0},
    {{"CAT"}, "A\nACT\nCAT\ncat\nTAC\n", 0},
    {{"XYZ"}, "", 1},
    {{""}, "", 1},
    // All tiles: every tile of the rack; an empty rack, every word.
    {{"-a", "CAT"}, "ACT\nCAT\ncat\nCATS\nSCAT\nTAC\nTACT\n", 0},
    {{"--all", "QU#"}, "QUIZ\n", 0},
    {{"-a", "TT"}, "TACT\n", 0},
    // Only the words as long as the rack.
    {{"--perfect", "CAT#"}, "CATS\nSCAT\nTACT\n", 0},
    {{"--perfect", "CAT"}, "ACT\nCAT\ncat\nTAC\n", 0},
    // Patterns: '.' a square, '_' a run, the rack trimmed and optional.
    {{"-p", "ST.R.", "AE#"}, "STARE\nSTARS\n", 0},
    {{"--pattern=st.r.", " ae# "}, "STARE\nSTARS\n", 0},
    {{"-p", "ST_E", "AR"}, "STARE\n", 0},
    {{"-p", "CAT"}, "CAT\ncat\n", 0},
    {{"-p", "", "CAT"}, "", 1},
    {{"-pCAT", "S"}, "CAT\ncat\nCATS\nSCAT\n", 0},
    // Points after a tab, from the settings' values or --values.
    {{"-s", "QI#"}, "A\t1\nQI\t11\n", 0},
    {{"--score", "--values", "2,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", "QI#"}, "A\t2\nQI\t2\n", 0},
    {{"-as", "QI"}, "QI\t11\nQUIZ\t22\n", 0},
    // Order.
    {{"--order", "dictionary", "CAT#"}, "CAT\nACT\nTAC\nCATS\nSCAT\nTACT\nZA\ncat\nAA\nA\n", 0},
    {{"--order=points", "CAT#"}, "ZA\nCATS\nSCAT\nTACT\nACT\nCAT\ncat\nTAC\nAA\nA\n", 0},
    {{"--order", "az", "-s", "AT"}, "A\t1\n", 0},
    // Refine, in the order given.
    {{"--highest", "CAT#"}, "ZA\n", 0},
    {{"--longest", "CAT#"}, "CATS\nSCAT\nTACT\n", 0},
    {{"--length", "3", "CAT#"}, "ACT\nCAT\ncat\nTAC\n", 0},
    {{"--length", "-1", "CAT#"}, "CATS\nSCAT\nTACT\n", 0},
    {{"--length", "9", "CAT#"}, "", 1},
    {{"--starts", "ca", "CAT#"}, "CAT\ncat\nCATS\n", 0},
    {{"--contains", " AT ", "CAT#"}, "CAT\ncat\nCATS\nSCAT\n", 0},
    {{"--ends", "S", "CAT#"}, "CATS\n", 0},
    {{"--ends", "A", "A#"}, "AA\nZA\n", 0}, // A alone does not end with A
    {{"--starts", "", "CAT#"}, "", 1},
    {{"--length", "4", "--starts", "S", "CAT#"}, "SCAT\n", 0},
    {{"--perfect", "--highest", "-s", "CAT#"}, "CATS\t6\nSCAT\t6\nTACT\t6\n", 0},
    // Operands after "--" are racks, even when they start with a dash.
    {{"--", "-A"}, "A\n", 0},
};

TEST(FindCommand, EachOptionOnTheSmallList)
{
    for (const CommandCase& c : kCommandCases) {
        std::string line;
        for (const std::string& a : c.args)
            line += "'" + a + "' ";
        SCOPED_TRACE(line);
        const Result r = Fx().Run(c.args);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, c.status);
    }
}

struct ErrorCase {
    std::vector<std::string> args;
    std::string err;
};

TEST(FindCommand, UsageErrorsAreOneLineAndStatusTwo)
{
    const ErrorCase cases[] = {
        {{}, "quorvel-find: missing RACK (try --help)\n"},
        {{"--batch", "CAT"}, "quorvel-find: --batch reads its queries from standard input, not 'CAT'\n"},
        {{"CAT", "DOG"}, "quorvel-find: extra operand 'DOG'\n"},
        {{"--frobnicate", "CAT"}, "quorvel-find: unrecognized option '--frobnicate'\n"},
        {{"--top", "3", "CAT"}, "quorvel-find: unrecognized option '--top'\n"}, // a board option
        {{"-x", "CAT"}, "quorvel-find: invalid option -- 'x'\n"},
        {{"CAT", "-d"}, "quorvel-find: option requires an argument -- 'd'\n"},
        {{"CAT", "--pattern"}, "quorvel-find: option '--pattern' requires an argument\n"},
        {{"--json=yes", "CAT"}, "quorvel-find: option '--json' doesn't allow an argument\n"},
        {{"--perfect", "-p", "C.T", "A"}, "quorvel-find: --perfect applies to rack searches, not to --pattern\n"},
        {{"-a", "-p", "C.T", "A"}, "quorvel-find: --all and --pattern cannot be combined\n"},
        {{"-p", "C.T", "-a", "A"}, "quorvel-find: --all and --pattern cannot be combined\n"},
        {{"--order", "zyx", "CAT"}, "quorvel-find: invalid order 'zyx' (az, dictionary or points)\n"},
        // The wizard's length box: blank refused, the rest converted.
        {{"--length", " ", "CAT"}, "quorvel-find: --length needs a number\n"},
        {{"--length", "3 ", "CAT"}, "quorvel-find: '3 ' is not a valid integer value\n"},
        {{"--length=three", "CAT"}, "quorvel-find: 'three' is not a valid integer value\n"},
        // A line break in an argument stays on the one line.
        {{"--order", "a\nb", "CAT"}, "quorvel-find: invalid order 'a?b' (az, dictionary or points)\n"},
        // --prepare keeps the list and searches nothing.
        {{"--prepare", "CAT"}, "quorvel-find: --prepare searches nothing: it takes -d, --tiles and --values only\n"},
        {{"--prepare", "--batch"}, "quorvel-find: --prepare searches nothing: it takes -d, --tiles and --values only\n"},
        {{"--prepare", "-a"}, "quorvel-find: --prepare searches nothing: it takes -d, --tiles and --values only\n"},
        {{"--prepare", "--no-cache"},
         "quorvel-find: --prepare keeps the prepared list: it cannot be combined with --no-cache\n"},
    };
    for (const ErrorCase& c : cases) {
        const Result r = Fx().Run(c.args);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.status, 2);
    }
}

// The points rules of the window: a letter whose value is not a number, or a
// character outside A-Z, is the conversion error, raised only when a word
// needs it; nothing of that query is printed.
TEST(FindCommand, PointsThatCannotBeReadStopWithTheWindowsText)
{
    const std::string list = Fx().Write("points.txt", "CAT\r\nCAB\r\nc-t\r\n");
    const std::string noB = "1,,3,2,1,4,2,4,1,8,5,1,3,1,1,3,10,1,1,1,1,4,4,8,4,10";
    // The settings' values are read as the window reads them: only when a
    // word needs them.
    Fx().Write("noB.ini", "[Dictionary]\r\nDictionary=" + list + "\r\n[Letters]\r\nLetterValues=" + noB + "\r\n");
    EXPECT_EQ(Fx().Run({"-s", "CAT"}, "", "noB.ini").out, "CAT\t5\n") << "no B needed";
    EXPECT_EQ(Fx().Run({"-s", "CAB"}, "", "noB.ini").err, "quorvel-find: '' is not a valid integer value\n");
    // --values is checked before any search, even one that finds nothing.
    for (const auto& args : {std::vector<std::string>{"-d", list, "-s", "--values", noB, "CAT#"},
                             std::vector<std::string>{"-d", list, "-s", "--values", noB, "CAT"},
                             std::vector<std::string>{"-d", list, "--order", "points", "--values", noB, "CA#"},
                             std::vector<std::string>{"-d", list, "--highest", "-a", ""}}) {
        const Result r = Fx().Run(args);
        EXPECT_EQ(r.err, "quorvel-find: '' is not a valid integer value\n");
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.status, 2);
    }
    // Too few or too many values say how many came, for the word and the
    // board searches alike.
    for (const auto& args : {std::vector<std::string>{"-d", list, "-s", "--values", "1,2,3", "CAT"},
                             std::vector<std::string>{"-d", list, "--values", "1,2,3", "XYZ"},
                             std::vector<std::string>{"-d", list, "--values", "1,2,3", "--cgp", "15/15/15/15/15/15/15/15/15/15/15/15/15/15/15 CAT"}}) {
        const Result r = Fx().Run(args);
        EXPECT_EQ(r.err, "quorvel-find: --values takes 26 values, A to Z: 3 given\n");
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.status, 2);
    }
    const std::string rest = std::string(qv::kDefaultLetterValues).substr(std::string(qv::kDefaultLetterValues).find(',', 4));
    const Result spaced = Fx().Run({"-d", list, "-s", "--values", "1 ,2,3" + rest, "CAT"});
    EXPECT_EQ(spaced.err, "quorvel-find: '1 ' is not a valid integer value\n");
    const Result x = Fx().Run({"-d", list, "--values", "1,2,x" + rest, "XYZ"});
    EXPECT_EQ(x.err, "quorvel-find: 'x' is not a valid integer value\n");
    EXPECT_EQ(x.status, 2);
    const Result more = Fx().Run({"-d", list, "--values", std::string(qv::kDefaultLetterValues) + ",7", "CAT"});
    EXPECT_EQ(more.err, "quorvel-find: --values takes 26 values, A to Z: 27 given\n");
    const Result moreOnBoard = Fx().Run({"-d", list, "--values", std::string(qv::kDefaultLetterValues) + ",7",
                                         "--cgp", "15/15/15/15/15/15/15/15/15/15/15/15/15/15/15 CAT"});
    EXPECT_EQ(moreOnBoard.err, more.err);
    EXPECT_EQ(moreOnBoard.status, 2);
    // Without points nothing is converted. (The hyphen sorts before letters.)
    EXPECT_EQ(Fx().Run({"-d", list, "-a", ""}, "", "noB.ini").out, "c-t\nCAB\nCAT\n");
}

// --tiles, or the set the settings name, on small Spanish lists with the
// bundled sets: tiles counted, not letters.
TEST(FindCommand, TileSets)
{
    const std::string es = Fx().Write("es.txt", "chico\r\ncarro\r\nni\xC3\xB1o\r\nnino\r\ncanci\xC3\xB3n\r\nkilo\r\n"
                                                "o\xC3\xAD\r\nhico\r\n");
    const std::string latin1 = Fx().Write("es1.txt", "chico\r\nni\xF1o\r\nnino\r\no\xED\r\n");
    const std::string bad = Fx().Write("bad.tiles", "set Bad | Mala | es\nCH five\n");
    // English over lists with accents: in Latin-1, and in UTF-8 in any case.
    const std::string l1 = Fx().Write("l1.txt", "\xC9TAT\r\nCAFE\r\nCAF\xC9\r\nTACT\r\n");
    const std::string u8 = Fx().Write("u8.txt", "\xC3\x89TAT\r\ncaf\xC3\xA9\r\nCAFES\r\nTACT\r\n");
    Fx().Write("es.ini", "[Dictionary]\r\nDictionary=" + es + "\r\n[Letters]\r\nTileSet=Spanish\r\n");
    const struct {
        std::vector<std::string> args;
        const char* settings;
        std::string out, err;
        int status;
    } cases[] = {
        {{"--tiles", "spanish", "-d", es, "chico"}, "quorvel.ini", "chico\no\xC3\xAD\n", "", 0},
        {{"--tiles=Español", "-d", es, "C H I C O"}, "quorvel.ini", "hico\no\xC3\xAD\n", "", 0},
        {{"--tiles", "ESPAÑOL", "-d", es, "--perfect", "ni#o"}, "quorvel.ini", "nino\nni\xC3\xB1o\n", "", 0},
        {{"--tiles", "spanish", "-d", es, "-s", "chico"}, "quorvel.ini", "chico\t10\no\xC3\xAD\t2\n", "", 0},
        {{"--tiles", "spanish", "-d", es, "-p", ".ico", "ch"}, "quorvel.ini", "chico\n", "", 0},
        {{"--tiles", "spanish", "-d", es, "-p", "cancion"}, "quorvel.ini", "canci\xC3\xB3n\n", "", 0},
        {{"--tiles", "spanish", "-d", es, "-p", "kilo", "k"}, "quorvel.ini", "", "", 1},
        {{"--tiles", "spanish", "-d", es, "--length", "4", "chicarroniño"}, "quorvel.ini",
         "carro\nchico\nni\xC3\xB1o\n", "", 0},
        {{"--tiles", "spanish", "-d", es, "--starts", "c", "chicarroniño"}, "quorvel.ini", "carro\n", "", 0},
        {{"--tiles", "spanish", "-d", es, "--order=points", "-s", "chicarroniño"}, "quorvel.ini",
         "carro\t13\nni\xC3\xB1o\t11\nchico\t10\no\xC3\xAD\t2\n", "", 0},
        // A Latin-1 list: its words come out in UTF-8.
        {{"--tiles", "spanish", "-d", latin1, "ñino"}, "quorvel.ini", "ni\xC3\xB1o\no\xC3\xAD\n", "", 0},
        // The window's set by default; English by name over it, any case.
        {{"chico"}, "es.ini", "chico\no\xC3\xAD\n", "", 0},
        {{"--tiles", "English", "CHICO"}, "es.ini", "chico\nhico\n", "", 0},
        {{"--tiles", "English", "NIÑO"}, "es.ini", "ni\xC3\xB1o\n", "", 0},
        {{"--tiles", "English", "NINO"}, "es.ini", "nino\n", "", 0},
        {{"--tiles", "klingon", "CAT"}, "quorvel.ini", "", "quorvel-find: unknown tile set klingon\n", 2},
        {{"--tiles", bad, "CAT"}, "quorvel.ini", "",
         "quorvel-find: " + bad + ", line 2: 'five' is not a number of points (0 to 9999)\n", 2},
        {{"CAT", "--tiles"}, "quorvel.ini", "", "quorvel-find: option '--tiles' requires an argument\n", 2},
        // English: refine letters in the list's encoding, lengths in letters,
        // any case, words written in UTF-8.
        {{"-d", l1, "ÉTATCAF#"}, "quorvel.ini", "CAFE\nCAF\xC3\x89\n\xC3\x89TAT\nTACT\n", "", 0},
        {{"-d", l1, "--starts", "É", "ÉTATCAF#"}, "quorvel.ini", "\xC3\x89TAT\n", "", 0},
        {{"-d", l1, "--contains", "É", "ÉTATCAF#"}, "quorvel.ini", "CAF\xC3\x89\n\xC3\x89TAT\n", "", 0},
        {{"-d", l1, "--json", "--ends", "É", "CAFÉ"}, "quorvel.ini",
         "{\"query\":\"CAFÉ\",\"mode\":\"rack\",\"words\":[\"CAF\xC3\x89\"],\"perfect\":[\"CAF\xC3\x89\"]}\n", "", 0},
        {{"-d", u8, "--length", "4", "ÉTATCAF#"}, "quorvel.ini", "caf\xC3\xA9\n\xC3\x89TAT\nTACT\n", "", 0},
        {{"-d", u8, "--longest", "ÉTATCAF#"}, "quorvel.ini", "caf\xC3\xA9\n\xC3\x89TAT\nTACT\n", "", 0},
        {{"-d", u8, "--perfect", "ÉTAT"}, "quorvel.ini", "\xC3\x89TAT\n", "", 0},
        {{"-d", u8, "--perfect", "#TAT"}, "quorvel.ini", "\xC3\x89TAT\nTACT\n", "", 0},
        {{"-d", u8, "-s", "CAF#"}, "quorvel.ini", "", "quorvel-find: '' is not a valid integer value\n", 2},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const std::string& a : c.args)
            line += "'" + a + "' ";
        SCOPED_TRACE(line);
        const Result r = Fx().Run(c.args, "", c.settings, {QV_DATA_DIR});
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.status);
    }
}

TEST(FindCommand, HelpAndVersion)
{
    const Result help = Fx().Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: quorvel-find [OPTION]... RACK\n", 0), 0u);
    for (const char* option : {"--all", "--pattern", "--perfect", "--dictionary", "--score", "--values", "--highest",
                               "--longest", "--length", "--starts", "--contains", "--ends", "--order", "--batch",
                               "--json", "--help", "--version", "--tiles", "Exit status:"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 79u) << line;
    EXPECT_EQ(Fx().Run({"-h", "--frobnicate"}).status, 2);
    EXPECT_EQ(Fx().Run({"CAT", "-h"}).out, help.out);
    const Result version = Fx().Run({"--version"});
    EXPECT_EQ(version.out, std::string("quorvel-find (Quorvel) ") + qv::kVersion + "\n");
    EXPECT_EQ(version.status, 0);
}

TEST(FindCommand, BatchAnswersEveryLine)
{
    // Blank lines give empty answers; CR LF input; a rack of spaces is blank.
    const Result r = Fx().Run({"--batch"}, "CAT#\n\nqi\r\n   \nXYZ\nAT");
    EXPECT_EQ(r.out, "CAT#: A AA ACT CAT cat CATS SCAT TAC TACT ZA\n: \nQI: QI\n: \nXYZ: \nAT: A\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Fx().Run({"--batch", "--score", "--perfect"}, "QI#\nCAT\n").out, "QI#: \nCAT: ACT=5 CAT=5 cat=5 TAC=5\n");
    EXPECT_EQ(Fx().Run({"--batch", "-a", "--order", "points"}, "T\n").out,
              "T: CATS SCAT TACT ACT CAT cat STARE STARS TAC STAR\n");
    // A fixed pattern, each line a rack; or each line PATTERN RACK.
    EXPECT_EQ(Fx().Run({"--batch", "-p", "ST.R."}, "AE#\nE\n").out, "AE#: STARE STARS\nE: \n");
    EXPECT_EQ(Fx().Run({"--batch", "-p", "-"}, "st.r. ae#\nCAT\nC_T  A \n\n").out,
              "ST.R. AE#: STARE STARS\nCAT: CAT cat\nC_T  A : ACT CAT cat\n: \n");
    EXPECT_EQ(Fx().Run({"--batch"}, "").out, "");
    EXPECT_EQ(Fx().Run({"--batch"}, "").status, 0);
}

// A batch answer's words are copied 16 bytes at a time where the list's text
// holds as many: whatever a word's length and wherever it lies, up to the
// text's last byte, the line holds the words a single query prints.
TEST(FindCommand, BatchLinesHoldTheSingleQuerysWords)
{
    const auto as = [](std::size_t n) { return std::string(n, 'A'); };
    std::string lengths;
    for (std::size_t n = 1; n <= 40; ++n)
        lengths += as(n) + "\r\n";
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> args;
        std::string rack;
    } cases[] = {
        {"every length to 40", lengths, {}, "A"},
        {"15 letters last, no line end", "AB\r\n" + as(17) + "\r\n" + as(15), {}, "A"},
        {"16 letters last", "AB\n" + as(15) + "\n" + as(16), {}, "A"},
        {"17 letters last", as(16) + "\n" + as(17), {}, "A"},
        {"one letter last", as(3) + "\nA", {}, "A"},
        {"quoted, lower case, tabs around", "\"A A\"\r\naa\tAB\r\n\"BA\tA\"", {}, "A"},
        {"Spanish tiles, UTF-8 letters", "A\xC3\x91O\nCA\xC3\x91" "A\nCHICO\nACHO\nLLAMA\n\xC3\x91U\xC3\x91" "A",
         {"--tiles", "spanish"}, "A"},
    };
    const std::vector<std::string> data = {QV_DATA_DIR};
    for (const auto& c : cases) {
        const std::string list = Fx().Write("copied.txt", c.text);
        std::vector<std::string> args = {"-d", list, "-a"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::vector<std::string> single = args;
        single.push_back(c.rack);
        const Result one = Fx().Run(single, "", "quorvel.ini", data);
        ASSERT_EQ(one.status, 0) << c.name << ": " << one.err;
        std::string want = c.rack + ":";
        std::istringstream lines(one.out);
        for (std::string w; std::getline(lines, w);)
            want += " " + w;
        args.push_back("--batch");
        EXPECT_EQ(Fx().Run(args, c.rack + "\n" + c.rack + "\n", "quorvel.ini", data).out, want + "\n" + want + "\n")
            << c.name;
    }
}

TEST(FindCommand, JsonLines)
{
    EXPECT_EQ(Fx().Run({"--json", "CAT"}).out,
              "{\"query\":\"CAT\",\"mode\":\"rack\",\"words\":[\"A\",\"ACT\",\"CAT\",\"cat\",\"TAC\"],"
              "\"perfect\":[\"ACT\",\"CAT\",\"cat\",\"TAC\"]}\n");
    const Result none = Fx().Run({"--json", "XYZ"});
    EXPECT_EQ(none.out, "{\"query\":\"XYZ\",\"mode\":\"rack\",\"words\":[],\"perfect\":[]}\n");
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(Fx().Run({"--json", "-s", "-a", "QI"}).out,
              "{\"query\":\"QI\",\"mode\":\"all\",\"words\":[{\"word\":\"QI\",\"points\":11},"
              "{\"word\":\"QUIZ\",\"points\":22}],"
              "\"perfect\":[{\"word\":\"QI\",\"points\":11}]}\n");
    EXPECT_EQ(Fx().Run({"--json", "--batch", "-p", "-"}, "st.r. ae#\n\n").out,
              "{\"query\":\"ST.R. AE#\",\"mode\":\"pattern\",\"pattern\":\"ST.R.\",\"rack\":\"AE#\","
              "\"words\":[\"STARE\",\"STARS\"],\"perfect\":[]}\n"
              "{\"query\":\"\",\"mode\":\"pattern\",\"words\":[],\"perfect\":[]}\n");
    // Quotes, backslashes and control characters escaped; a Latin-1 list's
    // words converted to UTF-8 (its UTF-8-looking bytes are Latin-1 too).
    const std::string odd = Fx().Write("odd.txt", "\"Q\\\"\r\nA\x01Z\r\n\xC9T\xC9\r\n\xC3\x89T\xC3\x89\r\n");
    EXPECT_EQ(Fx().Run({"--json", "-d", odd, "--order", "dictionary", "-a", ""}).out,
              "{\"query\":\"\",\"mode\":\"all\",\"words\":[\"\\\"Q\\\\\\\"\",\"A\\u0001Z\","
              "\"\xC3\x89T\xC3\x89\",\"\xC3\x83\xC2\x89T\xC3\x83\xC2\x89\"],\"perfect\":[]}\n");
}

TEST(FindCommand, JsonEscapeCases)
{
    EXPECT_EQ(qv::find::JsonEscape("plain"), "plain");
    EXPECT_EQ(qv::find::JsonEscape("\t\n\r\x1F\x7F"), "\\t\\n\\r\\u001f\x7F");
    EXPECT_EQ(qv::find::JsonEscape(std::string("a\0b", 3)), "a\\u0000b");
    EXPECT_EQ(qv::find::JsonEscape("\xE2\x82"), "\xEF\xBF\xBD\xEF\xBF\xBD"); // cut short
    EXPECT_EQ(qv::find::JsonEscape("\xE2\x82\xAC"), "\xE2\x82\xAC");
    EXPECT_EQ(qv::find::JsonEscape("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"); // a surrogate
}

// The word list: the settings' dictionary, or -d; every file the window
// refuses is refused with its text, and nothing hangs.
TEST(FindCommand, WordListsThatCannotBeRead)
{
    const std::string fifo = Fx().Path("fifo.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string locked = Fx().Write("locked.txt", "CAT\r\n");
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    for (const std::string& path : {Fx().Path("missing.txt"), Fx().Path(""), std::string("/dev/zero"), fifo,
                                    std::string(""), Fx().Path("missing/x.txt")}) {
        const Result r = Fx().Run({"-d", path, "CAT"});
        EXPECT_EQ(r.err, "quorvel-find: cannot open file " + path + "\n");
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.status, 2);
    }
    {
        const AsNobody nobody;
        ASSERT_TRUE(nobody.ok());
        EXPECT_EQ(Fx().Run({"-d", locked, "CAT"}).err, "quorvel-find: cannot open file " + locked + "\n");
    }
    // A settings file naming a dictionary that is not there.
    Fx().Write("gone.ini", "[Dictionary]\r\nDictionary=" + Fx().Path("gone.txt") + "\r\n");
    const Result gone = Fx().Run({"--batch"}, "CAT\n", "gone.ini");
    EXPECT_EQ(gone.err, "quorvel-find: cannot open file " + Fx().Path("gone.txt") + "\n");
    EXPECT_EQ(gone.status, 2);
}

TEST(FindCommand, WordListsReadAsTheWindowReadsThem)
{
    // A NUL ends the text; lone CR and LF end lines; a quoted entry is one word.
    const std::string nul = Fx().Write("nul.txt", std::string("CAT\rTAC\nDOG\0ACT\r\n", 18));
    EXPECT_EQ(Fx().Run({"-d", nul, "--order", "dictionary", "CAT"}).out, "CAT\nTAC\n");
    const std::string quoted = Fx().Write("quoted.txt", "\"A T\"\r\nAT\r\n");
    EXPECT_EQ(Fx().Run({"-d", quoted, "--batch", "--json"}, "\"A T\"\n").out,
              "{\"query\":\"\\\"A T\\\"\",\"mode\":\"rack\",\"words\":[\"\\\"A T\\\"\",\"AT\"],\"perfect\":[\"\\\"A T\\\"\"]}\n");
    // Without a dictionary in the settings: twx.txt in the current folder.
    Fx().Write("empty.ini", "");
    const std::string folder = Fx().Path("here");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    std::ofstream(folder + "/twx.txt", std::ios::binary) << "ZAX\r\n";
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(::chdir(folder.c_str()), 0);
    const Result r = Fx().Run({"ZAX"}, "", "empty.ini");
    const Result noSettings = Fx().Run({"ZAX"}, "", "no-such.ini");
    ASSERT_EQ(::chdir(cwd), 0);
    EXPECT_EQ(r.out, "ZAX\n");
    EXPECT_EQ(noSettings.out, "ZAX\n");
}

// A line of 100 MB is a word like any other: loaded, walked, never matched by
// a short rack, and matched by a rack that asks for every word.
TEST(FindCommand, HundredMegabyteLine)
{
    std::string text(100u << 20, 'A');
    text += "\r\nCAT\r\n";
    const std::string path = Fx().Write("huge.txt", text);
    text.clear();
    text.shrink_to_fit();
    EXPECT_EQ(Fx().Run({"-d", path, "CAT"}).out, "CAT\n");
    // (In the list's order: a collation key of 100 MB takes a while.)
    const Result all = Fx().Run({"-d", path, "--order", "dictionary", "--longest", "-a", "AA"});
    EXPECT_EQ(all.out.size(), (100u << 20) + 1);
    EXPECT_EQ(all.status, 0);
    std::remove(path.c_str());
}

// On the bundled list, random racks through --batch give what the engine's
// plain scan gives, in A-Z order, perfect matches among them; the engine's
// answers agree with the step-by-step reference.
TEST(FindCommand, BatchEqualsTheEngineOnRandomRacks)
{
    const auto& words = BundledWords();
    const auto racks = queryset::Racks(words, 40, 77);
    const auto patterns = queryset::Patterns(words, 12, 78);
    std::string rackInput, patternInput;
    for (const std::string& r : racks)
        rackInput += r + "\n";
    for (const auto& p : patterns) {
        std::string typed = p.pattern;
        for (char& c : typed)
            c = c == '?' ? '.' : (c == '*' ? '_' : c);
        patternInput += typed + " " + p.rack + "\n";
    }
    const std::string twx = QV_DATA_DIR "/twx.txt";
    const auto lines = [](const std::string& out) {
        std::vector<std::string> v;
        std::istringstream in(out);
        for (std::string l; std::getline(in, l);)
            v.push_back(l);
        return v;
    };
    const auto expected = [](std::string shown, std::vector<std::string_view> found) {
        qv::SortAsMatchList(found, qv::Collation::User());
        shown += ": ";
        for (std::size_t i = 0; i < found.size(); ++i)
            shown += (i ? " " : "") + std::string(found[i]);
        return shown;
    };
    for (qv::SearchKind kind : {qv::SearchKind::Rack, qv::SearchKind::AllTiles}) {
        const bool rack = kind == qv::SearchKind::Rack;
        const Result r = Fx().Run({"--batch", "-d", twx, rack ? "--order=az" : "-a"}, rackInput);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto got = lines(r.out);
        ASSERT_EQ(got.size(), racks.size());
        std::size_t found = 0;
        for (std::size_t k = 0; k < racks.size(); ++k) {
            std::vector<std::string_view> fits;
            const qv::RackTest test(racks[k], kind);
            for (std::string_view w : words) {
                const bool want = rack ? ref::MultisetFits(w, racks[k]) : ref::AllTilesSteps(w, racks[k]);
                ASSERT_EQ(test(w), want) << racks[k] << " " << w;
                if (want)
                    fits.push_back(w);
            }
            found += fits.size();
            EXPECT_EQ(got[k], expected(racks[k], fits)) << "kind " << static_cast<int>(kind);
        }
        EXPECT_GT(found, 1000u);
    }
    const Result r = Fx().Run({"--batch", "-d", twx, "-p", "-"}, patternInput);
    const auto got = lines(r.out);
    ASSERT_EQ(got.size(), patterns.size());
    for (std::size_t k = 0; k < patterns.size(); ++k) {
        std::vector<std::string_view> fits;
        for (std::string_view w : words)
            if (ref::RefFitsPattern(w, patterns[k].rack, patterns[k].pattern, 12))
                fits.push_back(w);
        const std::string shown = got[k].substr(0, got[k].find(':'));
        EXPECT_EQ(got[k], expected(shown, fits));
    }
}

// Many queries rank every word once; the answers stay those of few queries.
TEST(FindCommand, LongBatchKeepsTheOrderOfShortOnes)
{
    const std::string twx = QV_DATA_DIR "/twx.txt";
    // Ten times every word of up to 7 letters: more sort keys than twice the
    // list's words, so the ranks take over from the eighth answer on.
    constexpr int kRounds = 10;
    std::string input;
    for (int round = 0; round < kRounds; ++round)
        input += "#######\n";
    std::string racks;
    for (const std::string& rack : queryset::Racks(BundledWords(), 8, 5))
        racks += rack + "\n";
    for (const auto& order : {"az", "points"}) {
        const Result batch = Fx().Run({"--batch", "-d", twx, "--order", order}, input + racks + input.substr(0, 8));
        ASSERT_EQ(batch.status, 0);
        const Result first = Fx().Run({"--batch", "-d", twx, "--order", order}, input.substr(0, 8));
        const Result shortOne = Fx().Run({"--batch", "-d", twx, "--order", order}, racks);
        std::string expected;
        for (int round = 0; round < kRounds; ++round)
            expected += first.out;
        EXPECT_TRUE(batch.out == expected + shortOne.out + first.out) << order;
    }
}

// A single query that finds nothing kept answers by its scan, then has the
// list prepared for the next run, out of its way; never so without a cache.
TEST(FindCommand, AColdQueryHasTheListPreparedInTheBackground)
{
    const Fixture fx;
    fx.Write("off.ini", "[Dictionary]\r\nDictionary=" + fx.Path("words.txt") + "\r\n[Cache]\r\nEnabled=0\r\n");
    struct Asked {
        std::vector<std::string> args;
        std::string name;
    };
    std::vector<Asked> asked;
    const auto run = [&](const std::vector<std::string>& args, const std::string& settings = "quorvel.ini") {
        std::istringstream in;
        std::ostringstream out, err;
        qv::find::Environment env{fx.Path(settings), {}, fx.Path("cache")};
        env.runInBackground = [&](const std::vector<std::string>& a, const std::string& name) {
            asked.push_back({a, name});
        };
        const int status = Main(args, in, out, err, env);
        return Result{out.str(), err.str(), status};
    };
    const Result cold = run({"CAT"});
    EXPECT_EQ(cold.out, "A\nACT\nCAT\ncat\nTAC\n");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].args, std::vector<std::string>{"--prepare"});
    EXPECT_FALSE(asked[0].name.empty());
    // The same list named on the line, with a set: the same run for it.
    EXPECT_EQ(run({"-d", fx.Path("words.txt"), "--tiles", "english", "CAT"}).out, cold.out);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].args,
              (std::vector<std::string>{"--prepare", "--dictionary", fx.Path("words.txt"), "--tiles", "english"}));
    EXPECT_EQ(asked[1].name, asked[0].name);
    // Nothing kept, nothing asked: --no-cache, the settings' switch, a batch
    // (which prepares for itself).
    run({"--no-cache", "CAT"});
    run({"CAT"}, "off.ini");
    run({"--batch"});
    EXPECT_EQ(asked.size(), 2u);
    // Once prepared, a query reads what was kept and asks for nothing.
    EXPECT_EQ(run({"--prepare"}).status, 0);
    EXPECT_EQ(run({"CAT"}).out, cold.out);
    EXPECT_EQ(asked.size(), 2u);
}

TEST(FindCommand, KeptWordPartsAnswerAsAScanDoes)
{
    const auto files = qvtest::ScratchFolder::FileNames;
    const std::string cache = Fx().Path("words-cache");
    const std::vector<std::vector<std::string>> queries = {
        {"STARE#"}, {"-s", "CAT"}, {"-a", "A"}, {"--perfect", "TCA"}, {"-p", "S.A_"}, {"-p", ".A", "#"},
        {"-s", "--values", "9,3,3,2,1,4,2,4,1,8,5,1,3,1,1,3,10,1,1,1,1,4,4,8,4,10", "ACT"}};
    std::vector<std::string> cold;
    for (const auto& q : queries)
        cold.push_back(Fx().Run(q).out);
    // A single query scans: nothing is built or kept for it.
    EXPECT_EQ(Fx().Run(queries[0], "", "quorvel.ini", {}, cache).out, cold[0]);
    EXPECT_TRUE(files(cache).empty());
    // A batch keeps its index, and its ranks once they are made.
    std::string lines;
    for (int i = 0; i < 20; ++i)
        lines += "STARE#\nA#\n";
    const Result batch = Fx().Run({"--batch"}, lines, "quorvel.ini", {}, cache);
    EXPECT_EQ(batch.out, Fx().Run({"--batch"}, lines).out);
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(files(cache).size(), 2u);
    // Then single queries answer from them, byte for byte as the scan.
    for (std::size_t i = 0; i < queries.size(); ++i)
        EXPECT_EQ(Fx().Run(queries[i], "", "quorvel.ini", {}, cache).out, cold[i]) << queries[i].back();
    EXPECT_EQ(Fx().Run({"--batch"}, lines, "quorvel.ini", {}, cache).out, batch.out);
    EXPECT_EQ(files(cache).size(), 2u);
}

} // namespace
