#include "cli/FindCommand.h"

#include "cli/BoardCommand.h"

#include "base/Error.h"
#include "base/IntConv.h"
#include "base/Version.h"
#include "engine/Collation.h"
#include "engine/LetterValues.h"
#include "engine/MatchOrder.h"
#include "engine/PatternSearch.h"
#include "engine/RackSearch.h"
#include "engine/RefineFilters.h"
#include "engine/SearchIndex.h"
#include "engine/StrUtil.h"
#include "engine/TextEncoding.h"
#include "engine/TileSearch.h"
#include "engine/TileSet.h"
#include "engine/WordList.h"
#include "settings/DictionaryDocument.h"

#include <algorithm>
#include <istream>
#include <ostream>


namespace qv::find {

namespace {

constexpr const char* kProgram = "quorvel-find";

// ---- Command line ----

enum class Takes { Nothing, Value };

struct OptionSpec {
    const char* longName;
    char shortName; // 0: none
    Takes takes;
};

const OptionSpec kOptions[] = {
    {"all", 'a', Takes::Nothing},       {"pattern", 'p', Takes::Value},   {"perfect", 0, Takes::Nothing},
    {"dictionary", 'd', Takes::Value},  {"score", 's', Takes::Nothing},   {"values", 0, Takes::Value},
    {"highest", 0, Takes::Nothing},     {"longest", 0, Takes::Nothing},   {"length", 0, Takes::Value},
    {"starts", 0, Takes::Value},        {"contains", 0, Takes::Value},    {"ends", 0, Takes::Value},
    {"order", 0, Takes::Value},         {"batch", 0, Takes::Nothing},     {"json", 0, Takes::Nothing},
    {"help", 'h', Takes::Nothing},      {"version", 0, Takes::Nothing},   {"tiles", 0, Takes::Value},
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

// Bytes that would break the one error line are shown as '?'.
std::string OneLine(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 32 || c == 127)
            c = '?';
    return out;
}

// The letters of the wizard's letters field: upper-cased on leaving it, then
// trimmed when Finish reads it.
std::string WizardLetters(std::string_view text)
{
    return std::string(TrimControlsAndSpaces(UpperCase(text)));
}

void Apply(Options& o, const OptionSpec& spec, const std::string& value)
{
    const std::string_view name = spec.longName;
    if (name == "all") {
        if (o.mode == Mode::Pattern)
            throw UsageError("--all and --pattern cannot be combined");
        o.mode = Mode::All;
    } else if (name == "pattern") {
        if (o.mode == Mode::All)
            throw UsageError("--all and --pattern cannot be combined");
        o.mode = Mode::Pattern;
        o.pattern = value;
    } else if (name == "perfect") {
        o.perfect = true;
    } else if (name == "dictionary") {
        o.dictionary = value;
    } else if (name == "score") {
        o.score = true;
    } else if (name == "values") {
        o.values = value;
    } else if (name == "tiles") {
        o.tiles = value;
    } else if (name == "highest") {
        o.refines.push_back({RefineKind::Highest, 0, {}});
    } else if (name == "longest") {
        o.refines.push_back({RefineKind::Longest, 0, {}});
    } else if (name == "length") {
        // As the wizard reads its length box: blank is refused, anything else
        // goes through the whole-number conversion (-1 is the longest words).
        if (TrimControlsAndSpaces(value).empty())
            throw UsageError("--length needs a number");
        o.refines.push_back({RefineKind::Length, StrToInt(value), {}});
    } else if (name == "starts") {
        o.refines.push_back({RefineKind::Starts, 0, WizardLetters(value)});
    } else if (name == "contains") {
        o.refines.push_back({RefineKind::Contains, 0, WizardLetters(value)});
    } else if (name == "ends") {
        o.refines.push_back({RefineKind::Ends, 0, WizardLetters(value)});
    } else if (name == "order") {
        if (value == "az")
            o.order = Order::AZ;
        else if (value == "dictionary")
            o.order = Order::Dictionary;
        else if (value == "points")
            o.order = Order::Points;
        else
            throw UsageError("invalid order '" + OneLine(value) + "' (az, dictionary or points)");
    } else if (name == "batch") {
        o.batch = true;
    } else if (name == "json") {
        o.json = true;
    } else if (name == "help") {
        o.help = true;
    } else if (name == "version") {
        o.version = true;
    }
}

// ---- Refining ----

// The matches as the wizard's filters read them: by index, as they stand.
class ViewSource : public WordSource {
public:
    explicit ViewSource(const std::vector<std::string_view>& words) : words_(words) {}
    int Count() override { return static_cast<int>(words_.size()); }
    std::string_view Item(int index) override { return words_[static_cast<std::size_t>(index)]; }

private:
    const std::vector<std::string_view>& words_;
};

// The filters give copies, in source order; the views they came from are
// found again by walking the source alongside.
std::vector<std::string_view> BackToViews(const std::vector<std::string>& picked,
                                          const std::vector<std::string_view>& source)
{
    std::vector<std::string_view> out;
    out.reserve(picked.size());
    std::size_t j = 0;
    for (const std::string& p : picked) {
        while (j < source.size() && source[j] != p)
            ++j;
        if (j == source.size())
            break; // cannot happen: the filters pick from the source
        out.push_back(source[j++]);
    }
    return out;
}

// ---- Output ----

const char* ModeName(Mode m)
{
    switch (m) {
    case Mode::Rack: return "rack";
    case Mode::All: return "all";
    case Mode::Pattern: return "pattern";
    }
    return "rack";
}

// "Cannot open file x" reads "quorvel-find: cannot open file x".
std::string ErrorLine(std::string message)
{
    if (message.size() >= 2 && message[0] >= 'A' && message[0] <= 'Z' && message[1] >= 'a' && message[1] <= 'z')
        message[0] = static_cast<char>(message[0] - 'A' + 'a');
    return std::string(kProgram) + ": " + OneLine(message) + "\n";
}

} // namespace

// ---- Command line ----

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
            Apply(o, *spec, value);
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
                    Apply(o, *spec, value);
                    break;
                }
                Apply(o, *spec, value);
            }
            continue;
        }
        operands.push_back(a);
    }
    if (o.help || o.version)
        return o;
    if (o.perfect && o.mode == Mode::Pattern)
        throw UsageError("--perfect applies to rack searches, not to --pattern");
    o.patternPerLine = o.batch && o.mode == Mode::Pattern && o.pattern == "-";
    if (operands.size() > 1)
        throw UsageError("extra operand '" + OneLine(operands[1]) + "'");
    if (o.batch) {
        if (!operands.empty())
            throw UsageError("--batch reads its queries from standard input, not '" + OneLine(operands[0]) + "'");
    } else if (operands.empty() && o.mode != Mode::Pattern) {
        throw UsageError("missing RACK (try --help)");
    }
    if (!operands.empty())
        o.rack = operands[0];
    return o;
}

