#include "engine/words/WordField.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FieldCase {
    const char* name;
    std::string field;
    std::string word;
};

class WordFromField : public testing::TestWithParam<FieldCase> {};

TEST_P(WordFromField, UpperCasesThenTrims)
{
    EXPECT_EQ(qv::WordFromField(GetParam().field), GetParam().word);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, WordFromField,
    testing::Values(FieldCase{"empty", "", ""},
                    FieldCase{"only_blanks", "   ", ""},
                    FieldCase{"blanks_and_controls", " \t\x01 ", ""},
                    FieldCase{"lower_case_with_blanks", " cat ", "CAT"},
                    // Only a-z change; other bytes stay as typed.
                    FieldCase{"accented_letter_stays", "caf\xC3\xA9", "CAF\xC3\xA9"},
                    FieldCase{"inner_blank_kept", "ice  cap", "ICE  CAP"},
                    FieldCase{"inner_tab_kept", "a\tb", "A\tB"},
                    // A pasted line with its break: the break is trimmed.
                    FieldCase{"trailing_line_break_trimmed", "dog\r\n", "DOG"},
                    FieldCase{"line_feed_inside", "cat\ndog", ""},
                    FieldCase{"carriage_return_inside", "cat\rdog", ""},
                    FieldCase{"nul_inside", std::string("ca\0t", 4), ""},
                    FieldCase{"nul_trimmed_at_the_end", std::string("cat\0", 4), "CAT"}),
    [](const testing::TestParamInfo<FieldCase>& p) { return std::string(p.param.name); });

} // namespace
