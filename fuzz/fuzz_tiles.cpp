// The tile-set reader and the coding of words, racks and patterns. The input
// is a tile-set file, then a blank line, then a word list; the list's first
// line also serves as a rack and a pattern.
#include "FuzzTemp.h"
#include "base/Error.h"
#include "engine/StrUtil.h"
#include "engine/TileSearch.h"
#include "engine/TileSet.h"
#include "engine/Tokenizer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

// A code of a coded word is a tile's, and never a byte racks and patterns use.
bool IsTileCode(const qv::TileSet& set, char c)
{
    return !set.LettersOf(c).empty() && std::string_view(" #?*@$~").find(c) == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find("\n\n");
    const std::string_view file = input.substr(0, cut);
    const std::string_view rest = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 2);

    std::shared_ptr<const qv::TileSet> set;
    try {
        set = std::make_shared<const qv::TileSet>(qv::ParseTileSet(file, "fuzz"));
    } catch (const qv::Error&) {
        return 0;
    }
    const auto text = std::make_shared<const std::string>(rest);
    const qv::CodedWords words(text, set);

    // The cursor gives, in order, every word the set covers, with its bytes.
    std::size_t pos = 1;
    std::string codes;
    qv::CodedWords::Cursor cursor(words);
    for (std::string_view w = qv::NextWord(*text, pos); !w.empty(); w = qv::NextWord(*text, pos)) {
        if (!set->PlaysBytes() && !set->CodeWord(w, words.Encoding(), codes))
            continue;
        FUZZ_CHECK(cursor.Next());
        FUZZ_CHECK(cursor.Word() == w);
        if (!set->PlaysBytes()) {
            FUZZ_CHECK(cursor.Codes() == codes);
            for (char c : codes)
                FUZZ_CHECK(IsTileCode(*set, c));
        }
    }
    FUZZ_CHECK(!cursor.Next());

    const std::string_view line = rest.substr(0, rest.find('\n'));
    if (!set->PlaysBytes()) {
        for (char c : set->CodeRack(line))
            FUZZ_CHECK(c == '#' || c == qv::kForeignTile || IsTileCode(*set, c));
        for (char c : set->CodeLetters(line))
            FUZZ_CHECK(c == qv::kForeignTile || IsTileCode(*set, c));
    }
    if (qv::IsUtf8(line))
        FUZZ_CHECK(qv::IsUtf8(set->UpperCaseField(line)));

    const qv::TileMatches rack = qv::SearchRackTiles(words, line, qv::SearchKind::Rack);
    const qv::TileMatches all = qv::SearchRackTiles(words, line, qv::SearchKind::AllTiles);
    const qv::TileMatches pattern = qv::SearchPatternTiles(words, line, line, 12);
    FUZZ_CHECK(rack.perfect.size() <= rack.words.size());
    FUZZ_CHECK(pattern.words.size() <= size && all.words.size() <= size);
    return 0;
}
