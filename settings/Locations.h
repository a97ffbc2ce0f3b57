#pragma once
#include <string>

namespace qv {

// What the settings location depends on besides the executable's folder.
struct Env {
    std::string home;          // HOME, or the user's home folder from the password database
    std::string xdgConfigHome; // XDG_CONFIG_HOME as set; empty when unset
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

// Whether exeDir is the bin folder of an installed program: its bundled files
// are in <prefix>/share/quorvel beside it.
bool InstalledLayout(const std::string& exeDir);

// The folder of the bundled files (word list, help file), without a trailing
// '/'. Installed: <prefix>/share/quorvel, found relative to the executable.
// The executable in the build tree: the source tree's data folder. Anything
// else (a copy of the program elsewhere): "" for none.
std::string DataDir(const std::string& exeDir);
// The same for the running executable.
std::string DataDir();

// The file a bundled name stands for. An absolute path is used as given; a
// relative one as given when it exists in the current folder, else from
// dataDir when it is there, else as given (so a later save creates it in the
// current folder and an error names it as the user wrote it).
std::string FindDataFile(const std::string& path, const std::string& dataDir);

// The file an Open dialog means by a typed name: the name as typed when
// something by that name exists (word lists often have no extension) or when
// its last part has a dot or is empty; otherwise the name with
// "." + defaultExtension added, when there is one.
std::string NameToOpen(const std::string& typed, const std::string& defaultExtension);

// Makes folder and its missing parents, private to the user (settings may
// name their files). True when it exists afterwards.
bool CreateFolders(const std::string& folder);

} // namespace qv
