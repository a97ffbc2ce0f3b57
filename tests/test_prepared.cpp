// The prepared word list: a snapshot that follows an edit equals one built
// from scratch, builds in the background are published on the owner's
// thread, and searches on other threads read snapshots while new ones come.
#include "base/Error.h"
#include "engine/board/BoardSolver.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"
#include "engine/words/AnagramIndex.h"
#include "engine/words/BoardWords.h"
#include "engine/words/Lexicon.h"
#include "engine/words/TileIndex.h"
#include "engine/words/WordList.h"
#include "engine/words/WordSnapshot.h"
#include "settings/DictionaryDocument.h"
#include "settings/PreparedList.h"
#include "tests/support/BundledWords.h"
#include "tests/support/LineEdits.h"
#include "tests/support/PostQueue.h"
#include "tests/support/QuerySet.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Words = std::vector<std::string>;

std::shared_ptr<const qv::TileSet> Set(const char* name)
{
    if (std::string(name) == "english")
        return std::make_shared<const qv::TileSet>(qv::TileSet::English());
    return std::make_shared<const qv::TileSet>(qv::LoadTileSet(std::string(QV_DATA_DIR "/tiles/") + name + ".tiles"));
}

std::vector<qv::SearchQuery> Queries(const Words& words)
{
    std::vector<qv::SearchQuery> q = {{qv::SearchKind::Rack, "###", {}, qv::kPatternMaxLength},
                                      {qv::SearchKind::AllTiles, "A", {}, qv::kPatternMaxLength},
                                      {qv::SearchKind::Pattern, "##", "A.", qv::kPatternMaxLength}};
    const std::vector<std::string_view> views(words.begin(), words.end());
    for (const std::string& r : queryset::Racks(views, 8))
        q.push_back({qv::SearchKind::Rack, r, {}, qv::kPatternMaxLength});
    return q;
}

std::vector<std::string> Strings(const std::vector<std::string_view>& v) { return {v.begin(), v.end()}; }

// Everything a search or the board can tell of two snapshots agrees.
void ExpectSameAnswers(const qv::WordSnapshot& edited, const qv::WordSnapshot& built, const Words& words)
{
    ASSERT_EQ(*edited.Text(), *built.Text());
    ASSERT_TRUE(edited.Index() && built.Index());
    ASSERT_EQ(edited.Index()->WordCount(), built.Index()->WordCount());
    for (std::size_t id = 0; id < built.Index()->WordCount(); ++id) {
        const auto i = static_cast<qv::AnagramIndex::WordId>(id);
        ASSERT_EQ(edited.Index()->Word(i), built.Index()->Word(i)) << id;
        if (built.Ranks()) {
            ASSERT_EQ(edited.Ranks()->Rank(i), built.Ranks()->Rank(i)) << id;
        }
    }
    const qv::Lexicon a(std::shared_ptr<const qv::WordSnapshot>(&edited, [](const qv::WordSnapshot*) {}));
    const qv::Lexicon b(std::shared_ptr<const qv::WordSnapshot>(&built, [](const qv::WordSnapshot*) {}));
    for (const qv::SearchQuery& q : Queries(words)) {
        EXPECT_EQ(Strings(a.FindAll(q).words), Strings(b.FindAll(q).words)) << q.rack << " " << q.pattern;
        EXPECT_EQ(Strings(a.FindAll(q).perfect), Strings(b.FindAll(q).perfect)) << q.rack;
        EXPECT_EQ(Strings(a.FindSorted(q).words), Strings(b.FindSorted(q).words)) << q.rack;
    }
    if (built.Board()) {
        ASSERT_TRUE(edited.Board());
        EXPECT_EQ(edited.Board()->Graph().EdgeCount(), built.Board()->Graph().EdgeCount());
    }
}

struct EditCase {
    const char* name;
    const char* set;
    Words list;
    Words steps; // "+WORD" adds, "-WORD" deletes
};

