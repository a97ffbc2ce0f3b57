#include "settings/Locations.h"

#include "settings/StoredSettings.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Set by the build: the data folder relative to the installed executable's
// folder, the folder the executable is built in, and the source data folder.
#ifndef QV_INSTALLED_DATA_FROM_BIN
#define QV_INSTALLED_DATA_FROM_BIN "../share/quorvel"
#endif
#ifndef QV_BUILD_DIR
#define QV_BUILD_DIR ""
#endif
#ifndef QV_SOURCE_DATA_DIR
#define QV_SOURCE_DATA_DIR ""
#endif

namespace qv {

namespace {

bool Exists(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool IsFolder(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool SameFolder(const std::string& a, const std::string& b)
{
    struct stat sa {};
    struct stat sb {};
    return !a.empty() && !b.empty() && ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 &&
           S_ISDIR(sa.st_mode) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// With the effective ids: what this process may do, not its real user.
bool CanCreateFilesIn(const std::string& folder)
{
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::string Canonical(const std::string& path)
{
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return path;
    std::string out(real);
    std::free(real);
    return out;
}

std::string WithSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    std::vector<char> buf(16384);
    struct passwd pw {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

} // namespace

Env CurrentEnv()
{
    Env env;
    env.home = HomeFolder();
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"))
        env.xdgConfigHome = xdg;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"))
        env.xdgCacheHome = xdg;
    return env;
}

std::string CacheFolder(const Env& env)
{
    if (!env.xdgCacheHome.empty() && env.xdgCacheHome[0] == '/')
        return env.xdgCacheHome + "/quorvel";
    if (!env.home.empty() && env.home[0] == '/')
        return env.home + "/.cache/quorvel";
    return {};
}

bool InstalledLayout(const std::string& exeDir)
{
    return IsFolder(WithSlash(exeDir) + QV_INSTALLED_DATA_FROM_BIN);
}

std::string SettingsFilePath(const std::string& exeDir, const Env& env)
{
    const std::string beside = WithSlash(exeDir) + kSettingsFileName;
    // An installed program's folder is writable to root alone; a file left
    // there by one root run would become every user's unwritable settings.
    if (Exists(beside) || (CanCreateFilesIn(exeDir) && !InstalledLayout(exeDir)))
        return beside;
    std::string base;
    if (!env.xdgConfigHome.empty() && env.xdgConfigHome.front() == '/')
        base = env.xdgConfigHome;
    else if (!env.home.empty())
        base = WithSlash(env.home) + ".config";
    else
        return beside; // nowhere better: the close reports that it cannot write
    return WithSlash(base) + "quorvel/" + kSettingsFileName;
}

BuildTree ThisBuildTree() { return {QV_BUILD_DIR, QV_SOURCE_DATA_DIR}; }

std::vector<std::string> DataFolders(const std::string& exeDir, const BuildTree& build)
{
    std::vector<std::string> folders{kCurrentFolder};
    const auto add = [&folders](std::string folder) {
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        for (const std::string& listed : folders)
            if (listed == folder || SameFolder(listed, folder))
                return;
        folders.push_back(std::move(folder));
    };
    if (SameFolder(exeDir, build.binaryDir) && IsFolder(build.dataDir))
        add(build.dataDir);
    if (InstalledLayout(exeDir))
        add(Canonical(WithSlash(exeDir) + QV_INSTALLED_DATA_FROM_BIN));
    if (!exeDir.empty())
        add(WithSlash(exeDir) + "data");
    return folders;
}

std::vector<std::string> DataFolders() { return DataFolders(ExecutableDir()); }

std::vector<std::string> SubFolders(const std::vector<std::string>& folders, const std::string& sub)
{
    std::vector<std::string> out;
    out.reserve(folders.size());
    for (const std::string& folder : folders)
        out.push_back(WithSlash(folder) + sub);
    return out;
}

std::string FindDataFile(const std::string& path, const std::vector<std::string>& folders)
{
    if (path.empty() || path.front() == '/')
        return path;
    std::string name = path;
    while (name.size() > 2 && name.compare(0, 2, "./") == 0)
        name.erase(0, 2);
    for (const std::string& folder : folders) {
        const std::string candidate = folder == kCurrentFolder ? path : WithSlash(folder) + name;
        if (Exists(candidate))
            return candidate;
    }
    return path;
}

std::string NameToOpen(const std::string& typed, const std::string& defaultExtension)
{
    const auto slash = typed.find_last_of('/');
    const std::string last = slash == std::string::npos ? typed : typed.substr(slash + 1);
    if (defaultExtension.empty() || last.empty() || last.find('.') != std::string::npos || Exists(typed))
        return typed;
    return typed + "." + defaultExtension;
}

bool CreateFolders(const std::string& folder)
{
    if (folder.empty() || IsFolder(folder))
        return !folder.empty();
    const auto slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !CreateFolders(folder.substr(0, slash)))
        return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || (errno == EEXIST && IsFolder(folder));
}

} // namespace qv
