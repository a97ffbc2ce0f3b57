// The leave table reader. The input is a table file; it is read for a small
// set (so a valid table is a few hundred bytes) and for English.
#include "FuzzTemp.h"
#include "base/Error.h"
#include "engine/equity/LeaveTable.h"
#include "engine/equity/LeaveValues.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static const qv::TileSet tiny = qv::ParseTileSet("set Tiny | Tiny | en\nA 1 x6\nB 3 x5\nCH 5 x2\nblanks 1\n", "tiny");
    static const qv::TileSet english = qv::TileSet::English();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const qv::TileSet* set : {&tiny, &english}) {
        try {
            const auto table = qv::LeaveTable::Parse(input, "fuzz", *set);
            // A table read is whole: every leave has a value, and writing it
            // again gives a file that reads the same.
            const qv::LeaveIndex& index = table->Index();
            const std::string again = table->Serialise();
            const auto back = qv::LeaveTable::Parse(again, "again", *set);
            for (uint32_t r = 0; r < index.Size(); r += 1 + index.Size() / 64) {
                FUZZ_CHECK(back->Raw(r) == table->Raw(r));
                FUZZ_CHECK(index.Rank(index.LeaveOf(r)) == r);
            }
            const std::array<int64_t, 256> points{};
            const qv::LeaveValues values(*set, points, table);
            const std::string_view rack = input.substr(0, 7);
            (void)values.Value(rack); // any bytes: a value, never a crash
        } catch (const qv::Error&) {
        }
    }
    return 0;
}
