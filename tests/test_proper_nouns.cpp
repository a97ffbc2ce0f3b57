// Names and abbreviations, marked by capitals in a lower-case list, are no
// plays on the board; the word search still finds them, and an upper-case
// list keeps every entry.
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"
#include "engine/words/BoardWords.h"
#include "engine/words/CodedWords.h"
#include "engine/words/Lexicon.h"
#include "engine/words/WordSnapshot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

std::shared_ptr<const qv::TileSet> Set(const std::string& file)
{
    return std::make_shared<const qv::TileSet>(qv::LoadTileSet(QV_DATA_DIR "/tiles/" + file));
}

std::shared_ptr<const std::string> Text(const Words& words)
{
    std::string text;
    for (const std::string& w : words)
        text += w + "\n";
    return std::make_shared<const std::string>(text);
}

struct Fixture {
    const char* name;
    const char* tiles; // file under data/tiles; empty: English
    Words list;
    Words played;      // as typed, coded by the set: on the board by default
    Words leftOut;     // only with properNouns
    std::size_t leftOutCount;
};

// Each list holds its names and abbreviations beside the words they must not
// take along, and more lower-case entries than capitalised ones.
const Fixture kFixtures[] = {
    // Polish: capitals beyond ASCII, mixed case, a name whose lower-case
    // form is also a word (its tiles stay), a lower-case word beyond ASCII.
    {"polish", "polish.tiles",
     {"kot", "Belinda", "ŻAGAŃ", "WFD", "ZYGmUnT", "mOHS", "Róża", "róża", "żółw", "pies", "dom", "las", "ser", "kura"},
     {"kot", "róża", "żółw", "pies", "dom", "las", "ser", "kura"},
     {"belinda", "żagań", "wfd", "zygmunt", "mohs"},
     6},
    // Spanish, tiles of two letters: Chile and chile alike bring CH-I-L-E;
    // LLorente's capitals stand on one tile; RR inside a name.
    {"spanish", "spanish.tiles",
     {"chile", "Chile", "llama", "LLorente", "Ferrari", "perro", "ONU", "calle", "casa", "mesa"},
     {"chile", "llama", "perro", "calle", "casa", "mesa"},
     {"llorente", "ferrari", "onu"},
     4},
    // Catalan: L·L and NY tiles under capitals.
    {"catalan", "catalan.tiles",
     {"col·lecció", "Sabadell", "NYap", "nyap", "TV", "any", "Puigcerdà", "paella", "casa", "porta"},
     {"col·lecció", "nyap", "any", "paella", "casa", "porta"},
     {"sabadell", "tv", "puigcerdà"},
     4},
    // German writes nouns with a capital: only capitals after the first
    // letter mark abbreviations.
    {"german", "german.tiles",
     {"Haus", "Häuser", "laufen", "USD", "KGB", "GmbH", "schön", "Straße", "gehen", "und", "oder", "mit", "klein"},
     {"haus", "häuser", "laufen", "schön", "straße", "gehen", "und", "oder", "mit", "klein"},
     {"usd", "kgb", "gmbh"},
     3},
    // A list in capitals keeps every entry, a few lower-case additions too.
    {"capitals", "", {"CAT", "DOG", "EMU", "qi", "za", "GNU"}, {"cat", "dog", "emu", "qi", "za", "gnu"}, {}, 0},
    // English over a lower-case list: its names go as any list's do.
    {"english", "", {"cat", "dog", "Paris", "NATO", "emu"}, {"cat", "dog", "emu"}, {"paris", "nato"}, 2},
};