namespace {
std::string UpperField(std::string_view text, const TileSet* tiles)
{
    return tiles ? tiles->UpperCaseField(text) : UpperCase(text);
}
} // namespace

Query QueryFromArguments(const Options& options, const TileSet* tiles)
{
    Query q;
    const std::string rack = UpperField(options.rack.value_or(std::string()), tiles);
    if (options.mode == Mode::Pattern) {
        const std::string pattern = UpperField(options.pattern, tiles);
        q.pattern = ConvertPattern(pattern);
        q.rack = std::string(TrimControlsAndSpaces(rack));
        q.shown = options.rack ? pattern + " " + rack : pattern;
    } else {
        q.rack = rack;
        q.shown = rack;
    }
    return q;
}

Query QueryFromLine(std::string_view line, const Options& options, const TileSet* tiles)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    Query q;
    q.shown = UpperField(line, tiles);
    if (TrimControlsAndSpaces(line).empty()) {
        q.blank = true;
        q.shown.clear();
        return q;
    }
    if (options.mode != Mode::Pattern) {
        q.rack = q.shown;
        return q;
    }
    std::string_view pattern = options.pattern;
    std::string_view rack = q.shown;
    if (options.patternPerLine) {
        // PATTERN RACK: the pattern runs to the first blank.
        const std::string_view text = TrimControlsAndSpaces(q.shown);
        const std::size_t cut = text.find_first_of(" \t");
        pattern = text.substr(0, cut);
        rack = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
    }
    q.pattern = ConvertPattern(UpperField(pattern, tiles));
    q.rack = std::string(TrimControlsAndSpaces(rack));
    return q;
}

// ---- Searching ----

Finder::Finder(std::shared_ptr<const SearchIndex> index, const std::string& letterValues, const Options& options,
               bool rankOnce)
    : index_(std::move(index)), values_(std::make_unique<LetterTable>(options.values.value_or(letterValues))),
      options_(options), rankOnce_(rankOnce)
{
}

