#include "cli/FindOptions.h"

#include "base/IntConv.h"
#include "base/Text.h"
#include "engine/LetterValues.h"
#include "engine/StrUtil.h"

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

enum class Takes { Nothing, Value };

// One row an option: its names, whether it takes a value, and what it sets.
struct OptionSpec {
    const char* longName;
    char shortName; // 0: none
    Takes takes;
    void (*apply)(Options& o, const std::string& value);
};

using V = const std::string&;

const OptionSpec kOptions[] = {
    {"all", 'a', Takes::Nothing, [](Options& o, V) { SetKind(o, SearchKind::AllTiles); }},
    {"pattern", 'p', Takes::Value,
     [](Options& o, V v) {
         SetKind(o, SearchKind::Pattern);
         o.pattern = v;
     }},
    {"perfect", 0, Takes::Nothing, [](Options& o, V) { o.perfect = true; }},
    {"dictionary", 'd', Takes::Value, [](Options& o, V v) { o.dictionary = v; }},
    {"score", 's', Takes::Nothing, [](Options& o, V) { o.score = true; }},
    {"values", 0, Takes::Value, [](Options& o, V v) { o.values = v; }},
    {"highest", 0, Takes::Nothing, [](Options& o, V) { AddRefine(o, RefineKind::Highest); }},
    {"longest", 0, Takes::Nothing, [](Options& o, V) { AddRefine(o, RefineKind::Longest); }},
    {"length", 0, Takes::Value,
     [](Options& o, V v) {
         // As the wizard reads its length box: blank is refused, anything
         // else goes through the whole-number conversion (-1 is the longest
         // words).
         if (TrimControlsAndSpaces(v).empty())
             throw UsageError("--length needs a number");
         o.refines.push_back({RefineKind::Length, StrToInt(v), {}});
     }},
    {"starts", 0, Takes::Value, [](Options& o, V v) { AddRefine(o, RefineKind::Starts, v); }},
    {"contains", 0, Takes::Value, [](Options& o, V v) { AddRefine(o, RefineKind::Contains, v); }},
    {"ends", 0, Takes::Value, [](Options& o, V v) { AddRefine(o, RefineKind::Ends, v); }},
    {"order", 0, Takes::Value, [](Options& o, V v) { o.order = OrderNamed(v); }},
    {"batch", 0, Takes::Nothing, [](Options& o, V) { o.batch = true; }},
    {"json", 0, Takes::Nothing, [](Options& o, V) { o.json = true; }},
    {"help", 'h', Takes::Nothing, [](Options& o, V) { o.help = true; }},
    {"version", 0, Takes::Nothing, [](Options& o, V) { o.version = true; }},
    {"tiles", 0, Takes::Value, [](Options& o, V v) { o.tiles = v; }},
};

const OptionSpec* FindLong(std::string_view name)
{
    for (const OptionSpec& o : kOptions)
        if (name == o.longName)
            return &o;
    return nullptr;
}

const OptionSpec* FindShort(char c)
{
    for (const OptionSpec& o : kOptions)
        if (o.shortName != 0 && o.shortName == c)
            return &o;
    return nullptr;
}

} // namespace

std::string OneLine(std::string_view text)
{
    std::string out(text);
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
    std::vector<std::string> operands;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") {
            operands.insert(operands.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
            break;
        }
        if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            const std::size_t eq = a.find('=');
            const std::string name = a.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
            const OptionSpec* spec = FindLong(name);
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
                const OptionSpec* spec = FindShort(a[k]);
                if (spec == nullptr)
                    throw UsageError("invalid option -- '" + OneLine(std::string(1, a[k])) + "'");
                std::string value;
                if (spec->takes == Takes::Value) {
                    if (k + 1 < a.size())
                        value = a.substr(k + 1);
                    else if (i + 1 < args.size())
                        value = args[++i];
                    else
                        throw UsageError(std::string("option requires an argument -- '") + a[k] + "'");
                    spec->apply(o, value);
                    break;
                }
                spec->apply(o, value);
            }
            continue;
        }
        operands.push_back(a);
    }
    if (o.help || o.version)
        return o;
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
    if (!operands.empty())
        o.rack = operands[0];
    return o;
}

void CheckLetterValues(const std::string& values)
{
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        LetterValue(values, letter);
    if (!GetListField(values, 27).empty())
        throw UsageError("--values takes 26 values, A to Z, not more");
}

} // namespace qv::find
