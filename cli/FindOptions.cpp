#include "cli/FindOptions.h"

#include "base/IntConv.h"
#include "base/Text.h"
#include "engine/tiles/LetterValues.h"
#include "engine/text/StrUtil.h"

namespace qv::find {

namespace {

// The letters of the wizard's letters field: upper-cased on leaving it, then
// trimmed when Finish reads it.
std::string WizardLetters(std::string_view text)
{
    return std::string(TrimControlsAndSpaces(UpperCase(text)));
}

void SetKind(Options& o, SearchKind kind)
{
    const SearchKind other = kind == SearchKind::AllTiles ? SearchKind::Pattern : SearchKind::AllTiles;
    if (o.kind == other)
        throw UsageError("--all and --pattern cannot be combined");
    o.kind = kind;
}

void AddRefine(Options& o, RefineKind kind, const std::string& letters = {})
{
    o.refines.push_back({kind, 0, WizardLetters(letters)});
}

Order OrderNamed(const std::string& value)
{
    if (value == "az")
        return Order::AZ;
    if (value == "dictionary")
        return Order::Dictionary;
    if (value == "points")
        return Order::Points;
    throw UsageError("invalid order '" + OneLine(value) + "' (az, dictionary or points)");
}

// Arguments quoted in the board search's messages are cut to this many bytes.
constexpr std::size_t kQuotedMost = 80;

enum class Takes { Nothing, Value };
// Which searches take an option: the word searches, the board search, or both.
enum class Use { Words, Board, Both };

// One row an option: its names, whether it takes a value, where it applies
// and what it sets.
struct OptionSpec {
    const char* longName;
    char shortName; // 0: none
    Takes takes;
    Use use;
    void (*apply)(Options& o, const std::string& value);
};

using V = const std::string&;

const OptionSpec kOptions[] = {
    {"all", 'a', Takes::Nothing, Use::Words, [](Options& o, V) { SetKind(o, SearchKind::AllTiles); }},
    {"pattern", 'p', Takes::Value, Use::Words,
     [](Options& o, V v) {
         SetKind(o, SearchKind::Pattern);
         o.pattern = v;
     }},
    {"perfect", 0, Takes::Nothing, Use::Words, [](Options& o, V) { o.perfect = true; }},
    {"dictionary", 'd', Takes::Value, Use::Both, [](Options& o, V v) { o.dictionary = v; }},
    {"score", 's', Takes::Nothing, Use::Words, [](Options& o, V) { o.score = true; }},
    {"values", 0, Takes::Value, Use::Both, [](Options& o, V v) { o.values = v; }},
    {"highest", 0, Takes::Nothing, Use::Words, [](Options& o, V) { AddRefine(o, RefineKind::Highest); }},
    {"longest", 0, Takes::Nothing, Use::Words, [](Options& o, V) { AddRefine(o, RefineKind::Longest); }},
    {"length", 0, Takes::Value, Use::Words,
     [](Options& o, V v) {
         // As the wizard reads its length box: blank is refused, anything
         // else goes through the whole-number conversion (-1 is the longest
         // words).
         if (TrimControlsAndSpaces(v).empty())
             throw UsageError("--length needs a number");
         o.refines.push_back({RefineKind::Length, StrToInt(v), {}});
     }},
    {"starts", 0, Takes::Value, Use::Words, [](Options& o, V v) { AddRefine(o, RefineKind::Starts, v); }},
    {"contains", 0, Takes::Value, Use::Words, [](Options& o, V v) { AddRefine(o, RefineKind::Contains, v); }},
    {"ends", 0, Takes::Value, Use::Words, [](Options& o, V v) { AddRefine(o, RefineKind::Ends, v); }},
    {"order", 0, Takes::Value, Use::Words, [](Options& o, V v) { o.order = OrderNamed(v); }},
    {"batch", 0, Takes::Nothing, Use::Both, [](Options& o, V) { o.batch = true; }},
    {"json", 0, Takes::Nothing, Use::Both, [](Options& o, V) { o.json = true; }},
    {"no-cache", 0, Takes::Nothing, Use::Both, [](Options& o, V) { o.noCache = true; }},
    {"prepare", 0, Takes::Nothing, Use::Words, [](Options& o, V) { o.prepare = true; }},
    {"help", 'h', Takes::Nothing, Use::Words, [](Options& o, V) { o.help = true; }},
    {"version", 0, Takes::Nothing, Use::Words, [](Options& o, V) { o.version = true; }},
    {"tiles", 0, Takes::Value, Use::Both, [](Options& o, V v) { o.tiles = v; }},
    {"board", 0, Takes::Value, Use::Board, [](Options& o, V v) { o.board = v; }},
    {"cgp", 0, Takes::Value, Use::Board, [](Options& o, V v) { o.cgp = v; }},
    {"layout", 0, Takes::Value, Use::Board, [](Options& o, V v) { o.layout = v; }},
    {"unsorted", 0, Takes::Nothing, Use::Board, [](Options& o, V) { o.unsorted = true; }},
    {"fold-blanks", 0, Takes::Nothing, Use::Board, [](Options& o, V) { o.foldBlanks = true; }},
    {"proper-nouns", 0, Takes::Nothing, Use::Board, [](Options& o, V) { o.properNouns = true; }},
    {"unseen", 0, Takes::Nothing, Use::Board, [](Options& o, V) { o.unseen = true; }},
    {"rank", 0, Takes::Value, Use::Board,
     [](Options& o, V v) {
         if (v == "equity")
             o.rank = RankBy::Equity;
         else if (v == "score")
             o.rank = RankBy::Score;
         else
             throw UsageError("invalid rank '" + OneLine(v, kQuotedMost) + "' (equity or score)");
     }},
    {"leaves", 0, Takes::Value, Use::Board, [](Options& o, V v) { o.leaves = v; }},
    {"top", 0, Takes::Value, Use::Board,
     [](Options& o, V v) {
         int32_t n = 0;
         if (!TryStrToInt(v, n) || n < 1)
             throw UsageError("--top needs a whole number of 1 or more, not '" + OneLine(v, kQuotedMost) + "'");
         o.top = n;
     }},
};

// The option of that name that this search takes; null for none.
const OptionSpec* FindLong(std::string_view name, bool board)
{
    for (const OptionSpec& o : kOptions)
        if (name == o.longName)
            return o.use == (board ? Use::Words : Use::Board) ? nullptr : &o;
    return nullptr;
}

const OptionSpec* FindShort(char c, bool board)
{
    for (const OptionSpec& o : kOptions)
        if (o.shortName != 0 && o.shortName == c)
            return o.use == (board ? Use::Words : Use::Board) ? nullptr : &o;
    return nullptr;
}

// --board or --cgp before any "--": decided first, so that every option is
// judged by the search it is given to.
bool AsksForBoard(const std::vector<std::string>& args)
{
    for (const std::string& a : args) {
        if (a == "--")
            return false;
        if (a == "--board" || a == "--cgp" || a.rfind("--board=", 0) == 0 || a.rfind("--cgp=", 0) == 0)
            return true;
    }
    return false;
}

} // namespace

std::string OneLine(std::string_view text, std::size_t most)
{
    std::string out(text.substr(0, most));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 32 || c == 127)
            c = '?';
    return out;
}

