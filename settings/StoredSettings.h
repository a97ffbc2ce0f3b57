#pragma once
#include "engine/tiles/TileSet.h"
#include "settings/WindowPlace.h"

#include <cstdint>
#include <string>

namespace qv {

inline constexpr const char* kDefaultDictionary = "twx.txt";

// What the settings file carries from one run to the next.
struct StoredSettings {
    std::string dictionaryPath = kDefaultDictionary;
    std::string letterValues;
    int32_t posX = kDefaultWindowPos.x;
    int32_t posY = kDefaultWindowPos.y;
    bool stayOnTop = false;
    // The tile set: a built-in set's English name or a file's path; empty
    // (the key absent) plays English.
    std::string tileSet;
    // Prepared lists are kept in the cache folder ([Cache] Enabled=0 turns
    // it off); read, never written: the user's own switch.
    bool cache = true;
};

// Written at every close and never read: S and Z follow a blank on purpose.
inline constexpr const char* kLettersConstant =
    "A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R, S,T,U,V,W,X,Y, Z";
inline constexpr const char* kSettingsFileName = "quorvel.ini";
// The key of the tile set in the Letters section; English is stored as
// kEnglishTileSet.
inline constexpr const char* kTileSetKey = "TileSet";

// Reads every key, with its default where absent or unreadable. Cannot fail.
StoredSettings ReadStoredSettings(const std::string& iniPath);
// Writes the keys in their fixed order, making the file's folder when missing;
// the tile set last, and only when a set other than English was chosen or the
// file already names one, so a file of an English player stays as it was;
// keys written before a failing one stay written. Throws
// qv::Error("Unable to write to <iniPath>").
void WriteStoredSettings(const std::string& iniPath, const StoredSettings& s);

// Directory of the running executable, with its trailing separator.
std::string ExecutableDir();

} // namespace qv
