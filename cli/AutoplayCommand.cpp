#include "cli/AutoplayCommand.h"

#include "base/Error.h"
#include "base/IntConv.h"
#include "cli/FindConfig.h"
#include "cli/FindOptions.h"
#include "cli/FindOutput.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardSolver.h"
#include "engine/equity/LeaveTable.h"
#include "engine/equity/LeaveValues.h"
#include "engine/play/LeaveGen.h"
#include "engine/play/SelfPlay.h"
#include "engine/tiles/TileSet.h"
#include "settings/DictionaryDocument.h"
#include "settings/Locations.h"
#include "settings/TileCatalogue.h"

#include <cstdio>
#include <iomanip>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

namespace qv::find {

namespace {

struct SelfPlayOptions {
    std::optional<uint64_t> autoplay;
    std::optional<std::string> makeLeaves;
    std::optional<std::string> dictionary, tiles, values, leaves;
    std::string layout = "classic";
    std::string players = "equity,score";
    uint64_t seed = 1;
    int32_t threads = 0;
    int32_t generations = 5;
    uint64_t games = 20000;
    double budgetMinutes = 0;
    bool resume = false;
    bool properNouns = false;
};

uint64_t Count(const std::string& option, const std::string& v, uint64_t least)
{
    uint64_t n = 0;
    bool ok = !v.empty() && v.size() <= 12;
    for (char c : v) {
        ok = ok && c >= '0' && c <= '9';
        n = ok ? n * 10 + static_cast<uint64_t>(c - '0') : 0;
    }
    if (!ok || n < least)
        throw UsageError(option + " needs a whole number of " + std::to_string(least) + " or more, not '" +
                         OneLine(v, 40) + "'");
    return n;
}

SelfPlayOptions Parse(const std::vector<std::string>& args)
{
    SelfPlayOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i];
        std::optional<std::string> inline_;
        if (a.rfind("--", 0) == 0 && a.find('=') != std::string::npos) {
            inline_ = a.substr(a.find('=') + 1);
            a = a.substr(0, a.find('='));
        }
        if (a == "--resume" || a == "--proper-nouns") {
            (a == "--resume" ? o.resume : o.properNouns) = true;
            continue;
        }
        const auto value = [&]() -> std::string {
            if (inline_)
                return *inline_;
            if (i + 1 >= args.size())
                throw UsageError("option '" + a + "' requires an argument");
            return args[++i];
        };
        if (a == "--autoplay")
            o.autoplay = Count(a, value(), 1);
        else if (a == "--make-leaves")
            o.makeLeaves = value();
        else if (a == "-d" || a == "--dictionary")
            o.dictionary = value();
        else if (a == "--tiles")
            o.tiles = value();
        else if (a == "--values")
            o.values = value();
        else if (a == "--leaves")
            o.leaves = value();
        else if (a == "--layout")
            o.layout = value();
        else if (a == "--players")
            o.players = value();
        else if (a == "--seed")
            o.seed = Count(a, value(), 0);
        else if (a == "--threads")
            o.threads = static_cast<int32_t>(std::min<uint64_t>(Count(a, value(), 1), 1024));
        else if (a == "--generations")
            o.generations = static_cast<int32_t>(std::min<uint64_t>(Count(a, value(), 1), 1000));
        else if (a == "--games")
            o.games = Count(a, value(), 1);
        else if (a == "--time-budget")
            o.budgetMinutes = static_cast<double>(Count(a, value(), 1));
        else
            throw UsageError("option '" + OneLine(a, 40) + "' cannot be used with --autoplay or --make-leaves");
    }
    if (o.autoplay && o.makeLeaves)
        throw UsageError("--autoplay and --make-leaves cannot be combined");
    return o;
}

// The set's own table where one is installed (LeaveTableFor), if any.
std::optional<std::string> BundledTable(const TileSet& set, const Environment& env)
{
    const std::string path = LeaveTableFor(set, env.dataFolders);
    return path.empty() ? std::nullopt : std::optional<std::string>(path);
}

std::string Percent(double share)
{
    std::ostringstream s;
    s << std::fixed << std::setprecision(1) << 100 * share << " %";
    return s.str();
}

} // namespace

bool AsksForSelfPlay(const std::vector<std::string>& args)
{
    for (const std::string& a : args) {
        if (a == "--")
            return false;
        if (a == "--autoplay" || a == "--make-leaves" || a.rfind("--autoplay=", 0) == 0 ||
            a.rfind("--make-leaves=", 0) == 0)
            return true;
    }
    return false;
}

