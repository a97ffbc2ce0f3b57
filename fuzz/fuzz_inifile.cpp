// The settings file: any file reads without failing; a value written reads
// back as written, and the other keys keep theirs.
// Input: the file's bytes, then '\x01' and the value to write.
#include "FuzzTemp.h"
#include "base/Error.h"
#include "settings/IniFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// No settings value can hold a line break, so this never reads back.
const std::string kAbsent = "\nabsent";

const std::pair<const char*, const char*> kKeys[] = {
    {"Dictionary", "Dictionary"}, {"Letters", "LetterValues"}, {"Window", "PosX"},
    {"Window", "PosY"},           {"Window", "StayOnTop"},     {"window", "posx"},
};

std::vector<std::string> ReadAll(const qv::IniFile& ini)
{
    std::vector<std::string> out;
    for (const auto& [section, key] : kKeys) {
        std::string v = ini.ReadString(section, key, kAbsent);
        if (v != kAbsent) {
            FUZZ_CHECK(v.size() <= qv::IniFile::kMaxValue);
            FUZZ_CHECK(v.find('\0') == std::string::npos);
            FUZZ_CHECK(v.find_first_of("\r\n") == std::string::npos);
        }
        out.push_back(std::move(v));
    }
    return out;
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\x01');
    const std::string file(input.substr(0, cut));
    const std::string value(cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1));

    const std::string path = FuzzDir() + "/quorvel.ini";
    PutFile(path, file);
    qv::IniFile ini(path);
    const std::vector<std::string> before = ReadAll(ini);
    (void)ini.ReadInteger("Window", "PosX", 285);
    (void)ini.ReadBool("Window", "StayOnTop", false);

    try {
        ini.WriteString("Window", "PosY", value);
    } catch (const qv::Error&) {
        // Only a value that would break the line is refused.
        FUZZ_CHECK(value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos);
        FUZZ_CHECK(GetFile(path) == file);
        return 0;
    }
    FUZZ_CHECK(value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);

    const std::vector<std::string> after = ReadAll(ini);
    for (std::size_t k = 0; k < std::size(kKeys); ++k)
        if (std::string_view(kKeys[k].second) != "PosY")
            FUZZ_CHECK(after[k] == before[k]);
    // Values read back trimmed, without one pair of enclosing quotes, and at
    // most 2047 characters long: a value clear of those rules reads back whole.
    const bool plain = value.size() <= qv::IniFile::kMaxValue && (value.empty() || (!Blank(value.front()) &&
                       !Blank(value.back()) && value.front() != '"' && value.front() != '\''));
    if (plain)
        FUZZ_CHECK(ini.ReadString("Window", "PosY", kAbsent) == value);
    return 0;
}
