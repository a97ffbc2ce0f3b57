#pragma once
// What the tile coding (TileSet.cpp) and the tile-set file reader
// (TileSetFile.cpp) both need; for those two only.
#include <unicode/uchar.h>

namespace qv::tilechars {

inline char32_t Upper(char32_t cp)
{
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(cp)));
}

inline bool IsSeparator(char32_t cp) { return cp <= 0x20; }

} // namespace qv::tilechars
