// The word search's parts kept on disk (the coding rules with the anagram
// index, and the A-Z ranks): a kept part answers as a built one, a part of
// another list, set or collation is never read, a damaged or foreign file
// is rebuilt, writers at once leave one good file, and an edited list's
// parts are kept too.
#include "base/Error.h"
#include "base/Hash.h"
#include "engine/text/StrUtil.h"
#include "engine/text/Tokenizer.h"
#include "engine/text/Collation.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"
#include "engine/words/AnswerOrder.h"
#include "engine/words/CodedWords.h"
#include "engine/words/Lexicon.h"
#include "engine/words/SnapshotFile.h"
#include "engine/words/TileIndex.h"
#include "engine/words/WordSnapshot.h"
#include "settings/SnapshotCache.h"
#include "tests/support/AsNobody.h"
#include "tests/support/BundledWords.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SnapshotBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using qvtest::Resealed;
using qvtest::With;

namespace fs = std::filesystem;

using Text = std::shared_ptr<const std::string>;
using Set = std::shared_ptr<const qv::TileSet>;

Set TilesOf(const std::string& name)
{
    if (name == "english")
        return std::make_shared<const qv::TileSet>(qv::TileSet::English());
    return std::make_shared<const qv::TileSet>(qv::LoadTileSet(QV_DATA_DIR "/tiles/" + name + ".tiles"));
}

Text Lines(const std::vector<std::string>& words)
{
    auto text = std::make_shared<std::string>();
    for (const std::string& w : words)
        *text += w + "\r\n";
    return text;
}

Text Bundled(std::size_t every = 5)
{
    std::vector<std::string> words;
    const auto& all = BundledWords();
    for (std::size_t i = 0; i < all.size(); i += every)
        words.emplace_back(all[i]);
    return Lines(words);
}

// The lists whose coding differs in a way a file must keep.
struct List {
    const char* name;
    const char* set;
    Text text;
};

std::vector<List> Lists()
{
    return {
        {"English, plain upper case", "english", Bundled()},
        {"English, lower case with letters beyond Latin-1", "english",
         Lines({"zażółć", "gęślą", "jaźń", "łódź", "abc", "cab", "Łza", "źle"})},
        {"English, quoted phrases", "english", Lines({"\"AB CD\"", "CAT", "ACT", "\"TAC\"", "AT"})},
        {"Spanish, CH LL RR", "spanish",
         Lines({"chal", "chala", "lacha", "calle", "llama", "perro", "corro", "ala", "cal", "rala", "hala"})},
        {"Polish, UTF-8", "polish", Lines({"łódź", "źdźbło", "żółw", "wół", "łoś", "sól", "los", "osa", "sowa"})},
        {"French, Latin-1", "french", Lines({"\xE9t\xE9", "t\xEAte", "tete", "\xE9tat", "etat", "taie"})},
    };
}

std::shared_ptr<const qv::WordSnapshot> Build(const Text& text, const Set& set,
                                              std::shared_ptr<const qv::SnapshotStore> store,
                                              qv::SnapshotParts parts = qv::SnapshotParts::All(),
                                              const std::string& values = qv::kDefaultLetterValues)
{
    return qv::WordSnapshot::Build({text, set, values, false, std::move(store)}, parts);
}