TEST(ProperNouns, LeftOutOfTheBoardOnlyWhenAsked)
{
    for (const Fixture& f : kFixtures) {
        SCOPED_TRACE(f.name);
        const auto set = *f.tiles ? Set(f.tiles) : std::make_shared<const qv::TileSet>(qv::TileSet::English());
        const qv::CodedWords coded(Text(f.list), set);
        const qv::BoardWords board(coded, {});
        const qv::BoardWords kept(coded, {}, nullptr, true);
        const auto codes = [&coded](const std::string& w) {
            std::string c;
            EXPECT_TRUE(coded.CodeWord(w, c)) << w;
            return c;
        };
        for (const std::string& w : f.played) {
            EXPECT_TRUE(board.Contains(codes(w))) << w;
            EXPECT_TRUE(kept.Contains(codes(w))) << w;
        }
        for (const std::string& w : f.leftOut) {
            EXPECT_FALSE(board.Contains(codes(w))) << w;
            EXPECT_TRUE(kept.Contains(codes(w))) << w;
        }
        EXPECT_EQ(board.ProperNounsLeftOut(), f.leftOutCount);
        EXPECT_EQ(kept.ProperNounsLeftOut(), 0u);
    }
}

TEST(ProperNouns, ALatin1ListIsReadInItsOwnBytes)
{
    // Latin-1 "\xC9lise" is Élise, a name; "\xE9t\xE9" is été.
    const auto set = Set("french.tiles");
    const qv::CodedWords coded(Text({"\xC9lise", "\xE9t\xE9", "ville", "SNCF", "mer", "jour"}), set);
    ASSERT_EQ(coded.Encoding(), qv::TextEncoding::Latin1);
    const qv::BoardWords board(coded, {});
    EXPECT_EQ(board.ProperNounsLeftOut(), 2u);
    std::string c;
    ASSERT_TRUE(coded.CodeWord("\xE9t\xE9", c));
    EXPECT_TRUE(board.Contains(c));
    ASSERT_TRUE(coded.CodeWord("\xC9lise", c));
    EXPECT_FALSE(board.Contains(c));
}

TEST(ProperNouns, TheWordSearchStillFindsThem)
{
    const auto set = Set("polish.tiles");
    const qv::Lexicon lexicon(Text({"Belinda", "kot", "WFD"}), set);
    qv::SearchQuery rack;
    rack.rack = "BELINDA";
    EXPECT_EQ(lexicon.FindAll(rack).words, std::vector<std::string_view>{"Belinda"});
    rack.rack = "DFW";
    EXPECT_EQ(lexicon.FindAll(rack).words, std::vector<std::string_view>{"WFD"});
}

TEST(ProperNouns, TheSnapshotRebuildsTheBoardForAChange)
{
    const auto set = Set("polish.tiles");
    const qv::SnapshotSource out{Text({"kot", "Belinda", "pies", "dom", "las"}), set};
    qv::SnapshotSource in = out;
    in.properNouns = true;
    const auto first = qv::WordSnapshot::Build(out, qv::SnapshotParts::Window());
    EXPECT_FALSE(first->ProperNouns());
    EXPECT_EQ(first->Board()->ProperNounsLeftOut(), 1u);

    // The word search's parts are the same words: kept; the board is built.
    const auto second = qv::WordSnapshot::Build(in, qv::SnapshotParts::Window(), first.get());
    EXPECT_TRUE(second->ProperNouns());
    EXPECT_EQ(second->Index(), first->Index());
    EXPECT_NE(second->Board(), first->Board());
    EXPECT_EQ(second->Board()->ProperNounsLeftOut(), 0u);
    // The same choice again: the board too is taken over.
    EXPECT_EQ(qv::WordSnapshot::Build(in, qv::SnapshotParts::Window(), second.get())->Board(), second->Board());

    // More parts and an edit keep the choice.
    const auto words = qv::WordSnapshot::Build(in, {false, false, false, false});
    EXPECT_EQ(words->With(qv::SnapshotParts::Board())->Board()->ProperNounsLeftOut(), 0u);
    const auto edited = qv::WordSnapshot::Edited(*first, Text({"kot", "Belinda", "pies", "dom", "las", "Zenon"}),
                                                 {true, 25, 6, "Zenon"}, qv::SnapshotParts::Window());
    ASSERT_NE(edited, nullptr);
    EXPECT_FALSE(edited->ProperNouns());
    EXPECT_EQ(edited->Board()->ProperNounsLeftOut(), 2u);
}

} // namespace
