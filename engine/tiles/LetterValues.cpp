#include "engine/tiles/LetterValues.h"

#include "engine/text/Tokenizer.h"
#include "base/IntConv.h"

namespace qv {

namespace {

inline int FieldNoOf(char letter) { return static_cast<unsigned char>(letter) - 64; }

} // namespace

std::string GetListField(std::string_view list, int fieldNo)
{
    std::string_view field;
    std::size_t pos = 1;
    for (int k = 0; k < fieldNo; ++k)
        field = NextField(list, pos, ',');
    return std::string(field);
}

int32_t LetterValue(std::string_view list, char letter)
{
    return StrToInt(GetListField(list, FieldNoOf(letter)));
}

int64_t WordPoints(std::string_view list, std::string_view word)
{
    int64_t sum = 0;
    for (char c : word)
        sum += LetterValue(list, c);
    return sum;
}

LetterTable::LetterTable(std::string_view list)
{
    // One pass of the field tokenizer gives fields 1, 2, ... in turn; bytes
    // below 'A' select field 0 or less, which is empty.
    std::size_t pos = 1;
    std::string_view field;
    for (int b = 0; b < 256; ++b) {
        const int fieldNo = FieldNoOf(static_cast<char>(b));
        field = fieldNo >= 1 ? NextField(list, pos, ',') : std::string_view();
        const auto i = static_cast<std::size_t>(b);
        ok_[i] = TryStrToInt(field, value_[i]);
        if (!ok_[i])
            field_[i] = std::string(field);
    }
}

int64_t LetterTable::WordPoints(std::string_view word) const
{
    int64_t sum = 0;
    for (char c : word) {
        const auto i = static_cast<unsigned char>(c);
        // A refused field raises the conversion error, as LetterValue would.
        sum += ok_[i] ? value_[i] : StrToInt(field_[i]);
    }
    return sum;
}

} // namespace qv