// Racks from the list's own words (with a blank more), a word's first
// letter held, and a pattern: every answer with its points, A-Z and in
// list order.
std::vector<std::string> Answers(const std::shared_ptr<const qv::WordSnapshot>& s)
{
    std::vector<qv::SearchQuery> queries;
    std::size_t pos = 1;
    const std::string& text = *s->Text();
    for (std::string_view w = qv::NextWord(text, pos); !w.empty(); w = qv::NextWord(text, pos)) {
        const std::string typed = qv::BytesToUtf8(w);
        const std::string rack = s->Tiles().UpperCaseField(typed);
        queries.push_back({qv::SearchKind::Rack, rack + "#", ""});
        queries.push_back({qv::SearchKind::AllTiles, rack.substr(0, 1), ""});
        if (queries.size() > 60)
            break;
    }
    queries.push_back({qv::SearchKind::Pattern, "", "._"});
    queries.push_back({qv::SearchKind::Pattern, "ATE", "_"});
    std::vector<std::string> out;
    for (const qv::WordOrder order : {qv::WordOrder::AZ, qv::WordOrder::Dictionary}) {
        qv::AnswerOrder answers(qv::Lexicon(s), order, false);
        for (const qv::SearchQuery& q : queries) {
            const qv::Lexicon::Found found = answers.Find(q);
            std::string line = q.rack + "/" + q.pattern + ":";
            for (std::string_view w : found.words) {
                line += " " + std::string(w) + "=";
                try {
                    line += std::to_string(s->Points(w));
                } catch (const qv::Error&) {
                    line += "?"; // English has no value for a letter beyond A-Z
                }
            }
            line += " |";
            for (std::string_view w : found.perfect)
                line += " " + std::string(w);
            out.push_back(line);
        }
    }
    return out;
}

qv::SnapshotKey WordsKey(const Text& text, const Set& set)
{
    return qv::SnapshotKey::Of(*text, *set).For(qv::SnapshotPart::Words);
}

qv::SnapshotKey RanksKey(const Text& text, const Set& set)
{
    return qv::SnapshotKey::Of(*text, *set).For(qv::SnapshotPart::Ranks, 0,
                                                qv::HashBytes(set->Order().Identity()));
}

TEST(KeptWords, AKeptIndexAndRanksAnswerAsBuiltOnes)
{
    const qvtest::ScratchFolder dir("qvwords");
    const auto cache = std::make_shared<const qv::SnapshotCache>(dir.PathOf("cache"));
    for (const List& list : Lists()) {
        const Set set = TilesOf(list.set);
        const auto built = Build(list.text, set, cache);
        EXPECT_FALSE(built->IndexFromStore()) << list.name;
        const std::vector<std::string> want = Answers(built);
        built->Keep();
        ASSERT_TRUE(fs::exists(cache->PathOf(WordsKey(list.text, set)))) << list.name;
        ASSERT_TRUE(fs::exists(cache->PathOf(RanksKey(list.text, set)))) << list.name;
        // A single query: the kept parts, and no scan of the text.
        const auto single = Build(list.text, set, cache, qv::SnapshotParts::Single());
        EXPECT_TRUE(single->IndexFromStore()) << list.name;
        EXPECT_TRUE(single->RanksFromStore()) << list.name;
        EXPECT_TRUE(single->Has(qv::SnapshotParts::Single())) << list.name;
        EXPECT_EQ(single->Coded().Walkable(), single->Coded().Plain()) << list.name;
        EXPECT_EQ(single->Coded().CodingRules(), built->Coded().CodingRules()) << list.name;
        EXPECT_EQ(Answers(single), want) << list.name;
        // A scan, as a cold single query makes, answers the same.
        EXPECT_EQ(Answers(Build(list.text, set, nullptr, qv::SnapshotParts::Scan())), want) << list.name;
        // The window's parts and the board from the kept index's coding.
        const auto window = Build(list.text, set, cache, qv::SnapshotParts::Window());
        EXPECT_TRUE(window->IndexFromStore()) << list.name;
        EXPECT_EQ(Answers(window), want) << list.name;
    }
}

