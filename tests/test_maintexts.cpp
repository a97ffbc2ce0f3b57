// The main window's texts, without a window: what it says after a search and
// how it words the dictionary's facts.
#include "ui/frmMainTexts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <cstdint>
#include <string>

namespace {

std::string S(const QString& text) { return text.toStdString(); }

TEST(ElapsedTimeText, ShowsMinutesSecondsAndMillisecondsButNoHours)
{
    const struct {
        int64_t ms;
        const char* text;
    } cases[] = {
        {0, "Time: 0 (m.) 0 (s.) 0 (ms.)"},
        {999, "Time: 0 (m.) 0 (s.) 999 (ms.)"},
        {75'500, "Time: 1 (m.) 15 (s.) 500 (ms.)"},
        {3'599'999, "Time: 59 (m.) 59 (s.) 999 (ms.)"},
        {3'720'000, "Time: 2 (m.) 0 (s.) 0 (ms.)"}, // 1 h 2 min
    };
    for (const auto& c : cases)
        EXPECT_EQ(S(TForm1Texts::ElapsedTime(c.ms)), c.text) << c.ms;
}

TEST(SearchCounts, Texts)
{
    EXPECT_EQ(S(TForm1Texts::MatchCounts(0, 0)), "Matches: 0 Perfect: 0");
    EXPECT_EQ(S(TForm1Texts::MatchCounts(1234, 56)), "Matches: 1234 Perfect: 56");
    EXPECT_EQ(S(TForm1Texts::Found(0)), "Found: 0 matches.");
    EXPECT_EQ(S(TForm1Texts::Points(-3)), "Points: -3");
}

// The statistics labels: the size a save would write, every line counted.
TEST(DictionaryStatsTexts, SizeLinesAndFile)
{
    const qv::DictionaryStats stats{12, 3, "/data/twx.txt"};
    EXPECT_EQ(S(TForm1Texts::DictionarySize(stats)), "Dictionary size: 12 bytes");
    EXPECT_EQ(S(TForm1Texts::DictionaryWords(stats)), "Number of words (est!): 3");
    EXPECT_EQ(S(TForm1Texts::Location(stats)), "Loc.:/data/twx.txt");
    // A file name of an 8-bit system is shown as Latin-1; a % in it stays.
    EXPECT_EQ(S(TForm1Texts::Location({0, 0, "/d/caf\xE9 %1%2.txt"})), "Loc.:/d/caf\xC3\xA9 %1%2.txt");
}

// Add and Del as the window words them; each command keeps its own words.
TEST(WordEditTexts, EachStepOfAddAndDel)
{
    using Kind = qv::WordEdit::Kind;
    const struct {
        Kind kind;
        const char* word;
        const char* question;
        const char* refused;
        const char* declined;
        const char* confirmed;
        const char* sorted;
    } cases[] = {
        {Kind::Add, "EEL", "Do you want to add EEL?", "Word EEL already in dictionary", "Word EEL not added",
         "Word EEL added. Invoking sort!", "Sorting Ready!"},
        {Kind::Delete, "CAT", "Do you want to delete CAT?", "Word CAT already in dictionary",
         "Word CAT not deleted", "Word CAT deleted. Invoking Sort!", "Sorting finished!"},
        // A Latin-1 list's word shows as its letters; placeholders in a word
        // are not filled.
        {Kind::Add, "CAF\xC9", "Do you want to add CAF\xC3\x89?", "Word CAF\xC3\x89 already in dictionary",
         "Word CAF\xC3\x89 not added", "Word CAF\xC3\x89 added. Invoking sort!", "Sorting Ready!"},
        {Kind::Delete, "%1%2", "Do you want to delete %1%2?", "Word %1%2 already in dictionary",
         "Word %1%2 not deleted", "Word %1%2 deleted. Invoking Sort!", "Sorting finished!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        qv::WordEdit edit;
        edit.kind = c.kind;
        edit.word = c.word;
        EXPECT_EQ(S(TForm1Texts::EditQuestion(edit)), c.question);
        EXPECT_EQ(S(TForm1Texts::EditRefused(edit)), c.refused);
        EXPECT_EQ(S(TForm1Texts::EditDeclined(edit)), c.declined);
        EXPECT_EQ(S(TForm1Texts::EditConfirmed(edit)), c.confirmed);
        EXPECT_EQ(S(TForm1Texts::EditSorted(edit)), c.sorted);
    }
}

// A translation reaches the texts under their class's context, the one
// lupdate files them under: a translator for another context would never
// apply.
TEST(MainTexts, AreTranslatedUnderTheirClassContext)
{
    class Upper : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            return QLatin1String(context) == QLatin1String("TForm1Texts") ? QString::fromUtf8(source).toUpper()
                                                                           : QString();
        }
        bool isEmpty() const override { return false; }
    };
    int argc = 1;
    char name[] = "uitext_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    Upper upper;
    ASSERT_TRUE(QCoreApplication::installTranslator(&upper));
    EXPECT_EQ(S(TForm1Texts::RackGuide()), "ENTER RACK LETTERS. # = BLANK");
    EXPECT_EQ(S(TForm1Texts::MatchCounts(3, 1)), "MATCHES: 3 PERFECT: 1");
    qv::WordEdit edit;
    edit.word = "eel"; // the word itself is not translated
    EXPECT_EQ(S(TForm1Texts::EditQuestion(edit)), "DO YOU WANT TO ADD eel?");
    QCoreApplication::removeTranslator(&upper);
    EXPECT_EQ(S(TForm1Texts::RackGuide()), "Enter Rack letters. # = blank");
}

TEST(MainTexts, LoadProgressInWholePercentsAndOneHundredOnlyWhenDone)
{
    const std::size_t huge = SIZE_MAX - 7;
    const struct {
        std::size_t done, total;
        const char* text;
    } cases[] = {
        {0, 200, "Loading dictionary... 0%"},      {1, 200, "Loading dictionary... 0%"},
        {199, 200, "Loading dictionary... 99%"},   {200, 200, "Loading dictionary... 100%"},
        {0, 0, "Loading dictionary... 100%"},      {300, 200, "Loading dictionary... 100%"},
        {huge / 2, huge, "Loading dictionary... 50%"}, {huge - 1, huge, "Loading dictionary... 99%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(S(TForm1Texts::LoadingDictionary(c.done, c.total)), c.text) << c.done << " of " << c.total;
    EXPECT_EQ(S(TForm1Texts::SortingDictionary(1, 4)), "Sorting dictionary... 25%");
}

} // namespace
