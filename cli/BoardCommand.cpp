#include "cli/BoardCommand.h"

#include "base/Error.h"
#include "cli/FindConfig.h"
#include "cli/FindOutput.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardPosition.h"
#include "engine/board/BoardSolver.h"
#include "engine/tiles/LetterValues.h"
#include "engine/tiles/TileNotation.h"
#include "engine/tiles/TileSet.h"
#include "engine/text/Tokenizer.h"
#include "settings/DictionaryDocument.h"
#include "settings/Locations.h"

#include <ostream>

namespace qv::find {

int RunBoard(const Options& o, std::ostream& out, const Environment& env)
{
    DictionaryDocument document;
    LoadDictionary(document, o.dictionary, o.tiles, env);
    const TileSet& set = document.Tiles();
    const BoardLayout layout = FindBoardLayout(o.layout, SubFolders(env.dataFolders, "boards"));
    const BoardPosition position = o.board ? LoadBoardPosition(*o.board, set, layout)
                                           : ParseCgp(*o.cgp, set, layout, "--cgp");
    std::string rack;
    if (o.rack)
        rack = ParseBoardRack(*o.rack, set, layout, "RACK", RackTyping::Notation);
    else if (position.rack)
        rack = *position.rack;
    else
        throw UsageError("no RACK, and the position gives none");
    // A rack of nothing (or of spaces) plays nothing: say so, as for a
    // missing one, rather than answer with no play.
    if (rack.empty())
        throw UsageError("the RACK is empty: give the tiles of the rack");

    if (o.values)
        document.SetLetterValues(*o.values);
    document.SetParts(SnapshotParts::Board());
    const BoardSolver solver(*document.Prepare());

    std::vector<BoardPlay> plays;
    if (o.top) {
        // Only the best are kept while the plays come: memory for --top of
        // them, however many the position has.
        BestPlays best(static_cast<std::size_t>(*o.top), set);
        solver.Generate(position.board, layout, rack, best);
        plays = best.Take();
    } else {
        solver.Generate(position.board, layout, rack, plays);
        SortPlays(plays, set);
    }
    // What is written reads back: tiles in the notation ([CH] the tile, CH
    // the letters C and H), the rack's tiles also one by one.
    constexpr TileWriting kNotation = TileWriting::Notation;
    const auto tiles = [&](std::string_view codes) {
        std::string list = "[";
        for (const std::string& t : RackTiles(codes, set))
            list += (list.size() > 1 ? ",\"" : "\"") + JsonEscape(t) + "\"";
        return list + "]";
    };
    if (o.json) {
        out << "{\"rack\":\"" << JsonEscape(RackNotation(rack, set)) << "\",\"rack_tiles\":" << tiles(rack)
            << ",\"plays\":[";
        for (std::size_t i = 0; i < plays.size(); ++i) {
            const BoardPlay& p = plays[i];
            out << (i ? "," : "") << "{\"coord\":\"" << PlayCoordinate(p) << "\",\"row\":" << p.row + 1
                << ",\"column\":\"" << static_cast<char>('A' + p.column) << "\",\"direction\":\""
                << (p.across ? "across" : "down") << "\",\"word\":\"" << JsonEscape(PlayWord(p, set, kNotation))
                << "\",\"score\":" << p.score << ",\"placed\":\"" << JsonEscape(PlayPlaced(p, set, kNotation))
                << "\",\"words\":[";
            const std::vector<std::string> cross = PlayCrossWords(p, position.board, set, kNotation);
            for (std::size_t k = 0; k < cross.size(); ++k)
                out << (k ? "," : "") << "\"" << JsonEscape(cross[k]) << "\"";
            const std::string leave = PlayLeave(p, rack);
            out << "],\"leave\":\"" << JsonEscape(RackNotation(leave, set)) << "\",\"leave_tiles\":" << tiles(leave)
                << "}";
        }
        out << "]}\n";
    } else {
        for (const BoardPlay& p : plays)
            out << p.score << '\t' << PlayCoordinate(p) << '\t' << PlayWord(p, set, kNotation) << '\n';
    }
    if (!out.flush())
        throw Error("cannot write the output");
    return plays.empty() ? 1 : 0;
}

} // namespace qv::find
