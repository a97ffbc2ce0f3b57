#include "base/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qv {

namespace {

bool WriteAll(int fd, const std::string& data)
{
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Rewrites an existing file where it stands, for a folder in which no
// temporary file can be made. Not atomic: a failure part-way leaves the file
// cut short, so it is only the fallback.
WriteResult WriteInPlace(const std::string& path, const std::string& data)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return WriteResult::CannotCreate;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return WriteResult::CannotCreate;
    }
    bool ok = ::ftruncate(fd, 0) == 0 && WriteAll(fd, data);
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    return ok ? WriteResult::Ok : WriteResult::WriteFailed;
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

    std::string tmpl = path + ".XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        // A writable file in a folder that is not: write it as editors do.
        if (exists && (errno == EACCES || errno == EPERM))
            return WriteInPlace(path, data);
        return WriteResult::CannotCreate;
    }
    const std::string tmp(name.data());

    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, exists ? (old.st_mode & 07777) : (0666 & ~mask));
    bool ok = WriteAll(fd, data);
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(tmp.c_str(), path.c_str()) == 0)
        return WriteResult::Ok;
    ::unlink(tmp.c_str());
    return WriteResult::WriteFailed;
}

} // namespace qv
