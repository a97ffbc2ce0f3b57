// The layout file reader: what it takes is a board of 2 to 26 squares with a
// rack it can hold and a start square on it, and the layout written back as
// a file reads to the same one.
#include "FuzzTemp.h"
#include "base/Error.h"
#include "engine/board/BoardLayout.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

char Square(const qv::BoardLayout& l, int32_t r, int32_t c)
{
    const int32_t letter = l.LetterFactor(r, c), word = l.WordFactor(r, c);
    FUZZ_CHECK(letter >= 1 && letter <= 4 && word >= 1 && word <= 4 && (letter == 1 || word == 1));
    if (letter > 1)
        return "..dtq"[letter];
    return "..DTQ"[word];
}

std::string Written(const qv::BoardLayout& l)
{
    std::string text = "size " + std::to_string(l.size) + "\nrack " + std::to_string(l.rackSize) + "\nbonus " +
                       std::to_string(l.bonus) + "\nstart " + qv::BoardCoordinate(l.startRow, l.startColumn, true) +
                       "\n";
    for (int32_t r = 0; r < l.size; ++r) {
        for (int32_t c = 0; c < l.size; ++c)
            text += Square(l, r, c);
        text += '\n';
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    qv::BoardLayout layout;
    try {
        layout = qv::ParseBoardLayout(text, "fuzz");
    } catch (const qv::Error&) {
        return 0;
    }
    FUZZ_CHECK(layout.size >= 2 && layout.size <= qv::kMaxBoardSize);
    FUZZ_CHECK(layout.rackSize >= 1 && layout.rackSize <= layout.size);
    FUZZ_CHECK(layout.bonus >= 0);
    FUZZ_CHECK(layout.startRow >= 0 && layout.startRow < layout.size);
    FUZZ_CHECK(layout.startColumn >= 0 && layout.startColumn < layout.size);
    const auto squares = static_cast<std::size_t>(layout.size) * static_cast<std::size_t>(layout.size);
    FUZZ_CHECK(layout.letterFactor.size() == squares && layout.wordFactor.size() == squares);

    const qv::BoardLayout again = qv::ParseBoardLayout(Written(layout), "again");
    FUZZ_CHECK(again.size == layout.size && again.rackSize == layout.rackSize && again.bonus == layout.bonus);
    FUZZ_CHECK(again.startRow == layout.startRow && again.startColumn == layout.startColumn);
    FUZZ_CHECK(again.letterFactor == layout.letterFactor && again.wordFactor == layout.wordFactor);
    return 0;
}
