// The reader of kept board graphs (engine/words/SnapshotFile.h). Input: a
// byte, then a file's bytes. Bit 0 of the byte seals them first as a file
// of the list below would be (the key, the size and the checksum made
// right), so that what is past them is reached: the edges. A file read is
// walked and played on: no walk leaves the edges, whatever they hold.
#include "FuzzTemp.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardSolver.h"
#include "engine/tiles/TileSet.h"
#include "engine/words/BoardWords.h"
#include "engine/words/SnapshotFile.h"
#include "engine/words/WordGraph.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Every word of the graph, as far as a board's line goes; counts the edges
// seen so that a graph of cycles ends too.
void Walk(const qv::WordGraph& g, uint32_t node, int depth, std::size_t& seen)
{
    if (node == 0 || depth > 26 || seen > 100000)
        return;
    for (uint32_t i = node;; ++i) {
        FUZZ_CHECK(i < g.EdgeCount());
        const uint32_t e = g.Edge(i);
        ++seen;
        Walk(g, qv::WordGraph::Child(e), depth + 1, seen);
        if (qv::WordGraph::Last(e))
            break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static const qv::TileSet english = qv::TileSet::English();
    static const std::string list = "AT\r\nTA\r\nEAT\r\nTEA\r\nATE\r\nEAST\r\nSEAT\r\n";
    static const qv::SnapshotKey key = qv::SnapshotKey::Of(list, english);
    static const qv::BoardLayout small =
        qv::ParseBoardLayout("size 5\nrack 4\nbonus 20\nT.d.T\n.D.t.\nd.D.d\n.t.D.\nT.d.T\n", "small");
    if (size == 0)
        return 0;
    // Aligned as a mapping is.
    std::vector<uint64_t> buffer((size - 1 + 7) / 8 + 1, 0);
    char* bytes = reinterpret_cast<char*>(buffer.data());
    std::memcpy(bytes, data + 1, size - 1);
    std::size_t n = size - 1;
    if ((data[0] & 1) != 0 && n >= 80)
        qv::SealSnapshotBytes(bytes, n, key);
    const auto board = qv::ReadSnapshotFile(std::string_view(bytes, n), nullptr, key, english);
    if (!board)
        return 0;
    std::size_t seen = 0;
    Walk(board->Graph(), board->Graph().Root(), 0, seen);
    std::array<int64_t, 256> points{};
    points['A'] = 1;
    points['E'] = 1;
    const qv::BoardSolver solver(board, points);
    std::vector<qv::BoardPlay> plays;
    solver.Generate(qv::Board(small.size), small, "AE#", plays);
    for (const qv::BoardPlay& p : plays)
        FUZZ_CHECK(p.length >= 2 && p.length <= small.size);
    return 0;
}