TEST(KeptWords, AnotherListSetValuesOrCollationNeverReadAStalePart)
{
    const qvtest::ScratchFolder dir("qvwords");
    const auto cache = std::make_shared<const qv::SnapshotCache>(dir.PathOf("cache"));
    const Set english = TilesOf("english");
    const Text text = Bundled();
    Build(text, english, cache)->Keep();
    ASSERT_TRUE(Build(text, english, cache, qv::SnapshotParts::Single())->IndexFromStore());

    // A word more: its own parts, the word found.
    const Text longer = Lines({std::string(*text), "ZZZQX"});
    const auto changed = Build(longer, english, cache, qv::SnapshotParts::Single());
    EXPECT_FALSE(changed->IndexFromStore());
    EXPECT_FALSE(changed->RanksFromStore());
    EXPECT_EQ(Answers(changed), Answers(Build(longer, english, nullptr)));
    // The same bytes under another set, with the other set's files put in
    // its place: refused for their key.
    const Set spanish = TilesOf("spanish"), catalan = TilesOf("catalan");
    const Text words = Lists()[3].text;
    Build(words, spanish, cache)->Keep();
    fs::copy_file(cache->PathOf(WordsKey(words, spanish)), cache->PathOf(WordsKey(words, catalan)));
    fs::copy_file(cache->PathOf(RanksKey(words, spanish)), cache->PathOf(RanksKey(words, catalan)));
    const auto asCatalan = Build(words, catalan, cache, qv::SnapshotParts::Single());
    EXPECT_FALSE(asCatalan->IndexFromStore());
    EXPECT_EQ(Answers(asCatalan), Answers(Build(words, catalan, nullptr)));
    // Other letter values: no points are kept, so the kept index scores with
    // the values in use.
    std::string values = qv::kDefaultLetterValues;
    values[0] = '9'; // A
    const auto valued = Build(text, english, cache, qv::SnapshotParts::Single(), values);
    EXPECT_TRUE(valued->IndexFromStore());
    EXPECT_EQ(Answers(valued), Answers(Build(text, english, nullptr, qv::SnapshotParts::All(), values)));
    EXPECT_NE(Answers(valued), Answers(Build(text, english, nullptr)));
    // Ranks made in another collation: another key, and a file of the one
    // put under the other's name is refused for its key.
    const auto czech = qv::Collation::ForLocale("cs");
    ASSERT_NE(czech->Identity(), english->Order().Identity());
    const qv::SnapshotKey ours = RanksKey(text, english);
    const qv::SnapshotKey theirs = ours.For(qv::SnapshotPart::Ranks, 0, qv::HashBytes(czech->Identity()));
    EXPECT_NE(ours.FileName(), theirs.FileName());
    const std::string kept = qvtest::ScratchFolder::Get(cache->PathOf(ours));
    ASSERT_FALSE(kept.empty());
    EXPECT_TRUE(qv::SnapshotReader::Open(kept, nullptr, ours, 1));
    EXPECT_FALSE(qv::SnapshotReader::Open(kept, nullptr, theirs, 1));
    // Without its ranks the kept index still answers, sorting by keys.
    fs::remove(cache->PathOf(ours));
    const auto unranked = Build(text, english, cache, qv::SnapshotParts::Single());
    EXPECT_TRUE(unranked->IndexFromStore());
    EXPECT_FALSE(unranked->Ranks());
    EXPECT_EQ(Answers(unranked), Answers(Build(text, english, nullptr)));
}

// Section k's offset and size, from the frame's table (SnapshotFile.h).
std::pair<std::size_t, std::size_t> SectionOf(const std::string& file, std::size_t k)
{
    uint64_t at = 0, size = 0;
    std::memcpy(&at, &file[72 + 16 * k], 8);
    std::memcpy(&size, &file[80 + 16 * k], 8);
    return {static_cast<std::size_t>(at), static_cast<std::size_t>(size)};
}

struct Damage {
    std::string name;
    std::string bytes;
};

