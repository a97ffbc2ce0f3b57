// Narrowing a list of plays, a square typed as text, and plays folded by
// their blanks.
#include "engine/board/PlayFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A play of `word` (upper case a tile, lower case a placed blank, '.'
// before a letter: already on the board) at `coord`.
qv::BoardPlay Make(const char* coord, const std::string& word)
{
    qv::BoardPlay p;
    const std::string c = coord;
    p.across = c.front() >= '0' && c.front() <= '9';
    const auto square = qv::ParseSquare(c, 15);
    EXPECT_TRUE(square.has_value()) << c;
    p.row = static_cast<int8_t>(square->first);
    p.column = static_cast<int8_t>(square->second);
    bool old = false;
    for (char ch : word) {
        if (ch == '.') {
            old = true;
            continue;
        }
        const int k = p.length++;
        p.codes[static_cast<std::size_t>(k)] = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (std::islower(static_cast<unsigned char>(ch)))
            p.blanks |= 1u << k;
        if (!old)
            p.placed |= 1u << k;
        old = false;
    }
    return p;
}

} // namespace

TEST(PlayFilter, EachTestAndTheirSum)
{
    const qv::BoardPlay cats = Make("8H", "CAT.S"); // S already there
    const qv::BoardPlay scat = Make("H8", "sCAT");
    const qv::BoardPlay bingo = Make("8D", "RETAINS");
    struct Case {
        const char* name;
        qv::PlayFilter filter;
        bool cats, scat, bingo;
    };
    using W = qv::PlayFilter::Where;
    const Case cases[] = {
        {"none", {}, true, true, true},
        {"contains AT", {W::Contains, "AT"}, true, true, false},
        {"contains TS across a board tile", {W::Contains, "TS"}, true, false, false},
        {"starts with S", {W::StartsWith, "S"}, false, true, false},
        {"ends with S", {W::EndsWith, "S"}, true, false, true},
        {"ends with a word longer than the play", {W::EndsWith, "RETAINSS"}, false, false, false},
        {"length 4", {W::Contains, "", 4}, true, true, false},
        {"through H8", {W::Contains, "", 0, 7, 7}, true, true, true},
        {"through K8, the board's S", {W::Contains, "", 0, 7, 10}, true, false, false},
        {"through H11: down only", {W::Contains, "", 0, 10, 7}, false, true, false},
        {"uses S: placed, not the board's", {W::Contains, "", 0, -1, -1, 'S'}, false, false, true},
        {"uses a blank", {W::Contains, "", 0, -1, -1, '#'}, false, true, false},
        {"bingos", {W::Contains, "", 0, -1, -1, 0, true}, false, false, true},
        {"bingos of a 4-tile rack", {W::Contains, "", 0, -1, -1, 0, true, 3}, true, true, true},
        {"all at once", {W::StartsWith, "RE", 7, 7, 3, 'N', true}, false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.filter.Matches(cats), c.cats) << c.name;
        EXPECT_EQ(c.filter.Matches(scat), c.scat) << c.name;
        EXPECT_EQ(c.filter.Matches(bingo), c.bingo) << c.name;
    }
    EXPECT_TRUE(qv::PlayFilter{}.Empty());
    EXPECT_FALSE((qv::PlayFilter{W::Contains, "", 0, -1, -1, 0, true}).Empty());

    // Tiles, not letters: the CH tile is not C then H.
    qv::BoardPlay chal = Make("8H", "CAL");
    chal.codes[0] = '\x05'; // a code of its own
    EXPECT_FALSE((qv::PlayFilter{W::StartsWith, "C"}).Matches(chal));
    EXPECT_TRUE((qv::PlayFilter{W::StartsWith, std::string(1, '\x05')}).Matches(chal));
}

TEST(PlayFilter, SquaresAreReadEitherWay)
{
    struct Case {
        const char* text;
        int32_t size;
        int32_t row, column; // -1: none
    };
    const Case cases[] = {
        {"8H", 15, 7, 7},  {"h8", 15, 7, 7},  {" H 8 ", 15, 7, 7}, {"A1", 15, 0, 0},   {"15O", 15, 14, 14},
        {"16A", 15, -1, -1}, {"P1", 15, -1, -1}, {"21U", 21, 20, 20}, {"0A", 15, -1, -1}, {"H", 15, -1, -1},
        {"", 15, -1, -1},  {"8H8", 15, -1, -1}, {"HH", 15, -1, -1}, {"1000A", 15, -1, -1},
    };
    for (const Case& c : cases) {
        const auto got = qv::ParseSquare(c.text, c.size);
        if (c.row < 0) {
            EXPECT_FALSE(got.has_value()) << c.text;
        } else {
            ASSERT_TRUE(got.has_value()) << c.text;
            EXPECT_EQ(*got, std::make_pair(c.row, c.column)) << c.text;
        }
    }
}

TEST(PlayFilter, BlankVariantsFoldIntoTheirBest)
{
    const std::vector<qv::BoardPlay> plays = {
        Make("8H", "CATS"), // 0
        Make("8H", "CATs"), // 1: the same word, the S a blank
        Make("8H", "cATS"), // 2: the C a blank
        Make("8H", "CAtS"), // 3
        Make("8H", "CArS"), // 4: the blank for another letter: another word
        Make("H8", "CATS"), // 5: another direction
        Make("8G", "CATS"), // 6: another square
        Make("8H", "CA.TS"), // 7: the T on the board already
        Make("8H", "CARS"), // 8: 4's word with no blank
        Make("8H", "CAtE"), // 9: another word whose tiles differ too
        Make("8H", "CApS"), // 10
    };
    const std::vector<uint32_t> groups = qv::BlankVariantGroups(plays);
    const std::vector<uint32_t> expected = {0, 0, 0, 0, 4, 5, 6, 7, 4, 9, 10};
    EXPECT_EQ(groups, expected);
    EXPECT_TRUE(qv::BlankVariantGroups({}).empty());
}
