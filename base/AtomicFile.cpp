#include "base/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <ctime>
#include <unistd.h>
#include <vector>

namespace qv {

namespace {

// Every file a save makes carries one of these marks followed by mkstemp's six
// letters; a stale one is recognised by the whole name, never by a part.
constexpr const char* kTempMark = ".qvsave-";
constexpr std::size_t kRandomLetters = 6;

struct Fd {
    int fd = -1;
    Fd() = default;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Close(); }
    bool Close()
    {
        const bool ok = fd < 0 || ::close(fd) == 0;
        fd = -1;
        return ok;
    }
};

bool WriteAllAt(int fd, const char* p, std::size_t left, off_t at)
{
    while (left > 0) {
        const ssize_t n = ::pwrite(fd, p, left, at);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Copies the first size bytes of one file over the start of another.
bool CopyBytes(int from, int to, off_t size)
{
    std::vector<char> buf(1 << 20);
    off_t at = 0;
    while (at < size) {
        const std::size_t want = static_cast<std::size_t>(std::min<off_t>(size - at, static_cast<off_t>(buf.size())));
        const ssize_t n = ::pread(from, buf.data(), want, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        if (!WriteAllAt(to, buf.data(), static_cast<std::size_t>(n), at))
            return false;
        at += n;
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A rename or a new file is only durable once its folder is synced too.
void SyncFolder(const std::string& folder)
{
    const Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0)
        ::fsync(dir.fd); // some file systems refuse this; the data is synced
}

bool IsOurName(const char* name, const std::string& prefix)
{
    const std::size_t len = std::strlen(name);
    if (len != prefix.size() + kRandomLetters || std::strncmp(name, prefix.c_str(), prefix.size()) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < len; ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Removes what killed saves left in folder: regular files of ours, by their
// exact name, that no running save holds locked and, with minAge, that have
// not changed for that many seconds.
void RemoveStale(const std::string& folder, const std::string& prefix, int minAge = 0)
{
    const time_t before = ::time(nullptr) - minAge;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const int dfd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        if (!IsOurName(e->d_name, prefix))
            continue;
        const Fd f(::openat(dfd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat st {};
        if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        if (minAge > 0 && st.st_mtime > before)
            continue;
        if (::flock(f.fd, LOCK_EX | LOCK_NB) != 0)
            continue; // a save in progress
        // The name must still be the file we checked.
        struct stat now {};
        if (::fstatat(dfd, e->d_name, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == st.st_dev &&
            now.st_ino == st.st_ino)
            ::unlinkat(dfd, e->d_name, 0);
    }
    ::closedir(dir);
}

// Makes a new file from "<prefix>XXXXXX" and locks it, so that another save's
// clean-up leaves it alone while it is in use.
int MakeLockedTemp(const std::string& folder, const std::string& prefix, std::string& made)
{
    std::string tmpl = folder + "/" + prefix + std::string(kRandomLetters, 'X');
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    made = name.data();
    ::flock(fd, LOCK_EX);
    return fd;
}

// Where copies of files rewritten in place are kept while the rewrite runs:
// the user's cache, so that one killed part-way can be found after a restart.
std::string BackupFolder(bool create)
{
    std::string base;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        base = std::string(home) + "/.cache";
    else
        return {};
    std::string folder = base;
    for (const char* part : {"/quorvel", "/saves"}) {
        folder += part;
        if (create && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return {};
    }
    return folder;
}

// Backups of one file share a prefix made from its full path, so two files of
// one name in different folders never meet.
std::string BackupPrefix(const std::string& path)
{
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : path)
        h = (h ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return NameOf(path) + "." + hex + kTempMark;
}

// Rewrites an existing file where it stands, for a folder in which no
// temporary file can be made. A complete copy goes to the cache first; a
// failed write puts the old bytes back from it, and a save killed part-way
// leaves it there. Without a copy the file is not touched.
WriteResult WriteInPlace(const std::string& path, const std::string& data)
{
    const Fd fd(::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat st {};
    if (fd.fd < 0 || ::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return WriteResult::CannotCreate;

    const std::string folder = BackupFolder(true);
    if (folder.empty())
        return WriteResult::CannotCreate;
    const std::string prefix = BackupPrefix(path);
    std::string backup;
    Fd copy(MakeLockedTemp(folder, prefix, backup));
    if (copy.fd < 0)
        return WriteResult::CannotCreate;
    if (!CopyBytes(fd.fd, copy.fd, st.st_size) || ::fsync(copy.fd) != 0) {
        ::unlink(backup.c_str());
        return WriteResult::CannotCreate;
    }
    SyncFolder(folder);

    // Overwritten, not truncated first: the old blocks stay the file's, so
    // putting the old bytes back needs no new space.
    const off_t newSize = static_cast<off_t>(data.size());
    bool ok = WriteAllAt(fd.fd, data.data(), data.size(), 0);
    ok = ok && (newSize >= st.st_size || ::ftruncate(fd.fd, newSize) == 0);
    ok = ok && ::fsync(fd.fd) == 0;
    if (ok) {
        ::unlink(backup.c_str());
        copy.Close();
        RemoveStale(folder, prefix); // copies of this file from killed saves
        return WriteResult::Ok;
    }
    const bool restored =
        CopyBytes(copy.fd, fd.fd, st.st_size) && ::ftruncate(fd.fd, st.st_size) == 0 && ::fsync(fd.fd) == 0;
    if (restored)
        ::unlink(backup.c_str()); // otherwise the copy is the old file
    return WriteResult::WriteFailed;
}

} // namespace

WriteResult WriteFileAtomically(const std::string& target, const std::string& data)
{
    // Through a symbolic link the file it points to is replaced, not the link.
    std::string path = target;
    if (char* real = ::realpath(target.c_str(), nullptr)) {
        path = real;
        std::free(real);
    }
    // A directory (or anything else we cannot replace) is "cannot create".
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return WriteResult::CannotCreate;
    // Replacing the file would get round its permissions: a file we may not
    // write is not written, as a save in place would refuse it.
    if (exists && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return WriteResult::CannotCreate;

    const std::string folder = FolderOf(path);
    const std::string prefix = "." + NameOf(path) + kTempMark;
    RemoveStale(folder, prefix); // their space may be what this save needs
    std::string tmp;
    Fd fd(MakeLockedTemp(folder, prefix, tmp));
    if (fd.fd < 0) {
        // A writable file in a folder that is not: write it as editors do.
        if (exists && (errno == EACCES || errno == EPERM))
            return WriteInPlace(path, data);
        return WriteResult::CannotCreate;
    }

    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd.fd, exists ? (old.st_mode & 07777) : (0666 & ~mask));
    // Renamed while still open and locked, so no clean-up can take it first.
    bool ok = WriteAllAt(fd.fd, data.data(), data.size(), 0);
    ok = ok && ::fsync(fd.fd) == 0;
    ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(tmp.c_str());
    fd.Close();
    if (!ok)
        return WriteResult::WriteFailed;
    SyncFolder(folder);
    // Copies kept by an earlier save in place that was killed: the file is
    // whole again.
    if (const std::string backups = BackupFolder(false); !backups.empty())
        RemoveStale(backups, BackupPrefix(path));
    return WriteResult::Ok;
}

void RemoveKilledSaves(const std::string& target, int olderThanSeconds)
{
    if (target.empty())
        return;
    std::string path = target;
    if (char* real = ::realpath(target.c_str(), nullptr)) {
        path = real;
        std::free(real);
    }
    RemoveStale(FolderOf(path), "." + NameOf(path) + kTempMark, std::max(olderThanSeconds, 1));
}

} // namespace qv