// What a damaged file of any part may look like: cut, grown, a field of the
// frame changed, a byte flipped in each section (the checksum then fails),
// another list's file, not a file of ours.
std::vector<Damage> FrameDamages(const std::string& good, const std::string& foreign, std::size_t sections)
{
    std::vector<Damage> out = {
        {"empty", ""},
        {"the header only", good.substr(0, 72)},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"cut by one byte", good.substr(0, good.size() - 1)},
        {"a byte more", good + "x"},
        {"another magic", With(good, 0, 'q')},
        {"another version", Resealed(With<uint32_t>(good, 8, qv::kSnapshotFileVersion + 1))},
        {"another byte order", Resealed(With<uint32_t>(good, 12, 0x04030201u))},
        {"a size that lies", Resealed(With<uint64_t>(good, 16, good.size() + 4))},
        {"another list's hash", Resealed(With<uint64_t>(good, 32, 12345))},
        {"another part", Resealed(With<uint32_t>(good, 52, 1u))},
        {"another detail", Resealed(With<uint64_t>(good, 56, 77))},
        {"another section count", Resealed(With<uint32_t>(good, 64, static_cast<uint32_t>(sections + 1)))},
        {"a section past the end", Resealed(With<uint64_t>(good, 80, good.size()))},
        {"a section out of line", Resealed(With<uint64_t>(good, 72, 65))},
        {"another list's file", foreign},
        {"not a cache file", std::string(good.size(), 'A')},
    };
    for (std::size_t k = 0; k < sections; ++k) {
        const auto [at, size] = SectionOf(good, k);
        if (size == 0)
            continue;
        std::string flipped = good;
        flipped[at + size / 2] ^= 0x20;
        out.push_back({"a byte of section " + std::to_string(k) + " altered", flipped});
    }
    return out;
}

