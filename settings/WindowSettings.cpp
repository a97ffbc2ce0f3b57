#include "settings/WindowSettings.h"

#include "settings/SnapshotCache.h"

namespace qv {

WindowSettings LoadSettings(DictionaryDocument& document, const std::string& iniPath)
{
    const StoredSettings s = document.LoadSettings(iniPath);
    // The window's prepared lists are kept for its next start.
    document.SetStore(s.cache ? SnapshotCache::ForUser() : nullptr);
    return {s.posX, s.posY, s.stayOnTop};
}

void SaveSettings(const std::string& iniPath, const DictionaryDocument& document, const WindowSettings& window)
{
    StoredSettings s = document.Settings();
    s.posX = window.posX;
    s.posY = window.posY;
    s.stayOnTop = window.stayOnTop;
    WriteStoredSettings(iniPath, s);
}

} // namespace qv
