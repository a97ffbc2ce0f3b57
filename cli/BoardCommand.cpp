#include "cli/BoardCommand.h"

#include "base/Error.h"
#include "cli/FindConfig.h"
#include "cli/FindOutput.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardPosition.h"
#include "engine/board/BoardSolver.h"
#include "engine/board/Unseen.h"
#include "engine/equity/Equity.h"
#include "engine/equity/LeaveTable.h"
#include "engine/equity/LeaveValues.h"
#include "engine/tiles/LetterValues.h"
#include "engine/tiles/TileSet.h"
#include "engine/text/Tokenizer.h"
#include "engine/words/WordSnapshot.h"
#include "settings/DictionaryDocument.h"
#include "settings/Locations.h"
#include "settings/TileCatalogue.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <ostream>

namespace qv::find {

namespace {

// Tiles as a rack is typed back: several letters in brackets, '#' a blank.
std::string TilesText(std::string_view codes, const TileSet& set)
{
    std::string out;
    for (char c : codes)
        out += c == '#' ? std::string("#") : TileText(c, false, set, true);
    return out;
}

std::string Points(double value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", value);
    // No "-0.0": a leave worth nothing reads 0.0.
    return std::string(buf) == "-0.0" ? "0.0" : buf;
}

// The coordinate column: the placement's, -TILES for an exchange, - for the
// pass.
std::string Coordinate(const RankedPlay& r, const std::vector<BoardPlay>& plays, const TileSet& set)
{
    switch (r.kind) {
    case PlayKind::Place: return PlayCoordinate(plays[r.play]);
    case PlayKind::Exchange: return "-" + TilesText(r.exchanged, set);
    case PlayKind::Pass: return "-";
    }
    return "-";
}

const char* KindName(PlayKind kind)
{
    switch (kind) {
    case PlayKind::Place: return "place";
    case PlayKind::Exchange: return "exchange";
    case PlayKind::Pass: return "pass";
    }
    return "pass";
}

std::string Square(int32_t row, int32_t column)
{
    return std::string(1, static_cast<char>('A' + column)) + std::to_string(row + 1);
}

void WriteUnseen(const UnseenTiles& u, const TileSet& set, bool json, std::ostream& out)
{
    if (json) {
        out << "{\"unseen\":[";
        bool first = true;
        const auto item = [&](const std::string& tile, int32_t count) {
            out << (first ? "" : ",") << "{\"tile\":\"" << JsonEscape(tile) << "\",\"count\":" << count << "}";
            first = false;
        };
        for (std::size_t t = 0; t < u.counts.size(); ++t)
            if (u.counts[t] > 0)
                item(set.Tiles()[t].letters, u.counts[t]);
        if (u.blanks > 0)
            item("#", u.blanks);
        out << "],\"tiles\":" << u.tiles << ",\"vowels\":" << u.vowels << ",\"consonants\":" << u.consonants
            << ",\"blanks\":" << u.blanks << ",\"bag\":" << u.bag << ",\"opponent_rack\":" << u.opponentRack
            << "}\n";
        return;
    }
    // One group a tile, in the set's order: AAAAAAAAA BB [CH] ... ##
    std::string groups;
    for (std::size_t t = 0; t < u.counts.size(); ++t) {
        if (u.counts[t] == 0)
            continue;
        const std::string tile = TileText(set.CodeOf(t), false, set, true);
        if (!groups.empty())
            groups += ' ';
        for (int32_t k = 0; k < u.counts[t]; ++k)
            groups += tile;
    }
    if (u.blanks > 0)
        groups += (groups.empty() ? "" : " ") + std::string(static_cast<std::size_t>(u.blanks), '#');
    out << groups << '\n'
        << u.tiles << " unseen: " << u.vowels << " vowels, " << u.consonants << " consonants, " << u.blanks
        << (u.blanks == 1 ? " blank\n" : " blanks\n") << u.bag << " in the bag, " << u.opponentRack
        << " on the opponent's rack\n";
}

} // namespace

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
        rack = ParseBoardRack(*o.rack, set, layout, "RACK");
    else if (position.rack)
        rack = *position.rack;
    else
        throw UsageError("no RACK, and the position gives none");
    // A rack of nothing (or of spaces) plays nothing: say so, as for a
    // missing one, rather than answer with no play.
    if (rack.empty())
        throw UsageError("the RACK is empty: give the tiles of the rack");

    if (o.unseen) {
        WriteUnseen(FindUnseen(set, position.board, rack, layout.rackSize), set, o.json, out);
        if (!out.flush())
            throw Error("cannot write the output");
        return 0;
    }

    if (o.values)
        document.SetLetterValues(*o.values);
    if (o.properNouns)
        document.SetProperNouns(true);
    document.SetParts(SnapshotParts::Board());
    const std::shared_ptr<const WordSnapshot> snapshot = document.Prepare();
    const BoardSolver solver(*snapshot);

