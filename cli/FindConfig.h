#pragma once
#include <optional>
#include <string>

namespace qv {

class DictionaryDocument;

namespace find {

// Where the command looks for what the window reads at start-up.
struct Environment {
    // The settings file the window reads.
    std::string settingsFile;
    // The bundled files' folder ("" for none): a relative dictionary missing
    // from the current folder is taken from there, as the window does.
    std::string dataDir;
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
