#include "engine/tiles/Vowels.h"

#include "engine/text/TextEncoding.h"
#include "engine/tiles/TileSet.h"

#include <string_view>

namespace qv {

bool IsVowelTile(const TileSet& set, std::size_t tile)
{
    static const std::u32string_view kVowels = U"AEIOUÀÁÂÃÄÅĀĂĄÆÈÉÊËĒĔĖĘĚÌÍÎÏĨĪĬĮÒÓÔÕÖØŌŎŐŒÙÚÛÜŨŪŬŮŰŲ";
    char32_t first = 0;
    ForEachCodePoint(set.Tiles()[tile].letters, TextEncoding::Utf8, [&first](char32_t cp) {
        if (first == 0)
            first = cp;
    });
    const bool yVowel = set.Locale().substr(0, 2) == "pl";
    return kVowels.find(first) != std::u32string_view::npos || (yVowel && (first == U'Y' || first == U'Ý'));
}

} // namespace qv
