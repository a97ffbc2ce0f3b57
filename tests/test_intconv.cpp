/*
 * Checks three ways of turning text into an int32_t: TryStrToInt reports success as a bool,
 * StrToIntDef gives back a default and StrToInt throws qv::Error. One table of accepted texts and
 * one of refused texts drive all three, so they must agree on each row. The remaining tests cover
 * the error message and where the input ends.
 */
#include "base/Error.h"
#include "base/IntConv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct GoodCase {
    const char* text;
    int32_t value;
};

// Hex digits fill the 32 bits as they stand, so $FFFFFFFF is -1, while decimal 2147483648 is
// refused. Leading zeros don't count toward the width: $00000000FF has ten digits and is 255.
const GoodCase kGood[] = {
    {"0", 0},
    {"7", 7},
    {"+7", 7},
    {"-7", -7},
    {"-0", 0},
    {"007", 7},
    {"-007", -7},
    {"00000000000000000000042", 42},
    {"2147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"+2147483647", 2147483647},
    {"$20", 32},
    {"x20", 32},
    {"X20", 32},
    {"0x20", 32},
    {"0X20", 32},
    {"$ff", 255},
    {"$Ab", 171},
    {"$7FFFFFFF", 2147483647},
    {"$80000000", INT32_MIN},
    {"$FFFFFFFF", -1},
    {"0xfffffffe", -2},
    {"$00000000FF", 255},
    {"$0", 0},
    {"0x0", 0},
    {"  12", 12},
    {" \t-3", -3},
    {"\t$10", 16},
    {"   0x10", 16},
};

// Blanks may lead but not follow, and a sign can't be combined with a hex prefix.
const char* const kBad[] = {
    "",
    "   ",
    "+",
    "-",
    "$",
    "x",
    "0x",
    "0X",
    "-$1",
    "+$1",
    "-0x1",
    "$-1",
    "12 ",
    "12\t",
    "1 2",
    "- 1",
    "$ 1",
    "40px",
    "abc",
    "1.0",
    "1e3",
    "$G",
    "0xg1",
    "$100000000",
    "0x1FFFFFFFF",
    "2147483648",
    "-2147483649",
    "99999999999",
    "-99999999999",
    "--1",
    "+-1",
    "1-",
    "0b1",
    "x 1",
};

TEST(IntConvTest, AcceptsDecimalAndHexForms)
{
    for (const auto& c : kGood) {
        SCOPED_TRACE(std::string("text: '") + c.text + "'");
        // No row expects 12345 or the -99 below, so an untouched v or a fallback to the default
        // fails.
        int32_t v = 12345;
        EXPECT_TRUE(qv::TryStrToInt(c.text, v));
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(qv::StrToInt(c.text), c.value);
        EXPECT_EQ(qv::StrToIntDef(c.text, -99), c.value);
    }
}

TEST(IntConvTest, RefusesMalformedAndOutOfRange)
{
    for (const char* text : kBad) {
        SCOPED_TRACE(std::string("text: '") + text + "'");
        int32_t v = 12345;
        EXPECT_FALSE(qv::TryStrToInt(text, v));
        EXPECT_EQ(qv::StrToIntDef(text, -99), -99);
        EXPECT_THROW(qv::StrToInt(text), qv::Error);
    }
}

TEST(IntConvTest, ErrorMessageQuotesTheWholeText)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "'' is not a valid integer value"},
        {"abc", "'abc' is not a valid integer value"},
        {"  40px", "'  40px' is not a valid integer value"},
        {"\t12 ", "'\t12 ' is not a valid integer value"},
        {"2147483648", "'2147483648' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text: '") + c.text + "'");
        try {
            qv::StrToInt(c.text);
            ADD_FAILURE() << "no error";
        } catch (const qv::Error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(IntConvTest, StopsAtTheViewsEnd)
{
    // A view into a longer buffer must not read past its own length.
    const std::string buffer = "123456";
    int32_t v = 0;
    // Cutting a string_view leaves 456 right behind the view in memory, with no NUL between.
    ASSERT_TRUE(qv::TryStrToInt(std::string_view(buffer).substr(0, 3), v));
    EXPECT_EQ(v, 123);
    try {
        qv::StrToInt(std::string_view("12x45").substr(0, 3));
        ADD_FAILURE() << "no error";
    } catch (const qv::Error& e) {
        EXPECT_EQ(std::string(e.what()), "'12x' is not a valid integer value");
    }
}

TEST(IntConvTest, EmbeddedNulIsAnError)
{
    int32_t v = 0;
    // The literal is split because \03 would be one octal escape; the length is given because a
    // view made from the pointer alone would stop at the NUL.
    EXPECT_FALSE(qv::TryStrToInt(std::string_view("12\0" "3", 4), v));
}

} // namespace