    // The leaves: the table given, else the set's own where installed, with
    // the fallback behind either; a set without counts has only the fallback.
    std::shared_ptr<const LeaveTable> table;
    if (o.leaves)
        table = LeaveTable::Load(*o.leaves, set);
    else if (set.HasCounts())
        if (const std::string path = LeaveTableFor(set, env.dataFolders); !path.empty())
            table = LeaveTable::Load(path, set);
    const LeaveValues leaves(set, snapshot->TilePoints(), table);
    const RankBy rank = o.rank ? *o.rank : (table || set.HasCounts() ? RankBy::Equity : RankBy::Score);

    // The bag from the position: what is unseen less the opponent's rack,
    // whose tiles are all the unseen ones once the bag is empty. A position
    // the bag cannot hold stops a ranking by equity; by score it is only
    // ranked without a bag.
    std::optional<UnseenTiles> unseen;
    if (set.HasCounts()) {
        try {
            unseen = FindUnseen(set, position.board, rack, layout.rackSize);
        } catch (const Error& e) {
            if (rank == RankBy::Equity)
                throw Error(std::string(e.what()) + " (--rank score ranks the plays without the bag)");
        }
    }
    EquityContext context;
    context.leaves = &leaves;
    context.rackSize = layout.rackSize;
    if (unseen) {
        context.bag = unseen->bag;
        for (std::size_t t = 0; t < unseen->counts.size(); ++t)
            context.opponentRackPoints += unseen->counts[t] * leaves.Points(set.CodeOf(t));
    } else {
        // No bag to count: taken as not empty, and no exchange (the set's
        // rule needs the bag; they are taken out below).
        context.bag = layout.rackSize + 1;
    }

    std::vector<BoardPlay> plays;
    solver.Generate(position.board, layout, rack, plays);
    // The ranking's ties keep the order given: the solver's own, best first.
    SortPlays(plays, set);
    std::vector<RankedPlay> ranked = RankPlays(plays, rack, set, context, rank);
    if (!unseen)
        ranked.erase(std::remove_if(ranked.begin(), ranked.end(),
                                    [](const RankedPlay& r) { return r.kind == PlayKind::Exchange; }),
                     ranked.end());
    if (o.top && ranked.size() > static_cast<std::size_t>(*o.top))
        ranked.resize(static_cast<std::size_t>(*o.top));

    if (o.json) {
        out << "{\"rack\":\"" << JsonEscape(RackText(rack, set)) << "\",\"rank\":\""
            << (rank == RankBy::Equity ? "equity" : "score") << "\",\"bag\":"
            << (unseen ? std::to_string(context.bag) : "null") << ",\"count\":" << ranked.size()
            << ",\"plays\":[";
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            const RankedPlay& r = ranked[i];
            out << (i ? "," : "") << "{\"kind\":\"" << KindName(r.kind) << "\",\"coord\":\""
                << JsonEscape(Coordinate(r, plays, set)) << "\"";
            if (r.kind == PlayKind::Place) {
                const BoardPlay& p = plays[r.play];
                out << ",\"row\":" << p.row + 1 << ",\"column\":\"" << static_cast<char>('A' + p.column)
                    << "\",\"direction\":\"" << (p.across ? "across" : "down") << "\",\"word\":\""
                    << JsonEscape(PlayWord(p, set)) << "\"";
            }
            out << ",\"score\":" << r.score << ",\"equity\":" << Points(r.equity)
                << ",\"leave_value\":" << Points(r.leaveValue);
            if (r.kind == PlayKind::Exchange)
                out << ",\"exchanged\":\"" << JsonEscape(RackText(r.exchanged, set)) << "\"";
            if (r.kind == PlayKind::Place) {
                const BoardPlay& p = plays[r.play];
                out << ",\"placed\":[";
                bool first = true;
                for (int32_t k = 0; k < p.length; ++k) {
                    if (!((p.placed >> k) & 1u))
                        continue;
                    out << (first ? "" : ",") << "{\"square\":\"" << Square(p.Row(k), p.Column(k))
                        << "\",\"tile\":\"" << JsonEscape(set.LettersOf(p.codes[static_cast<std::size_t>(k)]))
                        << "\",\"blank\":" << (((p.blanks >> k) & 1u) ? "true" : "false") << "}";
                    first = false;
                }
                out << "],\"words\":[";
                const std::vector<ScoredWord> words =
                    PlayScoredWords(p, position.board, layout, snapshot->TilePoints(), set);
                for (std::size_t k = 0; k < words.size(); ++k)
                    out << (k ? "," : "") << "{\"word\":\"" << JsonEscape(words[k].word)
                        << "\",\"score\":" << words[k].score << "}";
                out << "]";
            }
            out << ",\"leave\":\"" << JsonEscape(RackText(r.leave, set)) << "\"}";
        }
        out << "]}\n";
    } else {
        for (const RankedPlay& r : ranked)
            out << r.score << '\t' << Coordinate(r, plays, set) << '\t'
                << (r.kind == PlayKind::Place ? PlayWord(plays[r.play], set) : std::string()) << '\t'
                << TilesText(r.leave, set) << '\t' << Points(r.equity) << '\n';
    }
    if (!out.flush())
        throw Error("cannot write the output");
    return plays.empty() ? 1 : 0;
}

} // namespace qv::find
