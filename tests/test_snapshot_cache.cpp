// The prepared board words kept on disk: a kept graph answers as a built
// one, a file of another list, set or option is never used, a damaged one
// is rebuilt and written again, writers at once leave one good file, and a
// folder that is missing or cannot be written only means nothing is kept.
#include "base/Hash.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardPosition.h"
#include "engine/board/BoardSolver.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"
#include "engine/words/BoardWords.h"
#include "engine/words/Lexicon.h"
#include "engine/words/TileIndex.h"
#include "engine/words/SnapshotFile.h"
#include "engine/words/WordSnapshot.h"
#include "settings/PreparedList.h"
#include "settings/SnapshotCache.h"
#include "tests/support/AsNobody.h"
#include "tests/support/BundledWords.h"
#include "tests/support/PostQueue.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SnapshotBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using qvtest::Resealed;
using qvtest::With;

namespace fs = std::filesystem;

std::shared_ptr<const qv::TileSet> Set(const std::string& name)
{
    if (name == "english")
        return std::make_shared<const qv::TileSet>(qv::TileSet::English());
    return std::make_shared<const qv::TileSet>(qv::LoadTileSet(QV_DATA_DIR "/tiles/" + name + ".tiles"));
}

// The first words of the bundled list and a few more: enough for plays.
std::shared_ptr<const std::string> EnglishText(const std::string& more = "")
{
    auto text = std::make_shared<std::string>();
    const auto& words = BundledWords();
    for (std::size_t i = 0; i < words.size(); i += 7)
        *text += std::string(words[i]) + "\r\n";
    *text += more;
    return text;
}

std::shared_ptr<const std::string> SpanishText()
{
    return std::make_shared<const std::string>("chal\r\nchala\r\nlacha\r\ncalle\r\nllama\r\nperro\r\ncorro\r\nala\r\n"
                                               "cal\r\nlar\r\nrala\r\nhala\r\n");
}

std::shared_ptr<const qv::WordSnapshot> Build(const std::shared_ptr<const std::string>& text,
                                              const std::shared_ptr<const qv::TileSet>& set,
                                              const std::shared_ptr<const qv::SnapshotStore>& store,
                                              const std::string& values = qv::kDefaultLetterValues,
                                              bool properNouns = false)
{
    return qv::WordSnapshot::Build({text, set, values, properNouns, store}, qv::SnapshotParts::Board());
}

// Every play of a few racks on a bare board and after one play, written out.
std::vector<std::string> Answers(const qv::WordSnapshot& s)
{
    const qv::BoardLayout layout = qv::FindBoardLayout("classic", {QV_DATA_DIR "/boards"});
    const qv::BoardSolver solver(s);
    std::vector<std::string> out;
    qv::Board board(layout.size);
    const std::string set = s.Tiles().EnglishName();
    for (const char* typed : set == "English"   ? std::vector<const char*>{"AEIRST?", "QUIZ??", "CAT"}
                             : set == "Spanish" ? std::vector<const char*>{"[CH]ALA?", "[LL]AMA", "PERRO?"}
                                                : std::vector<const char*>{"CALA?", "LLAMA", "PERRO?"}) {
        const std::string rack = qv::ParseBoardRack(typed, s.Tiles(), layout, "r", qv::RackTyping::Notation);
        std::vector<qv::BoardPlay> plays = solver.Plays(board, layout, rack);
        qv::SortPlays(plays, s.Tiles());
        for (const qv::BoardPlay& p : plays)
            out.push_back(std::to_string(p.score) + " " + qv::PlayCoordinate(p) + " " + qv::PlayWord(p, s.Tiles()));
        out.push_back("--");
        if (!plays.empty())
            qv::ApplyPlay(plays.front(), board);
    }
    return out;
}

