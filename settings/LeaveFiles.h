#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class LeaveTable;
class TileSet;

// The file a set's own leave table has among the bundled data: the set's
// English name in lower case, ".leaves" ("english.leaves").
std::string LeaveTableFileName(const TileSet& set);

// The set's table in the first of the data folders' leaves/ that has one;
// none when no folder does. Only the set's own table is looked for: another
// language's values would keep tiles this one cannot place.
std::optional<std::string> FindLeaveTable(const TileSet& set, const std::vector<std::string>& dataFolders);

// That table read, or null when there is none. Throws qv::Error for a file
// that is there but no table of this set.
std::shared_ptr<const LeaveTable> LoadBundledLeaveTable(const TileSet& set, const std::vector<std::string>& dataFolders);

} // namespace qv
