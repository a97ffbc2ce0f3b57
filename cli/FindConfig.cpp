#include "cli/FindConfig.h"

#include "base/Spawn.h"
#include "settings/DictionaryDocument.h"
#include "settings/Locations.h"
#include "settings/SnapshotCache.h"
#include "settings/StoredSettings.h"

namespace qv::find {

Environment Environment::Default()
{
    const std::string exeDir = ExecutableDir();
    const Env user = CurrentEnv();
    Environment env{SettingsFilePath(exeDir, user), DataFolders(exeDir), CacheFolder(user)};
    const std::string cache = env.cacheFolder;
    env.runInBackground = [cache](const std::vector<std::string>& args, const std::string& name) {
        // A lock beside the kept files: a script of cold queries starts one
        // run, not one a query.
        if (cache.empty() || !CreateFolders(cache))
            return;
        const FileLock lock(cache + "/" + name + ".lock");
        if (lock.Held())
            SpawnDetached("/proc/self/exe", args, lock.Descriptor());
    };
    return env;
}

void LoadDictionary(DictionaryDocument& document, const std::optional<std::string>& path,
                    const std::optional<std::string>& tiles, const Environment& env, bool cache)
{
    document.SetDataFolders(env.dataFolders);
    const StoredSettings settings = document.LoadSettings(env.settingsFile);
    if (cache && settings.cache && !env.cacheFolder.empty())
        document.SetStore(std::make_shared<const SnapshotCache>(env.cacheFolder));
    // A file named on the command line is the user's own: used as given.
    if (path)
        document.Open(*path);
    else
        document.LoadDictionary();
    // The set the window plays unless one is named.
    if (tiles)
        document.ChooseTiles(*tiles);
}

} // namespace qv::find
