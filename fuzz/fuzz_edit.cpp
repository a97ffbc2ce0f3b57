// A word list edited one line at a time: each snapshot that follows an edit
// answers as one built from the edited list does.
#include "FuzzTemp.h"
#include "engine/board/BoardSolver.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"
#include "engine/words/AnagramIndex.h"
#include "engine/words/Lexicon.h"
#include "engine/words/TileIndex.h"
#include "engine/words/WordList.h"
#include "engine/words/WordSnapshot.h"
#include "tests/support/LineEdits.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

std::vector<std::string_view> Views(const std::vector<std::string_view>& v) { return v; }

void ExpectSame(const qv::WordSnapshot& edited, const qv::WordSnapshot& built, const std::vector<std::string>& racks)
{
    FUZZ_CHECK(edited.Index() && built.Index());
    FUZZ_CHECK(edited.Index()->WordCount() == built.Index()->WordCount());
    for (std::size_t id = 0; id < built.Index()->WordCount(); ++id) {
        const auto i = static_cast<qv::AnagramIndex::WordId>(id);
        FUZZ_CHECK(edited.Index()->Word(i) == built.Index()->Word(i));
        FUZZ_CHECK(edited.Ranks()->Rank(i) == built.Ranks()->Rank(i));
    }
    const qv::Lexicon a(std::shared_ptr<const qv::WordSnapshot>(&edited, [](const qv::WordSnapshot*) {}));
    const qv::Lexicon b(std::shared_ptr<const qv::WordSnapshot>(&built, [](const qv::WordSnapshot*) {}));
    for (const std::string& r : racks) {
        for (qv::SearchKind kind : {qv::SearchKind::Rack, qv::SearchKind::AllTiles}) {
            const qv::SearchQuery q{kind, r, {}, qv::kPatternMaxLength};
            FUZZ_CHECK(Views(a.FindAll(q).words) == Views(b.FindAll(q).words));
            FUZZ_CHECK(Views(a.FindSorted(q).words) == Views(b.FindSorted(q).words));
        }
    }
    FUZZ_CHECK(edited.Board()->Graph().EdgeCount() == built.Board()->Graph().EdgeCount());
}

} // namespace

// The input: the first byte picks the set, then lines; a line starting with
// '+' or '-' adds or deletes that word once the others are loaded, '?'
// gives a rack to search with, any other line is a word of the list.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0 || size > 4096)
        return 0;
    static const auto english = std::make_shared<const qv::TileSet>(qv::TileSet::English());
    static const auto spanish =
        std::make_shared<const qv::TileSet>(qv::LoadTileSet(QV_DATA_DIR "/tiles/spanish.tiles"));
    const auto& set = data[0] & 1 ? spanish : english;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string> lines, edits, racks;
    std::size_t from = 0;
    while (from <= text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(from, end - from);
        from = end + 1;
        if (line.find_first_of("\r\0", 0, 2) != std::string::npos)
            continue;
        if (!line.empty() && (line[0] == '+' || line[0] == '-'))
            edits.push_back(line);
        else if (!line.empty() && line[0] == '?')
            racks.push_back(line.substr(1));
        else
            lines.push_back(line);
    }
    racks.push_back("###");
    qv::WordList list;
    for (const std::string& l : lines)
        list.Append(l);
    list.Sort();
    auto snapshot = qv::WordSnapshot::Build({list.Snapshot(), set}, qv::SnapshotParts::All());
    for (const std::string& e : edits) {
        const std::optional<qv::WordSnapshot::LineEdit> edit = qvtest::EditList(list, e);
        if (!edit)
            continue;
        FUZZ_CHECK(list.InSortOrder());
        const auto built = qv::WordSnapshot::Build({list.Snapshot(), set}, qv::SnapshotParts::All());
        const auto edited = qv::WordSnapshot::Edited(*snapshot, list.Snapshot(), *edit, qv::SnapshotParts::All());
        // An edit it cannot follow is left to a build: nothing to compare.
        if (edited)
            ExpectSame(*edited, *built, racks);
        snapshot = edited ? edited : built;
    }
    return 0;
}
