#include "settings/LeaveFiles.h"

#include "engine/equity/LeaveTable.h"
#include "engine/tiles/TileSet.h"
#include "settings/Locations.h"

#include <sys/stat.h>

namespace qv {

std::string LeaveTableFileName(const TileSet& set)
{
    std::string name = set.EnglishName();
    for (char& c : name)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return name + ".leaves";
}

std::optional<std::string> FindLeaveTable(const TileSet& set, const std::vector<std::string>& dataFolders)
{
    if (!set.HasCounts())
        return std::nullopt;
    for (const std::string& folder : SubFolders(dataFolders, "leaves")) {
        const std::string path = folder + "/" + LeaveTableFileName(set);
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            return path;
    }
    return std::nullopt;
}

std::shared_ptr<const LeaveTable> LoadBundledLeaveTable(const TileSet& set, const std::vector<std::string>& dataFolders)
{
    const std::optional<std::string> path = FindLeaveTable(set, dataFolders);
    return path ? LeaveTable::Load(*path, set) : nullptr;
}

} // namespace qv
