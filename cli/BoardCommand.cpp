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
#include "engine/text/StrUtil.h"
#include "engine/text/Tokenizer.h"
#include "settings/DictionaryDocument.h"
#include "settings/Locations.h"

#include <istream>
#include <optional>
#include <ostream>

namespace qv::find {

namespace {

// The plays of one position, best first (the best --top only).
std::vector<BoardPlay> PlaysOf(const BoardSolver& solver, const BoardPosition& position, const BoardLayout& layout,
                               const std::string& rack, const Options& o, const TileSet& set)
{
    std::vector<BoardPlay> plays;
    if (o.top) {
        // Only the best are kept while the plays come: memory for --top of
        // them, however many the position has.
        BestPlays best(static_cast<std::size_t>(*o.top), set);
        solver.Generate(position.board, layout, rack, best);
        return best.Take();
    }
    solver.Generate(position.board, layout, rack, plays);
    SortPlays(plays, set);
    return plays;
}

// One answer: a line a play, or one JSON object on one line.
void WritePlays(std::ostream& out, const std::vector<BoardPlay>& plays, const Board& board, const std::string& rack,
                const Options& o, const TileSet& set)
{
    // What is written reads back: tiles in the notation ([CH] the tile, CH
    // the letters C and H), the rack's tiles also one by one.
    constexpr TileWriting kNotation = TileWriting::Notation;
    const auto tiles = [&](std::string_view codes) {
        std::string list = "[";
        for (const std::string& t : RackTiles(codes, set))
            list += (list.size() > 1 ? ",\"" : "\"") + JsonEscape(t) + "\"";
        return list + "]";
    };
    if (!o.json) {
        for (const BoardPlay& p : plays)
            out << p.score << '\t' << PlayCoordinate(p) << '\t' << PlayWord(p, set, kNotation) << '\n';
        return;
    }
    out << "{\"rack\":\"" << JsonEscape(RackNotation(rack, set)) << "\",\"rack_tiles\":" << tiles(rack)
        << ",\"plays\":[";
    for (std::size_t i = 0; i < plays.size(); ++i) {
        const BoardPlay& p = plays[i];
        out << (i ? "," : "") << "{\"coord\":\"" << PlayCoordinate(p) << "\",\"row\":" << p.row + 1
            << ",\"column\":\"" << static_cast<char>('A' + p.column) << "\",\"direction\":\""
            << (p.across ? "across" : "down") << "\",\"word\":\"" << JsonEscape(PlayWord(p, set, kNotation))
            << "\",\"score\":" << p.score << ",\"placed\":\"" << JsonEscape(PlayPlaced(p, set, kNotation))
            << "\",\"words\":[";
        const std::vector<std::string> cross = PlayCrossWords(p, board, set, kNotation);
        for (std::size_t k = 0; k < cross.size(); ++k)
            out << (k ? "," : "") << "\"" << JsonEscape(cross[k]) << "\"";
        const std::string leave = PlayLeave(p, rack);
        out << "],\"leave\":\"" << JsonEscape(RackNotation(leave, set)) << "\",\"leave_tiles\":" << tiles(leave)
            << "}";
    }
    out << "]}\n";
}

// The rack to play: RACK, else the position's. Throws UsageError.
std::string RackOf(const Options& o, const BoardPosition& position, const std::string& rackRead)
{
    std::string rack;
    if (o.rack)
        rack = rackRead;
    else if (position.rack)
        rack = *position.rack;
    else
        throw UsageError("no RACK, and the position gives none");
    // A rack of nothing (or of spaces) plays nothing: say so, as for a
    // missing one, rather than answer with no play.
    if (rack.empty())
        throw UsageError("the RACK is empty: give the tiles of the rack");
    return rack;
}

// A line of a batch that cannot be played.
void Failed(std::ostream& out, std::ostream& err, const Options& o, const std::string& message)
{
    err << ErrorLine(message);
    if (o.json)
        out << "{\"error\":\"" << JsonEscape(message) << "\"}\n";
}

} // namespace

int RunBoard(const Options& o, std::istream& in, std::ostream& out, std::ostream& err, const Environment& env)
{
    DictionaryDocument document;
    LoadDictionary(document, o.dictionary, o.tiles, env, !o.noCache);
    const TileSet& set = document.Tiles();
    const BoardLayout layout = FindBoardLayout(o.layout, SubFolders(env.dataFolders, "boards"));
    std::optional<BoardPosition> position;
    if (!o.batch)
        position = o.board ? LoadBoardPosition(*o.board, set, layout) : ParseCgp(*o.cgp, set, layout, "--cgp");
    const std::string rackRead = o.rack ? ParseBoardRack(*o.rack, set, layout, "RACK", RackTyping::Notation) : "";
    // Said before the list is prepared.
    if (position)
        RackOf(o, *position, rackRead);

    if (o.values)
        document.SetLetterValues(*o.values);
    document.SetParts(SnapshotParts::Board());
    // Prepared once, for every position of a batch.
    const std::shared_ptr<const WordSnapshot> prepared = document.Prepare();
    const BoardSolver solver(*prepared);

    if (!o.batch) {
        const std::string rack = RackOf(o, *position, rackRead);
        const std::vector<BoardPlay> plays = PlaysOf(solver, *position, layout, rack, o, set);
        WritePlays(out, plays, position->board, rack, o, set);
        if (!out.flush())
            throw Error("cannot write the output");
        // Once the answer is out: the next run maps the graph.
        prepared->Keep();
        return plays.empty() ? 1 : 0;
    }

    // A CGP line a line: an answer each, a text answer ended by an empty
    // line. A line that cannot be played is said on the error stream and
    // answered with nothing (text) or {"error":...} (JSON), so that the
    // answers stay one a position; the status says some failed.
    in.tie(nullptr);
    std::string line;
    std::size_t no = 0;
    bool failed = false;
    while (std::getline(in, line)) {
        ++no;
        if (TrimControlsAndSpaces(line).empty())
            continue;
        try {
            const BoardPosition pos = ParseCgp(line, set, layout, "standard input, line " + std::to_string(no));
            const std::string rack = RackOf(o, pos, rackRead);
            WritePlays(out, PlaysOf(solver, pos, layout, rack, o, set), pos.board, rack, o, set);
        } catch (const UsageError& e) {
            failed = true;
            Failed(out, err, o, "standard input, line " + std::to_string(no) + ": " + e.what());
        } catch (const Error& e) {
            failed = true;
            Failed(out, err, o, e.what());
        }
        if (!o.json)
            out << '\n';
        // A script that waits for each answer gets it before the next line
        // is awaited; lines already read in run first.
        if (in.rdbuf()->in_avail() <= 0)
            out.flush();
        if (!out)
            throw Error("cannot write the output");
        prepared->Keep();
    }
    if (in.bad())
        throw Error("cannot read standard input");
    if (!out.flush())
        throw Error("cannot write the output");
    prepared->Keep();
    return failed ? 2 : 0;
}

} // namespace qv::find
