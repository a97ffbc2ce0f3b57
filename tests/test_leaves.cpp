// Leave numbering, the table file and the fallback values.
#include "base/Error.h"
#include "engine/equity/LeaveIndex.h"
#include "engine/equity/LeaveTable.h"
#include "engine/equity/LeaveValues.h"
#include "engine/tiles/LetterValues.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

const std::string kTiles = QV_DATA_DIR "/tiles";

qv::TileSet Bundled(const std::string& name)
{
    return name == "english" ? qv::TileSet::English() : qv::LoadTileSet(kTiles + "/" + name + ".tiles");
}

// A set small enough to walk every leave of.
const char* const kTiny = "set Tiny | Tiny | en\nA 1 x6\nB 3 x5\nCH 5 x2\nblanks 1\n";

std::array<int64_t, 256> PointsOf(const qv::TileSet& set)
{
    std::array<int64_t, 256> points{};
    for (std::size_t t = 0; t < set.Tiles().size(); ++t)
        points[static_cast<unsigned char>(set.CodeOf(t))] =
            set.PlaysBytes() ? qv::LetterValue(qv::kDefaultLetterValues, set.CodeOf(t)) : set.Tiles()[t].points;
    return points;
}

// The published counts of leaves of 1 to 6 tiles, blanks included.
TEST(LeaveIndex, CountsEveryLeaveOfTheBag)
{
    const struct {
        const char* set;
        uint32_t leaves;
    } cases[] = {{"english", 914624}, {"spanish", 1170590}, {"catalan", 794707}, {"french", 864120},
                 {"german", 1437656}, {"polish", 2637496}, {"dutch", 972627}};
    for (const auto& c : cases)
        EXPECT_EQ(qv::LeaveIndex(Bundled(c.set)).Size(), c.leaves) << c.set;
}

TEST(LeaveIndex, EveryNumberIsOneLeaveAndBack)
{
    const qv::TileSet tiny = qv::ParseTileSet(kTiny, "tiny");
    const qv::LeaveIndex index(tiny);
    std::set<std::string> leaves;
    int lastSize = 1;
    for (uint32_t r = 0; r < index.Size(); ++r) {
        const std::string leave = index.LeaveOf(r);
        ASSERT_EQ(index.Rank(leave), r) << leave;
        ASSERT_EQ(static_cast<int>(leave.size()), index.SizeOf(r));
        ASSERT_GE(index.SizeOf(r), lastSize); // sizes in order
        lastSize = index.SizeOf(r);
        leaves.insert(leave);
    }
    EXPECT_EQ(leaves.size(), index.Size());
    // By hand: kinds A(6) B(5) CH(2) #(1); multisets of 1..6 of them.
    uint32_t count = 0;
    for (int a = 0; a <= 6; ++a)
        for (int b = 0; b <= 5; ++b)
            for (int c = 0; c <= 2; ++c)
                for (int k = 0; k <= 1; ++k)
                    count += a + b + c + k >= 1 && a + b + c + k <= 6 ? 1 : 0;
    EXPECT_EQ(index.Size(), count);
}

TEST(LeaveIndex, SameNumberInEveryOrderOfTheTiles)
{
    const struct {
        const char* set;
        const char* typed; // tiles apart
    } cases[] = {{"english", "S # E R S T"}, {"spanish", "CH LL RR Ñ # A"}, {"catalan", "L·L NY QU Ç # E"},
                 {"polish", "Ź Ż Ą Ę # #"}, {"german", "Ä Ö Ü E E"}};
    for (const auto& c : cases) {
        const qv::TileSet set = Bundled(c.set);
        const qv::LeaveIndex index(set);
        std::string codes = set.PlaysBytes() ? std::string() : set.CodeRack(c.typed);
        if (set.PlaysBytes())
            for (const char ch : std::string(c.typed))
                if (ch != ' ')
                    codes += ch;
        std::sort(codes.begin(), codes.end());
        const uint32_t first = index.Rank(codes);
        ASSERT_NE(first, qv::LeaveIndex::kNone) << c.set;
        int orders = 0;
        do {
            ASSERT_EQ(index.Rank(codes), first) << c.set;
            ++orders;
        } while (std::next_permutation(codes.begin(), codes.end()));
        EXPECT_GT(orders, 1);
        std::string back = index.LeaveOf(first);
        std::sort(back.begin(), back.end());
        EXPECT_EQ(back, codes) << c.set;
    }
}

TEST(LeaveIndex, NoNumberForWhatTheBagCannotGive)
{
    const qv::TileSet english = qv::TileSet::English();
    const qv::LeaveIndex index(english);
    for (const char* leave : {"", "ABCDEFG", "QQ", "###", "ZZ", "A\x01", "a"})
        EXPECT_EQ(index.Rank(leave), qv::LeaveIndex::kNone) << leave;
    EXPECT_NE(index.Rank("EEEEEE"), qv::LeaveIndex::kNone);
    EXPECT_NE(index.Rank("##"), qv::LeaveIndex::kNone);
    EXPECT_THROW(qv::LeaveIndex(qv::ParseTileSet("set X | Y | es\nA 1\n", "x")), qv::Error);
}

