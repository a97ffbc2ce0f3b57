#include "cli/FindConfig.h"

#include "engine/WordList.h"
#include "settings/Lifecycle.h"

namespace qv::find {

Environment Environment::Default()
{
    return {ExecutableDir() + kSettingsFileName};
}

// The one place that knows how the window finds its dictionary and values.
LoadedDictionary LoadDictionary(WordList& list, const std::optional<std::string>& path, const Environment& env)
{
    const StoredSettings s = ReadStoredSettings(env.settingsFile);
    LoadedDictionary d{path ? *path : s.dictionaryPath, s.letterValues};
    list.LoadFromFile(d.path);
    return d;
}

} // namespace qv::find
