#pragma once
#include "engine/tiles/TileSet.h"

#include <string>
#include <vector>

namespace qv {

// A tile-set file of a folder, for the Tile Set menu.
struct TileSetEntry {
    std::string path;
    std::string englishName;
    std::string ownName;
};
// The sets of the *.tiles files in the folders that read without error:
// English first, then the other built-in sets in their fixed order, then any
// others by English name. Of files of the same name the first folder's is
// the one (read or not), so a user's copy hides the bundled one. A folder
// that cannot be read adds nothing.
std::vector<TileSetEntry> ListTileSets(const std::vector<std::string>& folders);

// The tile folders' sets, read once when made: the menu and every lookup by
// name use these entries instead of parsing each file again. A file added
// later is seen by a new catalogue.
class TileCatalogue {
public:
    explicit TileCatalogue(std::vector<std::string> folders);

    const std::vector<std::string>& Folders() const { return folders_; }
    const std::vector<TileSetEntry>& Entries() const { return entries_; }

    // A set named by its English or own name in any letter case ("spanish",
    // "Español") among the entries, else English by name (compiled in, so
    // there without a file), or else a file path. Throws qv::Error
    // "Unknown tile set <name>" when none, or the file's error.
    TileSet Find(const std::string& nameOrPath) const;
    // The set a settings value names (as Find); English when the value is
    // empty, unknown or its file cannot be read, so an old settings file
    // plays as before. Never throws.
    TileSet ForSetting(const std::string& value) const;

private:
    std::vector<std::string> folders_;
    std::vector<TileSetEntry> entries_;
};

// The leave table installed for a set, empty when there is none: beside a
// set file of a tiles/ folder, leaves/<the file's name>.leaves next to that
// folder (data/tiles/spanish.tiles: data/leaves/spanish.leaves); beside any
// other set file, <its name>.leaves in its folder; for the English set
// compiled in, leaves/english.leaves of the first data folder holding one.
std::string LeaveTableFor(const TileSet& set, const std::vector<std::string>& dataFolders);

} // namespace qv
