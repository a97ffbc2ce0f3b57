#include "base/Text.h"
#include "engine/text/Collation.h"
#include "engine/text/KeySort.h"
#include "engine/words/Lexicon.h"
#include "engine/words/TileIndex.h"
#include "engine/words/WordList.h"
#include "engine/words/WordSnapshot.h"
#include "tests/support/SortedLines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct EditCase {
    const char* name;
    std::function<void(qv::WordList&)> edit;
};

class SnapshotAfterEdit : public ::testing::TestWithParam<EditCase> {};

using Lines = std::vector<std::string>;

// Every word of the list: a rack of no tiles under AllTiles.
qv::SearchQuery EveryWord()
{
    return {qv::SearchKind::AllTiles, "", {}, qv::kPatternMaxLength};
}

Lines Found(qv::Lexicon::Search search)
{
    Lines out;
    qv::Match m;
    while (search.Next(m))
        out.emplace_back(m.word);
    return out;
}

// The words a search sees in lines of one word or none.
Lines Words(const Lines& lines)
{
    Lines out;
    for (const std::string& l : lines)
        if (!l.empty())
            out.push_back(l);
    return out;
}

qv::WordList Small()
{
    qv::WordList list;
    for (const char* w : {"dog", "CAT", "ant"})
        list.Append(w);
    return list;
}

} // namespace

TEST(Snapshot, UnchangedListSharesOneText)
{
    const qv::WordList list = Small();
    const auto a = list.Snapshot();
    EXPECT_EQ(*a, "dog\r\nCAT\r\nant\r\n");
    EXPECT_EQ(list.Snapshot().get(), a.get());
    EXPECT_EQ(*qv::WordList().Snapshot(), "");
}

// A search holds the text it started with, or an index made from it; the
// edit shows in the next one.
TEST_P(SnapshotAfterEdit, RunningSearchKeepsItsText)
{
    qv::WordList list = Small();
    const auto held = list.Snapshot();
    const auto prepared = qv::WordSnapshot::Build({held, nullptr});
    qv::Lexicon::Search running = qv::Lexicon(prepared).Find(EveryWord());
    GetParam().edit(list);
    EXPECT_EQ(*held, "dog\r\nCAT\r\nant\r\n");
    EXPECT_EQ(Found(std::move(running)), (Lines{"dog", "CAT", "ant"}));
    EXPECT_EQ(prepared->Index()->WordCount(), 3u);
    const auto next = list.Snapshot();
    EXPECT_NE(next.get(), held.get());
    EXPECT_EQ(*next, list.Text());
    // Prepared again from the new text, nothing of the old one taken over.
    const auto again = qv::WordSnapshot::Build({next, nullptr}, {}, prepared.get());
    EXPECT_NE(again->Index(), prepared->Index());
    EXPECT_EQ(again->Text().get(), next.get());
    EXPECT_EQ(Found(qv::Lexicon(again).Find(EveryWord())), list.Lines());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, SnapshotAfterEdit,
    ::testing::Values(EditCase{"Append", [](qv::WordList& l) { l.Append("EEL"); }},
                      EditCase{"Delete", [](qv::WordList& l) { l.Delete(0); }},
                      EditCase{"Sort", [](qv::WordList& l) { l.Sort(); }},
                      EditCase{"UpperCaseAll", [](qv::WordList& l) { l.UpperCaseAll(); }},
                      EditCase{"LoadFromFile",
                               [](qv::WordList& l) {
                                   const std::string path = ::testing::TempDir() + "snapshot-load.txt";
                                   std::ofstream(path, std::ios::binary) << "OWL\r\n";
                                   l.LoadFromFile(path);
                                   std::remove(path.c_str());
                               }}),
    [](const ::testing::TestParamInfo<EditCase>& p) { return std::string(p.param.name); });

namespace {

std::string Joined(const Lines& lines)
{
    std::string text;
    for (const std::string& l : lines)
        text += l + "\r\n";
    return text;
}

} // namespace

