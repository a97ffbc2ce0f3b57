#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class BoardWords;
class TileSet;

// The prepared parts a file may hold, one part a file: the window builds
// the index and the board, a batch the index and the ranks, and each is
// kept as it is built.
enum class SnapshotPart : uint32_t {
    Board = 1, // the board's word graph
    Words = 2, // the coding rules, the anagram index and the way back to the words
    Ranks = 3, // the indexed words' places in A-Z order
};

// What a kept part was made from: a file is used only for the very same
// list, tile set, part and options.
struct SnapshotKey {
    uint64_t listSize = 0;
    uint64_t listHash = 0; // HashBytes of the list's text
    uint64_t setHash = 0;  // TileSet::Fingerprint()
    // Options that change which words the graph holds: bit 0, the names
    // and abbreviations kept (SnapshotSource::properNouns). 0 for the
    // word search's parts, which hold every word.
    uint32_t options = 0;
    SnapshotPart part = SnapshotPart::Board;
    // What else the part depends on: for the ranks, their collation and the
    // coding the ids come from (a hash of both).
    uint64_t detail = 0;

    // The board graph's key of a list's text played with a set.
    static SnapshotKey Of(std::string_view text, const TileSet& set, uint32_t options = 0);
    // The same list and set, another part.
    SnapshotKey For(SnapshotPart p, uint32_t opts = 0, uint64_t det = 0) const
    {
        SnapshotKey k = *this;
        k.part = p;
        k.options = opts;
        k.detail = det;
        return k;
    }
    // The file's name for this key: different keys, different names (but a
    // file is still checked against the whole key).
    std::string FileName() const;
    bool operator==(const SnapshotKey& o) const
    {
        return listSize == o.listSize && listHash == o.listHash && setHash == o.setHash && options == o.options &&
               part == o.part && detail == o.detail;
    }
};

// A prepared part kept in a file that the next run maps instead of building
// it again. Every part has the same frame, in the machine's byte order:
//
//   offset  size  field
//        0     8  "QVSNAP\r\n"
//        8     4  format version (kSnapshotFileVersion)
//       12     4  0x01020304, so another byte order is refused
//       16     8  the file's size
//       24    40  the key: list size, list hash, set hash, options (4),
//                 part (4), detail (8)
//       64     8  the section count S (4), 0 (4)
//       72   16S  each section's offset and size in bytes
//          ...    the sections, each at a multiple of 64 bytes
//     end-8    8  HashBytes of every byte before it
//
// Mapped, a section's tables are used where they lie: nothing is copied and
// no word is read or coded. Sections are the part's own: see
// WriteSnapshotFile (the board) and TileIndex::Save, WordRanks::Save.
inline constexpr uint32_t kSnapshotFileVersion = 2;

// Collects a part's sections, then frames them.
class SnapshotWriter {
public:
    // The bytes are copied by Finish: they must live until then.
    void Add(const void* data, std::size_t bytes)
    {
        sections_.emplace_back(static_cast<const char*>(data), bytes);
    }
    template <typename Table>
    void AddTable(const Table& t)
    {
        Add(t.data(), t.size() * sizeof(*t.data()));
    }
    std::string Finish(const SnapshotKey& key) const;

private:
    std::vector<std::string_view> sections_;
};

// Writes a frame's size, key and checksum over `n` bytes (at least the
// header and the checksum), as Finish leaves them: the rest stays as it is.
// For tools that make frames of their own bytes (the fuzz targets).
void SealSnapshotBytes(char* bytes, std::size_t n, const SnapshotKey& key);

// A part's sections in a file's bytes, taken in order; a file is read only
// when its frame is whole and its every field and checksum as they must be.
class SnapshotReader {
public:
    // Nothing unless the frame matches the key exactly and holds `sections`
    // sections that lie inside it, each 8-byte aligned.
    static std::optional<SnapshotReader> Open(std::string_view bytes, std::shared_ptr<const void> owner,
                                              const SnapshotKey& key, std::size_t sections);
    // The next section; Take fails (false) when its size is not a whole
    // number of T or when there is none left.
    std::string_view Next();
    template <typename T>
    bool Take(const T*& data, std::size_t& count)
    {
        const std::string_view s = Next();
        if (s.size() % sizeof(T) != 0 || s.data() == nullptr)
            return false;
        data = reinterpret_cast<const T*>(s.data());
        count = s.size() / sizeof(T);
        return true;
    }
    // A fixed-size record, copied out.
    template <typename T>
    bool Record(T& out)
    {
        const std::string_view s = Next();
        if (s.size() != sizeof(T))
            return false;
        std::memcpy(&out, s.data(), sizeof(T));
        return true;
    }
    const std::shared_ptr<const void>& Owner() const { return owner_; }

private:
    SnapshotReader() = default;
    std::vector<std::string_view> sections_;
    std::size_t next_ = 0;
    std::shared_ptr<const void> owner_;
};

// The file's bytes for the board words of a key.
std::string WriteSnapshotFile(const SnapshotKey& key, const BoardWords& board, const TileSet& set);
// The board words in bytes a file held, `owner` keeping them alive; null
// unless every field is as it must be for this key and set (size, magic,
// version, byte order, key, checksum, and edges that keep a walk inside
// them): a damaged, truncated, older or foreign file is never used.
std::shared_ptr<const BoardWords> ReadSnapshotFile(std::string_view bytes, std::shared_ptr<const void> owner,
                                                   const SnapshotKey& key, const TileSet& set);

} // namespace qv
