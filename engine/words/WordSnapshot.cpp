#include "engine/words/WordSnapshot.h"

#include "base/Error.h"
#include "base/Hash.h"
#include "base/Memory.h"
#include "base/Text.h"
#include "engine/text/Collation.h"
#include "engine/text/StrUtil.h"
#include "engine/tiles/TileSet.h"
#include "engine/words/AnagramIndex.h"
#include "engine/words/BoardWords.h"
#include "engine/words/TileIndex.h"
#include "engine/words/CodedWords.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace qv {

namespace {

bool HasLowerAscii(std::string_view word)
{
    return std::any_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Every indexed word ranked in the set's collation (see WordRanks).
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

std::shared_ptr<std::atomic<bool>> NewFlag(bool kept)
{
    return std::make_shared<std::atomic<bool>>(kept);
}

// The ranks' key: their collation decides their order.
SnapshotKey RanksKey(const SnapshotKey& list, const Collation& order)
{
    return list.For(SnapshotPart::Ranks, 0, HashBytes(order.Identity()));
}

// The index (and its coding) kept for the list; null when none is, or it
// is not one to trust.
std::shared_ptr<const TileIndex> LoadIndex(const SnapshotStore& store, const SnapshotKey& list,
                                           const std::shared_ptr<const std::string>& text,
                                           const std::shared_ptr<const TileSet>& set)
{
    const SnapshotKey key = list.For(SnapshotPart::Words);
    const SnapshotStore::Kept kept = store.Find(key);
    if (kept.bytes.empty())
        return nullptr;
    std::shared_ptr<const TileIndex> index = TileIndex::Load(kept.bytes, kept.owner, key, text, set);
    if (index)
        store.Used(key);
    return index;
}

std::shared_ptr<const WordRanks> LoadRanks(const SnapshotStore& store, const SnapshotKey& key, std::size_t count)
{
    const SnapshotStore::Kept kept = store.Find(key);
    std::optional<SnapshotReader> r;
    if (!kept.bytes.empty())
        r = SnapshotReader::Open(kept.bytes, kept.owner, key, 1);
    std::optional<WordRanks> ranks;
    if (r)
        ranks = WordRanks::Load(*r, count);
    if (!ranks)
        return nullptr;
    store.Used(key);
    return std::make_shared<const WordRanks>(std::move(*ranks));
}

// The share of the whole each part's build takes, by the text's bytes: what
// each costs, roughly, measured on the large lists.
constexpr std::size_t kCodingWeight = 1, kIndexWeight = 3, kRanksWeight = 1, kBoardWeight = 2;

// How far each part has come, in thousandths, summed into the caller's
// progress.
struct Shares {
    std::size_t coding = 0, index = 0, ranks = 0, board = 0;
    std::size_t wCoding = 0, wIndex = 0, wRanks = 0, wBoard = 0;
    std::size_t Whole() const
    {
        const std::size_t done = coding * wCoding + index * wIndex + ranks * wRanks + board * wBoard;
        const std::size_t weight = wCoding + wIndex + wRanks + wBoard;
        return weight == 0 ? 1000 : done / weight;
    }
};

std::size_t Thousandths(std::size_t done, std::size_t total)
{
    return total == 0 ? 1000 : static_cast<std::size_t>(1000.0 * static_cast<double>(done) / static_cast<double>(total));
}

} // namespace

std::shared_ptr<const BoardWords> SnapshotStore::LoadBoard(const SnapshotKey& key, const TileSet& set) const
{
    const Kept kept = Find(key);
    if (kept.bytes.empty())
        return nullptr;
    std::shared_ptr<const BoardWords> board = ReadSnapshotFile(kept.bytes, kept.owner, key, set);
    if (board)
        Used(key);
    return board;
}

void SnapshotStore::SaveBoard(const SnapshotKey& key, const BoardWords& board, const TileSet& set) const
{
    Put(key, WriteSnapshotFile(key, board, set));
}

WordSnapshot::WordSnapshot() = default;
WordSnapshot::~WordSnapshot() = default;

std::shared_ptr<const WordSnapshot> WordSnapshot::Empty()
{
    static const std::shared_ptr<const WordSnapshot> empty = Build({});
    return empty;
}

std::shared_ptr<const WordSnapshot> WordSnapshot::Build(const SnapshotSource& source, SnapshotParts parts,
                                                        const WordSnapshot* reuse, const Progress& progress,
                                                        const StopFlag* stop, const Early& wordsReady)
{
    std::shared_ptr<WordSnapshot> s(new WordSnapshot());
    s->text_ = source.text ? source.text : std::make_shared<const std::string>();
    s->set_ = source.set ? source.set : std::make_shared<const TileSet>(TileSet::English());
    s->letterValues_ = source.letterValues;
    s->properNouns_ = source.properNouns;
    s->letters_ = LetterTable(s->letterValues_);
    s->store_ = source.store;
    if (reuse && (reuse->text_ != s->text_ || reuse->set_ != s->set_))
        reuse = nullptr;
    parts.ranks = parts.ranks && parts.index;

    // A scan walks the coded words, so it needs their codes kept; an index
    // codes each word itself as it is built.
    const bool scan = parts.scan;
    if (reuse && (!scan || reuse->coded_->Walkable()))
        s->coded_ = reuse->coded_;
    if (reuse && (parts.index || parts.stored) && reuse->indexAsked_) {
        s->index_ = reuse->index_;
        s->indexAsked_ = true;
        s->indexFromStore_ = reuse->indexFromStore_;
        s->indexKept_ = reuse->indexKept_;
    }
    if (reuse && (parts.ranks || parts.stored) && reuse->ranks_ && s->index_ == reuse->index_) {
        s->ranks_ = reuse->ranks_;
        s->ranksFromStore_ = reuse->ranksFromStore_;
        s->ranksKept_ = reuse->ranksKept_;
    }
    // The board alone depends on the proper nouns: the rest is the same words.
    if (reuse && parts.board && reuse->board_ && reuse->properNouns_ == s->properNouns_) {
        s->board_ = reuse->board_;
        s->boardFromStore_ = reuse->boardFromStore_;
        s->boardKept_ = reuse->boardKept_;
    }
    if (reuse)
        s->key_ = reuse->key_;
    // Parts kept by an earlier run are mapped rather than built: no word is
    // read or coded for them. The list is hashed for their key once.
    const bool storable = s->store_ && s->set_->Fingerprint() != 0;
    const auto key = [&s]() -> const SnapshotKey& {
        if (!s->key_)
            s->key_ = SnapshotKey::Of(*s->text_, *s->set_);
        return *s->key_;
    };
    if (storable && (parts.index || parts.stored) && !s->indexAsked_ && TileIndex::Fits(*s->text_)) {
        std::shared_ptr<const TileIndex> index = LoadIndex(*s->store_, key(), s->text_, s->set_);
        // A coding taken over must be the index's own, rule for rule.
        if (index && (!s->coded_ || s->coded_->CodingRules() == index->Coded().CodingRules())) {
            if (!s->coded_)
                s->coded_ = index->CodedPtr();
            s->index_ = std::move(index);
            s->indexAsked_ = true;
            s->indexFromStore_ = true;
            s->indexKept_ = NewFlag(true);
        }
    }
    if (parts.stored && s->index_) {
        parts.index = true;
        parts.scan = false; // the index answers in its place
    }
    if (storable && (parts.ranks || parts.stored) && !s->ranks_ && s->index_) {
        s->ranks_ = LoadRanks(*s->store_, RanksKey(key(), s->set_->Order()), s->index_->WordCount());
        s->ranksFromStore_ = s->ranks_ != nullptr;
        if (s->ranks_)
            s->ranksKept_ = NewFlag(true);
    }
    if (parts.board && !s->board_ && storable) {
        s->board_ = s->store_->LoadBoard(key().For(SnapshotPart::Board, s->properNouns_ ? 1u : 0u), *s->set_);
        s->boardFromStore_ = s->board_ != nullptr;
        if (s->board_)
            s->boardKept_ = NewFlag(true);
    }

    Shares shares;
    shares.wCoding = s->coded_ ? 0 : kCodingWeight;
    const bool buildIndex = parts.index && !s->indexAsked_ && TileIndex::Fits(*s->text_);
    shares.wIndex = buildIndex ? kIndexWeight : 0;
    shares.wRanks = parts.ranks && !s->ranks_ ? kRanksWeight : 0;
    const bool buildBoard = parts.board && !s->board_;
    shares.wBoard = buildBoard ? kBoardWeight : 0;

    // Reports the whole from the calling thread, and stops it when asked.
    std::size_t shown = 0;
    const auto report = [&] {
        CheckStop(stop);
        const std::size_t whole = shares.Whole();
        if (progress && whole != shown) {
            shown = whole;
            progress(whole, 1000);
        }
    };
    const auto into = [&report](std::size_t& share) -> Progress {
        return [&report, &share](std::size_t done, std::size_t total) {
            share = Thousandths(done, total);
            report();
        };
    };

    if (!s->coded_) {
        s->coded_ = std::make_shared<const CodedWords>(s->text_, s->set_, into(shares.coding), parts.scan);
        shares.coding = 1000;
        report();
    }

    // The word search's parts first, then the board's: one after the other,
    // so the build's peak is the larger of theirs rather than their sum (on
    // Polish 330 MB, where side by side they took 450 to 600 MB).
    if (buildIndex) {
        s->index_ = std::make_shared<const TileIndex>(s->coded_, into(shares.index));
        s->indexKept_ = NewFlag(false);
        shares.index = 1000;
        report();
    }
    if (parts.index)
        s->indexAsked_ = true;
    if (parts.ranks && !s->ranks_ && s->index_) {
        // This thread's own collator: threads do not share one.
        const std::shared_ptr<const Collation> order = s->set_->Order().Copy();
        s->ranks_ = RankIndexed(*s->index_, *order, stop);
        s->ranksKept_ = NewFlag(false);
        shares.ranks = 1000;
        report();
    }
    if (buildBoard) {
        // Searches need not wait for the board.
        if (wordsReady && (buildIndex || shares.wRanks != 0))
            wordsReady(s->WordsOnly());
        s->board_ = std::make_shared<const BoardWords>(*s->coded_, into(shares.board), stop, s->properNouns_);
        s->boardKept_ = NewFlag(false);
        shares.board = 1000;
        report();
    }

    s->SetPoints();
    if (progress)
        progress(1000, 1000);
    return s;
}

std::shared_ptr<const WordSnapshot> WordSnapshot::WordsOnly() const
{
    std::shared_ptr<WordSnapshot> words(new WordSnapshot());
    words->text_ = text_;
    words->set_ = set_;
    words->letterValues_ = letterValues_;
    words->properNouns_ = properNouns_;
    words->letters_ = letters_;
    words->coded_ = coded_;
    words->index_ = index_;
    words->ranks_ = ranks_;
    words->indexAsked_ = indexAsked_;
    words->store_ = store_;
    words->key_ = key_;
    words->edited_ = edited_;
    words->indexFromStore_ = indexFromStore_;
    words->ranksFromStore_ = ranksFromStore_;
    words->indexKept_ = indexKept_;
    words->ranksKept_ = ranksKept_;
    words->SetPoints();
    return words;
}

std::shared_ptr<const WordSnapshot> WordSnapshot::Edited(const WordSnapshot& from,
                                                         std::shared_ptr<const std::string> text, const LineEdit& edit,
                                                         SnapshotParts parts, const Progress& progress,
                                                         const StopFlag* stop, const Early& wordsReady)
{
    const std::string_view word = edit.word;
    const bool oneWord = !word.empty() && word.find_first_of(" \r\n\"") == std::string_view::npos;
    // A quote may join lines into one word: the edit could change others.
    if (!text || !from.index_ || parts.scan || !oneWord || from.text_->find('"') != std::string::npos ||
        !from.coded_->KeepsCoding(word, edit.insert))
        return nullptr;
    std::shared_ptr<WordSnapshot> s(new WordSnapshot());
    s->text_ = std::move(text);
    s->set_ = from.set_;
    s->letterValues_ = from.letterValues_;
    s->properNouns_ = from.properNouns_;
    s->letters_ = from.letters_;
    s->store_ = from.store_;
    s->edited_ = true;
    s->coded_ = std::make_shared<const CodedWords>(*from.coded_, s->text_);
    std::optional<AnagramIndex::WordId> id;
    s->index_ = TileIndex::Edited(*from.index_, s->coded_, edit, id);
    s->indexAsked_ = true;
    s->indexKept_ = NewFlag(false);
    CheckStop(stop);
    if (parts.ranks) {
        const std::shared_ptr<const Collation> order = s->set_->Order().Copy();
        if (from.ranks_ && !id)
            s->ranks_ = from.ranks_; // a word no tile covers: no id moves
        else if (from.ranks_)
            s->ranks_ = std::make_shared<const WordRanks>(WordRanks::Edited(
                *from.ranks_, edit.insert, *id, word,
                [index = s->index_.get()](AnagramIndex::WordId i) { return index->Word(i); }, *order));
        else
            s->ranks_ = RankIndexed(*s->index_, *order, stop);
        s->ranksKept_ = NewFlag(false);
    }
    s->SetPoints();
    if (parts.board) {
        if (wordsReady)
            wordsReady(s->WordsOnly());
        s->board_ = std::make_shared<const BoardWords>(*s->coded_, progress, stop, s->properNouns_);
        s->boardKept_ = NewFlag(false);
    }
    if (progress)
        progress(1000, 1000);
    return s;
}

void WordSnapshot::SetPoints()
{
    if (set_->PlaysBytes()) {
        for (char c = 'A'; c <= 'Z'; ++c) {
            try {
                tilePoints_[static_cast<unsigned char>(c)] = letters_.WordPoints(std::string_view(&c, 1));
            } catch (const Error& e) {
                if (pointsError_.empty())
                    pointsError_ = e.what();
            }
        }
    } else {
        for (std::size_t i = 0; i < set_->Tiles().size(); ++i)
            tilePoints_[static_cast<unsigned char>(set_->CodeOf(i))] = set_->Tiles()[i].points;
    }
}

std::shared_ptr<const WordSnapshot> WordSnapshot::With(SnapshotParts parts, const Progress& progress,
                                                       const StopFlag* stop) const
{
    parts.index = parts.index || indexAsked_;
    parts.ranks = parts.ranks || ranks_ != nullptr;
    parts.board = parts.board || board_ != nullptr;
    parts.scan = parts.scan || coded_->Walkable();
    return Build({text_, set_, letterValues_, properNouns_, store_}, parts, this, progress, stop);
}

void WordSnapshot::Keep(const StopFlag* stop) const
{
    if (!store_ || set_->Fingerprint() == 0 || text_->empty())
        return;
    // Each part once, whichever snapshot sharing it asks first.
    const auto first = [](const KeptFlag& kept) { return kept && !kept->exchange(true); };
    const bool index = index_ && first(indexKept_);
    const bool ranks = index_ && ranks_ && first(ranksKept_);
    const bool board = board_ && first(boardKept_);
    if (!index && !ranks && !board)
        return;
    try {
        // A file holds what a build of the list makes: an edit's coding
        // rules may differ from a new coding's (a letter code no word uses
        // any more), and then nothing of it is kept.
        // Both passes over a large list take a while: a newer list or a
        // closing window stops them.
        const Progress check = [stop](std::size_t, std::size_t) { CheckStop(stop); };
        CheckStop(stop);
        if (edited_ && CodedWords(text_, set_, check, false).CodingRules() != coded_->CodingRules())
            return;
        const SnapshotKey list = ListKey();
        if (index) {
            const SnapshotKey key = list.For(SnapshotPart::Words);
            // An edited index tests its edited words one by one: the file
            // gets the index a build makes.
            if (index_->Saveable())
                store_->Put(key, index_->Save(key));
            else
                store_->Put(key, TileIndex(coded_, check).Save(key));
        }
        if (ranks) {
            CheckStop(stop);
            const SnapshotKey key = RanksKey(list, set_->Order());
            SnapshotWriter w;
            ranks_->Save(w);
            store_->Put(key, w.Finish(key));
        }
        CheckStop(stop);
        if (board)
            store_->SaveBoard(list.For(SnapshotPart::Board, properNouns_ ? 1u : 0u), *board_, *set_);
    } catch (...) {
        // A cache that cannot be written is no cache: the next run builds.
    }
}

bool WordSnapshot::Has(SnapshotParts parts) const
{
    return (!parts.index || indexAsked_) && (!parts.ranks || ranks_ || (indexAsked_ && !index_)) &&
           (!parts.board || board_) && (!parts.scan || coded_->Walkable() || (parts.stored && index_));
}

TextEncoding WordSnapshot::Encoding() const { return coded_->Encoding(); }

int64_t WordSnapshot::Points(std::string_view word) const
{
    if (set_->PlaysBytes())
        return HasLowerAscii(word) ? letters_.WordPoints(UpperCase(word)) : letters_.WordPoints(word);
    std::string codes;
    if (!coded_->CodeWord(word, codes))
        throw Error(BytesToUtf8(word) + " cannot be laid with the " + set_->EnglishName() + " tiles");
    return set_->Points(codes);
}

std::size_t WordSnapshot::Bytes() const
{
    return coded_->ExtraBytes() + (index_ ? index_->Bytes() : 0) + (ranks_ ? ranks_->Bytes() : 0) +
           (board_ ? board_->Bytes() : 0);
}

} // namespace qv
