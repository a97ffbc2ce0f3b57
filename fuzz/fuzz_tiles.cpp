// The tile-set reader and the coding of words, racks and patterns. The input
// is a tile-set file, then a blank line, then a word list; the list's first
// line also serves as a rack and a pattern.
#include "FuzzTemp.h"
#include "base/Error.h"
#include "engine/text/StrUtil.h"
#include "engine/words/Lexicon.h"
#include "engine/words/CodedWords.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"
#include "engine/text/Tokenizer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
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
        if (!words.CodeWord(w, codes))
            continue;
        FUZZ_CHECK(cursor.Next());
        FUZZ_CHECK(cursor.Word() == w);
        FUZZ_CHECK(cursor.Codes() == codes);
        FUZZ_CHECK(words.TilesOf(w) == codes.size());
        if (!set->PlaysBytes())
            for (char c : codes)
                FUZZ_CHECK(IsTileCode(*set, c));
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

    const qv::Lexicon lexicon(text, set);
    const std::string typed(line);
    const qv::Lexicon::Found rack = lexicon.FindAll({qv::SearchKind::Rack, typed, {}, 12});
    const qv::Lexicon::Found all = lexicon.FindAll({qv::SearchKind::AllTiles, typed, {}, 12});
    const qv::Lexicon::Found pattern = lexicon.FindAll({qv::SearchKind::Pattern, typed, typed, 12});
    FUZZ_CHECK(rack.perfect.size() <= rack.words.size());
    FUZZ_CHECK(pattern.words.size() <= size && all.words.size() <= size);
    // Perfect matches have as many tiles as the rack; every match is a word
    // the coding covers.
    const std::optional<std::string> rackCodes = words.CodeRack(typed);
    for (std::string_view w : rack.perfect)
        FUZZ_CHECK(rackCodes && lexicon.Snapshot()->Coded().TilesOf(w) == rackCodes->size());
    for (std::string_view w : all.words)
        FUZZ_CHECK(lexicon.Snapshot()->Coded().TilesOf(w) > 0);
    return 0;
}
