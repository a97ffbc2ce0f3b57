#include "engine/words/TileIndex.h"

#include "engine/text/Parallel.h"
#include "engine/words/CodedWords.h"
#include "engine/words/SnapshotFile.h"
#include "engine/text/Tokenizer.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace qv {

bool TileIndex::Fits(const std::string& text)
{
    // A word's tiles take a byte of text each at least: the codes fit too.
    return text.size() < std::numeric_limits<uint32_t>::max();
}

TileIndex::TileIndex(std::shared_ptr<const CodedWords> coded, const Progress& progress, Threads threads)
    : coded_(std::move(coded)), plain_(coded_->Plain())
{
    const std::string& text = *coded_->Text();
    // A large list is coded in two halves at once, cut after a line end.
    // A quote may join words across lines, so a text with one is read whole.
    std::size_t cut = text.size();
    if (TwoThreads(threads, text.size(), kTwoThreadsFrom) && text.find('"') == std::string::npos) {
        const std::size_t end = text.find('\n', text.size() / 2);
        if (end != std::string::npos)
            cut = end + 1;
    }
    struct Part {
        AnagramIndex::Builder builder;
        LargeVector<uint32_t> at; // where each word starts in the text
        LargeVector<uint8_t> len;
    };
    Part parts[2];
    // Coding the words is the first half of the progress, the build the
    // second; the first part's bytes stand for the whole text.
    const Progress none;
    const std::size_t whole = std::max<std::size_t>(text.size(), 1);
    const Progress coding = ProgressPart(progress, 0, whole, 2 * whole);
    const Progress building = ProgressPart(progress, whole, 2 * whole, 2 * whole);
    // The words of text[from, to); only the calling thread reports progress.
    const auto code = [&](Part& part, std::size_t from, std::size_t to, bool report) {
        // About one word in ten bytes; tiles fewer than the text's bytes.
        // The first part has room for the second's, which joins it.
        const std::size_t bytes = report ? text.size() : to - from;
        part.builder.Reserve(bytes, bytes / 10);
        part.at.reserve(bytes / 10);
        part.len.reserve(bytes / 10);
        ProgressTicker ticker(report ? coding : none, to);
        const std::string_view words(text.data(), to);
        std::string codes;
        std::size_t pos = from + 1;
        for (std::string_view word = NextWord(words, pos); !word.empty(); word = NextWord(words, pos)) {
            if (!coded_->CodeWord(word, codes))
                continue; // no tiles cover it: no id
            part.at.push_back(static_cast<uint32_t>(word.data() - text.data()));
            part.len.push_back(static_cast<uint8_t>(std::min<std::size_t>(word.size(), kLong)));
            ticker.Step(part.at.back());
            part.builder.Add(codes);
        }
    };
    InParallel(
        cut != text.size(), [&] { code(parts[0], 0, cut, true); },
        [&] { code(parts[1], cut, text.size(), false); });
    AnagramIndex::Builder& builder = parts[0].builder;
    LargeVector<uint32_t>& at = parts[0].at;
    LargeVector<uint8_t> len;
    len.swap(parts[0].len);
    // The parts join and the way back is laid out between reports: each step
    // takes tens of milliseconds on a list of millions of words.
    const auto between = [&] {
        if (progress)
            progress(whole, 2 * whole);
    };
    between();
    builder.Append(std::move(parts[1].builder));
    between();
    at.insert(at.end(), parts[1].at.begin(), parts[1].at.end());
    len.insert(len.end(), parts[1].len.begin(), parts[1].len.end());
    parts[1] = Part();
    count_ = at.size();
    len.shrink_to_fit();
    wordLen_ = ReadOnlyArray<uint8_t>(std::move(len));
    between();
    SetStarts(at);
    between();
    index_ = builder.Build(threads, building);
    if (progress)
        progress(2 * whole, 2 * whole);
}

void TileIndex::SetStarts(LargeVector<uint32_t>& at)
{
    // Steps within a block of 32 words where they fit in 16 bits.
    bool narrow = true;
    for (std::size_t k = 0; k < at.size() && narrow; ++k)
        narrow = at[k] - at[k & ~((std::size_t{1} << kBlockBits) - 1)] <= 0xFFFF;
    if (narrow) {
        LargeVector<uint32_t> blockAt((at.size() >> kBlockBits) + 1);
        LargeVector<uint16_t> step(at.size());
        for (std::size_t k = 0; k < at.size(); ++k) {
            const std::size_t first = k & ~((std::size_t{1} << kBlockBits) - 1);
            if (k == first)
                blockAt[k >> kBlockBits] = at[k];
            step[k] = static_cast<uint16_t>(at[k] - at[first]);
        }
        LargeVector<uint32_t>().swap(at);
        blockAt_ = ReadOnlyArray<uint32_t>(std::move(blockAt));
        step_ = ReadOnlyArray<uint16_t>(std::move(step));
    } else {
        at.shrink_to_fit();
        wordAt_ = ReadOnlyArray<uint32_t>(std::move(at));
    }
}

