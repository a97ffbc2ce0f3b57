#include "engine/words/Lexicon.h"

#include "base/Error.h"
#include "base/Memory.h"
#include "base/Text.h"
#include "engine/board/BoardSolver.h"
#include "engine/text/Collation.h"
#include "engine/words/MatchOrder.h"
#include "engine/words/SearchIndex.h"
#include "engine/text/StrUtil.h"
#include "engine/words/TileIndex.h"
#include "engine/text/Tokenizer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <system_error>
#include <utility>

namespace qv {

namespace {

// English over upper-case ASCII: the byte index skips the words whose length
// or letters rule them out; a word's bytes are its tiles.
class IndexedWords : public Candidates {
public:
    IndexedWords(const SearchIndex& index, const WordFilter& filter) : walk_(index.Words(filter)) {}
    bool Next() override
    {
        word_ = walk_.Next();
        return !word_.empty();
    }
    std::string_view Codes() const override { return word_; }
    std::string_view Word() override { return word_; }

private:
    SearchIndex::Walk walk_;
    std::string_view word_;
};

// Every other list: its words coded once, walked in order.
class CodedScan : public Candidates {
public:
    explicit CodedScan(const CodedWords& words) : cursor_(words) {}
    bool Next() override { return cursor_.Next(); }
    std::string_view Codes() const override { return cursor_.Codes(); }
    std::string_view Word() override { return cursor_.Word(); }

private:
    CodedWords::Cursor cursor_;
};

// The answers of the anagram index, in list order: exact for racks, the
// candidates a pattern's test decides for patterns.
class IndexHits : public Candidates {
public:
    IndexHits(const TileIndex& index, std::vector<AnagramIndex::WordId> ids, bool exact)
        : index_(index), ids_(std::move(ids)), exact_(exact)
    {
    }
    // A rack's answers, the perfect ones beside.
    IndexHits(const TileIndex& index, AnagramIndex::RackHits hits)
        : IndexHits(index, std::move(hits.words), true)
    {
        perfect_ = std::move(hits.perfect);
    }
    // The ids not yet walked, and for a rack its perfect ones: taken whole
    // by a caller that orders them itself.
    std::vector<AnagramIndex::WordId> TakeIds() { return Take(ids_); }
    std::vector<AnagramIndex::WordId> TakePerfect() { return Take(perfect_); }
    bool Next() override
    {
        if (at_ == ids_.size())
            return false;
        id_ = ids_[at_++];
        codes_ = index_.Codes(id_, buffer_);
        // A plain list's tiles are its words: one cut of the text serves both.
        wordKnown_ = index_.Plain();
        word_ = codes_;
        return true;
    }
    std::string_view Codes() const override { return codes_; }
    std::string_view Word() override
    {
        if (!wordKnown_) {
            word_ = index_.Word(id_);
            wordKnown_ = true;
        }
        return word_;
    }
    bool Exact() const override { return exact_; }
    uint32_t Id() const override { return id_; }

private:
    std::vector<AnagramIndex::WordId> Take(std::vector<AnagramIndex::WordId>& ids)
    {
        std::vector<AnagramIndex::WordId> out(ids.begin() + static_cast<std::ptrdiff_t>(at_), ids.end());
        ids.clear();
        at_ = 0;
        return out;
    }