// The list keeps one text that edits change in place when nobody else holds
// it and copy first when somebody does. Whoever holds it (a snapshot, the
// words prepared for searches, a copy of the list) keeps the bytes it took, and the list itself
// ends up the same either way: every line and the text equal to what a list
// of separate lines gives for the same edits, joined with CR LF. The edits
// run one after another, so line starts that drift after a delete show.
TEST(Snapshot, EditsInPlaceOrOnACopyGiveTheSameList)
{
    // Empty lines, CR LF, LF, lone CR, LF CR, a last line without an end, and
    // a NUL that ends the text.
    const std::string path = ::testing::TempDir() + "snapshot-awkward.txt";
    std::ofstream(path, std::ios::binary) << std::string("dog\r\n\r\nCat\nant\r\rEel\n\rb\xC3\xA9\0tail\r\n", 31);
    const Lines loaded = {"dog", "", "Cat", "ant", "", "Eel", "", "b\xC3\xA9"};

    struct Edit {
        const char* name;
        std::function<void(qv::WordList&)> list;
        std::function<void(Lines&)> lines; // the same edit on separate lines
    };
    const Edit edits[] = {
        {"delete a middle line", [](qv::WordList& l) { l.Delete(2); },
         [](Lines& l) { l.erase(l.begin() + 2); }},
        {"append", [](qv::WordList& l) { l.Append("zebra"); }, [](Lines& l) { l.push_back("zebra"); }},
        {"append an empty line", [](qv::WordList& l) { l.Append(""); }, [](Lines& l) { l.push_back(""); }},
        {"upper-case", [](qv::WordList& l) { l.UpperCaseAll(); },
         [](Lines& l) {
             for (std::string& s : l)
                 s = qv::UpperCase(s);
         }},
        {"delete the first line", [](qv::WordList& l) { l.Delete(0); }, [](Lines& l) { l.erase(l.begin()); }},
        {"sort", [](qv::WordList& l) { l.Sort(); },
         [](Lines& l) { qvtest::SortByKeys<std::size_t>(l, qv::Collation::User()); }},
        {"delete the last line", [](qv::WordList& l) { l.Delete(l.Count() - 1); }, [](Lines& l) { l.pop_back(); }},
        {"append after the sort", [](qv::WordList& l) { l.Append("aardvark"); },
         [](Lines& l) { l.push_back("aardvark"); }},
        {"delete a line after an empty one", [](qv::WordList& l) { l.Delete(1); },
         [](Lines& l) { l.erase(l.begin() + 1); }},
    };

    enum class Holder { None, Snapshot, Prepared, CopyOfTheList };
    for (const Holder holder : {Holder::None, Holder::Snapshot, Holder::Prepared, Holder::CopyOfTheList}) {
        SCOPED_TRACE("holder " + std::to_string(static_cast<int>(holder)));
        qv::WordList list;
        list.LoadFromFile(path);
        Lines want = loaded;
        ASSERT_EQ(list.Lines(), want);
        ASSERT_EQ(list.Text(), Joined(want));
        for (const Edit& e : edits) {
            SCOPED_TRACE(e.name);
            const std::string before = list.Text();
            const Lines beforeLines = want;
            std::shared_ptr<const std::string> snapshot;
            std::shared_ptr<const qv::WordSnapshot> prepared;
            std::unique_ptr<qv::WordList> copy;
            if (holder == Holder::Snapshot)
                snapshot = list.Snapshot();
            if (holder == Holder::Prepared)
                prepared = qv::WordSnapshot::Build({list.Snapshot(), nullptr}, qv::SnapshotParts::Scan());
            if (holder == Holder::CopyOfTheList)
                copy = std::make_unique<qv::WordList>(list);

            e.list(list);
            e.lines(want);
            EXPECT_EQ(list.Text(), Joined(want));
            EXPECT_EQ(*list.Snapshot(), Joined(want));
            EXPECT_EQ(list.TextSize(), Joined(want).size());
            ASSERT_EQ(list.Count(), want.size());
            for (std::size_t i = 0; i < want.size(); ++i)
                EXPECT_EQ(list[i], want[i]) << i;
            // Prepared again, taking over what is still the list's: the
            // words after the edit, not the ones a holder kept.
            const auto again = qv::WordSnapshot::Build({list.Snapshot(), nullptr}, qv::SnapshotParts::Scan(),
                                                       prepared.get());
            EXPECT_EQ(Found(qv::Lexicon(again).Find(EveryWord())), Words(want));

            if (snapshot) {
                EXPECT_EQ(*snapshot, before);
            }
            if (prepared) {
                EXPECT_EQ(*prepared->Text(), before);
                EXPECT_EQ(Found(qv::Lexicon(prepared).Find(EveryWord())), Words(beforeLines));
            }
            if (copy) {
                EXPECT_EQ(copy->Text(), before);
                // The copy, edited in turn, leaves the list alone.
                copy->Append("COPY");
                EXPECT_EQ(copy->Text(), before + "COPY\r\n");
                EXPECT_EQ(list.Text(), Joined(want));
            }
        }
    }
    std::remove(path.c_str());
}

TEST(Snapshot, MovedFromListIsEmptyAndUsable)
{
    qv::WordList list = Small();
    const auto held = list.Snapshot();
    qv::WordList moved = std::move(list);
    EXPECT_EQ(moved.Snapshot().get(), held.get());
    EXPECT_EQ(moved.Count(), 3u);
    EXPECT_EQ(list.Count(), 0u); // NOLINT(bugprone-use-after-move): left empty on purpose
    EXPECT_EQ(list.Text(), "");
    list.Append("OWL");
    EXPECT_EQ(list.Text(), "OWL\r\n");
    EXPECT_EQ(list[0], "OWL");

    qv::WordList assigned;
    assigned.Append("X");
    assigned = std::move(moved);
    EXPECT_EQ(assigned.Text(), "dog\r\nCAT\r\nant\r\n");
    EXPECT_EQ(moved.Count(), 0u); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(*held, "dog\r\nCAT\r\nant\r\n");
}
