#pragma once
#include <cstdint>
#include <string>

namespace qv {

class WordList;

// What the settings file carries from one run to the next.
struct StoredSettings {
    std::string dictionaryPath = "twx.txt";
    std::string letterValues;
    int32_t posX = 285;
    int32_t posY = 95;
    bool stayOnTop = false;
};

// Written at every close and never read: S and Z follow a blank on purpose.
inline constexpr const char* kLettersConstant =
    "A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R, S,T,U,V,W,X,Y, Z";
inline constexpr const char* kSettingsFileName = "quorvel.ini";
inline constexpr const char* kDefaultDictionary = "twx.txt";

// Reads every key, with its default where absent or unreadable. Cannot fail.
StoredSettings ReadStoredSettings(const std::string& iniPath);
// Writes the keys in their fixed order, making the file's folder when missing;
// keys written before a failing one stay written. Throws
// qv::Error("Unable to write to <iniPath>").
void WriteStoredSettings(const std::string& iniPath, const StoredSettings& s);

// Directory of the running executable, with its trailing separator.
std::string ExecutableDir();

// The statistics labels' texts for the loaded dictionary.
struct DictionaryStatsTexts {
    std::string size, words, loc;
};
DictionaryStatsTexts DictionaryStats(const WordList& list, const std::string& path);

} // namespace qv
