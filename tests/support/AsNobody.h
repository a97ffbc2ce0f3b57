#pragma once
#include <sys/types.h>
#include <unistd.h>

// Root ignores permission bits, so a test about them drops to the user nobody
// for its body (only the effective ids change; the destructor takes them
// back). As any other user it changes nothing: the bits already bind.
class AsNobody {
public:
    AsNobody()
    {
        if (::geteuid() != 0)
            return;
        groupDropped_ = ::setegid(kNobody) == 0;
        dropped_ = groupDropped_ && ::seteuid(kNobody) == 0;
        ok_ = dropped_;
    }
    ~AsNobody()
    {
        if (dropped_) {
            [[maybe_unused]] const int u = ::seteuid(0);
        }
        if (groupDropped_) {
            [[maybe_unused]] const int g = ::setegid(0);
        }
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;
    // False when running as root and the ids could not be changed: the
    // permission bits would not be enforced.
    bool ok() const { return ok_; }

private:
    static constexpr uid_t kNobody = 65534;
    bool groupDropped_ = false;
    bool dropped_ = false;
    bool ok_ = true;
};
