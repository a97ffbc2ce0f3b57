#pragma once
// Points XDG_CACHE_HOME at a fresh folder for one test, open to every user so
// that a test run as nobody can keep its copies there; puts the old value
// back at the end.
#include "tests/support/ScratchFolder.h"

#include <filesystem>
#include <optional>
#include <stdlib.h>
#include <string>
#include <vector>

namespace qvtest {

class CacheFolder {
public:
    CacheFolder()
    {
        if (const char* old = ::getenv("XDG_CACHE_HOME"))
            old_ = old;
        std::filesystem::permissions(scratch_.Root(), std::filesystem::perms::all);
        ::setenv("XDG_CACHE_HOME", scratch_.Root().c_str(), 1);
    }
    ~CacheFolder()
    {
        if (old_)
            ::setenv("XDG_CACHE_HOME", old_->c_str(), 1);
        else
            ::unsetenv("XDG_CACHE_HOME");
    }
    CacheFolder(const CacheFolder&) = delete;
    CacheFolder& operator=(const CacheFolder&) = delete;

    const std::filesystem::path& Root() const { return scratch_.Root(); }
    // Where saves in place keep their copies.
    std::filesystem::path Saves() const { return scratch_.Root() / "quorvel" / "saves"; }
    // The copies kept there, by their full paths.
    std::vector<std::filesystem::path> Copies() const
    {
        std::vector<std::filesystem::path> found;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(Saves(), ec))
            found.push_back(e.path());
        return found;
    }

private:
    ScratchFolder scratch_{"qvcache"};
    std::optional<std::string> old_;
};

} // namespace qvtest
