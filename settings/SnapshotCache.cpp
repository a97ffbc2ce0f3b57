#include "settings/SnapshotCache.h"

#include "base/AtomicFile.h"
#include "base/MappedFile.h"
#include "settings/Locations.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace qv {

namespace {

constexpr const char* kSuffix = ".qvsnap";
// No file is mapped past this: an index holds a few bytes a byte of its list,
// and a list is under 4 GB.
constexpr std::size_t kLargestFile = std::size_t{1} << 36;

bool OurName(const std::string& name)
{
    const std::size_t n = std::char_traits<char>::length(kSuffix);
    return name.size() > n && name.compare(name.size() - n, n, kSuffix) == 0 && name[0] != '.';
}

} // namespace

SnapshotCache::SnapshotCache(std::string folder, uint64_t limit) : folder_(std::move(folder)), limit_(limit) {}

std::shared_ptr<const SnapshotCache> SnapshotCache::ForUser()
{
    const std::string folder = CacheFolder(CurrentEnv());
    return folder.empty() ? nullptr : std::make_shared<const SnapshotCache>(folder);
}

SnapshotStore::Kept SnapshotCache::Find(const SnapshotKey& key) const
{
    const std::shared_ptr<const MappedFile> file = MappedFile::Open(PathOf(key), kLargestFile);
    if (!file)
        return {};
    return {file->Bytes(), file};
}

void SnapshotCache::Used(const SnapshotKey& key) const
{
    // The last to be dropped. A folder that may not be written keeps the
    // old time, which does no harm.
    ::utimensat(AT_FDCWD, PathOf(key).c_str(), nullptr, 0);
}

void SnapshotCache::Put(const SnapshotKey& key, const std::string& bytes) const
{
    if (!CreateFolders(folder_))
        return;
    if (WriteFileAtomically(PathOf(key), bytes, ReplaceOnly{}) == WriteResult::Ok)
        Trim(key.FileName());
}

void SnapshotCache::Trim(const std::string& keep) const
{
    struct Entry {
        std::string name;
        uint64_t size;
        int64_t used; // nanoseconds
    };
    std::vector<Entry> entries;
    uint64_t total = 0;
    DIR* dir = ::opendir(folder_.c_str());
    if (dir == nullptr)
        return;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        struct stat st {};
        if (!OurName(name) || ::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode))
            continue;
        const auto size = static_cast<uint64_t>(st.st_size);
        total += size;
        entries.push_back({name, size, static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec});
    }
    ::closedir(dir);
    if (total <= limit_)
        return;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
    for (const Entry& e : entries) {
        if (total <= limit_)
            break;
        if (e.name == keep)
            continue;
        if (::unlink((folder_ + "/" + e.name).c_str()) == 0)
            total -= e.size;
    }
}

} // namespace qv
