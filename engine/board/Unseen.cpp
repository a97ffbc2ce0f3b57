#include "engine/board/Unseen.h"

#include "base/Error.h"
#include "engine/board/Board.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/Vowels.h"

#include <algorithm>
#include <string>
#include <utility>

namespace qv {

namespace {

bool AnyLettered(const std::vector<OverfullTile>& over)
{
    return std::any_of(over.begin(), over.end(), [](const OverfullTile& o) { return !o.blank; });
}

// The English message, for the set named setName.
std::string TooManyTilesText(const std::string& setName, const std::vector<OverfullTile>& over)
{
    std::string named;
    for (const OverfullTile& o : over) {
        const std::string name = !o.blank ? o.letters : o.seen == 1 ? "blank" : "blanks";
        named += (named.empty() ? "" : ", ") + std::to_string(o.seen) + " " + name + " (it holds " +
                 std::to_string(o.inBag) + ")";
    }
    return "more tiles than the " + setName + " bag holds: " + named +
           (AnyLettered(over) ? "; a blank on the board is written in lower case" : "");
}

} // namespace

TooManyTiles::TooManyTiles(const std::string& setName, std::vector<OverfullTile> over)
    : Error(TooManyTilesText(setName, over)), over_(std::move(over))
{
}

bool TooManyTiles::LetterOver() const { return AnyLettered(over_); }

UnseenTiles FindUnseen(const TileSet& set, const Board& board, std::string_view rack, int32_t rackSize)
{
    if (!set.HasCounts())
        throw Error("the " + set.EnglishName() + " tiles give no counts, so the unseen tiles are not known");
    const std::size_t kinds = set.Tiles().size();
    // What the player sees, per tile; blanks apart, whatever they stand for.
    std::vector<int32_t> seen(kinds, 0);
    int32_t seenBlanks = 0;
    const auto see = [&](char code, bool blank) {
        if (blank) {
            ++seenBlanks;
            return;
        }
        const int32_t t = set.TileOf(code);
        if (t >= 0)
            ++seen[static_cast<std::size_t>(t)];
    };
    for (int32_t r = 0; r < board.Size(); ++r)
        for (int32_t c = 0; c < board.Size(); ++c)
            if (const BoardCell& cell = board.At(r, c); !cell.Empty())
                see(cell.code, cell.blank);
    for (char code : rack)
        see(code, code == '#');

    UnseenTiles u;
    u.counts.resize(kinds);
    std::vector<OverfullTile> over;
    for (std::size_t t = 0; t < kinds; ++t) {
        const int32_t full = set.Tiles()[t].count;
        if (seen[t] > full) {
            over.push_back({false, set.Tiles()[t].letters, seen[t], full});
            continue;
        }
        u.counts[t] = full - seen[t];
        u.tiles += u.counts[t];
        (IsVowelTile(set, t) ? u.vowels : u.consonants) += u.counts[t];
    }
    if (seenBlanks > set.Blanks())
        over.push_back({true, "", seenBlanks, set.Blanks()});
    if (!over.empty())
        throw TooManyTiles(set.EnglishName(), std::move(over));
    u.blanks = set.Blanks() - seenBlanks;
    u.tiles += u.blanks;
    u.opponentRack = std::min(std::max(rackSize, 0), u.tiles);
    u.bag = u.tiles - u.opponentRack;
    return u;
}

} // namespace qv
