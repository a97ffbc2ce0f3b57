#include "base/FileRead.h"

#include "base/Memory.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

ReadResult Read(const std::string& path, std::string& out, bool endAtNul, std::size_t most,
                const std::function<void(std::size_t done, std::size_t total)>& progress, std::size_t spare = 0)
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
    // With progress, the buffer grows a step at a time: its first writes
    // fault its pages in, which on a large file takes long enough to show.
    // So it does when a NUL may end the text, and the whole file is set
    // aside only once the first step has none: a large file behind an early
    // NUL costs one step.
    constexpr std::size_t kStep = std::size_t{8} << 20;
    const std::size_t size = std::min(static_cast<std::size_t>(st.st_size), most);
    spare = std::min(spare, size);
    data.reserve(endAtNul ? std::min(size + 1, kStep) : size + 1 + spare);
    AdviseHugePages(data.data(), data.capacity());
    data.resize(progress || endAtNul ? std::min(size + 1, kStep) : size + 1);
    std::size_t used = 0;
    for (;;) {
        if (used > most)
            break;
        if (used == data.size()) {
            if (data.capacity() < size + 1) {
                data.reserve(size + 1 + spare);
                AdviseHugePages(data.data(), data.capacity());
            }
            data.resize(data.size() <= size ? std::min(size + 1, data.size() + kStep)
                                            : std::min(data.size() * 2, most + 1));
        }
        const ssize_t n = ::read(fd, data.data() + used, data.size() - used);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return ReadResult::Unreadable;
        }
        if (n == 0)
            break;
        if (endAtNul) {
            if (const void* nul = std::memchr(data.data() + used, '\0', static_cast<std::size_t>(n))) {
                used = static_cast<std::size_t>(static_cast<const char*>(nul) - data.data());
                break;
            }
        }
        used += static_cast<std::size_t>(n);
        if (progress)
            progress(std::min(used, size), size);
    }
    ::close(fd);
    data.resize(used);
    out.swap(data);
    return ReadResult::Ok;
}

} // namespace

ReadResult ReadWholeFile(const std::string& path, std::string& out,
                         const std::function<void(std::size_t done, std::size_t total)>& progress)
{
    return Read(path, out, false, std::numeric_limits<std::size_t>::max() - 1, progress);
}

ReadResult ReadTextFile(const std::string& path, std::string& out, std::size_t most,
                        const std::function<void(std::size_t done, std::size_t total)>& progress, std::size_t spare)
{
    return Read(path, out, true, std::min(most, std::numeric_limits<std::size_t>::max() - 1), progress, spare);
}

} // namespace qv
