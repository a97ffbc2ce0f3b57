#include "ui/platform/Translations.h"

#include "settings/Locations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdint>

namespace qv {

namespace {

QString Variable(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

// "pl_PL.UTF-8@euro" -> "pl_PL".
QString WithoutCodeset(QString locale)
{
    for (QChar mark : {QLatin1Char('@'), QLatin1Char('.')}) {
        const qsizetype at = locale.indexOf(mark);
        if (at >= 0)
            locale.truncate(at);
    }
    return locale;
}

bool IsPlainC(const QString& locale)
{
    const QString name = WithoutCodeset(locale);
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

QTranslator* Load(const QString& file, const QString& folder)
{
    // Owned by the application, so an installed translator lives as long as it does; one that
    // fails to load or install is deleted here.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

LocaleEnv CurrentLocaleEnv()
{
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

QString PickLanguage(const LocaleEnv& env, const QStringList& available)
{
    QString messages = env.lcAll;
    if (messages.isEmpty())
        messages = env.lcMessages;
    if (messages.isEmpty())
        messages = env.lang;
    if (IsPlainC(messages))
        return {};
    QStringList wanted = env.language.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    wanted << messages;
    for (const QString& entry : wanted) {
        const QString full = WithoutCodeset(entry);
        const QString base = full.section(QLatin1Char('_'), 0, 0);
        // Tested before the available list, so with LANGUAGE "de:en:fr" and only "fr" present the
        // result is English, not French.
        if (base == QLatin1String("en") || IsPlainC(full))
            return {};
        for (const QString& name : {full, base})
            if (available.contains(name))
                return name;
    }
    return {};
}

QStringList TranslationsIn(const QString& folder)
{
    QStringList languages;
    const QStringList files = QDir(folder).entryList({QStringLiteral("quorvel_*.qm")}, QDir::Files, QDir::Name);
    // sizeof counts the terminating null, hence the - 1: "quorvel_pt_BR.qm" gives "pt_BR".
    for (const QString& file : files)
        languages << QFileInfo(file).completeBaseName().mid(int(sizeof("quorvel_") - 1));
    return languages;
}

QString TranslationsFolder()
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    if (QFileInfo(beside).isDir())
        return beside;
    // The program's own translations: a translations folder where it is
    // started from (the source tree's holds no compiled ones) does not count.
    for (const std::string& folder : DataFolders()) {
        const QString found = QString::fromStdString(folder) + QStringLiteral("/translations");
        if (folder != kCurrentFolder && QFileInfo(found).isDir())
            return found;
    }
    return beside;
}

QString InstallTranslations(const QString& folder, const LocaleEnv& env)
{
    const QString language = PickLanguage(env, TranslationsIn(folder));
    if (language.isEmpty() || !Load(QStringLiteral("quorvel_") + language, folder))
        return {};
    // Qt's texts for its file dialogs and message-box buttons; Qt ships some
    // languages only for one country (Portuguese as pt_BR).
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!Load(QStringLiteral("qtbase_") + language, qtFolder)) {
        const QStringList regional =
            QDir(qtFolder).entryList({QStringLiteral("qtbase_%1_*.qm").arg(language)}, QDir::Files, QDir::Name);
        // A failure here is ignored: the program's own texts are already translated, and only Qt's
        // stay in English.
        if (!regional.isEmpty())
            Load(regional.first(), qtFolder);
    }
    return language;
}

int PluralOf(std::size_t count)
{
    // Adding a million keeps a large count from passing for a small one: 3000000001 becomes
    // 1000001, not 1, which could pick the singular.
    return count <= std::size_t(INT32_MAX) ? int(count) : int(count % 1000000 + 1000000);
}

} // namespace qv
