#include "settings/IniFile.h"

#include "base/AtomicFile.h"
#include "base/Error.h"
#include "base/FileRead.h"
#include "base/IntConv.h"
#include "base/Text.h"
#include "engine/text/StrUtil.h"

#include <string_view>
#include <utility>
#include <vector>

namespace qv {

namespace {

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && UpperCase(a) == UpperCase(b);
}

// One line of the file with its own line end ("\r\n", "\n", "\r" or nothing
// for a last line without a break), so untouched lines are written back as read.
struct Line {
    std::string text;
    std::string eol;
};

std::vector<Line> SplitLines(std::string_view data)
{
    std::vector<Line> lines;
    ForEachLine(data, [&lines](std::string_view text, std::string_view eol) {
        lines.push_back(Line{std::string(text), std::string(eol)});
    });
    return lines;
}

std::string JoinLines(const std::vector<Line>& lines)
{
    std::string out;
    for (const Line& l : lines) {
        out += l.text;
        out += l.eol;
    }
    return out;
}

enum class Kind { Other, Section, Key };

struct Parsed {
    Kind kind = Kind::Other;
    std::string_view name;  // section or key name, trimmed
    std::string_view value; // key value, trimmed
};

Parsed Classify(std::string_view text)
{
    Parsed p;
    const std::string_view t = TrimSpacesAndTabs(text);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
        p.kind = Kind::Section;
        p.name = TrimSpacesAndTabs(t.substr(1, t.size() - 2));
        return p;
    }
    const std::size_t eq = t.find('=');
    if (eq == std::string_view::npos)
        return p;
    const std::string_view name = TrimSpacesAndTabs(t.substr(0, eq));
    if (name.empty())
        return p;
    p.kind = Kind::Key;
    p.name = name;
    p.value = TrimSpacesAndTabs(t.substr(eq + 1));
    return p;
}

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Where a key stands. With duplicate sections or keys the first one counts.
struct Location {
    std::size_t section = kNone; // index of the section line
    std::size_t end = kNone;     // index of the next section line, or the line count
    std::size_t key = kNone;     // index of the key line
};

Location Find(const std::vector<Line>& lines, const std::string& section, const std::string& key)
{
    Location loc;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Parsed p = Classify(lines[i].text);
        if (loc.section == kNone) {
            if (p.kind == Kind::Section && SameName(p.name, section))
                loc.section = i;
            continue;
        }
        if (p.kind == Kind::Section) {
            loc.end = i;
            return loc;
        }
        if (loc.key == kNone && p.kind == Kind::Key && SameName(p.name, key))
            loc.key = i;
    }
    if (loc.section != kNone)
        loc.end = lines.size();
    return loc;
}

const char* const kNewLine = "\r\n";

} // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& def) const
{
    std::string data;
    if (ReadWholeFile(path_, data) != ReadResult::Ok)
        return def;
    const std::vector<Line> lines = SplitLines(data);
    const Location loc = Find(lines, section, key);
    if (loc.key == kNone)
        return def;
    // The value is a C string to the profile functions: a NUL ends it, and
    // what comes before is read as a whole value would be.
    std::string_view value = Classify(lines[loc.key].text).value;
    value = TrimSpacesAndTabs(value.substr(0, value.find('\0')));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')
        && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (value.size() > kMaxValue)
        value = value.substr(0, kMaxValue);
    return std::string(value);
}

int32_t IniFile::ReadInteger(const std::string& section, const std::string& key, int32_t def) const
{
    const std::string value = ReadString(section, key, std::string());
    return StrToIntDef(value, def);
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    const Error failure("Unable to write to " + path_);
    // A line break or NUL in any part would split or cut the line and inject
    // lines of its own; '=' in a key would move the key's end.
    if (HasLineBreakOrNul(section) || HasLineBreakOrNul(key) || HasLineBreakOrNul(value)
        || key.find('=') != std::string::npos)
        throw failure;

    std::string data;
    if (ReadWholeFile(path_, data) == ReadResult::Unreadable)
        throw failure;
    std::vector<Line> lines = SplitLines(data);
    const Location loc = Find(lines, section, key);

    if (loc.key != kNone) {
        Line& line = lines[loc.key];
        line.text = std::string(Classify(line.text).name) + "=" + value;
    } else if (loc.section != kNone) {
        // After the section's last non-blank line, so blank lines that part it
        // from the next section stay where they are.
        std::size_t last = loc.section;
        for (std::size_t i = loc.section + 1; i < loc.end; ++i)
            if (!TrimSpacesAndTabs(lines[i].text).empty())
                last = i;
        if (lines[last].eol.empty())
            lines[last].eol = kNewLine;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(last + 1),
                     Line{key + "=" + value, kNewLine});
    } else {
        if (!lines.empty() && lines.back().eol.empty())
            lines.back().eol = kNewLine;
        lines.push_back(Line{"[" + section + "]", kNewLine});
        lines.push_back(Line{key + "=" + value, kNewLine});
    }

    if (WriteFileAtomically(path_, JoinLines(lines)) != WriteResult::Ok)
        throw failure;
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value)
{
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

} // namespace qv
