#include "engine/words/SnapshotFile.h"

#include "base/Hash.h"
#include "engine/tiles/TileSet.h"
#include "engine/words/BoardWords.h"

#include <cstring>

namespace qv {

namespace {

constexpr char kMagic[8] = {'Q', 'V', 'S', 'N', 'A', 'P', '\r', '\n'};
constexpr uint32_t kByteOrder = 0x01020304u;
constexpr std::size_t kHeader = 64, kTrailer = 8;

struct Header {
    char magic[8];
    uint32_t version;
    uint32_t byteOrder;
    uint64_t fileSize;
    uint64_t listSize;
    uint64_t listHash;
    uint64_t setHash;
    uint32_t options;
    uint32_t labels;
    uint32_t root;
    uint32_t edges;
};
static_assert(sizeof(Header) == kHeader, "the header is 64 bytes, no padding");

} // namespace

SnapshotKey SnapshotKey::Of(std::string_view text, const TileSet& set, uint32_t options)
{
    SnapshotKey k;
    k.listSize = text.size();
    k.listHash = HashBytes(text);
    k.setHash = set.Fingerprint();
    k.options = options;
    return k;
}

std::string SnapshotKey::FileName() const
{
    uint64_t h = HashBytes(std::string_view(reinterpret_cast<const char*>(&listHash), sizeof listHash), listSize);
    h = HashBytes(std::string_view(reinterpret_cast<const char*>(&setHash), sizeof setHash), h);
    h = HashBytes(std::string_view(reinterpret_cast<const char*>(&options), sizeof options), h);
    static const char* digits = "0123456789abcdef";
    std::string name;
    for (int shift = 60; shift >= 0; shift -= 4)
        name += digits[(h >> shift) & 15u];
    return name + ".qvsnap";
}

std::string WriteSnapshotFile(const SnapshotKey& key, const BoardWords& board, const TileSet& set)
{
    const WordGraph& g = board.Graph();
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.version = kSnapshotFileVersion;
    h.byteOrder = kByteOrder;
    h.fileSize = kHeader + g.EdgeCount() * sizeof(uint32_t) + kTrailer;
    h.listSize = key.listSize;
    h.listHash = key.listHash;
    h.setHash = key.setHash;
    h.options = key.options;
    h.labels = BoardWords::LabelCount(set);
    h.root = g.Root();
    h.edges = static_cast<uint32_t>(g.EdgeCount());
    std::string out(static_cast<std::size_t>(h.fileSize), '\0');
    std::memcpy(&out[0], &h, sizeof h);
    if (g.EdgeCount() > 0)
        std::memcpy(&out[kHeader], g.Edges(), g.EdgeCount() * sizeof(uint32_t));
    const uint64_t sum = HashBytes(std::string_view(out.data(), out.size() - kTrailer));
    std::memcpy(&out[out.size() - kTrailer], &sum, sizeof sum);
    return out;
}

std::shared_ptr<const BoardWords> ReadSnapshotFile(std::string_view bytes, std::shared_ptr<const void> owner,
                                                   const SnapshotKey& key, const TileSet& set)
{
    // Every field is checked before the next is trusted: the size first,
    // so that nothing is read past the end.
    if (bytes.size() < kHeader + kTrailer || reinterpret_cast<uintptr_t>(bytes.data()) % alignof(uint64_t) != 0)
        return nullptr;
    Header h{};
    std::memcpy(&h, bytes.data(), sizeof h);
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.version != kSnapshotFileVersion ||
        h.byteOrder != kByteOrder || h.fileSize != bytes.size())
        return nullptr;
    if (h.listSize != key.listSize || h.listHash != key.listHash || h.setHash != key.setHash ||
        h.options != key.options || h.labels != BoardWords::LabelCount(set))
        return nullptr;
    if (h.edges == 0 || (bytes.size() - kHeader - kTrailer) / sizeof(uint32_t) != h.edges ||
        (bytes.size() - kHeader - kTrailer) % sizeof(uint32_t) != 0)
        return nullptr;
    uint64_t sum = 0;
    std::memcpy(&sum, bytes.data() + bytes.size() - kTrailer, sizeof sum);
    if (sum != HashBytes(bytes.substr(0, bytes.size() - kTrailer)))
        return nullptr;
    const auto* edges = reinterpret_cast<const uint32_t*>(bytes.data() + kHeader);
    std::optional<WordGraph> graph = WordGraph::FromEdges(std::move(owner), edges, h.edges, h.root, h.labels);
    if (!graph)
        return nullptr;
    return std::make_shared<const BoardWords>(set, std::move(*graph));
}

} // namespace qv
