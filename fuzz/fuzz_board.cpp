// The board readers (board file and CGP, with their racks) and the solver on
// what they read, over layouts and letter values the input chooses. The
// first byte's bits pick the tile set (English, or Spanish with CH, LL, RR
// and Ñ), a layout built from the next bytes (else the classic one) and
// letter values drawn from a seed (else 1 to 5); the rest is a board file's
// text, which may hold a CGP line. What reads must write back to the same
// board, and every play the solver lists must be words of its list laid on
// empty squares, scored as the rules say.
#include "FuzzTemp.h"
#include "base/Error.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardPosition.h"
#include "engine/board/BoardSolver.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"
#include "tests/support/BoardText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kLayoutBytes = 8;
constexpr std::size_t kValueBytes = 5;
constexpr int32_t kMaxBonus = 9999; // what a layout file takes

struct Setup {
    qv::TileSet set;
    std::vector<std::string> words;
};

Setup Make(qv::TileSet set, const std::vector<const char*>& list)
{
    Setup s{std::move(set), {}};
    std::string codes;
    for (const char* w : list)
        if (s.set.CodeWord(w, qv::TextEncoding::Utf8, codes))
            s.words.push_back(codes);
    return s;
}

// Letter values are read as int32; with the target's short words the scores
// they make stay far inside int64 (the solver's and ScoreOf's), so every
// value a list can hold is drawn.
constexpr int32_t kLargestValue = std::numeric_limits<int32_t>::max();

