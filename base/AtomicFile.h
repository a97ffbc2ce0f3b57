#pragma once
#include <string>

namespace qv {

enum class WriteResult {
    Ok,
    CannotCreate, // the file (or its temporary sibling) could not be created
    WriteFailed,  // created, but writing or replacing failed part-way
};

// Writes data to a temporary file beside path and moves it over path only when
// it is complete, so a failed save leaves the old file byte for byte. An
// existing file keeps its permission bits. Where the folder allows no new file
// but the file itself is writable, the file is rewritten in place instead. A
// file that may not be written is never replaced.
WriteResult WriteFileAtomically(const std::string& path, const std::string& data);

} // namespace qv