std::shared_ptr<const TileIndex> TileIndex::Edited(const TileIndex& from, std::shared_ptr<const CodedWords> coded,
                                                   const LineEdit& edit, std::optional<AnagramIndex::WordId>& id)
{
    std::shared_ptr<TileIndex> to(new TileIndex());
    to->coded_ = std::move(coded);
    to->plain_ = to->coded_->Plain();
    to->index_ = from.index_;
    std::string codes;
    const bool covered = to->coded_->CodeWord(edit.word, codes);
    // The ids of the words that start before the line keep theirs.
    std::size_t e = 0, hi = from.count_;
    while (e < hi) {
        const std::size_t mid = e + (hi - e) / 2;
        if (from.At(static_cast<AnagramIndex::WordId>(mid)) < edit.at)
            e = mid + 1;
        else
            hi = mid;
    }
    id.reset();
    if (covered)
        id = static_cast<AnagramIndex::WordId>(e);
    const std::size_t count = from.count_ + (covered ? (edit.insert ? 1 : std::size_t{0}) : 0) -
                              (covered && !edit.insert ? 1 : 0);
    LargeVector<uint32_t> at(count);
    LargeVector<uint8_t> lens(count);
    for (std::size_t k = 0; k < count; ++k) {
        std::size_t old = k;
        std::size_t start = 0;
        uint8_t len = 0;
        if (edit.insert && covered && k == e) {
            start = edit.at;
            len = static_cast<uint8_t>(std::min<std::size_t>(edit.word.size(), kLong));
        } else {
            if (covered && k >= e)
                old = edit.insert ? k - 1 : k + 1;
            start = from.At(static_cast<AnagramIndex::WordId>(old));
            len = from.wordLen_[old];
            if (start >= edit.at)
                start = edit.insert ? start + edit.bytes : start - edit.bytes;
        }
        at[k] = static_cast<uint32_t>(start);
        lens[k] = len;
    }
    to->wordLen_ = ReadOnlyArray<uint8_t>(std::move(lens));
    to->count_ = count;
    to->SetStarts(at);
    if (covered) {
        if (edit.insert)
            to->index_.Insert(static_cast<AnagramIndex::WordId>(e), codes);
        else
            to->index_.Erase(static_cast<AnagramIndex::WordId>(e));
    }
    return to;
}

namespace {

// The coding rules and the way back's shape, beside the tables.
struct WordsRecord {
    uint32_t encoding;
    uint32_t flags; // 1 English, 2 plain, 4 quoted
    uint32_t extras;
    uint32_t zero;
    uint64_t count;
    char32_t extra[CodedWords::kExtraCodes];
};

} // namespace

std::string TileIndex::Save(const SnapshotKey& key) const
{
    const CodedWords::Rules rules = coded_->CodingRules();
    WordsRecord record{};
    record.encoding = rules.encoding == TextEncoding::Latin1 ? 1 : 0;
    record.flags = (rules.english ? 1u : 0u) | (rules.plain ? 2u : 0u) | (rules.quoted ? 4u : 0u);
    record.extras = static_cast<uint32_t>(std::min(rules.extra.size(), CodedWords::kExtraCodes));
    record.count = count_;
    std::copy(rules.extra.begin(), rules.extra.begin() + record.extras, record.extra);
    SnapshotWriter w;
    std::string scratch;
    w.Add(&record, sizeof record);
    index_.Save(w, scratch);
    w.AddTable(blockAt_);
    w.AddTable(step_);
    w.AddTable(wordAt_);
    w.AddTable(wordLen_);
    return w.Finish(key);
}