    const TileIndex& index_;
    std::vector<AnagramIndex::WordId> ids_;
    std::vector<AnagramIndex::WordId> perfect_;
    bool exact_;
    std::size_t at_ = 0;
    AnagramIndex::WordId id_ = 0;
    std::string_view codes_;
    std::string buffer_;
    std::string_view word_;
    bool wordKnown_ = false;
};

bool HasLowerAscii(std::string_view word)
{
    return std::any_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

} // namespace

Lexicon::Lexicon() : Lexicon(nullptr, nullptr) {}

Lexicon::Lexicon(std::shared_ptr<const std::string> words, std::shared_ptr<const TileSet> set,
                 std::string_view letterValues)
    : words_(words ? std::move(words) : std::make_shared<const std::string>()),
      set_(set ? std::move(set) : std::make_shared<const TileSet>(TileSet::English())),
      letterValues_(letterValues), letters_(letterValues)
{
}

namespace {

// Every indexed word ranked in a collation (see WordRanks).
std::shared_ptr<const WordRanks> RankIndexed(const TileIndex& index, const Collation& order, const StopFlag* stop)
{
    // A view a word: megabytes on a large list, all written at once.
    std::vector<std::string_view> words;
    words.reserve(index.WordCount());
    AdviseHugePages(words.data(), words.capacity() * sizeof(std::string_view));
    words.resize(index.WordCount());
    for (std::size_t id = 0; id < words.size(); ++id) {
        if (id % 65536 == 0)
            CheckStop(stop);
        words[id] = index.Word(static_cast<AnagramIndex::WordId>(id));
    }
    return std::make_shared<const WordRanks>(words, order, stop);
}

} // namespace

struct Lexicon::Ranking {
    std::shared_ptr<const TileIndex> index;
    std::shared_ptr<StopFlag> stop = std::make_shared<StopFlag>(false);
    std::shared_future<std::shared_ptr<const WordRanks>> ranks;
    // Ranks nobody took (the list changed, or the batch ended) are given
    // up; the future then waits only for the thread's next check.
    ~Ranking() { *stop = true; }
};

Lexicon::~Lexicon() = default;

void Lexicon::DropRanks() const
{
    // A ranking still on its way stops, and its thread ends before this
    // returns (the future waits for it).
    ranks_.reset();
    ranking_.reset();
}

void Lexicon::SetWords(std::shared_ptr<const std::string> words)
{
    if (!words)
        words = std::make_shared<const std::string>();
    if (words == words_)
        return;
    words_ = std::move(words);
    index_.reset();
    tiled_.reset();
    DropRanks();
    solver_.reset();
}

void Lexicon::SetTiles(std::shared_ptr<const TileSet> set)
{
    if (!set)
        set = std::make_shared<const TileSet>(TileSet::English());
    if (set == set_)
        return;
    set_ = std::move(set);
    tiled_.reset();
    DropRanks();
    solver_.reset();
}

void Lexicon::SetLetterValues(std::string_view letterValues)
{
    if (letterValues == letterValues_)
        return;
    letterValues_ = std::string(letterValues);
    letters_ = LetterTable(letterValues);
    if (set_->PlaysBytes())
        solver_.reset();
}

std::shared_ptr<const CodedWords> Lexicon::Coded(const Progress& progress, bool walk) const
{
    return coded_.For(words_, set_, progress, walk);
}

const std::shared_ptr<const SearchIndex>& Lexicon::Index() const
{
    if (!index_)
        index_ = std::make_shared<const SearchIndex>(words_);
    return index_;
}

std::shared_ptr<const TileIndex> Lexicon::Tiled(const std::shared_ptr<const CodedWords>& coded,
                                                const Progress& progress) const
{
    if (Prepared())
        return tiled_;
    if (!TileIndex::Fits(*coded->Text()))
        return nullptr;
    auto built = std::make_shared<const TileIndex>(coded, progress);
    // The progress may have turned an event loop that changed the list:
    // keep the index only while it is still this list's.
    if (coded->Text() == words_ && coded->SetPtr() == set_) {
        tiled_ = built;
        DropRanks();
    }
    return built;
}

bool Lexicon::Prepared() const
{
    return tiled_ && tiled_->Coded().Text() == words_ && tiled_->Coded().SetPtr() == set_;
}

TextEncoding Lexicon::Encoding() const
{
    return Coded()->Encoding();
}

// ---- Searches

Lexicon::Search::Search() = default;
Lexicon::Search::Search(Search&&) noexcept = default;
Lexicon::Search& Lexicon::Search::operator=(Search&&) noexcept = default;
Lexicon::Search::~Search() = default;

Lexicon::Search Lexicon::Find(const SearchQuery& query, const Progress& progress) const
{
    return Start(query, progress, true);
}

Lexicon::Search Lexicon::Start(const SearchQuery& query, const Progress& progress, bool listOrder) const
{
    const std::size_t size = words_->size();
    const Progress coding = ProgressPart(progress, 0, size, 2 * size);
    const Progress indexing = ProgressPart(progress, size, 2 * size, 2 * size);
    Search s;
    // Indexed searches code each word as the index is built: the coded list
    // keeps its codes only for a scan.
    const bool indexed = (!few_ || Prepared()) && TileIndex::Fits(*words_);
    s.coded_ = Coded(coding, !indexed);
    const CodedWords& coded = *s.coded_;
    WordFilter filter;
    if (query.kind == SearchKind::Pattern) {
        s.pattern_ = TilePatternTest::Make(coded, query.rack, query.pattern, query.maxLength);
        if (s.pattern_)
            filter = s.pattern_->BytesFilter();
    } else {
        s.rack_ = TileRackTest::Make(coded, query.rack, query.kind);
        if (s.rack_)
            filter = s.rack_->BytesFilter();
    }
    if (!s.pattern_ && !s.rack_) {
        s.refused_ = true;
        s.done_ = true;
        return s;
    }
    if (indexed)
        s.tileIndex_ = Tiled(s.coded_, indexing);
    if (s.tileIndex_) {
        const AnagramIndex& anagrams = s.tileIndex_->Anagrams();
        if (s.rack_) {
            s.walk_ = std::make_unique<IndexHits>(*s.tileIndex_,
                                                  anagrams.Rack(s.rack_->CodedRack(), s.rack_->Kind(), !listOrder));
        } else {
            s.walk_ = std::make_unique<IndexHits>(
                *s.tileIndex_,
                anagrams.PatternCandidates(s.pattern_->CodedRack(), s.pattern_->CodedPattern(), s.pattern_->MaxLength(),
                                           !listOrder),
                false);
        }
    } else if (coded.Plain()) {
        s.index_ = Index();
        s.walk_ = std::make_unique<IndexedWords>(*s.index_, filter);
    } else {
        s.walk_ = std::make_unique<CodedScan>(coded);
    }
    return s;
}

bool Lexicon::Search::Next(Match& match, std::size_t budget)
{
    if (done_)
        return false;
    for (; budget > 0; --budget) {
        if (!walk_->Next()) {
            done_ = true;
            return false;
        }
        const std::string_view codes = walk_->Codes();
        if (rack_) {
            if (!walk_->Exact() && !(*rack_)(codes))
                continue;
            // Perfect: as many tiles as the rack, a tile of several letters
            // and a blank counted once.
            match.perfect = codes.size() == rack_->RackTiles();
        } else {
            if (!walk_->Exact() && !(*pattern_)(codes))
                continue;
            match.perfect = false;
        }
        match.word = walk_->Word();
        match.id = walk_->Id();
        return true;
    }
    return false;
}

Lexicon::Found Lexicon::FindAll(const SearchQuery& query) const
{
    Found found;
    Search s = Find(query);
    found.refused = s.Refused();
    found.text = words_;
    Match m;
    while (s.Next(m)) {
        found.words.push_back(m.word);
        if (m.perfect)
            found.perfect.push_back(m.word);
    }
    return found;
}

Lexicon::Found Lexicon::FindSorted(const SearchQuery& query) const
{
    Found found;
    Search s = Start(query, {}, false);
    found.refused = s.Refused();
    found.text = words_;
    std::shared_ptr<const WordRanks> ranks;
    if (s.tileIndex_) {
        if (tiled_ == s.tileIndex_)
            TakeRanking(true);
        if (!ranks_ || tiled_ != s.tileIndex_) {
            ranks = RankIndexed(*s.tileIndex_, Order(), nullptr);
            if (tiled_ == s.tileIndex_)
                ranks_ = ranks;
        } else {
            ranks = ranks_;
        }
    }
    Match m;
    if (!ranks) {
        // No index (a list too large for it): scanned in list order, sorted by keys.
        while (s.Next(m)) {
            found.words.push_back(m.word);
            if (m.perfect)
                found.perfect.push_back(m.word);
        }
        SortAsMatchList(found.words, Order());
        SortAsMatchList(found.perfect, Order());
        return found;
    }
    std::vector<AnagramIndex::WordId> words, perfect;
    if (s.rack_ && !s.done_) {
        // The index's answers are the rack's, its perfect ones known by their
        // depth: nothing to test word by word.
        auto& hits = static_cast<IndexHits&>(*s.walk_);
        words = hits.TakeIds();
        perfect = hits.TakePerfect();
    } else {
        while (s.Next(m)) {
            words.push_back(m.id);
            if (m.perfect)
                perfect.push_back(m.id);
        }
    }
    const TileIndex& index = *s.tileIndex_;
    const auto out = [&index, &ranks](std::vector<AnagramIndex::WordId>& ids, std::vector<std::string_view>& to) {
        ranks->Sort(ids);
        to.reserve(ids.size());
        for (AnagramIndex::WordId id : ids)
            to.push_back(index.Word(id));
    };
    out(words, found.words);
    out(perfect, found.perfect);
    return found;
}

std::size_t Lexicon::RankCost() const
{
    return Prepared() && !ranks_ ? tiled_->WordCount() : 0;
}

void Lexicon::RankAhead() const
{
    if (!Prepared() || ranks_ || (ranking_ && ranking_->index == tiled_))
        return;
    auto ranking = std::make_shared<Ranking>();
    ranking->index = tiled_;
    // The words and the collation the other thread reads: the index holds
    // its text, and the collation is a copy of its own.
    try {
        const std::shared_ptr<const Collation> order = Order().Copy();
        ranking->ranks = std::async(std::launch::async, [index = tiled_, order, stop = ranking->stop] {
                             return RankIndexed(*index, *order, stop.get());
                         }).share();
    } catch (const std::system_error&) {
        return; // no thread: FindSorted ranks them itself
    } catch (const Error&) {
        return; // no copy of the collation: the same
    }
    ranking_ = std::move(ranking);
}

bool Lexicon::Ranked() const
{
    return TakeRanking(false);
}

bool Lexicon::TakeRanking(bool wait) const
{
    if (!Prepared())
        return false;
    if (ranks_)
        return true;
    if (!ranking_ || ranking_->index != tiled_)
        return false;
    if (!wait && ranking_->ranks.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    // A failure on the other thread (out of memory, the collation) is the
    // caller's, as if ranking here.
    std::shared_ptr<Ranking> taken = std::move(ranking_);
    ranks_ = taken->ranks.get();
    return true;
}

// ---- Points and lengths

int64_t Lexicon::Points(std::string_view word) const
{
    if (set_->PlaysBytes())
        return HasLowerAscii(word) ? letters_.WordPoints(UpperCase(word)) : letters_.WordPoints(word);
    std::string codes;
    if (!Coded()->CodeWord(word, codes))
        throw Error(BytesToUtf8(word) + " cannot be laid with the " + set_->EnglishName() + " tiles");
    return set_->Points(codes);
}

std::size_t Lexicon::TileCount(std::string_view word) const
{
    return Coded()->TilesOf(word);
}

std::size_t Lexicon::WordCount() const
{
    return Index()->WordCount();
}

std::unique_ptr<CollationRanks> Lexicon::RankWords() const
{
    return std::make_unique<CollationRanks>(*Index(), Order());
}

// ---- The board

std::shared_ptr<const BoardSolver> Lexicon::Solver() const
{
    if (solver_)
        return solver_;
    std::array<int32_t, 256> points{};
    if (set_->PlaysBytes()) {
        for (char c = 'A'; c <= 'Z'; ++c)
            points[static_cast<unsigned char>(c)] = LetterValue(letterValues_, c);
    } else {
        for (std::size_t i = 0; i < set_->Tiles().size(); ++i)
            points[static_cast<unsigned char>(set_->CodeOf(i))] = set_->Tiles()[i].points;
    }
    // CodeWord for every set, English included: it upper-cases.
    const TextEncoding encoding = Encoding();
    std::vector<std::string> words;
    std::string codes;
    std::size_t pos = 1;
    for (std::string_view w = NextWord(*words_, pos); !w.empty(); w = NextWord(*words_, pos))
        if (set_->CodeWord(w, encoding, codes))
            words.push_back(codes);
    solver_ = std::make_shared<const BoardSolver>(*set_, words, points);
    return solver_;
}

// ---- Refine filters

std::vector<std::string> Lexicon::HighestPoints(WordSource& source, const RefineTurn& turn) const
{
    return qv::HighestPoints(source, [this](std::string_view w) { return Points(w); }, turn);
}

std::vector<std::string> Lexicon::WordsOfLength(int length, WordSource& source, const RefineTurn& turn) const
{
    const std::shared_ptr<const CodedWords> coded = Coded();
    return qv::WordsOfLength(length, source, turn, [&coded](std::string_view w) {
        const std::size_t n = coded->TilesOf(w);
        return n == 0 ? std::ptrdiff_t{-1} : static_cast<std::ptrdiff_t>(n);
    });
}

std::vector<std::string> Lexicon::WordsWithLetters(RefineLetterMode mode, std::string_view letters,
                                                   WordSource& source, const RefineTurn& turn) const
{
    const std::shared_ptr<const CodedWords> coded = Coded();
    return qv::WordsWithLetters(mode, coded->CodeLetters(letters), source, turn,
                                [&coded](std::string_view w, std::string& out) { return coded->CodeWord(w, out); });
}

} // namespace qv