const char* KindName(SearchKind kind)
{
    switch (kind) {
    case SearchKind::Rack: return "rack";
    case SearchKind::AllTiles: return "all";
    case SearchKind::Pattern: return "pattern";
    }
    return "rack";
}

Options ParseArguments(const std::vector<std::string>& args)
{
    Options o;
    const bool board = AsksForBoard(args);
    std::vector<std::string> operands;
    // The board search takes one RACK and says so at the second.
    const auto operand = [&](const std::string& a) {
        if (board && !operands.empty())
            throw UsageError("one RACK only: '" + OneLine(a, kQuotedMost) + "' is one too many");
        operands.push_back(a);
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") {
            for (std::size_t k = i + 1; k < args.size(); ++k)
                operand(args[k]);
            break;
        }
        if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            const std::size_t eq = a.find('=');
            const std::string name = a.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
            const OptionSpec* spec = FindLong(name, board);
            if (spec == nullptr && board)
                throw UsageError("option '--" + OneLine(name, kQuotedMost) + "' cannot be used with --board or --cgp");
            if (spec == nullptr)
                throw UsageError("unrecognized option '--" + OneLine(name) + "'");
            std::string value;
            if (spec->takes == Takes::Value) {
                if (eq != std::string::npos)
                    value = a.substr(eq + 1);
                else if (i + 1 < args.size())
                    value = args[++i];
                else
                    throw UsageError("option '--" + name + "' requires an argument");
            } else if (eq != std::string::npos) {
                throw UsageError("option '--" + name + "' doesn't allow an argument");
            }
            spec->apply(o, value);
            continue;
        }
        if (a.size() > 1 && a[0] == '-') {
            // Short options, bundled (-as); one that takes a value takes the
            // rest of the argument or the next one (-dFILE, -d FILE).
            for (std::size_t k = 1; k < a.size(); ++k) {
                const OptionSpec* spec = FindShort(a[k], board);
                if (spec == nullptr && board)
                    throw UsageError("invalid option with --board or --cgp: '" + OneLine(a, kQuotedMost) + "'");
                if (spec == nullptr)
                    throw UsageError("invalid option -- '" + OneLine(std::string(1, a[k])) + "'");
                std::string value;
                if (spec->takes == Takes::Value) {
                    if (k + 1 < a.size())
                        value = a.substr(k + 1);
                    else if (i + 1 < args.size())
                        value = args[++i];
                    else if (board)
                        throw UsageError(std::string("option '--") + spec->longName + "' requires an argument");
                    else
                        throw UsageError(std::string("option requires an argument -- '") + a[k] + "'");
                    spec->apply(o, value);
                    break;
                }
                spec->apply(o, value);
            }
            continue;
        }
        operand(a);
    }
    if (!operands.empty())
        o.rack = operands[0];
    if (board) {
        if (o.board && o.cgp)
            throw UsageError("--board and --cgp cannot be combined");
        // The unseen tiles are no plays: nothing to rank or keep.
        if (o.unseen && (o.top || o.rank || o.leaves))
            throw UsageError(std::string("--unseen cannot be combined with --") +
                             (o.top ? "top" : o.rank ? "rank" : "leaves"));
        // A batch reads its positions from standard input, and says so.
        const std::string& where = o.board ? *o.board : *o.cgp;
        if (o.batch && where != "-")
            throw UsageError("--batch reads the positions from standard input, one CGP line a line: give " +
                             std::string(o.board ? "--board -" : "--cgp -") + ", not '" +
                             OneLine(where, kQuotedMost) + "'");
        return o;
    }
    if (o.help || o.version)
        return o;
    if (o.prepare) {
        if (o.noCache)
            throw UsageError("--prepare keeps the prepared list: it cannot be combined with --no-cache");
        if (o.batch || o.kind != SearchKind::Rack || !operands.empty())
            throw UsageError("--prepare searches nothing: it takes -d, --tiles and --values only");
        return o;
    }
    if (o.perfect && o.kind == SearchKind::Pattern)
        throw UsageError("--perfect applies to rack searches, not to --pattern");
    o.patternPerLine = o.batch && o.kind == SearchKind::Pattern && o.pattern == "-";
    if (operands.size() > 1)
        throw UsageError("extra operand '" + OneLine(operands[1]) + "'");
    if (o.batch) {
        if (!operands.empty())
            throw UsageError("--batch reads its queries from standard input, not '" + OneLine(operands[0]) + "'");
    } else if (operands.empty() && o.kind != SearchKind::Pattern) {
        throw UsageError("missing RACK (try --help)");
    }
    return o;
}

void CheckLetterValues(const std::string& values)
{
    // Fields as the letter values are read: quotes group, so commas in
    // quotes are not counted.
    std::size_t fields = 1;
    bool quoted = false;
    for (char c : values) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            ++fields;
    }
    if (fields != 26)
        throw UsageError("--values takes 26 values, A to Z: " + std::to_string(fields) + " given");
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        LetterValue(values, letter);
}

} // namespace qv::find
