#pragma once
#include <optional>
#include <string>
#include <vector>

namespace qv {

class DictionaryDocument;

namespace find {

// Where the command looks for what the window reads at start-up.
struct Environment {
    // The settings file the window reads.
    std::string settingsFile;
    // Where the bundled files are looked for, in order (DataFolders): the
    // dictionary behind a relative name, the tile sets and the layouts, as
    // the window does.
    std::vector<std::string> dataFolders;
    static Environment Default();
};

// Loads the dictionary exactly as the window has it after start-up: the
// settings file's letter values, and its dictionary (or the given file
// instead) loaded as the file holds it; then played with the named tile set
// instead of the settings' one when `tiles` is given. Throws
// qv::Error("Cannot open file <path>") as the window's load does, and as
// DictionaryDocument::ChooseTiles does.
void LoadDictionary(DictionaryDocument& document, const std::optional<std::string>& path,
                    const std::optional<std::string>& tiles, const Environment& env);

} // namespace find
} // namespace qv
