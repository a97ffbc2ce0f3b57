#include "base/FileRead.h"

#include "base/Memory.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

ReadResult ReadWholeFile(const std::string& path, std::string& out,
                         const std::function<void(std::size_t done, std::size_t total)>& progress)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer. It changes
    // nothing for a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return (errno == ENOENT || errno == ENOTDIR) ? ReadResult::Missing : ReadResult::Unreadable;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadResult::Unreadable;
    }
    std::string data;
    // One byte more than the size, so that the read reaching end of file
    // needs no second allocation; a file that grows meanwhile still reads
    // completely. Huge pages first: a list of tens of megabytes costs
    // thousands of page faults otherwise.
    const std::size_t size = static_cast<std::size_t>(st.st_size);
    data.reserve(size + 1);
    AdviseHugePages(data.data(), data.capacity());
    // With progress, the buffer grows a step at a time: its first writes
    // fault its pages in, which on a large file takes long enough to show.
    constexpr std::size_t kStep = std::size_t{8} << 20;
    data.resize(progress ? std::min(size + 1, kStep) : size + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == data.size())
            data.resize(data.size() <= size ? std::min(size + 1, data.size() + kStep) : data.size() * 2);
        const ssize_t n = ::read(fd, data.data() + used, data.size() - used);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return ReadResult::Unreadable;
        }
        if (n == 0)
            break;
        used += static_cast<std::size_t>(n);
        if (progress)
            progress(std::min(used, size), size);
    }
    ::close(fd);
    data.resize(used);
    out.swap(data);
    return ReadResult::Ok;
}

} // namespace qv
