#include "cli/FindCommand.h"

#include "cli/AutoplayCommand.h"
#include "cli/BoardCommand.h"

#include "base/Error.h"
#include "base/Version.h"
#include "engine/text/Collation.h"
#include "engine/words/Lexicon.h"
#include "engine/words/MatchOrder.h"
#include "engine/words/RefineFilters.h"
#include "engine/words/TileIndex.h"
#include "engine/words/WordSnapshot.h"
#include "engine/text/StrUtil.h"
#include "engine/tiles/TileSet.h"
#include "settings/DictionaryDocument.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <istream>
#include <ostream>

namespace qv::find {

namespace {

constexpr const char* kProgram = "quorvel-find";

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

// The run that prepares what a query of these options reads.
std::vector<std::string> PrepareArguments(const Options& options)
{
    std::vector<std::string> args{"--prepare"};
    if (options.dictionary)
        args.insert(args.end(), {"--dictionary", *options.dictionary});
    if (options.tiles)
        args.insert(args.end(), {"--tiles", *options.tiles});
    return args;
}

std::string UpperField(std::string_view text, const TileSet* tiles)
{
    return tiles ? tiles->UpperCaseField(text) : UpperCase(text);
}
} // namespace

Query QueryFromArguments(const Options& options, const TileSet* tiles)
{
    Query q;
    const std::string rack = UpperField(options.rack.value_or(std::string()), tiles);
    if (options.kind == SearchKind::Pattern) {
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
    if (options.kind != SearchKind::Pattern) {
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

Finder::Finder(const Lexicon& lexicon, const Options& options, bool many)
    : order_(lexicon, options.order, many), options_(options), latin1_(lexicon.Encoding() == TextEncoding::Latin1)
{
}

Finder::~Finder()
{
    if (keeping_.valid())
        keeping_.wait();
}

void Finder::Keep(bool last)
{
    const std::shared_ptr<const WordSnapshot> snapshot = order_.Words().Snapshot();
    if (last) {
        if (keeping_.valid())
            keeping_.wait();
        snapshot->Keep();
        return;
    }
    // The same snapshot was offered already: a thread an answer would
    // find nothing to write.
    if (snapshot == offered_)
        return;
    if (keeping_.valid() && keeping_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return; // the next answer's Keep offers what this one did not
    offered_ = snapshot;
    try {
        keeping_ = std::async(std::launch::async, [snapshot] { snapshot->Keep(); });
    } catch (const std::system_error&) {
        snapshot->Keep(); // no thread: here, then
    }
}

int64_t Finder::Points(std::string_view word) const
{
    return order_.Words().Points(word);
}

Answer Finder::Run(const Query& query)
{
    Answer a;
    if (query.blank)
        return a;
    const SearchQuery search{options_.kind, query.rack, query.pattern, kPatternMaxLength};
    AnswerOrder::Refine refine;
    if (!options_.refines.empty())
        refine = [this](std::vector<std::string_view> words) { return Refined(std::move(words)); };
    // A letter a Latin-1 list cannot hold finds nothing.
    Lexicon::Found found = order_.Find(search, refine);
    a.words = std::move(found.words);
    a.perfect = std::move(found.perfect);
    if (options_.perfect)
        a.words = a.perfect;
    return a;
}

std::vector<std::string_view> Finder::Refined(std::vector<std::string_view> words) const
{
    const RefineTurn noTurn = [] {};
    for (const Refine& r : options_.refines) {
        ViewSource source(words);
        std::vector<std::string> picked;
        switch (r.kind) {
        case RefineKind::Highest:
            picked = order_.Words().HighestPoints(source, noTurn);
            break;
        case RefineKind::Longest:
            picked = order_.Words().WordsOfLength(kLongestWords, source, noTurn);
            break;
        case RefineKind::Length:
            picked = order_.Words().WordsOfLength(r.length, source, noTurn);
            break;
        case RefineKind::Starts:
            picked = order_.Words().WordsWithLetters(RefineLetterMode::StartingWith, r.letters, source, noTurn);
            break;
        case RefineKind::Contains:
            picked = order_.Words().WordsWithLetters(RefineLetterMode::With, r.letters, source, noTurn);
            break;
        case RefineKind::Ends:
            picked = order_.Words().WordsWithLetters(RefineLetterMode::EndingWith, r.letters, source, noTurn);
            break;
        }
        words = BackToViews(picked, words);
    }
    return words;
}

int Main(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
         const Environment& env)
{
    try {
        if (AsksForSelfPlay(args))
            return RunSelfPlay(args, out, err, env);
        const Options options = ParseArguments(args);
        // Before anything is read, for every kind of search alike: a bad
        // list is the user's to fix first.
        if (options.values && !options.help && !options.version)
            CheckLetterValues(*options.values);
        if (options.Board())
            return RunBoard(options, in, out, err, env);
        if (options.help) {
            out << HelpText();
            return out.flush() ? 0 : 2;
        }
        if (options.version) {
            out << kProgram << " (Quorvel) " << kVersion << "\n";
            return out.flush() ? 0 : 2;
        }
        DictionaryDocument document;
        LoadDictionary(document, options.dictionary, options.tiles, env, !options.noCache);
        if (options.values)
            document.SetLetterValues(*options.values);
        if (options.prepare) {
            document.SetParts(SnapshotParts::All());
            document.Prepare()->Keep();
            return 0;
        }
        const TileSet& tiles = document.Tiles();
        // A single query reads a kept index, else scans: building one for a
        // single query costs more than it saves.
        document.SetParts(options.batch ? SnapshotParts{true, false, false, false, true} : SnapshotParts::Single());
        const std::shared_ptr<const WordSnapshot> prepared = document.Prepare();
        Finder finder(Lexicon(prepared), options, options.batch);
        if (!options.batch) {
            const Query query = QueryFromArguments(options, &tiles);
            const Answer answer = finder.Run(query);
            out << finder.Format(query, answer);
            if (!out.flush())
                throw Error("cannot write the output");
            // Nothing kept for this list: the next run finds it prepared.
            if (env.runInBackground && document.Keeps() && !prepared->Index() && TileIndex::Fits(*prepared->Text()) &&
                !prepared->Text()->empty())
                env.runInBackground(PrepareArguments(options),
                                    prepared->ListKey().FileName() + ".run");
            return answer.words.empty() ? 1 : 0;
        }
        // Answers are written when no more input waits (below), not before
        // every read as a tied stream would.
        in.tie(nullptr);
        std::string line;
        while (std::getline(in, line)) {
            const Query query = QueryFromLine(line, options, &tiles);
            out << finder.Format(query, finder.Run(query));
            // A script that waits for each answer gets it before the next
            // line is awaited; lines already read in run first.
            if (in.rdbuf()->in_avail() <= 0) {
                out.flush();
                // Once the answer is out: the next run maps the index.
                finder.Keep();
            }
            if (!out)
                throw Error("cannot write the output");
        }
        if (in.bad())
            throw Error("cannot read standard input");
        if (!out.flush())
            throw Error("cannot write the output");
        finder.Keep(true);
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