Finder::Finder(std::shared_ptr<const SearchIndex> index, std::shared_ptr<const CodedWords> coded,
               const std::string& letterValues, const Options& options, bool rankOnce)
    : Finder(std::move(index), letterValues, options, rankOnce)
{
    coded_ = std::move(coded);
    if (PlaysTiles())
        tilePoints_ = std::make_unique<TilePoints>(coded_->SetPtr(), coded_->Encoding(), letterValues);
}

Finder::~Finder() = default;

bool Finder::PlaysTiles() const
{
    return coded_ && !coded_->Set().PlaysBytes();
}

int64_t Finder::Points(std::string_view word) const
{
    return tilePoints_ ? (*tilePoints_)(word) : values_->WordPoints(word);
}

Answer Finder::RunTiles(const Query& query) const
{
    Answer a;
    CodedWords::Cursor word(*coded_);
    if (options_.mode == Mode::Pattern) {
        const std::optional<TilePatternTest> fits =
            TilePatternTest::Make(*coded_, query.rack, query.pattern, kPatternMaxLength);
        while (fits && word.Next())
            if ((*fits)(word.Codes()))
                a.words.push_back(word.Word());
        return a;
    }
    const RackMode mode = options_.mode == Mode::Rack ? RackMode::Fit : RackMode::Contains;
    const std::optional<TileRackTest> fits = TileRackTest::Make(*coded_, query.rack, mode);
    while (fits && word.Next()) {
        if (!(*fits)(word.Codes()))
            continue;
        a.words.push_back(word.Word());
        // Perfect: as many tiles as the rack, a tile of several letters once.
        if (word.Codes().size() == fits->RackTiles())
            a.perfect.push_back(word.Word());
    }
    return a;
}

Answer Finder::Run(const Query& typed) const
{
    Answer a;
    if (typed.blank)
        return a;
    Query query = typed;
    if (PlaysTiles()) {
        a = RunTiles(query);
    } else if (coded_ && (!TypedToListBytes(typed.rack, coded_->Encoding(), query.rack) ||
                          !TypedToListBytes(typed.pattern, coded_->Encoding(), query.pattern))) {
        // A letter a Latin-1 list cannot hold: no word has it.
    } else if (options_.mode == Mode::Pattern) {
        const PatternTest fits(query.rack, query.pattern, kPatternMaxLength);
        SearchIndex::Walk walk = index_->Words(WordFilter::ForPattern(query.rack, query.pattern, kPatternMaxLength));
        for (std::string_view w = walk.Next(); !w.empty(); w = walk.Next())
            if (fits(w))
                a.words.push_back(w);
    } else {
        const RackMode mode = options_.mode == Mode::Rack ? RackMode::Fit : RackMode::Contains;
        const RackTest fits(query.rack, mode);
        SearchIndex::Walk walk = index_->Words(WordFilter::ForRack(query.rack, mode));
        for (std::string_view w = walk.Next(); !w.empty(); w = walk.Next()) {
            if (!fits(w))
                continue;
            a.words.push_back(w);
            if (w.size() == query.rack.size())
                a.perfect.push_back(w);
        }
    }
    if (options_.perfect)
        a.words = a.perfect;
    a.words = Refined(std::move(a.words));
    a.perfect = Refined(std::move(a.perfect));
    Sort(a.words);
    Sort(a.perfect);
    return a;
}

std::vector<std::string_view> Finder::Refined(std::vector<std::string_view> words) const
{
    const RefineTurn noTurn = [] {};
    // Lengths and letters in tiles for a set other than English.
    const auto ofLength = [&](int length, WordSource& source) {
        return PlaysTiles() ? TileWordsOfLength(coded_->Set(), coded_->Encoding(), length, source, noTurn)
                            : WordsOfLength(length, source, noTurn);
    };
    const auto withLetters = [&](RefineLetterMode mode, const std::string& letters, WordSource& source) {
        return PlaysTiles()
                   ? TileWordsWithLetters(coded_->Set(), coded_->Encoding(), mode, letters, source, noTurn)
                   : WordsWithLetters(mode, letters, source, noTurn);
    };
    for (const Refine& r : options_.refines) {
        ViewSource source(words);
        std::vector<std::string> picked;
        switch (r.kind) {
        case RefineKind::Highest:
            picked = HighestPoints(source, [this](std::string_view w) { return Points(w); }, noTurn);
            break;
        case RefineKind::Longest:
            picked = ofLength(kLongestWords, source);
            break;
        case RefineKind::Length:
            picked = ofLength(r.length, source);
            break;
        case RefineKind::Starts:
            picked = withLetters(RefineLetterMode::StartingWith, r.letters, source);
            break;
        case RefineKind::Contains:
            picked = withLetters(RefineLetterMode::With, r.letters, source);
            break;
        case RefineKind::Ends:
            picked = withLetters(RefineLetterMode::EndingWith, r.letters, source);
            break;
        }
        words = BackToViews(picked, words);
    }
    return words;
}

