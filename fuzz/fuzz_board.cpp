// The board readers (board file and CGP, with their racks) and the solver on
// what they read. The first byte picks the tile set (English, or Spanish
// with CH, LL, RR and Ñ) and the layout (classic, or a 5x5 one); the rest is
// a board file's text, which may hold a CGP line. What reads must write back
// to the same board, and every play the solver lists must be words of its
// list laid on empty squares.
#include "FuzzTemp.h"
#include "base/Error.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardPosition.h"
#include "engine/board/BoardSolver.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"
#include "tests/support/BoardText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Setup {
    qv::TileSet set;
    std::vector<std::string> words;
    std::array<int64_t, 256> points{};
};

Setup Make(qv::TileSet set, const std::vector<const char*>& list)
{
    Setup s{std::move(set), {}, {}};
    std::string codes;
    for (const char* w : list)
        if (s.set.CodeWord(w, qv::TextEncoding::Utf8, codes))
            s.words.push_back(codes);
    for (std::size_t i = 0; i < s.set.Tiles().size(); ++i)
        s.points[static_cast<unsigned char>(s.set.CodeOf(i))] = 1 + static_cast<int32_t>(i % 5);
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static const Setup english = Make(qv::TileSet::English(), {"AT", "TA", "CAT", "CATS", "SAT", "EAT", "TEA"});
    static const Setup spanish = Make(qv::LoadTileSet(QV_DATA_DIR "/tiles/spanish.tiles"),
                                      {"chal", "calle", "perro", "niño", "año", "la", "al", "ocho"});
    static const qv::BoardLayout classic = qv::FindBoardLayout("classic", {QV_DATA_DIR "/boards"});
    static const qv::BoardLayout small =
        qv::ParseBoardLayout("size 5\nrack 4\nbonus 20\nT.d.T\n.D.t.\nd.D.d\n.t.D.\nT.d.T\n", "small");
    static const qv::BoardSolver englishSolver(english.set, english.words, english.points);
    static const qv::BoardSolver spanishSolver(spanish.set, spanish.words, spanish.points);
    if (size == 0)
        return 0;
    const Setup& s = data[0] & 1 ? spanish : english;
    const qv::BoardSolver& solver = data[0] & 1 ? spanishSolver : englishSolver;
    const qv::BoardLayout& layout = data[0] & 2 ? small : classic;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    qv::BoardPosition pos;
    try {
        pos = qv::ParseBoardText(text, s.set, layout, "fuzz");
    } catch (const qv::Error&) {
        return 0;
    }
    FUZZ_CHECK(pos.board.Size() == layout.size);
    const std::string rack = pos.rack.value_or("");
    const qv::BoardPosition again = qv::ParseBoardText(qvtest::BoardText(pos.board, s.set), s.set, layout, "again");
    FUZZ_CHECK(again.board == pos.board);
    const qv::BoardPosition cgp = qv::ParseCgp(qv::BoardCgp(pos.board, s.set, rack), s.set, layout, "cgp");
    FUZZ_CHECK(cgp.board == pos.board);
    FUZZ_CHECK(cgp.rack.value_or("") == rack);

    for (const qv::BoardPlay& p : solver.Plays(pos.board, layout, rack.empty() ? std::string("AT#") : rack)) {
        FUZZ_CHECK(p.length >= 2 && p.placed != 0);
        FUZZ_CHECK(solver.IsWord(std::string_view(p.codes.data(), p.length)));
        for (int32_t k = 0; k < p.length; ++k) {
            const bool placed = (p.placed >> k) & 1u;
            FUZZ_CHECK(pos.board.Empty(p.Row(k), p.Column(k)) == placed);
            if (!placed)
                FUZZ_CHECK(pos.board.At(p.Row(k), p.Column(k)).code == p.codes[static_cast<std::size_t>(k)]);
        }
    }
    return 0;
}