std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(SnapshotCache, AKeptGraphAnswersAsABuiltOne)
{
    const qvtest::ScratchFolder dir("qvcache");
    const auto cache = std::make_shared<const qv::SnapshotCache>(dir.PathOf("cache"));
    for (const std::string name : {"english", "spanish"}) {
        const auto set = Set(name);
        const auto text = name == "english" ? EnglishText() : SpanishText();
        const auto built = Build(text, set, cache);
        EXPECT_FALSE(built->BoardFromStore()) << name;
        built->Keep();
        const std::string path = cache->PathOf(qv::SnapshotKey::Of(*text, *set));
        ASSERT_TRUE(fs::exists(path)) << name;
        // Another copy of the same text and set, as the next run has.
        const auto again = Build(std::make_shared<const std::string>(*text), Set(name), cache);
        EXPECT_TRUE(again->BoardFromStore()) << name;
        EXPECT_EQ(again->Board()->Graph().EdgeCount(), built->Board()->Graph().EdgeCount()) << name;
        EXPECT_EQ(Answers(*again), Answers(*built)) << name;
        // What came from the file is not written again.
        const auto written = fs::last_write_time(path);
        again->Keep();
        EXPECT_EQ(fs::last_write_time(path), written);
    }
}

TEST(SnapshotCache, AnotherListSetOrValuesNeverReadAStaleFile)
{
    const qvtest::ScratchFolder dir("qvcache");
    const auto cache = std::make_shared<const qv::SnapshotCache>(dir.PathOf("cache"));
    const auto english = Set("english");
    const auto text = EnglishText();
    Build(text, english, cache)->Keep();
    ASSERT_TRUE(Build(text, english, cache)->BoardFromStore());

    // One word more: another file, the word found.
    const auto longer = EnglishText("ZZZQX\r\n");
    const auto edited = Build(longer, english, cache);
    EXPECT_FALSE(edited->BoardFromStore());
    EXPECT_TRUE(edited->Board()->Contains("ZZZQX"));
    EXPECT_EQ(Answers(*edited), Answers(*Build(longer, english, nullptr)));
    // The same bytes read as another set: its own graph. A file renamed to
    // the other set's name is refused for its key.
    const auto spanish = Set("spanish"), catalan = Set("catalan");
    const auto words = SpanishText();
    Build(words, spanish, cache)->Keep();
    fs::copy_file(cache->PathOf(qv::SnapshotKey::Of(*words, *spanish)),
                  cache->PathOf(qv::SnapshotKey::Of(*words, *catalan)));
    const auto asCatalan = Build(words, catalan, cache);
    EXPECT_FALSE(asCatalan->BoardFromStore());
    EXPECT_EQ(Answers(*asCatalan), Answers(*Build(words, catalan, nullptr)));
    // Other letter values: the file holds no points, so the kept graph
    // scores with the values in use.
    std::string values = qv::kDefaultLetterValues;
    values[0] = '9'; // A
    const auto valued = Build(text, english, cache, values);
    EXPECT_TRUE(valued->BoardFromStore());
    EXPECT_EQ(Answers(*valued), Answers(*Build(text, english, nullptr, values)));
    EXPECT_NE(Answers(*valued), Answers(*Build(text, english, nullptr)));
    // A lower-case list's names: the graph kept without them is not the
    // one asked for with them, nor the other way round.
    const auto names = std::make_shared<const std::string>("at\r\nta\r\noat\r\nNato\r\n");
    Build(names, english, cache)->Keep();
    const auto withNames = Build(names, english, cache, qv::kDefaultLetterValues, true);
    EXPECT_FALSE(withNames->BoardFromStore());
    EXPECT_TRUE(withNames->Board()->Contains("NATO"));
    withNames->Keep();
    const auto without = Build(names, english, cache);
    EXPECT_TRUE(without->BoardFromStore());
    EXPECT_FALSE(without->Board()->Contains("NATO"));
    EXPECT_TRUE(Build(names, english, cache, qv::kDefaultLetterValues, true)->Board()->Contains("NATO"));
}

