#include "cli/BoardCommand.h"

#include "base/Error.h"
#include "cli/FindConfig.h"
#include "cli/FindOutput.h"
#include "cli/SortedPlays.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardPosition.h"
#include "engine/board/BoardSolver.h"
#include "engine/board/Unseen.h"
#include "engine/equity/AnswerLine.h"
#include "engine/equity/Equity.h"
#include "engine/equity/LeaveTable.h"
#include "engine/equity/LeaveValues.h"
#include "engine/tiles/LetterValues.h"
#include "engine/tiles/TileNotation.h"
#include "engine/tiles/TileSet.h"
#include "engine/text/StrUtil.h"
#include "engine/text/Tokenizer.h"
#include "engine/words/WordSnapshot.h"
#include "settings/DictionaryDocument.h"
#include "settings/Locations.h"
#include "settings/TileCatalogue.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>

namespace qv::find {

namespace {

// Rack codes as JSON's list of tiles: ["S","?","CH"].
std::string TileList(std::string_view codes, const TileSet& set)
{
    std::string list = "[";
    for (const std::string& t : RackTiles(codes, set))
        list += (list.size() > 1 ? ",\"" : "\"") + JsonEscape(t) + "\"";
    return list + "]";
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
            item("?", u.blanks);
        out << "],\"tiles\":" << u.tiles << ",\"vowels\":" << u.vowels << ",\"consonants\":" << u.consonants
            << ",\"blanks\":" << u.blanks << ",\"bag\":" << u.bag << ",\"opponent_rack\":" << u.opponentRack
            << "}\n";
        return;
    }
    // One group a tile, in the set's order: AAAAAAAAA BB [CH] ... ??
    std::string groups;
    for (std::size_t t = 0; t < u.counts.size(); ++t) {
        if (u.counts[t] == 0)
            continue;
        const std::string tile = TileText(set.CodeOf(t), false, set, TileWriting::Notation);
        if (!groups.empty())
            groups += ' ';
        for (int32_t k = 0; k < u.counts[t]; ++k)
            groups += tile;
    }
    if (u.blanks > 0)
        groups += (groups.empty() ? "" : " ") + std::string(static_cast<std::size_t>(u.blanks), '?');
    out << groups << '\n'
        << u.tiles << " unseen: " << u.vowels << " vowels, " << u.consonants << " consonants, " << u.blanks
        << (u.blanks == 1 ? " blank\n" : " blanks\n") << u.bag << " in the bag, " << u.opponentRack
        << " on the opponent's rack\n";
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

// One position's answer: its placements, the exchanges its bag allows and
// the pass, ranked, a line each or one JSON object. What is written reads
// back: tiles in the notation ([CH] the tile, CH the letters C and H).
// Returns how many placements there were.
uint64_t Answer(std::ostream& out, const BoardSolver& solver, const BoardPosition& position, const std::string& rack,
                const BoardLayout& layout, const TileSet& set, const LeaveValues& leaves, RankBy rank,
                const std::array<int64_t, 256>& points, const Options& o)
{
    constexpr TileWriting kNotation = TileWriting::Notation;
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
    const EquityContext context = PositionContext(leaves, unseen ? &*unseen : nullptr, set, layout.rackSize);

    // Each placement valued as it comes (a leave once per set of rack tiles
    // taken); the exchanges and the pass are few and ranked apart, then
    // merged into the placements as they are written.
    LeaveCache cache(rack, context);
    std::string leave;
    const auto valueOf = [&](const BoardPlay& p, double& leaveValue) {
        double part = 0;
        cache.Leave(p, leave, leaveValue, part);
        return static_cast<double>(p.score) + part;
    };
    // Every play is ranked, few are written: no leave string to rank one.
    const EquityOf equityOf = [&](const BoardPlay& p) {
        double leaveValue = 0, part = 0;
        const uint32_t places = cache.Places(p);
        if (places == LeaveCache::kNotCached)
            return valueOf(p, leaveValue);
        cache.Valued(places, leaveValue, part);
        return static_cast<double>(p.score) + part;
    };
    const std::vector<RankedPlay> extras = RankPlays({}, rack, set, context, rank);
    const uint64_t most = o.top ? static_cast<uint64_t>(*o.top) : UINT64_MAX;

    // Folded, one play stands for each way of choosing its blanks: its
    // variants are written beside it, and every variant is counted.
    const GenerateOptions generate{o.foldBlanks};
    uint64_t written = 0, placements = 0, all = extras.size();
    if (o.json)
        out << "{\"rack\":\"" << JsonEscape(RackNotation(rack, set)) << "\",\"rack_tiles\":" << TileList(rack, set)
            << ",\"rank\":\""
            << (rank == RankBy::Equity ? "equity" : "score") << "\",\"bag\":"
            << (unseen ? std::to_string(context.bag) : "null") << ",\"plays\":[";
    const auto writeExtra = [&](const RankedPlay& r) {
        if (written >= most)
            return;
        const std::string exchanged = RankedExchanged(r, rack), kept = RankedLeave(r, rack);
        const std::string coord = OtherCoordinate(r.kind, exchanged, set);
        if (o.json) {
            out << (written ? "," : "") << "{\"kind\":\"" << KindName(r.kind) << "\",\"coord\":\""
                << JsonEscape(coord) << "\",\"score\":" << r.score << ",\"equity\":" << PointsText(r.equity)
                << ",\"leave_value\":" << PointsText(r.leaveValue);
            if (r.kind == PlayKind::Exchange)
                out << ",\"exchanged\":\"" << JsonEscape(RackNotation(exchanged, set)) << "\"";
            out << ",\"leave\":\"" << JsonEscape(RackNotation(kept, set)) << "\",\"leave_tiles\":"
                << TileList(kept, set);
            if (o.foldBlanks)
                out << ",\"variants\":1";
            out << "}";
        } else {
            out << AnswerLine(r.kind, r.score, exchanged, kept, r.equity, set) << (o.foldBlanks ? "\t1\n" : "\n");
        }
        ++written;
    };
    const auto writePlace = [&](const BoardPlay& p) {
        ++placements;
        all += p.variants;
        if (written >= most)
            return;
        double leaveValue = 0;
        const double equity = valueOf(p, leaveValue);
        if (o.json) {
            out << (written ? "," : "") << "{\"kind\":\"place\",\"coord\":\"" << PlayCoordinate(p)
                << "\",\"row\":" << p.row + 1 << ",\"column\":\"" << static_cast<char>('A' + p.column)
                << "\",\"direction\":\"" << (p.across ? "across" : "down") << "\",\"word\":\""
                << JsonEscape(PlayWord(p, set, kNotation)) << "\",\"score\":" << p.score << ",\"equity\":" << PointsText(equity)
                << ",\"leave_value\":" << PointsText(leaveValue) << ",\"placed\":[";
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
                PlayScoredWords(p, position.board, layout, points, set, kNotation);
            for (std::size_t k = 0; k < words.size(); ++k)
                out << (k ? "," : "") << "{\"word\":\"" << JsonEscape(words[k].word) << "\",\"score\":"
                    << words[k].score << "}";
            out << "],\"leave\":\"" << JsonEscape(RackNotation(leave, set)) << "\",\"leave_tiles\":"
                << TileList(leave, set);
            if (o.foldBlanks)
                out << ",\"variants\":" << p.variants;
            out << "}";
        } else {
            out << AnswerLine(p, leave, equity, set);
            if (o.foldBlanks)
                out << '\t' << p.variants;
            out << '\n';
        }
        ++written;
    };
    // An exchange or the pass goes before a placement only when it ranks
    // strictly higher: placements win ties.
    std::size_t nextExtra = 0;
    const auto writeRanked = [&](const RankedPlacement& p) {
        const double score = static_cast<double>(p.play.score);
        while (nextExtra < extras.size()) {
            const RankedPlay& e = extras[nextExtra];
            const auto es = static_cast<double>(e.score);
            const bool better = rank == RankBy::Equity
                                    ? (e.equity != p.equity ? e.equity > p.equity : es > score)
                                    : (es != score ? es > score : e.equity > p.equity);
            if (!better)
                break;
            writeExtra(e);
            ++nextExtra;
        }
        writePlace(p.play);
    };

    if (o.top) {
        // Only the best are kept while the plays come: memory for --top of
        // them, however many the position has.
        // Every play passes through here to be counted; only the kept ones
        // are written.
        struct Counted : PlaySink {
            explicit Counted(PlaySink& keeper) : to(keeper) {}
            void Add(const BoardPlay& p) override
            {
                variants += p.variants;
                to.Add(p);
            }
            int64_t Floor() const override { return to.Floor(); }
            PlaySink& to;
            uint64_t variants = 0;
        };
        TopPlays best(static_cast<std::size_t>(*o.top), set, rank, equityOf);
        Counted counted(best);
        // Ranked by score, anchors no play through which can be kept are
        // skipped: the same plays kept, but not every play counted.
        GenerateOptions pruned = generate;
        pruned.prune = rank == RankBy::Score && !(o.json && o.foldBlanks);
        solver.Generate(position.board, layout, rack, counted, nullptr, pruned);
        for (const RankedPlacement& p : best.Take())
            writeRanked(p);
        // writeRanked counts only those it writes.
        all = extras.size() + counted.variants;
    } else if (o.unsorted) {
        struct Written : PlaySink {
            explicit Written(const decltype(writePlace)& w) : to(w) {}
            void Add(const BoardPlay& p) override { to(p); }
            const decltype(writePlace)& to;
        } sink(writePlace);
        solver.Generate(position.board, layout, rack, sink, nullptr, generate);
    } else {
        // Sorted in chunks of a bounded size, merged from a temporary file
        // past the first: memory does not grow with the plays.
        SortedPlays sorted(set, std::size_t{1} << 20, rank, equityOf);
        solver.Generate(position.board, layout, rack, sorted, nullptr, generate);
        sorted.Each(writeRanked);
    }
    for (; nextExtra < extras.size(); ++nextExtra)
        writeExtra(extras[nextExtra]);
    if (o.json) {
        out << "],\"count\":" << written;
        if (o.foldBlanks)
            out << ",\"all_plays\":" << all;
        out << "}\n";
    }
    return placements;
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

    if (o.unseen && !o.batch) {
        WriteUnseen(FindUnseen(set, position->board, RackOf(o, *position, rackRead), layout.rackSize), set, o.json,
                    out);
        if (!out.flush())
            throw Error("cannot write the output");
        return 0;
    }

    if (o.values)
        document.SetLetterValues(*o.values);
    if (o.properNouns)
        document.SetProperNouns(true);
    document.SetParts(SnapshotParts::Board());
    // Prepared once, for every position of a batch.
    const std::shared_ptr<const WordSnapshot> prepared = o.unseen ? nullptr : document.Prepare();
    const std::optional<BoardSolver> solver =
        prepared ? std::optional<BoardSolver>(std::in_place, *prepared) : std::nullopt;
    const std::array<int64_t, 256> points = prepared ? prepared->TilePoints() : std::array<int64_t, 256>{};

    // The leaves: the table given, else the set's own where installed, with
    // the fallback behind either; a set without counts has only the fallback.
    std::shared_ptr<const LeaveTable> table;
    if (o.leaves)
        table = LeaveTable::Load(*o.leaves, set);
    else if (set.HasCounts())
        if (const std::string path = LeaveTableFor(set, env.dataFolders); !path.empty())
            table = LeaveTable::Load(path, set);
    const LeaveValues leaves(set, points, table);
    const RankBy rank = o.rank ? *o.rank : (table || set.HasCounts() ? RankBy::Equity : RankBy::Score);


    if (!o.batch) {
        const uint64_t placements =
            Answer(out, *solver, *position, RackOf(o, *position, rackRead), layout, set, leaves, rank, points, o);
        if (!out.flush())
            throw Error("cannot write the output");
        // Once the answer is out: the next run maps the graph.
        prepared->Keep();
        return placements == 0 ? 1 : 0;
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
            if (o.unseen)
                WriteUnseen(FindUnseen(set, pos.board, rack, layout.rackSize), set, o.json, out);
            else
                Answer(out, *solver, pos, rack, layout, set, leaves, rank, points, o);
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
        if (prepared)
            prepared->Keep();
    }
    if (in.bad())
        throw Error("cannot read standard input");
    if (!out.flush())
        throw Error("cannot write the output");
    if (prepared)
        prepared->Keep();
    return failed ? 2 : 0;
}

} // namespace qv::find