TEST(WordSnapshot, AnEditFollowedEqualsABuild)
{
    const Words bundled(BundledWords().begin(), BundledWords().begin() + 3000);
    const EditCase cases[] = {
        {"English, at the start, middle and end", "english", {"CAT", "DOG", "EMU", "GNU"},
         {"+AARDVARK", "+EEL", "+ZEBRA", "-CAT", "-ZEBRA", "-EEL"}},
        {"English, equal keys and repeats", "english", {"AB", "AB", "ABC", "ABD"}, {"+AB", "+ABC", "-AB", "-ABD"}},
        {"English, keys equal but for case", "english", {"ab", "Ab", "AB", "ABC"}, {"+AB", "+Ab", "+ab", "-Ab"}},
        {"English, letters of a code of their own", "english", {"CAFÉ", "CAT", "ÉTÉ"}, {"+CAFÉS", "-CAFÉ", "+TAT"}},
        {"Spanish, multi-letter tiles", "spanish", {"CHICO", "LLAMA", "NIÑO", "PERRO"},
         {"+CHILE", "+ÑU", "-LLAMA", "+CARRO"}},
        {"Spanish, a word no tile covers", "spanish", {"CASA", "KIWI", "MESA"}, {"+WATT", "-KIWI", "+ZETA"}},
        {"the bundled list", "english", bundled, {"+QQQZZZ", "-" + bundled[1500], "+AAAAAA", "-" + bundled[0]}},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto set = Set(c.set);
        qv::WordList list;
        for (const std::string& w : c.list)
            list.Append(w);
        list.Sort();
        auto snapshot = qv::WordSnapshot::Build({list.Snapshot(), set}, qv::SnapshotParts::All());
        Words now = c.list;
        for (const std::string& step : c.steps) {
            SCOPED_TRACE(step);
            const std::optional<qv::WordSnapshot::LineEdit> edit = qvtest::EditList(list, step);
            ASSERT_TRUE(edit);
            if (edit->insert)
                now.push_back(edit->word);
            ASSERT_TRUE(list.InSortOrder());
            // The same lines as an append and a sort would give.
            qv::WordList sorted = list;
            sorted.Append("");
            sorted.Delete(sorted.Count() - 1);
            sorted.Sort();
            ASSERT_EQ(sorted.Lines(), list.Lines());

            const auto edited =
                qv::WordSnapshot::Edited(*snapshot, list.Snapshot(), *edit, qv::SnapshotParts::All());
            ASSERT_TRUE(edited);
            const auto built = qv::WordSnapshot::Build({list.Snapshot(), set}, qv::SnapshotParts::All());
            ExpectSameAnswers(*edited, *built, now);
            snapshot = edited;
        }
    }
}