TEST(SnapshotCache, ADamagedOrForeignFileIsRebuiltAndWrittenAgain)
{
    const qvtest::ScratchFolder dir("qvcache");
    const auto cache = std::make_shared<const qv::SnapshotCache>(dir.PathOf("cache"));
    const auto set = Set("english");
    const auto text = EnglishText();
    const auto built = Build(text, set, nullptr);
    const std::vector<std::string> want = Answers(*built);
    const qv::SnapshotKey key = qv::SnapshotKey::Of(*text, *set);
    const std::string path = cache->PathOf(key);
    const std::string good = qv::WriteSnapshotFile(key, *built->Board(), *set);
    const std::size_t edges = built->Board()->Graph().EdgeCount();
    ASSERT_GT(edges, 100u);
    // Another list's good file.
    const auto other = EnglishText("QQQQ\r\n");
    const std::string foreign =
        qv::WriteSnapshotFile(qv::SnapshotKey::Of(*other, *set), *Build(other, set, nullptr)->Board(), *set);
    // The frame (SnapshotFile.h): two sections, the board's fields at 128
    // (root, labels) and the edges at 192; the edges' size at 96.
    const auto edge = [&](std::size_t i) { return 192 + 4 * i; };
    uint32_t firstEdge = 0, lastEdge = 0;
    std::memcpy(&firstEdge, &good[edge(1)], 4);
    std::memcpy(&lastEdge, &good[edge(edges - 1)], 4);
    struct Damage {
        const char* name;
        std::string bytes;
    };
    std::string flipped = good;
    flipped[edge(edges / 2)] ^= 0x10;
    const Damage damages[] = {
        {"empty", ""},
        {"the header only", good.substr(0, 64)},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"cut by one byte", good.substr(0, good.size() - 1)},
        {"a byte more", good + "x"},
        {"an edge altered", flipped},
        {"another magic", With(good, 0, 'q')},
        {"another version", Resealed(With<uint32_t>(good, 8, qv::kSnapshotFileVersion + 1))},
        {"another byte order", Resealed(With<uint32_t>(good, 12, 0x04030201u))},
        {"a size that lies", Resealed(With<uint64_t>(good, 16, good.size() + 4))},
        {"another list's hash", Resealed(With<uint64_t>(good, 32, key.listHash ^ 1))},
        {"another set's hash", Resealed(With<uint64_t>(good, 40, key.setHash ^ 1))},
        {"another option", Resealed(With<uint32_t>(good, 48, 1u))},
        {"another part", Resealed(With<uint32_t>(good, 52, 2u))},
        {"another section count", Resealed(With<uint32_t>(good, 64, 3u))},
        {"more labels than the set", Resealed(With<uint32_t>(good, 132, 200u))},
        {"a root past the end", Resealed(With<uint32_t>(good, 128, static_cast<uint32_t>(edges)))},
        {"an edge count that lies", Resealed(With<uint64_t>(good, 96, 4 * (edges - 1)))},
        {"a section past the end", Resealed(With<uint64_t>(good, 88, good.size()))},
        // Sealed right, but edges that would lead a walk astray.
        {"a child past the end", Resealed(With<uint32_t>(good, edge(1), (firstEdge & 0x3FF) | (uint32_t(edges) << 10)))},
        {"a label of no tile", Resealed(With<uint32_t>(good, edge(1), (firstEdge & ~0xFFu) | 30u))},
        {"the last node unclosed", Resealed(With<uint32_t>(good, edge(edges - 1), lastEdge & ~qv::WordGraph::kLast))},
        {"another list's file", foreign},
        {"not a cache file", std::string(good.size(), 'A')},
    };
    for (const Damage& d : damages) {
        fs::create_directories(cache->Folder());
        qvtest::ScratchFolder::Set(path, d.bytes);
        const auto read = Build(text, set, cache);
        EXPECT_FALSE(read->BoardFromStore()) << d.name;
        EXPECT_EQ(Answers(*read), want) << d.name;
        // The build writes a good file over it.
        read->Keep();
        EXPECT_EQ(qvtest::ScratchFolder::Get(path), good) << d.name;
        EXPECT_TRUE(Build(text, set, cache)->BoardFromStore()) << d.name;
    }
    // The good file, untouched, is read.
    qvtest::ScratchFolder::Set(path, good);
    EXPECT_TRUE(Build(text, set, cache)->BoardFromStore());
}

