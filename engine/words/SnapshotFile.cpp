#include "engine/words/SnapshotFile.h"

#include "base/Hash.h"
#include "engine/tiles/TileSet.h"
#include "engine/words/BoardWords.h"

#include <cstring>

namespace qv {

namespace {

constexpr char kMagic[8] = {'Q', 'V', 'S', 'N', 'A', 'P', '\r', '\n'};
constexpr uint32_t kByteOrder = 0x01020304u;
constexpr std::size_t kHeader = 72, kTrailer = 8, kAlign = 64;
// No part has more.
constexpr std::size_t kMostSections = 16;

struct Header {
    char magic[8];
    uint32_t version;
    uint32_t byteOrder;
    uint64_t fileSize;
    uint64_t listSize;
    uint64_t listHash;
    uint64_t setHash;
    uint32_t options;
    uint32_t part;
    uint64_t detail;
    uint32_t sections;
    uint32_t zero;
};
static_assert(sizeof(Header) == kHeader, "the header is 72 bytes, no padding");

struct Section {
    uint64_t offset;
    uint64_t size;
};

// The board's own fields.
struct BoardRecord {
    uint32_t root;
    uint32_t labels;
};

std::size_t Aligned(std::size_t n) { return (n + kAlign - 1) / kAlign * kAlign; }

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
    const auto mix = [](uint64_t h, const auto& field) {
        return HashBytes(std::string_view(reinterpret_cast<const char*>(&field), sizeof field), h);
    };
    uint64_t h = mix(listSize, listHash);
    h = mix(h, setHash);
    h = mix(h, options);
    // The board's names stay as they were; other parts get names of their own.
    if (part != SnapshotPart::Board || detail != 0) {
        h = mix(h, part);
        h = mix(h, detail);
    }
    static const char* digits = "0123456789abcdef";
    std::string name;
    for (int shift = 60; shift >= 0; shift -= 4)
        name += digits[(h >> shift) & 15u];
    return name + ".qvsnap";
}

std::string SnapshotWriter::Finish(const SnapshotKey& key) const
{
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.version = kSnapshotFileVersion;
    h.byteOrder = kByteOrder;
    h.sections = static_cast<uint32_t>(sections_.size());
    std::vector<Section> table(sections_.size());
    std::size_t at = Aligned(kHeader + table.size() * sizeof(Section));
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        table[i] = {at, sections_[i].size()};
        at = Aligned(at + sections_[i].size());
    }
    // The size, the key and the checksum are sealed in last.
    std::string out(at + kTrailer, '\0');
    std::memcpy(&out[0], &h, sizeof h);
    if (!table.empty())
        std::memcpy(&out[kHeader], table.data(), table.size() * sizeof(Section));
    for (std::size_t i = 0; i < sections_.size(); ++i)
        if (!sections_[i].empty())
            std::memcpy(&out[table[i].offset], sections_[i].data(), sections_[i].size());
    SealSnapshotBytes(out.data(), out.size(), key);
    return out;
}

void SealSnapshotBytes(char* bytes, std::size_t n, const SnapshotKey& key)
{
    if (n < kHeader + kTrailer)
        return;
    Header h{};
    std::memcpy(&h, bytes, sizeof h);
    h.fileSize = n;
    h.listSize = key.listSize;
    h.listHash = key.listHash;
    h.setHash = key.setHash;
    h.options = key.options;
    h.part = static_cast<uint32_t>(key.part);
    h.detail = key.detail;
    std::memcpy(bytes, &h, sizeof h);
    const uint64_t sum = HashBytes(std::string_view(bytes, n - kTrailer));
    std::memcpy(bytes + n - kTrailer, &sum, sizeof sum);
}

std::optional<SnapshotReader> SnapshotReader::Open(std::string_view bytes, std::shared_ptr<const void> owner,
                                                   const SnapshotKey& key, std::size_t sections)
{
    // Every field is checked before the next is trusted: the size first,
    // so that nothing is read past the end.
    if (bytes.size() < kHeader + kTrailer || reinterpret_cast<uintptr_t>(bytes.data()) % alignof(uint64_t) != 0)
        return std::nullopt;
    Header h{};
    std::memcpy(&h, bytes.data(), sizeof h);
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.version != kSnapshotFileVersion ||
        h.byteOrder != kByteOrder || h.fileSize != bytes.size() || h.zero != 0)
        return std::nullopt;
    if (h.listSize != key.listSize || h.listHash != key.listHash || h.setHash != key.setHash ||
        h.options != key.options || h.part != static_cast<uint32_t>(key.part) || h.detail != key.detail)
        return std::nullopt;
    if (h.sections != sections || sections > kMostSections ||
        kHeader + sections * sizeof(Section) > bytes.size() - kTrailer)
        return std::nullopt;
    const std::size_t body = bytes.size() - kTrailer;
    SnapshotReader r;
    std::size_t end = kHeader + sections * sizeof(Section);
    for (std::size_t i = 0; i < sections; ++i) {
        Section s{};
        std::memcpy(&s, bytes.data() + kHeader + i * sizeof(Section), sizeof s);
        // In order, apart, inside and aligned.
        if (s.offset < end || s.offset % kAlign != 0 || s.offset > body || s.size > body - s.offset)
            return std::nullopt;
        r.sections_.push_back(bytes.substr(static_cast<std::size_t>(s.offset), static_cast<std::size_t>(s.size)));
        end = static_cast<std::size_t>(s.offset + s.size);
    }
    uint64_t sum = 0;
    std::memcpy(&sum, bytes.data() + body, sizeof sum);
    if (sum != HashBytes(bytes.substr(0, body)))
        return std::nullopt;
    r.owner_ = std::move(owner);
    return r;
}

std::string_view SnapshotReader::Next()
{
    return next_ < sections_.size() ? sections_[next_++] : std::string_view();
}

std::string WriteSnapshotFile(const SnapshotKey& key, const BoardWords& board, const TileSet& set)
{
    const WordGraph& g = board.Graph();
    const BoardRecord record{g.Root(), BoardWords::LabelCount(set)};
    SnapshotWriter w;
    w.Add(&record, sizeof record);
    w.Add(g.Edges(), g.EdgeCount() * sizeof(uint32_t));
    return w.Finish(key);
}

std::shared_ptr<const BoardWords> ReadSnapshotFile(std::string_view bytes, std::shared_ptr<const void> owner,
                                                   const SnapshotKey& key, const TileSet& set)
{
    std::optional<SnapshotReader> r = SnapshotReader::Open(bytes, std::move(owner), key, 2);
    BoardRecord record{};
    const uint32_t* edges = nullptr;
    std::size_t count = 0;
    if (!r || !r->Record(record) || !r->Take(edges, count) || record.labels != BoardWords::LabelCount(set))
        return nullptr;
    std::optional<WordGraph> graph = WordGraph::FromEdges(r->Owner(), edges, count, record.root, record.labels);
    if (!graph)
        return nullptr;
    return std::make_shared<const BoardWords>(set, std::move(*graph));
}

} // namespace qv
