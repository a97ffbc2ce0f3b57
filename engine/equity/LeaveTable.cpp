#include "engine/equity/LeaveTable.h"

#include "base/AtomicFile.h"
#include "base/Error.h"
#include "base/FileRead.h"
#include "engine/tiles/TileSet.h"

#include <cmath>

namespace qv {

namespace {

constexpr const char* kMagic = "quorvel-leaves";
// Header lines are short; a file whose first lines are not is no table.
constexpr std::size_t kMaxHeaderLine = 4096;
constexpr int kMaxHeaderLines = 32;

bool ParseU64(std::string_view s, uint64_t& out)
{
    if (s.empty() || s.size() > 19)
        return false;
    out = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
        out = out * 10 + static_cast<uint64_t>(c - '0');
    }
    return true;
}

} // namespace

LeaveTable::LeaveTable(const TileSet& set)
    : index_(std::make_shared<const LeaveIndex>(set)), bag_(BagLine(set)), values_(index_->Size(), 0)
{
    info_.set = set.EnglishName();
}

std::string LeaveTable::BagLine(const TileSet& set)
{
    std::string line;
    for (const Tile& t : set.Tiles())
        line += (line.empty() ? "" : " ") + t.letters + "=" + std::to_string(t.count);
    return line + " #=" + std::to_string(set.Blanks());
}

void LeaveTable::Set(uint32_t rank, double points)
{
    const double scaled = std::round(points * 256.0);
    values_[rank] = static_cast<int16_t>(std::max(-32767.0, std::min(32767.0, scaled)));
}

std::string LeaveTable::Serialise() const
{
    std::string out = std::string(kMagic) + " " + std::to_string(kVersion) + "\n";
    out += "set " + info_.set + "\n";
    out += "bag " + bag_ + "\n";
    out += "leaves " + std::to_string(values_.size()) + "\n";
    out += "generations " + std::to_string(info_.generations) + "\n";
    out += "games " + std::to_string(info_.games) + "\n";
    out += "seed " + std::to_string(info_.seed) + "\n";
    std::string command = info_.command;
    for (char& c : command)
        if (c == '\n' || c == '\r')
            c = ' ';
    out += "command " + command + "\n\n";
    const std::size_t at = out.size();
    out.resize(at + values_.size() * 2);
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const auto v = static_cast<uint16_t>(values_[i]);
        out[at + 2 * i] = static_cast<char>(v & 0xFF);
        out[at + 2 * i + 1] = static_cast<char>(v >> 8);
    }
    return out;
}

void LeaveTable::Save(const std::string& path) const
{
    if (WriteFileAtomically(path, Serialise()) != WriteResult::Ok)
        throw Error("Cannot write file " + path);
}

std::shared_ptr<const LeaveTable> LeaveTable::Parse(std::string_view bytes, const std::string& origin,
                                                    const TileSet& set)
{
    const auto fail = [&origin](const std::string& what) { return Error(origin + ": " + what); };
    if (!set.HasCounts())
        throw fail("the tile set " + set.EnglishName() + " gives no tile counts, so it has no leave table");
    auto table = std::make_shared<LeaveTable>(set);
    std::size_t pos = 0;
    bool seen[8] = {};
    uint64_t leaves = 0;
    for (int line = 0;; ++line) {
        if (line == kMaxHeaderLines)
            throw fail("no end to the header (an empty line) in its first " + std::to_string(kMaxHeaderLines) +
                       " lines");
        const std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos || end - pos > kMaxHeaderLine)
            throw fail(line == 0 ? "not a leave table (no quorvel-leaves line)" : "the header is cut short");
        const std::string_view text = bytes.substr(pos, end - pos);
        pos = end + 1;
        if (line == 0) {
            if (text.substr(0, 15) != "quorvel-leaves ")
                throw fail("not a leave table (no quorvel-leaves line)");
            if (text.substr(15) != std::to_string(kVersion))
                throw fail("a leave table of version " + std::string(text.substr(15, 10)) + ", not " +
                           std::to_string(kVersion));
            continue;
        }
        if (text.empty())
            break;
        const std::size_t space = text.find(' ');
        const std::string_view key = text.substr(0, space);
        const std::string_view value = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        static const char* const kKeys[] = {"set", "bag", "leaves", "generations", "games", "seed", "command"};
        int k = 0;
        while (k < 7 && key != kKeys[k])
            ++k;
        if (k == 7)
            continue; // a later version's line: not ours to read
        if (seen[k])
            throw fail("the header gives " + std::string(kKeys[k]) + " twice");
        seen[k] = true;
        uint64_t n = 0;
        switch (k) {
        case 0:
            table->info_.set = std::string(value);
            break;
        case 1:
            if (value != table->bag_)
                throw fail("a table of other tiles than " + set.EnglishName() + "'s (its bag: " +
                           std::string(value.substr(0, 200)) + ")");
            break;
        case 2:
            if (!ParseU64(value, leaves))
                throw fail("the number of leaves is no number");
            break;
        case 3:
            if (!ParseU64(value, n) || n > 1000000)
                throw fail("the number of generations is no number");
            table->info_.generations = static_cast<int32_t>(n);
            break;
        case 4:
            if (!ParseU64(value, table->info_.games))
                throw fail("the number of games is no number");
            break;
        case 5:
            if (!ParseU64(value, table->info_.seed))
                throw fail("the seed is no number");
            break;
        default:
            table->info_.command = std::string(value);
        }
    }
    if (!seen[1] || !seen[2])
        throw fail("the header gives no " + std::string(!seen[1] ? "bag" : "number of leaves"));
    if (leaves != table->values_.size())
        throw fail("the header counts " + std::to_string(leaves) + " leaves where the bag has " +
                   std::to_string(table->values_.size()));
    if (bytes.size() - pos != 2 * table->values_.size())
        throw fail("the values take " + std::to_string(bytes.size() - pos) + " bytes, not " +
                   std::to_string(2 * table->values_.size()));
    for (std::size_t i = 0; i < table->values_.size(); ++i) {
        const auto lo = static_cast<unsigned char>(bytes[pos + 2 * i]);
        const auto hi = static_cast<unsigned char>(bytes[pos + 2 * i + 1]);
        table->values_[i] = static_cast<int16_t>(static_cast<uint16_t>(lo | hi << 8));
    }
    return table;
}

std::shared_ptr<const LeaveTable> LeaveTable::Load(const std::string& path, const TileSet& set)
{
    std::string bytes;
    if (ReadWholeFile(path, bytes) != ReadResult::Ok)
        throw Error("Cannot open file " + path);
    return Parse(bytes, path, set);
}

} // namespace qv
