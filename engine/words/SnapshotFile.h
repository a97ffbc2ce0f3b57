#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qv {

class BoardWords;
class TileSet;

// What a kept board graph was made from: a file is used only for the very
// same list, tile set and options.
struct SnapshotKey {
    uint64_t listSize = 0;
    uint64_t listHash = 0; // HashBytes of the list's text
    uint64_t setHash = 0;  // TileSet::Fingerprint()
    // Options that change which words the graph holds: bit 0, the names
    // and abbreviations kept (SnapshotSource::properNouns).
    uint32_t options = 0;

    // Of a list's text played with a set.
    static SnapshotKey Of(std::string_view text, const TileSet& set, uint32_t options = 0);
    // The file's name for this key: different keys, different names (but a
    // file is still checked against the whole key).
    std::string FileName() const;
    bool operator==(const SnapshotKey& o) const
    {
        return listSize == o.listSize && listHash == o.listHash && setHash == o.setHash && options == o.options;
    }
};

// The board part of a prepared list kept in a file that the next run maps
// instead of building the graph again (about 100 ms on the bundled list,
// a second on Polish). The file is the graph's flat edge array behind a
// fixed header, in the machine's byte order:
//
//   offset  size  field
//        0     8  "QVSNAP\r\n"
//        8     4  format version (kSnapshotFileVersion)
//       12     4  0x01020304, so another byte order is refused
//       16     8  the file's size
//       24    32  the key: list size, list hash, set hash, options (4), and
//                 the set's label count (4)
//       56     4  the graph's root
//       60     4  the edge count N
//       64    4N  the edges
//    64+4N     8  HashBytes of every byte before it
//
// Mapped, the edges are used where they lie: no word is read or coded.
inline constexpr uint32_t kSnapshotFileVersion = 1;

// The file's bytes for the board words of a key.
std::string WriteSnapshotFile(const SnapshotKey& key, const BoardWords& board, const TileSet& set);
// The board words in bytes a file held, `owner` keeping them alive; null
// unless every field is as it must be for this key and set (size, magic,
// version, byte order, key, checksum, and edges that keep a walk inside
// them): a damaged, truncated, older or foreign file is never used.
std::shared_ptr<const BoardWords> ReadSnapshotFile(std::string_view bytes, std::shared_ptr<const void> owner,
                                                   const SnapshotKey& key, const TileSet& set);

} // namespace qv