TEST(SnapshotCache, TwoProcessesWritingAtOnceLeaveOneGoodFile)
{
    const qvtest::ScratchFolder dir("qvcache");
    const auto cache = std::make_shared<const qv::SnapshotCache>(dir.PathOf("cache"));
    const auto set = Set("english");
    const auto text = EnglishText();
    const auto built = Build(text, set, nullptr);
    const qv::SnapshotKey key = qv::SnapshotKey::Of(*text, *set);
    std::vector<pid_t> children;
    for (int c = 0; c < 2; ++c) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int i = 0; i < 40; ++i)
                cache->SaveBoard(key, *built->Board(), *set);
            ::_exit(0);
        }
        children.push_back(pid);
    }
    // Meanwhile a reader never takes a torn file.
    int read = 0;
    for (int i = 0; i < 200; ++i)
        if (const auto board = cache->LoadBoard(key, *set)) {
            EXPECT_EQ(board->Graph().EdgeCount(), built->Board()->Graph().EdgeCount());
            ++read;
        }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(FilesIn(cache->Folder()), std::vector<std::string>{key.FileName()});
    EXPECT_EQ(qvtest::ScratchFolder::Get(cache->PathOf(key)), qv::WriteSnapshotFile(key, *built->Board(), *set));
    EXPECT_TRUE(Build(text, set, cache)->BoardFromStore());
    (void)read;
}

