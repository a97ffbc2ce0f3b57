#include "settings/TileCatalogue.h"

#include "base/Error.h"
#include "engine/text/StrUtil.h"
#include "engine/tiles/TileSetFile.h"
#include "settings/Locations.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>
#include <unicode/uchar.h>

namespace qv {

namespace {

// The built-in sets after English, in the order the menu lists them.
constexpr const char* kBuiltInOrder[] = {"spanish", "catalan", "french",     "german",
                                         "italian", "polish",  "portuguese", "dutch"};

std::size_t Rank(const TileSetEntry& e, bool bytes)
{
    if (bytes)
        return 0;
    const std::string stem = std::filesystem::path(e.path).stem().string();
    const std::size_t n = std::size(kBuiltInOrder);
    for (std::size_t i = 0; i < n; ++i)
        if (stem == kBuiltInOrder[i])
            return i + 1;
    return n + 1;
}

// Case-insensitive by Unicode case folding.
std::u32string Folded(std::string_view utf8)
{
    std::u32string out;
    ForEachCodePoint(utf8, TextEncoding::Utf8, [&out](char32_t cp) {
        out += static_cast<char32_t>(u_foldCase(static_cast<UChar32>(cp), U_FOLD_CASE_DEFAULT));
    });
    return out;
}

} // namespace

std::vector<TileSetEntry> ListTileSets(const std::vector<std::string>& folders)
{
    std::vector<std::pair<std::size_t, TileSetEntry>> found;
    std::set<std::string> seen; // file names
    for (const std::string& folder : folders) {
        std::error_code ec;
        std::filesystem::directory_iterator it(folder, ec), end;
        for (; !ec && it != end; it.increment(ec)) {
            const std::filesystem::path& p = it->path();
            if (p.extension() != ".tiles" || !seen.insert(p.filename().string()).second)
                continue;
            try {
                const TileSet set = LoadTileSet(p.string());
                TileSetEntry e{p.string(), set.EnglishName(), set.OwnName()};
                const std::size_t rank = Rank(e, set.PlaysBytes());
                found.emplace_back(rank, std::move(e));
            } catch (const Error&) {
                // A file that does not read is not offered.
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return a.second.englishName != b.second.englishName ? a.second.englishName < b.second.englishName
                                                            : a.second.path < b.second.path;
    });
    std::vector<TileSetEntry> out;
    for (auto& f : found)
        out.push_back(std::move(f.second));
    return out;
}

TileCatalogue::TileCatalogue(std::vector<std::string> folders)
    : folders_(std::move(folders)), entries_(ListTileSets(folders_))
{
}

TileSet TileCatalogue::Find(const std::string& nameOrPath) const
{
    const std::u32string wanted = Folded(nameOrPath);
    if (!wanted.empty()) {
        for (const TileSetEntry& e : entries_)
            if (Folded(e.englishName) == wanted || Folded(e.ownName) == wanted)
                return LoadTileSet(e.path);
    }
    if (wanted == Folded(kEnglishTileSet))
        return TileSet::English();
    std::error_code ec;
    if (!nameOrPath.empty() && std::filesystem::exists(nameOrPath, ec))
        return LoadTileSet(nameOrPath);
    throw Error("Unknown tile set " + nameOrPath);
}

TileSet TileCatalogue::ForSetting(const std::string& value) const
{
    if (value.empty())
        return TileSet::English();
    try {
        return Find(value);
    } catch (const Error&) {
        return TileSet::English();
    }
}

std::string LeaveTableFor(const TileSet& set, const std::vector<std::string>& dataFolders)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> candidates;
    if (set.Path().empty()) {
        std::string name = set.EnglishName();
        std::transform(name.begin(), name.end(), name.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        for (const std::string& folder : SubFolders(dataFolders, "leaves"))
            candidates.push_back(fs::path(folder) / (name + ".leaves"));
    } else {
        const fs::path file(set.Path());
        const fs::path folder = file.parent_path();
        const std::string name = file.stem().string() + ".leaves";
        candidates.push_back(folder.filename() == "tiles" ? folder.parent_path() / "leaves" / name : folder / name);
    }
    for (const fs::path& p : candidates) {
        std::error_code ec;
        if (fs::is_regular_file(p, ec))
            return p.string();
    }
    return {};
}

} // namespace qv
