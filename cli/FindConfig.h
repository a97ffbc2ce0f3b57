#pragma once
#include <optional>
#include <string>

namespace qv {

class WordList;

namespace find {

// Where the command looks for what the window reads at start-up.
struct Environment {
    // The settings file the window reads (beside the executable).
    std::string settingsFile;
    static Environment Default();
};

// The word list and letter values exactly as the window has them after
// start-up: the settings file's dictionary (or the given one instead) loaded
// as it is, and its letter values. Throws qv::Error("Cannot open file <path>")
// as the window's load does.
struct LoadedDictionary {
    std::string path;
    std::string letterValues;
};
LoadedDictionary LoadDictionary(WordList& list, const std::optional<std::string>& path, const Environment& env);

} // namespace find
} // namespace qv
