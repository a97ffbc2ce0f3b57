#include "engine/text/StrUtil.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* name;
    std::string in;
    std::string out;
};

TEST(StrUtil, UpperCaseChangesOnlyAsciiLetters)
{
    const Case cases[] = {
        {"empty", "", ""},
        {"lower", "abcxyz", "ABCXYZ"},
        {"mixed", "Quorvel 2x", "QUORVEL 2X"},
        // Bytes just outside a..z: '`' (0x60) and '{' (0x7B).
        {"neighbours", "`az{", "`AZ{"},
        {"upper and digits stay", "AZ09#._", "AZ09#._"},
        {"latin-1 e acute stays", "caf\xE9", "CAF\xE9"},
        {"utf-8 stays", "stra\xC3\x9F" "e \xC3\xA9", "STRA\xC3\x9F" "E \xC3\xA9"},
        {"control bytes stay", std::string("a\0b\tc", 5), std::string("A\0B\tC", 5)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qv::UpperCase(c.in), c.out) << c.name;
}

TEST(StrUtil, TrimRemovesCodesUpToBlank)
{
    const Case cases[] = {
        {"empty", "", ""},
        {"only blanks", " \t\r\n ", ""},
        {"nothing to trim", "A B", "A B"},
        {"inner blanks kept", "  A  B  ", "A  B"},
        {"control characters", "\x01\x1F" "ABC\x7F\x20", "ABC\x7F"},
        {"NUL is trimmed", std::string("\0X\0", 3), "X"},
        // 0x21 and bytes above 0x7F are not blanks.
        {"bang kept", "!X!", "!X!"},
        {"high bytes kept", "\xA0X\xFF", "\xA0X\xFF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(qv::TrimControlsAndSpaces(c.in)), c.out) << c.name;
}

// The files' trim: a control character other than tab is part of the text.
TEST(StrUtil, TrimSpacesAndTabsKeepsOtherControls)
{
    const Case cases[] = {
        {"empty", "", ""},
        {"only spaces and tabs", " \t \t", ""},
        {"inner blanks kept", "\t A \t B ", "A \t B"},
        {"line break kept", "\rA\n", "\rA\n"},
        {"control characters kept", " \x01" "A\x1F ", "\x01" "A\x1F"},
        {"NUL kept", std::string(" \0X\0 ", 5), std::string("\0X\0", 3)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(qv::TrimSpacesAndTabs(c.in)), c.out) << c.name;
}

TEST(StrUtil, BytesToUtf8KeepsUtf8AndConvertsLatin1)
{
    const Case cases[] = {
        {"empty", "", ""},
        {"ascii", "HELLO, world\r\n", "HELLO, world\r\n"},
        {"two-byte utf-8 kept", "caf\xC3\xA9", "caf\xC3\xA9"},
        {"three-byte utf-8 kept", "\xE2\x82\xAC", "\xE2\x82\xAC"},
        {"four-byte utf-8 kept", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"highest code point kept", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"latin-1 e acute", "caf\xE9", "caf\xC3\xA9"},
        {"latin-1 range ends", "\x80\xFF", "\xC2\x80\xC3\xBF"},
        // One bad sequence makes the whole text Latin-1, valid-looking parts too.
        {"mixed valid and invalid", "\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9"},
        {"truncated sequence", "A\xC3", "A\xC3\x83"},
        {"lone continuation", "\xA9", "\xC2\xA9"},
        {"overlong two-byte", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"overlong three-byte", "\xE0\x80\xAF", "\xC3\xA0\xC2\x80\xC2\xAF"},
        {"surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},
        {"bad continuation", "\xC3\x41", "\xC3\x83" "A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qv::BytesToUtf8(c.in), c.out) << c.name;
}

} // namespace
