#pragma once
#include <cstdint>
#include <string>

namespace qv {

// The initialization-file format: [Section] lines, key=value lines, anything
// else ignored. Names match without regard to ASCII case; blanks around keys
// and values are ignored; one pair of enclosing quotes is dropped; a NUL ends
// a value; values read back up to 2047 characters. The file is read anew on
// every call, and every write rewrites it (atomically where its folder allows),
// keeping all other lines as they were.
class IniFile {
public:
    static constexpr std::size_t kMaxValue = 2047;

    explicit IniFile(std::string path);
    const std::string& FileName() const { return path_; }

    // Absent file, section or key gives def; a present empty value gives "".
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& def) const;
    // Never fails: a value StrToInt refuses reads as def.
    int32_t ReadInteger(const std::string& section, const std::string& key, int32_t def) const;
    // An integer with default 0/1; true when not 0.
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;

    // Replace the value where the key stands; add a missing key at the end of its
    // section, a missing section at the end of the file; create a missing file.
    // Throws qv::Error("Unable to write to <path>").
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int32_t value);
    void WriteBool(const std::string& section, const std::string& key, bool value);

private:
    std::string path_;
};

} // namespace qv
