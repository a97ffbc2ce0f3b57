#pragma once
#include <string>

namespace qv {

enum class WriteResult {
    Ok,
    CannotCreate, // the file (or its temporary sibling) could not be created
    WriteFailed,  // created, but writing or replacing failed part-way
};

// Writes data to a temporary file beside path and moves it over path only when
// it is complete, so a failed save leaves the old file byte for byte; the
// folder is synced after the move. An existing file keeps its permission bits.
// Where the folder allows no new file but the file itself is writable, the
// file is rewritten in place after a complete copy of it was kept in the
// user's cache folder (XDG_CACHE_HOME, else ~/.cache, then quorvel/saves): a
// failed write puts the old bytes back, a killed one leaves the copy there.
// Without such a copy the file is not touched (CannotCreate). A file that may
// not be written is never replaced. Temporary files and copies that killed
// saves left of this file are removed by its next save.
WriteResult WriteFileAtomically(const std::string& path, const std::string& data);

// At a start: removes the temporary files that killed saves of `path` left
// beside it, as its next save would. Only ours by their whole name, regular
// files of this user that no save under way holds locked, and unchanged for
// `olderThanSeconds` (a save just begun may not hold its lock yet). The
// copies of files rewritten in place stay: after a killed rewrite one may be
// the only whole copy.
void RemoveKilledSaves(const std::string& path, int olderThanSeconds = 120);

} // namespace qv
