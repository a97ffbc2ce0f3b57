#include "engine/words/Lexicon.h"

#include "base/Error.h"
#include "base/Memory.h"
#include "base/Text.h"
#include "engine/text/Collation.h"
#include "engine/words/MatchOrder.h"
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

// What a search walks: the words of the list that may fit a query, in list
// order, each with its tiles.
class Candidates {
public:
    virtual ~Candidates() = default;
    // The next word; false at the end.
    virtual bool Next() = 0;
    // The current word as tile codes (one byte a tile).
    virtual std::string_view Codes() const = 0;
    // The current word as the list holds it.
    virtual std::string_view Word() = 0;
    // Every word given fits the query: the search need not test it.
    virtual bool Exact() const { return false; }
    // The current word's id in the anagram index; Match::kNoId elsewhere.
    virtual uint32_t Id() const { return Match::kNoId; }
};

namespace {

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
    const TileIndex& index_;
    std::vector<AnagramIndex::WordId> ids_;
    bool exact_;
    std::size_t at_ = 0;
    AnagramIndex::WordId id_ = 0;
    std::string_view codes_;
    std::string buffer_;
    std::string_view word_;
    bool wordKnown_ = false;
};

} // namespace

Lexicon::Lexicon() : snapshot_(WordSnapshot::Empty()) {}

Lexicon::Lexicon(std::shared_ptr<const WordSnapshot> snapshot)
    : snapshot_(snapshot ? std::move(snapshot) : WordSnapshot::Empty())
{
}

Lexicon::Lexicon(std::shared_ptr<const std::string> words, std::shared_ptr<const TileSet> set,
                 std::string_view letterValues, SnapshotParts parts)
    : snapshot_(WordSnapshot::Build({std::move(words), std::move(set), std::string(letterValues)}, parts))
{
}

const Collation& Lexicon::Order() const { return Tiles().Order(); }

// ---- Searches

Lexicon::Search::Search() = default;
Lexicon::Search::Search(Search&&) noexcept = default;
Lexicon::Search& Lexicon::Search::operator=(Search&&) noexcept = default;
Lexicon::Search::~Search() = default;

Lexicon::Search Lexicon::Find(const SearchQuery& query) const
{
    return Start(query, true);
}

Lexicon::Search Lexicon::Start(const SearchQuery& query, bool listOrder) const
{
    Search s;
    s.snapshot_ = snapshot_;
    const CodedWords& coded = snapshot_->Coded();
    if (query.kind == SearchKind::Pattern)
        s.pattern_ = TilePatternTest::Make(coded, query.rack, query.pattern, query.maxLength);
    else
        s.rack_ = TileRackTest::Make(coded, query.rack, query.kind);
    if (!s.pattern_ && !s.rack_) {
        s.refused_ = true;
        s.done_ = true;
        return s;
    }
    const TileIndex* index = snapshot_->Index().get();
    if (index) {
        s.indexed_ = true;
        const AnagramIndex& anagrams = index->Anagrams();
        if (s.rack_) {
            AnagramIndex::RackHits hits = anagrams.Rack(s.rack_->CodedRack(), s.rack_->Kind(), !listOrder);
            if (listOrder) {
                s.walk_ = std::make_unique<IndexHits>(*index, std::move(hits.words), true);
            } else {
                // The index's answers are the rack's, its perfect ones known
                // by their depth: nothing to test word by word.
                s.ids_ = std::move(hits.words);
                s.perfectIds_ = std::move(hits.perfect);
                s.done_ = true;
            }
        } else {
            s.walk_ = std::make_unique<IndexHits>(
                *index,
                anagrams.PatternCandidates(s.pattern_->CodedRack(), s.pattern_->CodedPattern(), s.pattern_->MaxLength(),
                                           !listOrder),
                false);
        }
    } else if (coded.Walkable()) {
        s.walk_ = std::make_unique<CodedScan>(coded);
    } else {
        // Prepared for the board alone: the words coded for this one scan.
        auto scanned = std::make_shared<const CodedWords>(snapshot_->Text(), snapshot_->TilesPtr());
        s.walk_ = std::make_unique<CodedScan>(*scanned);
        s.scanned_ = std::move(scanned);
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
    found.text = snapshot_->Text();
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
    Search s = Start(query, false);
    found.refused = s.Refused();
    found.text = snapshot_->Text();
    const WordRanks* ranks = snapshot_->Ranks().get();
    Match m;
    if (!ranks || !s.indexed_) {
        // No ranks: the answers in list order, sorted by their keys.
        while (s.Next(m)) {
            found.words.push_back(m.word);
            if (m.perfect)
                found.perfect.push_back(m.word);
        }
        SortAsMatchList(found.words, Order());
        SortAsMatchList(found.perfect, Order());
        return found;
    }
    std::vector<AnagramIndex::WordId> words = std::move(s.ids_), perfect = std::move(s.perfectIds_);
    while (s.Next(m)) {
        words.push_back(m.id);
        if (m.perfect)
            perfect.push_back(m.id);
    }
    const TileIndex& index = *snapshot_->Index();
    const auto out = [&index, ranks](std::vector<AnagramIndex::WordId>& ids, std::vector<std::string_view>& to) {
        ranks->Sort(ids);
        index.Words(ids, to);
    };
    out(words, found.words);
    out(perfect, found.perfect);
    return found;
}

void Lexicon::SortAZ(std::vector<std::string_view>& words) const
{
    const TileIndex* index = snapshot_->Index().get();
    const WordRanks* ranks = snapshot_->Ranks().get();
    if (index && ranks) {
        std::vector<AnagramIndex::WordId> ids;
        ids.reserve(words.size());
        for (std::string_view w : words) {
            const std::optional<AnagramIndex::WordId> id = index->IdOf(w);
            if (!id)
                break; // a word from elsewhere: sorted by keys below
            ids.push_back(*id);
        }
        if (ids.size() == words.size()) {
            ranks->Sort(ids);
            for (std::size_t i = 0; i < ids.size(); ++i)
                words[i] = index->Word(ids[i]);
            return;
        }
    }
    SortAsMatchList(words, Order());
}

// ---- Refine filters

std::vector<std::string> Lexicon::HighestPoints(WordSource& source, const RefineTurn& turn) const
{
    return qv::HighestPoints(source, [this](std::string_view w) { return Points(w); }, turn);
}

std::vector<std::string> Lexicon::WordsOfLength(int length, WordSource& source, const RefineTurn& turn) const
{
    const CodedWords* coded = &snapshot_->Coded();
    return qv::WordsOfLength(length, source, turn, [coded](std::string_view w) {
        const std::size_t n = coded->TilesOf(w);
        return n == 0 ? std::ptrdiff_t{-1} : static_cast<std::ptrdiff_t>(n);
    });
}

std::vector<std::string> Lexicon::WordsWithLetters(RefineLetterMode mode, std::string_view letters,
                                                   WordSource& source, const RefineTurn& turn) const
{
    const CodedWords* coded = &snapshot_->Coded();
    return qv::WordsWithLetters(mode, coded->CodeLetters(letters), source, turn,
                                [coded](std::string_view w, std::string& out) { return coded->CodeWord(w, out); });
}

} // namespace qv