std::shared_ptr<const TileIndex> TileIndex::Load(std::string_view bytes, std::shared_ptr<const void> owner,
                                                 const SnapshotKey& key, std::shared_ptr<const std::string> text,
                                                 std::shared_ptr<const TileSet> set)
{
    std::optional<SnapshotReader> r = SnapshotReader::Open(bytes, std::move(owner), key, 8);
    WordsRecord record{};
    if (!r || !r->Record(record) || record.encoding > 1 || record.flags > 7 || record.zero != 0 ||
        record.extras > CodedWords::kExtraCodes || !text || !set)
        return nullptr;
    CodedWords::Rules rules;
    rules.encoding = record.encoding == 1 ? TextEncoding::Latin1 : TextEncoding::Utf8;
    rules.english = (record.flags & 1u) != 0;
    rules.plain = (record.flags & 2u) != 0;
    rules.quoted = (record.flags & 4u) != 0;
    rules.extra.assign(record.extra, record.extra + record.extras);
    if (!rules.Sound() || rules.english != set->PlaysBytes())
        return nullptr;
    std::optional<AnagramIndex> index = AnagramIndex::Load(*r);
    if (!index || index->WordCount() != record.count)
        return nullptr;
    const auto table = [&r](auto& out) {
        using T = std::remove_const_t<std::remove_pointer_t<decltype(out.data())>>;
        const T* data = nullptr;
        std::size_t n = 0;
        if (!r->Take(data, n))
            return false;
        out = ReadOnlyArray<T>(data, n, r->Owner());
        return true;
    };
    std::shared_ptr<TileIndex> to(new TileIndex());
    if (!table(to->blockAt_) || !table(to->step_) || !table(to->wordAt_) || !table(to->wordLen_))
        return nullptr;
    to->coded_ = std::make_shared<const CodedWords>(std::move(text), std::move(set), rules);
    to->plain_ = rules.plain;
    to->index_ = std::move(*index);
    to->count_ = static_cast<std::size_t>(record.count);
    if (!to->Sound())
        return nullptr;
    return to;
}

bool TileIndex::Sound() const
{
    const std::size_t size = coded_->Text()->size();
    // No more words than bytes: the tables' sizes are checked against that.
    if (count_ > size || wordLen_.size() != count_)
        return false;
    if (wordAt_.empty()) {
        if (step_.size() != count_ || blockAt_.size() != (count_ >> kBlockBits) + 1)
            return false;
    } else if (wordAt_.size() != count_ || !step_.empty() || !blockAt_.empty()) {
        return false;
    }
    // Each word inside the text, after the one before (IdOf and Edited
    // search the starts); a long word's end is found again by the tokenizer,
    // which stays inside the text.
    std::size_t next = 0;
    for (std::size_t id = 0; id < count_; ++id) {
        const std::size_t at = At(static_cast<AnagramIndex::WordId>(id));
        const std::size_t len = wordLen_[id];
        if (at < next || len == 0 || at >= size || len > size - at)
            return false;
        next = at + 1;
    }
    return true;
}

std::string_view TileIndex::Word(AnagramIndex::WordId id) const
{
    const std::string& text = *coded_->Text();
    const std::size_t at = At(id);
    if (wordLen_[id] != kLong)
        return std::string_view(text.data() + at, wordLen_[id]);
    // From its first byte the tokenizer cuts the same word again: quotes
    // start off at every call.
    std::size_t pos = at + 1;
    return NextWord(text, pos);
}

void TileIndex::Words(const std::vector<AnagramIndex::WordId>& ids, std::vector<std::string_view>& words) const
{
    // Thousands of answers: each word's place looked up without a call, into
    // room made once.
    const char* const text = coded_->Text()->data();
    const std::size_t from = words.size();
    words.resize(from + ids.size());
    std::string_view* out = words.data() + from;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const AnagramIndex::WordId id = ids[i];
        const uint8_t len = wordLen_[id];
        out[i] = len != kLong ? std::string_view(text + At(id), len) : Word(id);
    }
}

std::string_view TileIndex::Codes(AnagramIndex::WordId id, std::string& buffer) const
{
    const std::string_view word = Word(id);
    if (plain_)
        return word;
    coded_->CodeWord(word, buffer);
    return buffer;
}

std::size_t TileIndex::Bytes() const
{
    return index_.Bytes() + (blockAt_.capacity() + wordAt_.capacity()) * sizeof(uint32_t) +
           step_.capacity() * sizeof(uint16_t) + wordLen_.capacity();
}

std::optional<AnagramIndex::WordId> TileIndex::IdOf(std::string_view word) const
{
    const std::string& text = *coded_->Text();
    if (word.data() < text.data() || word.data() > text.data() + text.size())
        return std::nullopt;
    const auto at = static_cast<std::size_t>(word.data() - text.data());
    // Words start in the text in id order.
    std::size_t lo = 0, hi = count_;
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (At(static_cast<AnagramIndex::WordId>(mid)) < at)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo == count_ || At(static_cast<AnagramIndex::WordId>(lo)) != at ||
        Word(static_cast<AnagramIndex::WordId>(lo)).size() != word.size())
        return std::nullopt;
    return static_cast<AnagramIndex::WordId>(lo);
}

} // namespace qv
