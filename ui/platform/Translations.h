#pragma once
#include <QString>
#include <QStringList>

#include <cstddef>

namespace qv {

// The locale variables a desktop program reads for its messages.
struct LocaleEnv {
    QString language;   // LANGUAGE: a colon-separated list of preferences
    QString lcAll;      // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang;       // LANG
};

// The process's own.
LocaleEnv CurrentLocaleEnv();

// The language the windows speak, as gettext picks it: the messages locale is
// the first set of LC_ALL, LC_MESSAGES and LANG; unset, C or POSIX means
// English, whatever LANGUAGE says. Otherwise the entries of LANGUAGE, then
// that locale, are tried in turn, each as "ll_CC" then as "ll" (encoding and
// @modifier dropped); the first that is in available wins, and an English
// one ("en", "en_GB") stops the search. "" stands for English.
QString PickLanguage(const LocaleEnv& env, const QStringList& available);

// The languages with a compiled translation in folder (quorvel_LL.qm).
QStringList TranslationsIn(const QString& folder);

// Where the compiled translations are: "translations" beside the executable
// when it is there (the build tree, a copy of the program in a folder of its
// own), else in the bundled files' folder (an installed program).
QString TranslationsFolder();

// Installs the program's translation for env from folder, and Qt's own for
// its standard dialogs and buttons, on the running application; returns the
// language applied, "" for English (nothing installed). Call once, before
// the first window is made.
QString InstallTranslations(const QString& folder, const LocaleEnv& env);

// The count tr() picks a plural form by. Forms depend on the last digits
// (Polish: 2-4 but not 12-14), so a count beyond int keeps its last six.
int PluralOf(std::size_t count);

} // namespace qv