TEST(LeaveTable, WrittenAndReadBack)
{
    const qv::TileSet tiny = qv::ParseTileSet(kTiny, "tiny");
    qv::LeaveTable table(tiny);
    for (uint32_t r = 0; r < table.Index().Size(); ++r)
        table.Set(r, (static_cast<double>(r) - 100) / 8);
    table.Set(0, 1e9); // clamped, not wrapped
    table.Info().command = "quorvel-find --make-leaves x\n--seed 3";
    table.Info().seed = 3;
    table.Info().generations = 4;
    table.Info().games = 1234;
    const std::string bytes = table.Serialise();
    EXPECT_EQ(bytes.size(), bytes.find("\n\n") + 2 + 2 * table.Index().Size());
    const auto back = qv::LeaveTable::Parse(bytes, "t.leaves", tiny);
    for (uint32_t r = 0; r < table.Index().Size(); ++r)
        ASSERT_EQ(back->Raw(r), table.Raw(r));
    EXPECT_EQ(back->Raw(0), 32767);
    EXPECT_DOUBLE_EQ(back->Value(8), (8 - 100) / 8.0);
    EXPECT_EQ(back->Info().command, "quorvel-find --make-leaves x --seed 3");
    EXPECT_EQ(back->Info().seed, 3u);
    EXPECT_EQ(back->Info().generations, 4);
    EXPECT_EQ(back->Info().games, 1234u);
}

TEST(LeaveTable, BadFilesGiveOneClearError)
{
    const qv::TileSet tiny = qv::ParseTileSet(kTiny, "tiny");
    const std::string good = qv::LeaveTable(tiny).Serialise();
    const std::size_t body = good.find("\n\n") + 2;
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    const struct {
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"empty", "", "t: not a leave table (no quorvel-leaves line)"},
        {"other_file", "set Tiny | Tiny | en\n", "t: not a leave table (no quorvel-leaves line)"},
        {"version", replaced("quorvel-leaves 1", "quorvel-leaves 9"), "t: a leave table of version 9, not 1"},
        {"other_bag", replaced("A=6", "A=5"), "t: a table of other tiles than Tiny's (its bag: A=5 B=5 CH=2 #=1)"},
        {"no_bag", replaced("bag ", "bog "), "t: the header gives no bag"},
        {"count", replaced("\nleaves ", "\nleaves 1"), "t: the header counts 1"},
        {"bad_number", replaced("seed 0", "seed x"), "t: the seed is no number"},
        {"twice", replaced("seed 0", "seed 0\nseed 1"), "t: the header gives seed twice"},
        {"cut_values", good.substr(0, good.size() - 1), "t: the values take"},
        {"long_values", good + "x", "t: the values take"},
        {"cut_header", good.substr(0, body - 30), "t: the header is cut short"},
        {"endless_header", "quorvel-leaves 1\n" + std::string(5000, 'x') + "\n",
         "t: the header is cut short"},
        {"many_lines", "quorvel-leaves 1\n" + [] { std::string s; for (int i = 0; i < 40; ++i) s += "x 1\n"; return s; }(),
         "t: no end to the header (an empty line) in its first 32 lines"},
    };
    for (const auto& c : cases) {
        try {
            qv::LeaveTable::Parse(c.bytes, "t", tiny);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const qv::Error& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.error).size()), c.error) << c.name;
        }
    }
    EXPECT_THROW(qv::LeaveTable::Parse(good, "t", qv::TileSet::English()), qv::Error);
    EXPECT_THROW(qv::LeaveTable::Load("/nonexistent/x.leaves", tiny), qv::Error);
}

TEST(LeaveValues, FallbackFromTheDistribution)
{
    const qv::TileSet english = qv::TileSet::English();
    const qv::LeaveValues v(english, PointsOf(english));
    EXPECT_EQ(v.Value(""), 0);
    EXPECT_GT(v.Value("#"), v.Value("E"));
    EXPECT_GT(v.Value("E"), v.Value("Q"));          // common beats rare and costly
    EXPECT_LT(v.Value("EE"), 2 * v.Value("E"));     // a tile twice
    EXPECT_LT(v.Value("VV"), v.Value("EE"));        // and worse for a rare one
    EXPECT_LT(v.Value("BCDFGH"), v.Value("BCDAEI")); // balance
    EXPECT_LT(v.Value("AEIOUA"), v.Value("BCDAEI"));
    EXPECT_DOUBLE_EQ(v.Value("RETAIN"), v.Value("NIATER")); // any order
    EXPECT_FALSE(v.HasTable());
    // The Spanish fallback knows its own tiles: CH, LL and RR are consonants.
    const qv::TileSet spanish = Bundled("spanish");
    const qv::LeaveValues es(spanish, PointsOf(spanish));
    EXPECT_LT(es.Value(spanish.CodeRack("CH LL RR")), es.Value(spanish.CodeRack("CH A E")));
    // A set without counts still has values (from points alone).
    const qv::TileSet bare = qv::ParseTileSet("set X | Y | es\nA 1\nB 3\nK 10\n", "x");
    const qv::LeaveValues b(bare, PointsOf(bare));
    EXPECT_GT(b.Value("B"), b.Value("K"));
}

TEST(LeaveValues, TableFirstFallbackForLeavesItHasNot)
{
    const qv::TileSet english = qv::TileSet::English();
    auto table = std::make_shared<qv::LeaveTable>(english);
    table->Set(table->Rank("ERS"), 12.5);
    const qv::LeaveValues v(english, PointsOf(english), table);
    EXPECT_TRUE(v.HasTable());
    EXPECT_DOUBLE_EQ(v.Value("SRE"), 12.5);
    EXPECT_DOUBLE_EQ(v.Value("ERT"), 0);
    // Three Zs: none of the bag's leaves, so the fallback says.
    EXPECT_DOUBLE_EQ(v.Value("ZZZ"), v.Fallback("ZZZ"));
    EXPECT_DOUBLE_EQ(v.Value("ABCDEFG"), v.Fallback("ABCDEFG"));
}

} // namespace
