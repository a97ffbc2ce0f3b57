// The reader of kept word-search parts (TileIndex::Load, WordRanks::Load;
// the frame of engine/words/SnapshotFile.h). Input: a byte, then a file's
// bytes. Bit 0 of the byte seals them first as a file of the list below
// would be (the key, the size and the checksum made right), so that what
// is past them is reached: the rules and tables. Bit 1 reads them as the
// list's ranks rather than its index. An index read is queried and every
// answer's word must lie in the list's text; ranks read must sort.
#include "FuzzTemp.h"
#include "base/Hash.h"
#include "engine/text/Collation.h"
#include "engine/tiles/TileSet.h"
#include "engine/words/AnagramIndex.h"
#include "engine/words/CodedWords.h"
#include "engine/words/SnapshotFile.h"
#include "engine/words/TileIndex.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Lower case, letters beyond Latin-1 (extra codes), a quote-free list with
// a word longer than the trie's depth.
const std::shared_ptr<const std::string>& List()
{
    static const auto text = std::make_shared<const std::string>(
        "at\r\nTA\r\neat\r\ntea\r\nATE\r\neast\r\nseat\r\n\xC5\x82\xC3\xB3\x64\xC5\xBA\r\nz\xC5\xBC\r\n" +
        std::string(70, 'a') + "b\r\n");
    return text;
}

void CheckWord(const qv::TileIndex& index, qv::AnagramIndex::WordId id)
{
    const std::string& text = *List();
    FUZZ_CHECK(id < index.WordCount());
    const std::string_view w = index.Word(id);
    FUZZ_CHECK(w.data() >= text.data() && w.data() + w.size() <= text.data() + text.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static const auto english = std::make_shared<const qv::TileSet>(qv::TileSet::English());
    static const qv::SnapshotKey list = qv::SnapshotKey::Of(*List(), *english);
    static const qv::SnapshotKey words = list.For(qv::SnapshotPart::Words);
    static const qv::SnapshotKey ranks =
        list.For(qv::SnapshotPart::Ranks, 0, qv::HashBytes(english->Order().Identity()));
    static const qv::TileIndex built(std::make_shared<const qv::CodedWords>(List(), english, qv::Progress{}, false));
    if (size == 0)
        return 0;
    const bool asRanks = (data[0] & 2) != 0;
    const qv::SnapshotKey& key = asRanks ? ranks : words;
    // Aligned as a mapping is.
    std::vector<uint64_t> buffer((size - 1 + 7) / 8 + 1, 0);
    char* bytes = reinterpret_cast<char*>(buffer.data());
    std::memcpy(bytes, data + 1, size - 1);
    const std::size_t n = size - 1;
    if ((data[0] & 1) != 0 && n >= 80)
        qv::SealSnapshotBytes(bytes, n, key);
    const std::string_view file(bytes, n);
    if (asRanks) {
        std::optional<qv::SnapshotReader> r = qv::SnapshotReader::Open(file, nullptr, key, 1);
        if (!r)
            return 0;
        const std::optional<qv::WordRanks> read = qv::WordRanks::Load(*r, built.WordCount());
        if (!read)
            return 0;
        std::vector<qv::AnagramIndex::WordId> ids(built.WordCount());
        std::iota(ids.begin(), ids.end(), qv::AnagramIndex::WordId{0});
        read->Sort(ids);
        for (std::size_t i = 1; i < ids.size(); ++i)
            FUZZ_CHECK(read->Rank(ids[i - 1]) < read->Rank(ids[i]));
        return 0;
    }
    const std::shared_ptr<const qv::TileIndex> index = qv::TileIndex::Load(file, nullptr, words, List(), english);
    if (!index)
        return 0;
    const qv::AnagramIndex& a = index->Anagrams();
    for (const char* rack : {"AET#", "ZZ##", "A", "########"})
        for (const qv::SearchKind kind : {qv::SearchKind::Rack, qv::SearchKind::AllTiles}) {
            const qv::AnagramIndex::RackHits hits = a.Rack(rack, kind);
            for (qv::AnagramIndex::WordId id : hits.words)
                CheckWord(*index, id);
        }
    for (qv::AnagramIndex::WordId id : a.PatternCandidates("AE#", "?A*", 12))
        CheckWord(*index, id);
    for (std::size_t id = 0; id < index->WordCount(); ++id) {
        std::string codes;
        index->Codes(static_cast<qv::AnagramIndex::WordId>(id), codes);
        FUZZ_CHECK(index->IdOf(index->Word(static_cast<qv::AnagramIndex::WordId>(id))).has_value());
    }
    return 0;
}
