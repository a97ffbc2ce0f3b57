#pragma once
#include <functional>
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
    // Where prepared lists are kept (CacheFolder); empty: nowhere.
    std::string cacheFolder = "";
    // Runs quorvel-find with these arguments in the background, not waited
    // for (a cold single query's --prepare), unless a run of the same `name`
    // (a file name) is still going; empty: nothing is run.
    std::function<void(const std::vector<std::string>& args, const std::string& name)> runInBackground = nullptr;
    static Environment Default();
};

// Loads the dictionary exactly as the window has it after start-up: the
// settings file's letter values, and its dictionary (or the given file
// instead) loaded as the file holds it; then played with the named tile set
// instead of the settings' one when `tiles` is given. Throws
// qv::Error("Cannot open file <path>") as the window's load does, and as
// DictionaryDocument::ChooseTiles does. cache: the prepared list is kept in
// the environment's cache folder, unless the settings turn that off.
void LoadDictionary(DictionaryDocument& document, const std::optional<std::string>& path,
                    const std::optional<std::string>& tiles, const Environment& env, bool cache = true);

} // namespace find
} // namespace qv