TEST(KeptWords, ADamagedOrForeignFileIsRebuiltAndWrittenAgain)
{
    const qvtest::ScratchFolder dir("qvwords");
    const auto cache = std::make_shared<const qv::SnapshotCache>(dir.PathOf("cache"));
    const Set set = TilesOf("english");
    // Long words too: the list beside the trie has entries.
    // Long words too (the list beside the trie has entries), and words of
    // one letter (the trie's first node holds ids).
    std::vector<std::string> extra{std::string(*Bundled(25)), std::string(70, 'A') + "B"};
    for (char c = 'A'; c <= 'Z'; ++c)
        extra.emplace_back(1, c);
    const Text text = Lines(extra);
    ASSERT_GT(text->size(), 65536u);
    const auto built = Build(text, set, nullptr);
    const std::vector<std::string> want = Answers(built);
    const qv::SnapshotKey words = WordsKey(text, set), ranks = RanksKey(text, set);
    const std::string goodWords = built->Index()->Save(words);
    qv::SnapshotWriter rankWriter;
    built->Ranks()->Save(rankWriter);
    const std::string goodRanks = rankWriter.Finish(ranks);
    const Text other = Lines({std::string(*Bundled(9)), "QQQQ"});
    const auto otherBuilt = Build(other, set, nullptr);
    const std::string foreignWords = otherBuilt->Index()->Save(WordsKey(other, set));

    // Sealed right, but tables a query would trust: each must be refused.
    const auto [rulesAt, rulesSize] = SectionOf(goodWords, 0);
    const auto [indexAt, indexSize] = SectionOf(goodWords, 1);
    const auto [trieAt, trieSize] = SectionOf(goodWords, 2);
    const auto [looseAt, looseSize] = SectionOf(goodWords, 3);
    const auto [blockAt, blockSize] = SectionOf(goodWords, 4);
    const auto [stepAt, stepSize] = SectionOf(goodWords, 5);
    const auto [lenAt, lenSize] = SectionOf(goodWords, 7);
    ASSERT_GT(looseSize, 8u);
    ASSERT_GT(stepSize, 64u);
    const uint64_t count = built->Index()->WordCount();
    std::vector<Damage> damages = FrameDamages(goodWords, foreignWords, 8);
    const auto sealed = [&](const std::string& name, std::size_t at, auto value) {
        damages.push_back({name, Resealed(With(goodWords, at, value))});
    };
    sealed("an unknown encoding", rulesAt, uint32_t{7});
    sealed("plain without English", rulesAt + 4, uint32_t{2});
    sealed("too many extra letters", rulesAt + 8, uint32_t{40});
    sealed("more words than the text has bytes", rulesAt + 16, uint64_t{text->size() + 1});
    sealed("a word count the index does not have", indexAt, count + 1);
    sealed("ranks that are no permutation", indexAt + 8, uint8_t(static_cast<uint8_t>(goodWords[indexAt + 9])));
    sealed("a trie node past its parent", trieAt + 1, uint64_t{0x0FFFFFFFFFFFFFFFull});
    sealed("siblings out of order", trieAt, uint8_t{0xFF});
    sealed("a long word's id past the count", looseAt, static_cast<uint32_t>(count));
    sealed("a long word longer than its section", looseAt + 4, uint32_t{1u << 30});
    sealed("a word past the text", blockAt, static_cast<uint32_t>(text->size()));
    sealed("starts out of order", stepAt + 2, uint16_t{0xFFFF});
    sealed("a word longer than the text", lenAt + lenSize - 1, uint8_t{200});
    sealed("a word of no bytes", lenAt, uint8_t{0});
    {
        // The first trie node's first id past the count, its header kept.
        std::string bytes = goodWords;
        const auto* p = reinterpret_cast<const uint8_t*>(&bytes[trieAt]);
        std::size_t h = 1;
        while (p[h] & 0x80)
            ++h;
        const uint64_t v = p[1] & 0x7F;
        ASSERT_TRUE((v & 3) == 1 || (v & 3) == 2);
        const uint32_t id = static_cast<uint32_t>(count);
        std::memcpy(&bytes[trieAt + h + 1], &id, 4);
        damages.push_back({"a trie id past the count", Resealed(bytes)});
    }
    (void)indexSize;
    (void)rulesSize;
    (void)trieSize;
    (void)blockSize;

    const std::string path = cache->PathOf(words);
    for (const Damage& d : damages) {
        fs::create_directories(cache->Folder());
        qvtest::ScratchFolder::Set(path, d.bytes);
        qvtest::ScratchFolder::Set(cache->PathOf(ranks), goodRanks);
        const auto read = Build(text, set, cache, qv::SnapshotParts::Single());
        EXPECT_FALSE(read->IndexFromStore()) << d.name;
        EXPECT_EQ(Answers(read), want) << d.name;
        // A batch builds the index and writes a good file over it.
        const auto rebuilt = Build(text, set, cache, {true, false, false, false, true});
        EXPECT_FALSE(rebuilt->IndexFromStore()) << d.name;
        rebuilt->Keep();
        EXPECT_EQ(qvtest::ScratchFolder::Get(path), goodWords) << d.name;
        EXPECT_TRUE(Build(text, set, cache, qv::SnapshotParts::Single())->IndexFromStore()) << d.name;
    }

    // The ranks: the frame's damages, and sealed ranks that are no
    // permutation of the ids.
    const auto [ranksAt, ranksSize] = SectionOf(goodRanks, 0);
    uint32_t first = 0;
    std::memcpy(&first, &goodRanks[ranksAt + 4], 4);
    std::vector<Damage> rankDamages = FrameDamages(goodRanks, "", 1);
    rankDamages.push_back({"a rank twice", Resealed(With(goodRanks, ranksAt, first))});
    rankDamages.push_back({"a rank past the count", Resealed(With(goodRanks, ranksAt, static_cast<uint32_t>(count)))});
    rankDamages.push_back({"ranks of fewer words", Resealed(With<uint64_t>(goodRanks, 80, ranksSize - 4))});
    qvtest::ScratchFolder::Set(path, goodWords);
    for (const Damage& d : rankDamages) {
        qvtest::ScratchFolder::Set(cache->PathOf(ranks), d.bytes);
        const auto read = Build(text, set, cache, qv::SnapshotParts::Single());
        EXPECT_TRUE(read->IndexFromStore()) << d.name;
        EXPECT_FALSE(read->RanksFromStore()) << d.name;
        EXPECT_EQ(Answers(read), want) << d.name;
        const auto rebuilt = Build(text, set, cache);
        rebuilt->Keep();
        EXPECT_EQ(qvtest::ScratchFolder::Get(cache->PathOf(ranks)), goodRanks) << d.name;
    }
}