uint32_t Next(uint32_t& seed)
{
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

// A layout file's text from kLayoutBytes bytes: size 2 to 26, a rack of 1 to
// the size, a bonus, maybe a start square, and premiums drawn from a seed
// (most squares plain).
std::string LayoutText(const uint8_t* b)
{
    const int32_t size = 2 + b[0] % 25;
    std::string text = "# drawn\nsize " + std::to_string(size) + "\nrack " + std::to_string(1 + b[1] % size) +
                       "\nbonus " + std::to_string(b[2] & 0x80 ? kMaxBonus - (b[2] & 0x7F) : b[2]) + "\n";
    if (b[3] & 1)
        text += "start " + std::to_string(1 + b[3] / 2 % size) + static_cast<char>('A' + b[4] % size) + "\n";
    uint32_t seed = static_cast<uint32_t>(b[5]) | static_cast<uint32_t>(b[6]) << 8 | static_cast<uint32_t>(b[7]) << 16;
    const int32_t density = 1 + b[4] / 16; // premiums per 16 squares
    for (int32_t r = 0; r < size; ++r) {
        for (int32_t c = 0; c < size; ++c) {
            const uint32_t x = Next(seed);
            text += x % 16 < static_cast<uint32_t>(density) ? "dtqDTQ"[x / 16 % 6] : '.';
            text += ' ';
        }
        text += '\n';
    }
    return text;
}

// Letter values from kValueBytes bytes: the first picks small ones (0 to
// 10), large ones (near the largest) or any up to the largest; the others
// seed the draw.
std::array<int64_t, 256> Values(const qv::TileSet& set, const uint8_t* b, int32_t largest)
{
    std::array<int64_t, 256> points{};
    uint32_t seed = static_cast<uint32_t>(b[1]) | static_cast<uint32_t>(b[2]) << 8 |
                    static_cast<uint32_t>(b[3]) << 16 | static_cast<uint32_t>(b[4]) << 24;
    for (std::size_t i = 0; i < set.Tiles().size(); ++i) {
        const uint32_t x = Next(seed);
        int32_t v = 0;
        switch (b[0] % 3) {
        case 0: v = static_cast<int32_t>(x % 11); break;
        case 1: v = largest - static_cast<int32_t>(x % 4); break;
        default: v = static_cast<int32_t>(x % (static_cast<uint32_t>(largest) + 1)); break;
        }
        points[static_cast<unsigned char>(set.CodeOf(i))] = std::max(v, 0);
    }
    return points;
}

// The score of a play worked out square by square, in 64 bits.
int64_t ScoreOf(const qv::BoardPlay& p, const qv::Board& board, const qv::BoardLayout& layout,
                const std::array<int64_t, 256>& points)
{
    const auto value = [&points](char code, bool blank) -> int64_t {
        return blank ? 0 : points[static_cast<unsigned char>(code)];
    };
    int64_t main = 0, mainFactor = 1, crosses = 0;
    int32_t placed = 0;
    for (int32_t k = 0; k < p.length; ++k) {
        const int32_t r = p.Row(k), c = p.Column(k);
        const int64_t v = value(p.codes[static_cast<std::size_t>(k)], (p.blanks >> k) & 1u);
        if (!((p.placed >> k) & 1u)) {
            main += v;
            continue;
        }
        ++placed;
        const int64_t tile = v * layout.LetterFactor(r, c);
        main += tile;
        mainFactor *= layout.WordFactor(r, c);
        // The cross-word through this square, perpendicular to the play.
        const int32_t dr = p.across ? 1 : 0, dc = p.across ? 0 : 1;
        int64_t cross = 0;
        bool any = false;
        for (int32_t sign : {-1, 1}) {
            for (int32_t rr = r + sign * dr, cc = c + sign * dc;
                 rr >= 0 && cc >= 0 && rr < board.Size() && cc < board.Size() && !board.Empty(rr, cc);
                 rr += sign * dr, cc += sign * dc) {
                cross += value(board.At(rr, cc).code, board.At(rr, cc).blank);
                any = true;
            }
        }
        if (any)
            crosses += (cross + tile) * layout.WordFactor(r, c);
    }
    return main * mainFactor + crosses + (placed == layout.rackSize ? layout.bonus : 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static const Setup english = Make(qv::TileSet::English(), {"AT", "TA", "CAT", "CATS", "SAT", "EAT", "TEA"});
    static const Setup spanish = Make(qv::LoadTileSet(QV_DATA_DIR "/tiles/spanish.tiles"),
                                      {"chal", "calle", "perro", "niño", "año", "la", "al", "ocho"});
    static const qv::BoardLayout classic = qv::FindBoardLayout("classic", {QV_DATA_DIR "/boards"});
    if (size == 0)
        return 0;
    const uint8_t flags = data[0];
    std::size_t at = 1;
    const Setup& s = flags & 1 ? spanish : english;

    qv::BoardLayout layout = classic;
    if (flags & 2) {
        if (size < at + kLayoutBytes)
            return 0;
        const std::string text = LayoutText(data + at);
        at += kLayoutBytes;
        try {
            layout = qv::ParseBoardLayout(text, "drawn");
        } catch (const qv::Error& e) {
            // A layout drawn from the input is always a valid one.
            std::fprintf(stderr, "%s\n%s\n", text.c_str(), e.what());
            std::abort();
        }
        FUZZ_CHECK(layout.size >= 2 && layout.size <= qv::kMaxBoardSize);
        FUZZ_CHECK(layout.rackSize >= 1 && layout.rackSize <= layout.size);
    }

    std::array<int64_t, 256> points{};
    if (flags & 4) {
        if (size < at + kValueBytes)
            return 0;
        points = Values(s.set, data + at, kLargestValue);
        at += kValueBytes;
    } else {
        for (std::size_t i = 0; i < s.set.Tiles().size(); ++i)
            points[static_cast<unsigned char>(s.set.CodeOf(i))] = 1 + static_cast<int32_t>(i % 5);
    }
    const std::string_view text(reinterpret_cast<const char*>(data + at), size - at);

    qv::BoardPosition pos;
    try {
        pos = qv::ParseBoardText(text, s.set, layout, "fuzz");
    } catch (const qv::Error&) {
        return 0;
    }
    FUZZ_CHECK(pos.board.Size() == layout.size);
    const std::string rack = pos.rack.value_or("");
    FUZZ_CHECK(rack.size() <= static_cast<std::size_t>(layout.rackSize));
    const qv::BoardPosition again = qv::ParseBoardText(qvtest::BoardText(pos.board, s.set), s.set, layout, "again");
    FUZZ_CHECK(again.board == pos.board);
    const qv::BoardPosition cgp = qv::ParseCgp(qv::BoardCgp(pos.board, s.set, rack), s.set, layout, "cgp");
    FUZZ_CHECK(cgp.board == pos.board);
    FUZZ_CHECK(cgp.rack.value_or("") == rack);

    const qv::BoardSolver solver(s.set, s.words, points);
    const std::string played = rack.empty() ? std::string("AT#").substr(0, static_cast<std::size_t>(layout.rackSize)) : rack;
    // The plays' variants by their squares and tiles: folded, each is one
    // play counting them, scored as the best.
    std::map<std::string, std::pair<uint64_t, int64_t>> variants;
    const auto shape = [](const qv::BoardPlay& p) {
        return std::string(p.codes.data(), p.length) + char(p.row) + char(p.column) + char(p.across) +
               std::to_string(p.placed);
    };
    for (const qv::BoardPlay& p : solver.Plays(pos.board, layout, played)) {
        auto& [count, best] = variants.try_emplace(shape(p), 0, std::numeric_limits<int64_t>::min()).first->second;
        ++count;
        best = std::max(best, p.score);
        FUZZ_CHECK(p.length >= 2 && p.placed != 0);
        FUZZ_CHECK(solver.IsWord(std::string_view(p.codes.data(), p.length)));
        for (int32_t k = 0; k < p.length; ++k) {
            const bool placed = (p.placed >> k) & 1u;
            FUZZ_CHECK(pos.board.Empty(p.Row(k), p.Column(k)) == placed);
            if (!placed)
                FUZZ_CHECK(pos.board.At(p.Row(k), p.Column(k)).code == p.codes[static_cast<std::size_t>(k)]);
        }
        FUZZ_CHECK(p.score == ScoreOf(p, pos.board, layout, points));
    }
    std::size_t folded = 0;
    for (const qv::BoardPlay& p : solver.Plays(pos.board, layout, played, qv::GenerateOptions{true})) {
        const auto it = variants.find(shape(p));
        FUZZ_CHECK(it != variants.end());
        FUZZ_CHECK(p.variants == it->second.first && p.score == it->second.second);
        FUZZ_CHECK(p.score == ScoreOf(p, pos.board, layout, points));
        ++folded;
    }
    FUZZ_CHECK(folded == variants.size());
    return 0;
}
