#include "cli/FindConfig.h"

#include "settings/DictionaryDocument.h"
#include "settings/Locations.h"
#include "settings/StoredSettings.h"

namespace qv::find {

Environment Environment::Default()
{
    const std::string exeDir = ExecutableDir();
    return {SettingsFilePath(exeDir, CurrentEnv()), DataFolders(exeDir)};
}

void LoadDictionary(DictionaryDocument& document, const std::optional<std::string>& path,
                    const std::optional<std::string>& tiles, const Environment& env)
{
    document.SetDataFolders(env.dataFolders);
    document.LoadSettings(env.settingsFile);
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
