#include "engine/SearchIndex.h"
#include "engine/WordList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace {

struct EditCase {
    const char* name;
    std::function<void(qv::WordList&)> edit;
};

class SnapshotAfterEdit : public ::testing::TestWithParam<EditCase> {};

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

// A search holds the text it started with; the edit shows in the next one.
TEST_P(SnapshotAfterEdit, RunningSearchKeepsItsText)
{
    qv::WordList list = Small();
    const auto held = list.Snapshot();
    const auto heldIndex = list.Index();
    GetParam().edit(list);
    EXPECT_EQ(*held, "dog\r\nCAT\r\nant\r\n");
    EXPECT_EQ(heldIndex->Text(), "dog\r\nCAT\r\nant\r\n");
    EXPECT_EQ(heldIndex->WordCount(), 3u);
    const auto next = list.Snapshot();
    EXPECT_NE(next.get(), held.get());
    EXPECT_EQ(*next, list.Text());
    // The index is made anew from the new text.
    EXPECT_NE(list.Index().get(), heldIndex.get());
    EXPECT_EQ(list.Index()->SharedText().get(), next.get());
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