TEST(WordSnapshot, EditsItCannotFollowAreLeftToABuild)
{
    const auto english = Set("english");
    const struct {
        const char* name;
        std::string text;
        std::string word;
    } cases[] = {
        {"a quote may join lines", "\"A\r\nB\"\r\nCAT\r\n", "DOG"},
        {"a line of two words", "CAT\r\n", "A B"},
        {"a word with a letter no code has yet", "CAT\r\nŻAR\r\n", "ŁAD"},
        {"a plain list made not plain", "CAT\r\n", "café"},
        {"a UTF-8 list made Latin-1", "CAFÉ\r\nCAT\r\n", "CAF\xC9S"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto from = qv::WordSnapshot::Build({std::make_shared<const std::string>(c.text), english});
        const auto to = std::make_shared<const std::string>(c.text + c.word + "\r\n");
        const qv::WordSnapshot::LineEdit edit{true, c.text.size(), c.word.size() + 2, c.word};
        EXPECT_FALSE(qv::WordSnapshot::Edited(*from, to, edit, qv::SnapshotParts::All()));
    }
    // Without an index there is nothing to follow.
    const auto scan = qv::WordSnapshot::Build({std::make_shared<const std::string>("CAT\r\n"), english},
                                              qv::SnapshotParts::Scan());
    EXPECT_FALSE(qv::WordSnapshot::Edited(*scan, std::make_shared<const std::string>("CAT\r\nDOG\r\n"),
                                          {true, 5, 5, "DOG"}, qv::SnapshotParts::All()));
}

using Queue = qvtest::PostQueue;

std::shared_ptr<const std::string> Text(const Words& words)
{
    auto text = std::make_shared<std::string>();
    for (const std::string& w : words)
        *text += w + "\r\n";
    return text;
}

TEST(PreparedList, BuildsInTheBackgroundAndTellsTheOwner)
{
    const auto english = Set("english");
    Queue queue;
    qv::PreparedList prepared;
    prepared.SetPost(queue.Post());
    std::vector<uint64_t> told;
    qv::PreparedList::Subscription subscription = prepared.Subscribe([&](uint64_t r) { told.push_back(r); });

    const qv::SnapshotSource first{Text({"CAT", "ACT"}), english};
    prepared.Change(first, qv::SnapshotParts::Window());
    EXPECT_FALSE(prepared.Ready(first, qv::SnapshotParts::Window()));
    ASSERT_TRUE(queue.RunUntil([&] { return prepared.Ready(first, qv::SnapshotParts::Window()); }));
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), prepared.Revision());
    EXPECT_EQ(prepared.Current()->Text(), first.text);

    // A change replaces the build under way: only the last is published.
    const qv::SnapshotSource second{Text({"DOG"}), english};
    const qv::SnapshotSource third{Text({"EMU", "EEL"}), english};
    prepared.Change(second, qv::SnapshotParts::Window());
    prepared.Change(third, qv::SnapshotParts::Window());
    ASSERT_TRUE(queue.RunUntil([&] { return prepared.Ready(third, qv::SnapshotParts::Window()); }));
    EXPECT_FALSE(prepared.Ready(second, qv::SnapshotParts::Window()));
    queue.RunUntil([&] { return !prepared.Preparing(); });
    EXPECT_EQ(prepared.Current()->Text(), third.text);

    // A dropped subscription hears nothing more.
    const std::size_t heard = told.size();
    subscription.reset();
    const qv::SnapshotSource fourth{Text({"GNU"}), english};
    prepared.Change(fourth, qv::SnapshotParts::Window());
    ASSERT_TRUE(queue.RunUntil([&] { return prepared.Ready(fourth, qv::SnapshotParts::Window()); }));
    EXPECT_EQ(told.size(), heard);

    // A build that fails says why, once, and tells the listeners.
    std::string failure;
    auto listening = prepared.Subscribe([&](uint64_t) { failure += prepared.TakeError(); });
    const qv::SnapshotSource bad{Text({"CAT"}), english, "x,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"};
    prepared.Change(bad, qv::SnapshotParts::Window());
    ASSERT_TRUE(queue.RunUntil([&] { return !prepared.Preparing(); }));
    // Letter values that are no number leave the words searchable: the
    // board says why when asked to score.
    EXPECT_TRUE(prepared.Ready(bad, qv::SnapshotParts::Window()));
    EXPECT_THROW(qv::BoardSolver{*prepared.Current()}, qv::Error);
    EXPECT_EQ(failure, "");
}

TEST(PreparedList, AStopBuildEndsWithTheOwner)
{
    // A large list's build under way when the owner goes: the destructor
    // stops it and waits, and nothing posted reaches the dead owner.
    Words many;
    for (int i = 0; i < 200000; ++i)
        many.push_back("W" + std::to_string(i * 7919 % 200000));
    Queue queue;
    {
        qv::PreparedList prepared;
        prepared.SetPost(queue.Post());
        prepared.Change({Text(many), Set("english")}, qv::SnapshotParts::All());
    }
    queue.RunUntil([] { return false; }, 10); // the posted call finds no owner
}