TEST(KeptWords, ALargeTrieIsCheckedWholeOnThreads)
{
    // The whole bundled list: a trie of megabytes, checked in runs on
    // several threads; a bad id in its last node is still found.
    const Set set = TilesOf("english");
    const Text text = Bundled(1);
    const auto built = Build(text, set, nullptr, {true, false, false, false});
    const qv::SnapshotKey key = WordsKey(text, set);
    const std::string good = built->Index()->Save(key);
    const auto [trieAt, trieSize] = SectionOf(good, 2);
    ASSERT_GT(trieSize, std::size_t{2} << 20);
    const auto read = qv::TileIndex::Load(good, nullptr, key, text, set);
    ASSERT_TRUE(read);
    for (const char* rack : {"AEIRST#", "QZ##", "E"})
        for (const qv::SearchKind kind : {qv::SearchKind::Rack, qv::SearchKind::AllTiles})
            EXPECT_EQ(read->Anagrams().Rack(rack, kind).words, built->Index()->Anagrams().Rack(rack, kind).words)
                << rack;
    // The stream ends with its last leaf's ids.
    const auto count = static_cast<uint32_t>(built->Index()->WordCount());
    EXPECT_FALSE(qv::TileIndex::Load(Resealed(With(good, trieAt + trieSize - 4, count)), nullptr, key, text, set));
    EXPECT_FALSE(qv::TileIndex::Load(Resealed(With(good, trieAt + trieSize / 2, uint32_t{0xFFFFFFFF})), nullptr, key,
                                     text, set));
}

TEST(KeptWords, WritersAtOnceLeaveOneGoodFile)
{
    const qvtest::ScratchFolder dir("qvwords");
    const auto cache = std::make_shared<const qv::SnapshotCache>(dir.PathOf("cache"));
    const Set set = TilesOf("english");
    const Text text = Bundled();
    const auto built = Build(text, set, nullptr);
    const qv::SnapshotKey key = WordsKey(text, set);
    const std::string good = built->Index()->Save(key);
    // Two processes, and two threads in this one, write while a reader
    // maps: no torn file is ever taken.
    std::vector<pid_t> children;
    for (int c = 0; c < 2; ++c) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int i = 0; i < 20; ++i)
                cache->Put(key, good);
            ::_exit(0);
        }
        children.push_back(pid);
    }
    std::vector<std::thread> writers;
    for (int t = 0; t < 2; ++t)
        writers.emplace_back([&] {
            for (int i = 0; i < 20; ++i)
                cache->Put(key, good);
        });
    for (int i = 0; i < 100; ++i) {
        const auto read = Build(text, set, cache, qv::SnapshotParts::Single());
        if (read->IndexFromStore()) {
            EXPECT_EQ(read->Index()->WordCount(), built->Index()->WordCount());
        }
    }
    for (std::thread& t : writers)
        t.join();
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(qvtest::ScratchFolder::Get(cache->PathOf(key)), good);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(cache->Folder()))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{key.FileName()});
}

