#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace qv {

// A regular file mapped read-only into memory: its bytes are read by the
// pages they are on, when they are first touched, and shared with every
// other process mapping the same file. The mapping stays valid while the
// object lives, whatever happens to the file's name (a writer that replaces
// the file renames a new one over it; this one's pages stay).
class MappedFile {
public:
    // Null when the file is missing, unreadable, not a regular file, empty
    // or larger than `most` bytes.
    static std::shared_ptr<const MappedFile> Open(const std::string& path, std::size_t most);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view Bytes() const { return {static_cast<const char*>(data_), size_}; }

private:
    MappedFile(void* data, std::size_t size) : data_(data), size_(size) {}
    void* data_;
    std::size_t size_;
};

} // namespace qv
