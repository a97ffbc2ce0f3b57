#pragma once
#include <string>
#include <vector>

namespace qv {

// What the settings location depends on besides the executable's folder.
struct Env {
    std::string home;          // HOME, or the user's home folder from the password database
    std::string xdgConfigHome; // XDG_CONFIG_HOME as set; empty when unset
    std::string xdgCacheHome;  // XDG_CACHE_HOME as set; empty when unset
};

// The environment of this process.
Env CurrentEnv();

// Where quorvel.ini is read from and written to. Beside the executable
// (exeDir ends with '/') when the file is already there, or when the folder
// can be written and is not an installed program's (one with its bundled
// files in <prefix>/share/quorvel): portable copies and the build tree keep
// their file. Otherwise $XDG_CONFIG_HOME/quorvel/quorvel.ini, with ~/.config
// standing in for a variable that is unset, empty or not an absolute path.
// The file and its folder need not exist yet: the writer creates them.
std::string SettingsFilePath(const std::string& exeDir, const Env& env);

// Where prepared word lists are kept: $XDG_CACHE_HOME/quorvel, with
// ~/.cache standing in for a variable that is unset, empty or not an
// absolute path; empty without a home either. Need not exist yet.
std::string CacheFolder(const Env& env);

// Whether exeDir is the bin folder of an installed program: its bundled files
// are in <prefix>/share/quorvel beside it.
bool InstalledLayout(const std::string& exeDir);

// The current folder among the data folders: a relative name in it is used
// as given.
inline constexpr const char* kCurrentFolder = ".";

// A build tree the executable may run from, and the data folder it reads
// there (the source tree's).
struct BuildTree {
    std::string binaryDir;
    std::string dataDir;
};
// The tree this program was built in.
BuildTree ThisBuildTree();

// Where the bundled files (word list, help file, tiles/, boards/,
// translations/) are looked for, in order, without a trailing '/':
//   the current folder (kCurrentFolder), so that a user's own copy wins;
//   the source tree's data folder, for the executable in its build tree;
//   <prefix>/share/quorvel, for an installed executable (found relative to it);
//   data/ beside the executable, for a copy of the program in a folder of
//   its own (listed also while missing: an error names it as a place).
// A folder already listed is not listed again. A name found in none of
// them may still be compiled in (the classic layout, the English tiles).
std::vector<std::string> DataFolders(const std::string& exeDir, const BuildTree& build = ThisBuildTree());
// The same for the running executable.
std::vector<std::string> DataFolders();

// The folder named `sub` of each folder, in the same order: "./boards",
// "/usr/share/quorvel/boards".
std::vector<std::string> SubFolders(const std::vector<std::string>& folders, const std::string& sub);

// The file a bundled name stands for. An absolute path is used as given; a
// relative one from the first of the folders that holds it (the current
// folder: as given), else as given (so a later save creates it in the
// current folder and an error names it as the user wrote it).
std::string FindDataFile(const std::string& path, const std::vector<std::string>& folders);

// The file an Open dialog means by a typed name: the name as typed when
// something by that name exists (word lists often have no extension) or when
// its last part has a dot or is empty; otherwise the name with
// "." + defaultExtension added, when there is one.
std::string NameToOpen(const std::string& typed, const std::string& defaultExtension);

// Makes folder and its missing parents, private to the user (settings may
// name their files). True when it exists afterwards.
bool CreateFolders(const std::string& folder);

} // namespace qv