void Finder::Sort(std::vector<std::string_view>& words) const
{
    if (options_.order == Order::Dictionary)
        return;
    if (PlaysTiles()) {
        // The set's language orders its words (Ñ after N in Spanish).
        SortAsMatchList(words, coded_->Set().Order());
    } else if (rankOnce_ && !ranks_ && keysMade_ >= 2 * index_->WordCount()) {
        // Ranking every word costs about a sort key per word: worth it once
        // the answers have needed that many keys, so a short batch never pays.
        ranks_ = std::make_unique<CollationRanks>(*index_, Collation::User());
        ranks_->Sort(words);
    } else if (ranks_) {
        ranks_->Sort(words);
    } else {
        SortAsMatchList(words, Collation::User());
        keysMade_ += words.size();
    }
    if (options_.order == Order::Points) {
        std::vector<std::pair<int64_t, std::string_view>> scored;
        scored.reserve(words.size());
        for (std::string_view w : words)
            scored.emplace_back(Points(w), w);
        std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (std::size_t i = 0; i < words.size(); ++i)
            words[i] = scored[i].second;
    }
}

// ---- Output ----

std::string JsonEscape(std::string_view text)
{
    static const char* const kHex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            uint32_t cp;
            const std::size_t len = Utf8Sequence(text, i, cp);
            if (len == 0) {
                out += "\xEF\xBF\xBD"; // U+FFFD for a byte that is not UTF-8
                ++i;
            } else {
                out.append(text.substr(i, len));
                i += len;
            }
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 15];
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    return out;
}

std::string Finder::Format(const Query& query, const Answer& answer) const
{
    std::string out;
    if (options_.json) {
        const auto list = [&](const std::vector<std::string_view>& words) {
            out += '[';
            for (std::size_t i = 0; i < words.size(); ++i) {
                if (i > 0)
                    out += ',';
                if (options_.score) {
                    out += "{\"word\":\"" + JsonEscape(words[i]) + "\",\"points\":" + std::to_string(Points(words[i])) +
                           "}";
                } else {
                    out += '"' + JsonEscape(words[i]) + '"';
                }
            }
            out += ']';
        };
        out += "{\"query\":\"" + JsonEscape(query.shown) + "\",\"mode\":\"" + ModeName(options_.mode) + "\"";
        if (options_.mode == Mode::Pattern && !query.blank) {
            std::string typed = query.pattern;
            for (char& c : typed)
                c = c == '?' ? '.' : (c == '*' ? '_' : c);
            out += ",\"pattern\":\"" + JsonEscape(typed) + "\",\"rack\":\"" + JsonEscape(query.rack) + "\"";
        }
        out += ",\"words\":";
        list(answer.words);
        out += ",\"perfect\":";
        list(answer.perfect);
        out += "}\n";
        return out;
    }
    if (options_.batch) {
        out += query.shown + ":";
        out += ' ';
        for (std::size_t i = 0; i < answer.words.size(); ++i) {
            if (i > 0)
                out += ' ';
            out.append(answer.words[i]);
            if (options_.score)
                out += "=" + std::to_string(Points(answer.words[i]));
        }
        out += '\n';
        return out;
    }
    for (std::string_view w : answer.words) {
        out.append(w);
        if (options_.score)
            out += "\t" + std::to_string(Points(w));
        out += '\n';
    }
    return out;
}