// The document follows Add and Del by editing the published snapshot, and
// its answers are the list's.
TEST(PreparedList, TheDocumentFollowsAddAndDelInPlace)
{
    // The queue outlives the document: its builds post to it until they end.
    Queue queue;
    qv::DictionaryDocument doc;
    doc.SetBackground(queue.Post());
    for (const char* w : {"CAT", "ACT", "TAC", "DOG"}) {
        const qv::WordEdit add = doc.PlanAdd(w);
        doc.Confirm(add);
        doc.FinishEdit(add);
    }
    ASSERT_TRUE(queue.RunUntil([&] { return doc.Ready(); }));
    ASSERT_TRUE(doc.Words()->InSortOrder());
    const qv::WordEdit add = doc.PlanAdd("tact");
    ASSERT_EQ(add.next, qv::WordEdit::Next::Ask);
    doc.Confirm(add);
    doc.FinishEdit(add);
    ASSERT_TRUE(queue.RunUntil([&] { return doc.Ready(); }));
    // Edited, not built: the index keeps its trie and tests the word apart.
    EXPECT_EQ(doc.Prepared().Current()->Index()->Anagrams().Added(), 1u);
    EXPECT_EQ(Strings(doc.Lexicon().FindAll({qv::SearchKind::Rack, "TCAT", {}, 12}).words),
              (Words{"ACT", "CAT", "TAC", "TACT"}));
    const qv::WordEdit del = doc.PlanDelete("cat");
    doc.Confirm(del);
    doc.FinishEdit(del);
    ASSERT_TRUE(queue.RunUntil([&] { return doc.Ready(); }));
    EXPECT_EQ(Strings(doc.Lexicon().FindAll({qv::SearchKind::Rack, "TCAT", {}, 12}).words),
              (Words{"ACT", "TAC", "TACT"}));
    const qv::BoardSolver solver(*doc.Prepared().Current());
    EXPECT_TRUE(solver.IsWord("TACT"));
    EXPECT_FALSE(solver.IsWord("CAT"));
}

// Two threads search the snapshot last published while a third (the
// owner's) publishes new ones: every answer is a word of the snapshot it
// came from. Run under ThreadSanitizer too.
TEST(PreparedList, SearchesOnTwoThreadsWhileAThirdPublishes)
{
    const auto english = Set("english");
    Queue queue;
    qv::PreparedList prepared;
    prepared.SetPost(queue.Post());
    std::shared_ptr<const qv::WordSnapshot> shared = prepared.Current();
    std::mutex slot; // where the readers take the snapshot from
    std::atomic<bool> done{false};
    std::atomic<int> searches{0}, wrong{0};
    auto subscription = prepared.Subscribe([&](uint64_t) {
        std::lock_guard<std::mutex> lock(slot);
        shared = prepared.Current();
    });
    const auto reader = [&] {
        while (!done) {
            std::shared_ptr<const qv::WordSnapshot> held;
            {
                std::lock_guard<std::mutex> lock(slot);
                held = shared;
            }
            const qv::Lexicon lexicon(held);
            const qv::Lexicon::Found found = lexicon.FindAll({qv::SearchKind::Rack, "AET#", {}, 12});
            for (std::string_view w : found.words)
                if (held->Text()->find(std::string(w) + "\r\n") == std::string::npos)
                    ++wrong;
            if (held->Board())
                qv::BoardSolver(*held).IsWord("EAT");
            ++searches;
        }
    };
    std::thread a(reader), b(reader);
    std::mt19937 random(7);
    Words words = {"EAT", "TEA", "ATE", "TA"};
    for (int round = 0; round < 20; ++round) {
        words.push_back("T" + std::string(1 + random() % 4, 'E') + "A");
        const qv::SnapshotSource source{Text(words), english};
        prepared.Change(source, qv::SnapshotParts::All());
        queue.RunUntil([&] { return prepared.Ready(source, qv::SnapshotParts::All()); });
    }
    done = true;
    a.join();
    b.join();
    EXPECT_GT(searches.load(), 0);
    EXPECT_EQ(wrong.load(), 0);
}

} // namespace