TEST(KeptWords, AMissingOrReadOnlyFolderStillAnswers)
{
    const qvtest::ScratchFolder dir("qvwords");
    const Set set = TilesOf("english");
    const Text text = Bundled();
    const std::vector<std::string> want = Answers(Build(text, set, nullptr));
    const auto nowhere = std::make_shared<const qv::SnapshotCache>("/proc/quorvel-no-such/cache");
    const auto built = Build(text, set, nowhere);
    EXPECT_NO_THROW(built->Keep());
    const auto single = Build(text, set, nowhere, qv::SnapshotParts::Single());
    EXPECT_FALSE(single->IndexFromStore());
    EXPECT_EQ(Answers(single), want);
    // Read-only: its files are read, new ones not written, no error.
    const std::string ro = dir.PathOf("ro");
    const auto readOnly = std::make_shared<const qv::SnapshotCache>(ro);
    Build(text, set, readOnly)->Keep();
    fs::permissions(dir.Root(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                            fs::perms::others_exec);
    const Text longer = Lines({std::string(*text), "ZZZQX"});
    {
        const AsNobody nobody;
        ASSERT_TRUE(nobody.ok());
        const auto read = Build(text, set, readOnly, qv::SnapshotParts::Single());
        EXPECT_TRUE(read->IndexFromStore());
        EXPECT_EQ(Answers(read), want);
        const auto other = Build(longer, set, readOnly);
        EXPECT_NO_THROW(other->Keep());
        EXPECT_FALSE(Build(longer, set, readOnly, qv::SnapshotParts::Single())->IndexFromStore());
    }
    fs::permissions(ro, fs::perms::owner_all);
}

TEST(KeptWords, AnEditedListsPartsAreKeptAsABuildMakesThem)
{
    const qvtest::ScratchFolder dir("qvwords");
    const auto cache = std::make_shared<const qv::SnapshotCache>(dir.PathOf("cache"));
    struct Case {
        const char* name;
        const char* set;
        Text text;
        std::string word;
        bool insert;
    };
    // An empty list (the window's before its list is read) keeps nothing.
    Build(std::make_shared<const std::string>(), TilesOf("english"), cache)->Keep();
    EXPECT_EQ(qvtest::ScratchFolder::FileNames(dir.PathOf("cache")).size(), 0u);
    const Text english = Bundled(7);
    const Text polish = Lists()[4].text;
    const Case cases[] = {
        {"a word added to a plain list", "english", english, "ZZZQX", true},
        {"a word erased from a plain list", "english", english, std::string(BundledWords()[7]), false},
        {"a word added to a Polish list", "polish", polish, "łza", true},
    };
    for (const Case& c : cases) {
        const Set set = TilesOf(c.set);
        const auto from = Build(c.text, set, cache);
        std::string edited = *c.text;
        qv::WordSnapshot::LineEdit edit{c.insert, 0, c.word.size() + 2, c.word};
        if (c.insert) {
            edit.at = edited.size();
            edited += c.word + "\r\n";
        } else {
            edit.at = edited.find(c.word + "\r\n");
            ASSERT_NE(edit.at, std::string::npos) << c.name;
            edited.erase(edit.at, edit.bytes);
        }
        const Text after = std::make_shared<const std::string>(edited);
        const auto followed = qv::WordSnapshot::Edited(*from, after, edit, qv::SnapshotParts::All());
        ASSERT_TRUE(followed) << c.name;
        // A keep stopped (a newer list, a closing window) writes nothing.
        const qv::StopFlag stopped{true};
        const std::size_t before = qvtest::ScratchFolder::FileNames(dir.PathOf("cache")).size();
        followed->Keep(&stopped);
        EXPECT_EQ(qvtest::ScratchFolder::FileNames(dir.PathOf("cache")).size(), before) << c.name;
        const auto again = qv::WordSnapshot::Edited(*from, after, edit, qv::SnapshotParts::All());
        ASSERT_TRUE(again) << c.name;
        again->Keep();
        // The file holds the index a build makes, not the edit's.
        const auto fresh = Build(after, set, nullptr);
        EXPECT_EQ(qvtest::ScratchFolder::Get(cache->PathOf(WordsKey(after, set))), fresh->Index()->Save(WordsKey(after, set)))
            << c.name;
        const auto read = Build(after, set, cache, qv::SnapshotParts::Single());
        EXPECT_TRUE(read->IndexFromStore()) << c.name;
        EXPECT_TRUE(read->RanksFromStore()) << c.name;
        EXPECT_EQ(Answers(read), Answers(fresh)) << c.name;
    }
}

} // namespace
