// The CGP reader and the typed rack. Input: a byte whose bits pick the tile
// set (English, or Spanish with CH, LL, RR and Ñ) and the layout (classic,
// large, or a 5x5 one), then a CGP line, then after a newline a typed rack.
// What reads writes back to the same board and rack; a rack holds at most
// the layout's tiles, each a blank or a tile of the set.
#include "FuzzTemp.h"
#include "base/Error.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardPosition.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void CheckRack(std::string_view codes, const qv::TileSet& set, const qv::BoardLayout& layout)
{
    FUZZ_CHECK(codes.size() <= static_cast<std::size_t>(layout.rackSize));
    for (char c : codes)
        FUZZ_CHECK(c == '#' || !set.LettersOf(c).empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static const qv::TileSet english = qv::TileSet::English();
    static const qv::TileSet spanish = qv::LoadTileSet(QV_DATA_DIR "/tiles/spanish.tiles");
    static const qv::BoardLayout classic = qv::FindBoardLayout("classic", {QV_DATA_DIR "/boards"});
    static const qv::BoardLayout large = qv::FindBoardLayout("large", {QV_DATA_DIR "/boards"});
    static const qv::BoardLayout small =
        qv::ParseBoardLayout("size 5\nrack 4\nbonus 20\nT.d.T\n.D.t.\nd.D.d\n.t.D.\nT.d.T\n", "small");
    if (size == 0)
        return 0;
    const qv::TileSet& set = data[0] & 1 ? spanish : english;
    const qv::BoardLayout& layout = data[0] & 2 ? small : data[0] & 4 ? large : classic;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t cut = input.find('\n');
    const std::string_view line = input.substr(0, cut);

    try {
        const qv::BoardPosition pos = qv::ParseCgp(line, set, layout, "fuzz");
        FUZZ_CHECK(pos.board.Size() == layout.size);
        const std::string rack = pos.rack.value_or("");
        CheckRack(rack, set, layout);
        const qv::BoardPosition again = qv::ParseCgp(qv::BoardCgp(pos.board, set, rack), set, layout, "again");
        FUZZ_CHECK(again.board == pos.board);
        FUZZ_CHECK(again.rack.value_or("") == rack);
    } catch (const qv::Error&) {
    }
    if (cut == std::string_view::npos)
        return 0;
    // Each way of reading a rack, and its writer read back the same way.
    for (const qv::RackTyping typing : {qv::RackTyping::Notation, qv::RackTyping::Joined}) {
        try {
            const std::string rack = qv::ParseBoardRack(input.substr(cut + 1), set, layout, "rack", typing);
            CheckRack(rack, set, layout);
            const std::string text =
                typing == qv::RackTyping::Notation ? qv::RackNotation(rack, set) : qv::RackText(rack, set);
            FUZZ_CHECK(qv::ParseBoardRack(text, set, layout, "again", typing) == rack);
        } catch (const qv::Error&) {
        }
    }
    return 0;
}