TEST(SnapshotCache, AMissingOrReadOnlyFolderStillPlays)
{
    const qvtest::ScratchFolder dir("qvcache");
    const auto set = Set("english");
    const auto text = EnglishText();
    const std::vector<std::string> want = Answers(*Build(text, set, nullptr));
    // Missing: made by the first write, parents too.
    const auto deep = std::make_shared<const qv::SnapshotCache>(dir.PathOf("a/b/quorvel"));
    Build(text, set, deep)->Keep();
    EXPECT_TRUE(Build(text, set, deep)->BoardFromStore());
    // A folder that can never be made: nothing kept, the same answers.
    const auto nowhere = std::make_shared<const qv::SnapshotCache>("/proc/quorvel-no-such/cache");
    const auto built = Build(text, set, nowhere);
    EXPECT_NO_THROW(built->Keep());
    EXPECT_EQ(Answers(*built), want);
    EXPECT_FALSE(Build(text, set, nowhere)->BoardFromStore());
    // Read-only: its good file is read, a new one not written, no error.
    const std::string ro = dir.PathOf("ro");
    const auto readOnly = std::make_shared<const qv::SnapshotCache>(ro);
    Build(text, set, readOnly)->Keep();
    fs::permissions(dir.Root(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                            fs::perms::others_exec);
    const auto longer = EnglishText("ZZZQX\r\n");
    {
        const AsNobody nobody;
        ASSERT_TRUE(nobody.ok());
        EXPECT_TRUE(Build(text, set, readOnly)->BoardFromStore());
        const auto other = Build(longer, set, readOnly);
        EXPECT_NO_THROW(other->Keep());
        EXPECT_TRUE(other->Board()->Contains("ZZZQX"));
    }
    EXPECT_EQ(FilesIn(ro), std::vector<std::string>{qv::SnapshotKey::Of(*text, *set).FileName()});
}

TEST(SnapshotCache, TheLeastRecentlyUsedFilesGoPastTheLimit)
{
    const qvtest::ScratchFolder dir("qvcache");
    const auto set = Set("english");
    std::vector<qv::SnapshotKey> keys;
    std::vector<std::shared_ptr<const std::string>> texts;
    const auto unlimited = std::make_shared<const qv::SnapshotCache>(dir.PathOf("c"));
    for (const char* more : {"AAAA\r\n", "BBBB\r\n", "CCCC\r\n"}) {
        texts.push_back(EnglishText(more));
        keys.push_back(qv::SnapshotKey::Of(*texts.back(), *set));
        Build(texts.back(), set, unlimited)->Keep();
    }
    const std::string notes = dir.Put("c/notes.txt", std::string(1 << 20, 'n'));
    // Used an hour apart: the first least recently.
    const auto now = fs::file_time_type::clock::now();
    for (std::size_t i = 0; i < keys.size(); ++i)
        fs::last_write_time(unlimited->PathOf(keys[i]), now - std::chrono::hours(3 - static_cast<int>(i)));
    const auto size = fs::file_size(unlimited->PathOf(keys[0]));
    // Room for two: reading the first makes it the most recent, so the
    // second goes. Files not of the cache stay, whatever their size.
    const qv::SnapshotCache two(dir.PathOf("c"), 2 * size + size / 2);
    EXPECT_TRUE(two.LoadBoard(keys[0], *set));
    two.Trim();
    EXPECT_TRUE(fs::exists(two.PathOf(keys[0])));
    EXPECT_FALSE(fs::exists(two.PathOf(keys[1])));
    EXPECT_TRUE(fs::exists(two.PathOf(keys[2])));
    EXPECT_TRUE(fs::exists(notes));
    // A write trims too, and keeps what it wrote even when it is the oldest.
    const qv::SnapshotCache one(dir.PathOf("c"), size / 2);
    fs::last_write_time(one.PathOf(keys[2]), now + std::chrono::hours(1));
    one.SaveBoard(keys[1], *Build(texts[1], set, nullptr)->Board(), *set);
    EXPECT_EQ(FilesIn(dir.PathOf("c")), (std::vector<std::string>{keys[1].FileName(), "notes.txt"}));
}

using Queue = qvtest::PostQueue;

TEST(SnapshotCache, TheWindowsBuildsKeepEachNewList)
{
    // The window's list: built in the background, then edited by a word;
    // each published snapshot is written for the next start.
    const qvtest::ScratchFolder dir("qvcache");
    const auto cache = std::make_shared<const qv::SnapshotCache>(dir.PathOf("cache"));
    const auto set = Set("english");
    Queue queue;
    qv::PreparedList prepared;
    prepared.SetPost(queue.Post());
    const auto text = EnglishText();
    const qv::SnapshotSource first{text, set, qv::kDefaultLetterValues, false, cache};
    prepared.Change(first, qv::SnapshotParts::Window());
    const std::string firstFile = cache->PathOf(qv::SnapshotKey::Of(*text, *set));
    ASSERT_TRUE(queue.RunUntil([&] { return prepared.Ready(first, qv::SnapshotParts::Window()) && fs::exists(firstFile); }));
    const auto edited = EnglishText("ZZZQX\r\n");
    const qv::PreparedList::Edit edit{text, {true, text->size(), 7, "ZZZQX"}};
    const qv::SnapshotSource second{edited, set, qv::kDefaultLetterValues, false, cache};
    prepared.Change(second, qv::SnapshotParts::Window(), &edit);
    const std::string secondFile = cache->PathOf(qv::SnapshotKey::Of(*edited, *set));
    ASSERT_TRUE(queue.RunUntil(
        [&] { return prepared.Ready(second, qv::SnapshotParts::Window()) && fs::exists(secondFile); }));
    // Followed, not built: the index kept its trie.
    EXPECT_EQ(prepared.Current()->Index()->Anagrams().Added(), 1u);
    const auto next = Build(std::make_shared<const std::string>(*edited), set, cache);
    EXPECT_TRUE(next->BoardFromStore());
    EXPECT_TRUE(next->Board()->Contains("ZZZQX"));
    // The word search's parts of the new list too, as a build makes them.
    const auto words = qv::WordSnapshot::Build({std::make_shared<const std::string>(*edited), set,
                                                qv::kDefaultLetterValues, false, cache},
                                               qv::SnapshotParts::Single());
    EXPECT_TRUE(words->IndexFromStore());
    EXPECT_EQ(words->Index()->Anagrams().Added(), 0u);
    EXPECT_EQ(qv::Lexicon(words).FindAll({qv::SearchKind::Rack, "ZZZQX", ""}).words.size(), 1u);
}

} // namespace
