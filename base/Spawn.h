#pragma once
#include <string>
#include <vector>

namespace qv {

// Starts `program` with `args` (argv[1] on) in a session of its own, its
// standard streams on /dev/null, and does not wait for it: work that may
// outlive the caller, away from its terminal. The descriptor `keep` (-1:
// none) stays open in it, so a lock taken on it is held until it exits.
// False when it could not be started.
bool SpawnDetached(const std::string& program, const std::vector<std::string>& args, int keep = -1);

// A lock file held for as long as it is open: for work that one process at
// a time should do. Taken without waiting; Held() is false when another
// process holds it or the file cannot be made.
class FileLock {
public:
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool Held() const { return fd_ >= 0; }
    // The lock's descriptor, for a process that is to hold it on.
    int Descriptor() const { return fd_; }

private:
    int fd_ = -1;
};

} // namespace qv
