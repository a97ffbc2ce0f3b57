#pragma once
#include <string>

namespace qv {

enum class ReadResult {
    Ok,
    Missing,    // no such file (or a folder on the way is missing)
    Unreadable, // exists but cannot be read, or is not a regular file
};

// The whole file as bytes. Only regular files are read: a FIFO would block
// and a device such as /dev/zero would never end. On failure out is untouched.
ReadResult ReadWholeFile(const std::string& path, std::string& out);

} // namespace qv