std::string HelpText()
{
    return R"(Usage: quorvel-find [OPTION]... RACK
  or:  quorvel-find [OPTION]... --pattern PATTERN [RACK]
  or:  quorvel-find [OPTION]... --batch
  or:  quorvel-find [OPTION]... --board FILE|--cgp POSITION [RACK]
List the words of a dictionary that can be laid from the tiles of RACK, one a
line, in A-Z order. In RACK, '#' is a blank tile; letters are upper-cased.

Search:
  -a, --all                 the words that hold every tile of RACK
  -p, --pattern=PATTERN     the words of up to 12 letters that hold PATTERN
                              ('.' a square, '_' a run of squares), their
                              other letters from RACK
      --perfect             only the words as long as RACK (not with --pattern)
  -d, --dictionary=FILE     the word list; default: the one Quorvel opens

Points:
  -s, --score               each word's points after a tab
      --values=LIST         26 comma-separated letter values, A to Z; default:
                              those of Quorvel's settings (English tiles)
      --tiles=SET           play with the tiles of SET: a set's English or own
                              name in any case (spanish, Español, Català,
                              ...) or a tile-set file; default: the set
                              Quorvel plays. Other sets count tiles, not
                              letters (CH is one tile in Spanish)

Board (with -d, --tiles and --values; no other option):
      --board=FILE          every legal play of RACK on the board in FILE,
                              best first: SCORE<TAB>COORD<TAB>WORD; 8H is
                              across from row 8, column H, H8 down
      --cgp=POSITION        the board (and the rack to move) as a CGP line
      --top=N               the N best plays only
      --layout=NAME|FILE    the board's squares: classic (the default),
                              large (21x21), or a layout file
      --json                one JSON object with every play's details

Refine, in the order given:
      --highest             the words with the most points
      --longest             the longest words
      --length=N            the words of N letters
      --starts=LETTERS      the words starting with LETTERS
      --contains=LETTERS    the words containing LETTERS
      --ends=LETTERS        the words ending with LETTERS (not LETTERS alone)

Output:
      --order=ORDER         az (the default), dictionary (the word list's
                              order), or points (highest first)
      --batch               one query a line from standard input, a line
                              'QUERY: WORD...' for each (with --score,
                              WORD=POINTS); with --pattern -, the lines are
                              'PATTERN RACK'
      --json                one JSON object a query
  -h, --help                display this help and exit
      --version             output version information and exit

Exit status:
 0  if a word was printed (with --batch: if every query ran),
 1  if nothing matched,
 2  if trouble: a bad option, or a word list or value that cannot be read.

Examples:
  quorvel-find 'CAT#'                 words from the tiles C, A, T and a blank
  quorvel-find -p ST.R. AE#           STARE, STARS, ...
  printf 'QI#\nZAX#\n' | quorvel-find --batch --score
  quorvel-find --tiles spanish -d /usr/share/dict/spanish CHICO#
                                      Spanish words from CH, I, C, O, a blank
)";
}

int Main(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
         const Environment& env)
{
    // The board search parses its own options.
    if (WantsBoard(args))
        return BoardMain(args, out, err, env);
    try {
        const Options options = ParseArguments(args);
        if (options.help) {
            out << HelpText();
            return out.flush() ? 0 : 2;
        }
        if (options.version) {
            out << kProgram << " (Quorvel) " << kVersion << "\n";
            return out.flush() ? 0 : 2;
        }
        DictionaryDocument document;
        LoadDictionary(document, options.dictionary, env);
        // The set the window plays unless one is named.
        if (options.tiles)
            document.ChooseTiles(*options.tiles);
        const TileSet& tiles = document.Tiles();
        const Finder finder(document.Index(), document.Coded(), document.LetterValues(), options, options.batch);
        if (!options.batch) {
            const Query query = QueryFromArguments(options, &tiles);
            const Answer answer = finder.Run(query);
            out << finder.Format(query, answer);
            if (!out.flush())
                throw Error("cannot write the output");
            return answer.words.empty() ? 1 : 0;
        }
        std::string line;
        while (std::getline(in, line)) {
            const Query query = QueryFromLine(line, options, &tiles);
            out << finder.Format(query, finder.Run(query));
            // A script that waits for each answer gets it at once.
            if (!out.flush())
                throw Error("cannot write the output");
        }
        if (in.bad())
            throw Error("cannot read standard input");
        return 0;
    } catch (const UsageError& e) {
        err << ErrorLine(e.what());
    } catch (const Error& e) {
        err << ErrorLine(e.what());
    } catch (const std::bad_alloc&) {
        err << ErrorLine("out of memory");
    } catch (const std::exception& e) {
        err << ErrorLine(e.what());
    }
    return 2;
}

} // namespace qv::find
