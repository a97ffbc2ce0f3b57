#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace qv {

enum class ReadResult {
    Ok,
    Missing,    // no such file (or a folder on the way is missing)
    Unreadable, // exists but cannot be read, or is not a regular file
};

// The whole file as bytes. Only regular files are read: a FIFO would block
// and a device such as /dev/zero would never end. On failure out is untouched.
// progress, when given, hears the bytes read so far of the file's size
// every few megabytes, so a window can paint while a large file is read.
ReadResult ReadWholeFile(const std::string& path, std::string& out,
                         const std::function<void(std::size_t done, std::size_t total)>& progress = {});
// A text file's bytes before its first NUL, which ends the text: what
// follows is never read, so a large file behind a NUL costs nothing. Reads
// at most `most` + 1 bytes: a longer text comes back cut there, for the
// caller to refuse without having held the whole file.
// `spare`: room left in out's capacity for that many bytes past the file's
// (at most its size again), so that a caller may grow the text in place;
// left untouched, the room costs no memory.
ReadResult ReadTextFile(const std::string& path, std::string& out, std::size_t most,
                        const std::function<void(std::size_t done, std::size_t total)>& progress = {},
                        std::size_t spare = 0);

} // namespace qv
