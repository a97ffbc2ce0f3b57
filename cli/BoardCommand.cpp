#include "cli/BoardCommand.h"

#include "base/Error.h"
#include "base/IntConv.h"
#include "cli/FindCommand.h"
#include "engine/BoardLayout.h"
#include "engine/BoardPosition.h"
#include "engine/BoardSolver.h"
#include "engine/LetterValues.h"
#include "engine/TileSet.h"
#include "engine/Tokenizer.h"
#include "settings/DictionaryDocument.h"

#include <optional>
#include <ostream>

namespace qv::find {

namespace {

struct BoardOptions {
    std::optional<std::string> board, cgp, rack, dictionary, tiles, values;
    std::string layout = "classic";
    std::optional<int32_t> top;
    bool json = false;
};

std::string Printable(std::string_view text)
{
    std::string out(text.substr(0, 80));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 32 || c == 127)
            c = '?';
    return out;
}

BoardOptions Parse(const std::vector<std::string>& args)
{
    BoardOptions o;
    bool options = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (options && a == "--") {
            options = false;
            continue;
        }
        if (!options || a.empty() || a[0] != '-' || a == "-") {
            if (o.rack)
                throw UsageError("one RACK only: '" + Printable(a) + "' is one too many");
            o.rack = a;
            continue;
        }
        std::string name, value;
        bool hasValue = false;
        if (a.rfind("--", 0) == 0) {
            const std::size_t eq = a.find('=');
            name = a.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
            if (eq != std::string::npos) {
                value = a.substr(eq + 1);
                hasValue = true;
            }
        } else if (a == "-d" || a.rfind("-d", 0) == 0) {
            name = "dictionary";
            if (a.size() > 2) {
                value = a.substr(2);
                hasValue = true;
            }
        } else {
            throw UsageError("invalid option with --board or --cgp: '" + Printable(a) + "'");
        }
        const bool flag = name == "json";
        const bool known = flag || name == "board" || name == "cgp" || name == "top" || name == "layout" ||
                           name == "dictionary" || name == "tiles" || name == "values";
        if (!known)
            throw UsageError("option '--" + Printable(name) + "' cannot be used with --board or --cgp");
        if (flag) {
            if (hasValue)
                throw UsageError("option '--json' doesn't allow an argument");
            o.json = true;
            continue;
        }
        if (!hasValue) {
            if (i + 1 == args.size())
                throw UsageError("option '--" + name + "' requires an argument");
            value = args[++i];
        }
        if (name == "board")
            o.board = value;
        else if (name == "cgp")
            o.cgp = value;
        else if (name == "layout")
            o.layout = value;
        else if (name == "dictionary")
            o.dictionary = value;
        else if (name == "tiles")
            o.tiles = value;
        else if (name == "values")
            o.values = value;
        else {
            int32_t n = 0;
            if (!TryStrToInt(value, n) || n < 1)
                throw UsageError("--top needs a whole number of 1 or more, not '" + Printable(value) + "'");
            o.top = n;
        }
    }
    if (o.board && o.cgp)
        throw UsageError("--board and --cgp cannot be combined");
    return o;
}

// Tile codes as typed: a blank is '#'.
std::string RackText(std::string_view codes, const TileSet& set)
{
    std::string out;
    for (char c : codes)
        out += c == '#' ? std::string("#") : TileText(c, false, set, false);
    return out;
}

std::string ErrorText(std::string message)
{
    if (message.size() >= 2 && message[0] >= 'A' && message[0] <= 'Z' && message[1] >= 'a' && message[1] <= 'z')
        message[0] = static_cast<char>(message[0] - 'A' + 'a');
    for (char& c : message)
        if (static_cast<unsigned char>(c) < 32 || c == 127)
            c = '?';
    return "quorvel-find: " + message + "\n";
}

} // namespace

bool WantsBoard(const std::vector<std::string>& args)
{
    for (const std::string& a : args) {
        if (a == "--")
            return false;
        if (a == "--board" || a == "--cgp" || a.rfind("--board=", 0) == 0 || a.rfind("--cgp=", 0) == 0)
            return true;
    }
    return false;
}

int BoardMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const Environment& env)
{
    try {
        const BoardOptions o = Parse(args);
        DictionaryDocument document;
        LoadDictionary(document, o.dictionary, env);
        if (o.tiles)
            document.ChooseTiles(*o.tiles);
        const TileSet& set = document.Tiles();
        const std::string boards = env.dataDir.empty() ? std::string("boards") : env.dataDir + "/boards";
        const BoardLayout layout = FindBoardLayout(o.layout, boards);
        const BoardPosition position = o.board ? LoadBoardPosition(*o.board, set, layout)
                                               : ParseCgp(*o.cgp, set, layout, "--cgp");
        std::string rack;
        if (o.rack)
            rack = ParseBoardRack(*o.rack, set, layout, "RACK");
        else if (position.rack)
            rack = *position.rack;
        else
            throw UsageError("no RACK, and the position gives none");

        if (o.values)
            document.SetLetterValues(*o.values);
        const std::shared_ptr<const BoardSolver> solver = document.Lexicon().Solver();

        std::vector<BoardPlay> plays = solver->Plays(position.board, layout, rack);
        SortPlays(plays, set);
        if (o.top && plays.size() > static_cast<std::size_t>(*o.top))
            plays.resize(static_cast<std::size_t>(*o.top));
        if (o.json) {
            out << "{\"rack\":\"" << JsonEscape(RackText(rack, set)) << "\",\"plays\":[";
            for (std::size_t i = 0; i < plays.size(); ++i) {
                const BoardPlay& p = plays[i];
                out << (i ? "," : "") << "{\"coord\":\"" << PlayCoordinate(p) << "\",\"row\":" << p.row + 1
                    << ",\"column\":\"" << static_cast<char>('A' + p.column) << "\",\"direction\":\""
                    << (p.across ? "across" : "down") << "\",\"word\":\"" << JsonEscape(PlayWord(p, set))
                    << "\",\"score\":" << p.score << ",\"placed\":\"" << JsonEscape(PlayPlaced(p, set))
                    << "\",\"words\":[";
                const std::vector<std::string> cross = PlayCrossWords(p, position.board, set);
                for (std::size_t k = 0; k < cross.size(); ++k)
                    out << (k ? "," : "") << "\"" << JsonEscape(cross[k]) << "\"";
                out << "],\"leave\":\"" << JsonEscape(RackText(PlayLeave(p, rack), set)) << "\"}";
            }
            out << "]}\n";
        } else {
            for (const BoardPlay& p : plays)
                out << p.score << '\t' << PlayCoordinate(p) << '\t' << PlayWord(p, set) << '\n';
        }
        if (!out.flush())
            throw Error("cannot write the output");
        return plays.empty() ? 1 : 0;
    } catch (const UsageError& e) {
        err << ErrorText(e.what());
    } catch (const Error& e) {
        err << ErrorText(e.what());
    } catch (const std::bad_alloc&) {
        err << ErrorText("out of memory");
    } catch (const std::exception& e) {
        err << ErrorText(e.what());
    }
    return 2;
}

} // namespace qv::find