int RunSelfPlay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const Environment& env)
{
    const SelfPlayOptions o = Parse(args);
    if (o.values)
        CheckLetterValues(*o.values);
    DictionaryDocument document;
    LoadDictionary(document, o.dictionary, o.tiles, env);
    if (o.values)
        document.SetLetterValues(*o.values);
    const TileSet& set = document.Tiles();
    if (!set.HasCounts())
        throw Error("the tile set " + set.EnglishName() + " gives no tile counts, so no game can be played");
    const BoardLayout layout = FindBoardLayout(o.layout, SubFolders(env.dataFolders, "boards"));
    // Names and abbreviations are no plays unless asked for.
    if (o.properNouns)
        document.SetProperNouns(true);
    document.SetParts(SnapshotParts::Board());
    const BoardSolver solver(*document.Prepare());
    std::array<int64_t, 256> points{};
    for (int c = 0; c < 256; ++c)
        points[static_cast<std::size_t>(c)] = solver.Points(static_cast<char>(c));

    std::string command = "quorvel-find";
    for (const std::string& a : args)
        command += " " + a;

    if (o.makeLeaves) {
        LeaveGenOptions g;
        g.generations = o.generations;
        g.games = o.games;
        g.seed = o.seed;
        g.threads = o.threads;
        g.timeBudget = o.budgetMinutes * 60;
        g.out = *o.makeLeaves;
        g.resume = o.resume;
        g.command = command;
        g.log = [&err](const std::string& line) { err << "make-leaves: " << line << std::endl; };
        const auto table = MakeLeaves(solver, layout, set, points, g);
        out << "wrote " << *o.makeLeaves << ": " << table->Index().Size() << " leaves, generation "
            << table->Info().generations << ", " << table->Info().games << " games\n";
        return out.flush() ? 0 : 2;
    }
    if (!o.autoplay)
        throw UsageError("give --autoplay N or --make-leaves OUT");

    // The players: equity (the table given, else the set's own bundled
    // one, else the fallback), fallback, or score.
    std::shared_ptr<const LeaveTable> table;
    std::string tableName = "fallback";
    const std::optional<std::string> tablePath = o.leaves ? o.leaves : BundledTable(set, env);
    if (tablePath) {
        table = LeaveTable::Load(*tablePath, set);
        tableName = *tablePath;
    }
    const LeaveValues withTable(set, points, table);
    const LeaveValues fallback(set, points);
    const std::size_t comma = o.players.find(',');
    if (comma == std::string::npos || o.players.find(',', comma + 1) != std::string::npos)
        throw UsageError("--players takes two players, as equity,score");
    const std::string names[2] = {o.players.substr(0, comma), o.players.substr(comma + 1)};
    Player players[2];
    for (int k = 0; k < 2; ++k) {
        if (names[k] == "equity") {
            players[k] = {Player::Kind::Equity, &withTable};
        } else if (names[k] == "fallback") {
            players[k] = {Player::Kind::Equity, &fallback};
        } else if (names[k] == "score") {
            players[k] = {Player::Kind::Score, nullptr};
        } else {
            throw UsageError("'" + OneLine(names[k], 40) + "' is no player: equity, fallback or score");
        }
    }
    AutoplayOptions a;
    a.pairs = *o.autoplay;
    a.seed = o.seed;
    a.threads = o.threads;
    a.progress = [&err](uint64_t done, uint64_t total) {
        err << "\rautoplay: " << done << " of " << total << " pairs" << std::flush;
    };
    const AutoplayResult r = Autoplay(solver, layout, set, points, players[0], players[1], a);
    err << "\n";
    const double perThread = static_cast<double>(r.games) / r.seconds / r.threads;
    out << "set " << set.EnglishName() << ", " << r.pairs << " mirrored pairs (" << r.games
        << " games), seed " << o.seed << ", " << r.threads << " threads, " << std::fixed << std::setprecision(1)
        << r.seconds << " s, " << std::setprecision(2) << perThread << " games/s/thread\n";
    if (names[0] == "equity" || names[1] == "equity")
        out << "equity leaves: " << tableName << "\n";
    out << "player\twins\tdraws\tlosses\tmean score\n";
    for (int k = 0; k < 2; ++k)
        out << names[k] << (names[0] == names[1] ? (k ? " (b)" : " (a)") : "") << "\t" << r.players[k].wins
            << "\t" << r.players[k].draws << "\t" << r.players[k].losses << "\t" << std::setprecision(1)
            << static_cast<double>(r.players[k].points) / static_cast<double>(r.games) << "\n";
    out << names[0] << " wins " << Percent(r.winRate) << " of the games (95 % interval " << Percent(r.low)
        << " to " << Percent(r.high) << "), spread " << std::showpos << std::setprecision(1) << r.spread
        << std::noshowpos << " a game\n";
    return out.flush() ? 0 : 2;
}

} // namespace qv::find
