// Which language the windows speak for a set of locale variables (gettext's
// order, English for C and for languages with no translation), and the
// plural forms of a translated count.
#include "ui/platform/Translations.h"
#include "ui/frmBoardTexts.h"
#include "ui/frmMainTexts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstddef>

namespace {

TEST(PickLanguage, FollowsTheLocaleVariablesAsGettextDoes)
{
    const QStringList available = {QStringLiteral("es"), QStringLiteral("pl"), QStringLiteral("pt")};
    const struct {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* picked;
    } cases[] = {
        {"", "", "", "es_ES.UTF-8", "es"},
        {"", "", "", "pl_PL.UTF-8@euro", "pl"},
        {"", "", "", "pt_BR", "pt"},          // a country's variant falls back to the language
        {"", "", "", "de_DE.UTF-8", ""},      // no translation: English
        {"", "", "", "xx_YY.UTF-8", ""},
        {"", "", "", "", ""},                 // nothing set
        {"", "", "", "C.UTF-8", ""},
        {"", "", "", "POSIX", ""},
        {"", "pl_PL.UTF-8", "es_ES.UTF-8", "de_DE", "pl"}, // LC_ALL before LC_MESSAGES before LANG
        {"", "", "es_ES.UTF-8", "pl_PL", "es"},
        {"pl:es", "", "", "es_ES.UTF-8", "pl"}, // LANGUAGE first
        {"de:pt_PT:es", "", "", "es_ES.UTF-8", "pt"},
        {"en_GB:es", "", "", "es_ES.UTF-8", ""}, // English asked for before Spanish
        {"es", "", "", "C.UTF-8", ""},           // LANGUAGE does not outrank a C locale
        {"es", "C", "", "pl_PL.UTF-8", ""},
        {"de", "", "", "pl_PL.UTF-8", "pl"},     // none in LANGUAGE: the locale itself
    };
    for (const auto& c : cases) {
        const qv::LocaleEnv env{QString::fromUtf8(c.language), QString::fromUtf8(c.lcAll),
                                QString::fromUtf8(c.lcMessages), QString::fromUtf8(c.lang)};
        EXPECT_EQ(qv::PickLanguage(env, available).toStdString(), c.picked)
            << c.language << " | " << c.lcAll << " | " << c.lcMessages << " | " << c.lang;
    }
}

} // namespace

namespace {

// Counts take the plural form their number asks for, past int's range too.
TEST(PluralForms, PolishCountsPickOneFewOrMany)
{
    int argc = 1;
    char name[] = "uitext_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const qv::LocaleEnv polish{{}, {}, {}, QStringLiteral("pl_PL.UTF-8")};
    ASSERT_EQ(qv::InstallTranslations(QStringLiteral(QV_TRANSLATIONS_DIR), polish).toStdString(), "pl");
    const struct {
        std::size_t count;
        const char* text;
    } cases[] = {
        {1, "Znaleziono: 1 słowo."},     {2, "Znaleziono: 2 słowa."},     {4, "Znaleziono: 4 słowa."},
        {5, "Znaleziono: 5 słów."},      {12, "Znaleziono: 12 słów."},    {22, "Znaleziono: 22 słowa."},
        {0, "Znaleziono: 0 słów."},      {5000000002, "Znaleziono: 5000000002 słowa."},
        {5000000001, "Znaleziono: 5000000001 słów."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TForm1Texts::Found(c.count).toStdString(), c.text) << c.count;
    EXPECT_EQ(TForm1Texts::DictionarySize({3, 0, {}}).toStdString(), "Rozmiar słownika: 3 bajty");
    // The Board window's counts.
    EXPECT_EQ(TBoardTexts::PlayCount(3, 7).toStdString(), "Znaleziono 3 ruchy w 7 ms");
    EXPECT_EQ(TBoardTexts::PlayCount(25, 7).toStdString(), "Znaleziono 25 ruchów w 7 ms");
    EXPECT_EQ(TBoardTexts::PlayCount(12, 7).toStdString(), "Znaleziono 12 ruchów w 7 ms");
    EXPECT_EQ(TBoardTexts::BestShown(10, 22, 7).toStdString(), "Pokazano 10 z 22 ruchów (najlepsze), znalezione w 7 ms");
    EXPECT_EQ(TBoardTexts::OutOfMemory().toStdString(), "Za mało pamięci na to wyszukiwanie");
    EXPECT_EQ(TBoardTexts::TileSquare("H8", "Ź", 9, false).toStdString(), "H8, Ź, 9 punktów");
    EXPECT_EQ(TBoardTexts::TileSquare("H8", "Ą", 3, false).toStdString(), "H8, Ą, 3 punkty");
}

} // namespace
