#pragma once
#include "engine/words/WordSnapshot.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qv {

// Past this the cache folder's oldest files are dropped.
inline constexpr uint64_t kSnapshotCacheLimit = uint64_t{1} << 30;

// Prepared parts kept in a folder (CacheFolder()), one file for each list,
// tile set, part and option (SnapshotKey::FileName), in the format of
// engine/words/SnapshotFile.h. A file is mapped, checked against the whole
// key and its checksum, and used only when all match; anything else is as
// if there were none, and the build that follows writes a good file over
// it. Files are written whole under a temporary name and renamed into
// place, so two processes writing one leave one good file and a reader
// keeps the pages it mapped. A missing or read-only folder only means
// nothing is kept. Each file used is touched, and after each write the
// files least recently used are dropped while the folder holds more than
// `limit` bytes of them.
class SnapshotCache : public SnapshotStore {
public:
    explicit SnapshotCache(std::string folder, uint64_t limit = kSnapshotCacheLimit);
    // The user's (CacheFolder of this process's environment); null when
    // there is no such folder.
    static std::shared_ptr<const SnapshotCache> ForUser();

    Kept Find(const SnapshotKey& key) const override;
    void Used(const SnapshotKey& key) const override;
    void Put(const SnapshotKey& key, const std::string& bytes) const override;

    const std::string& Folder() const { return folder_; }
    std::string PathOf(const SnapshotKey& key) const { return folder_ + "/" + key.FileName(); }
    // Drops the least recently used files until the rest fit the limit;
    // `keep` (a file name) stays whatever its age.
    void Trim(const std::string& keep = {}) const;

private:
    std::string folder_;
    uint64_t limit_;
};

} // namespace qv
