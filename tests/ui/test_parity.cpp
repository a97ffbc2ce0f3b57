// The window's Go and quorvel-find --batch give the same words for the
// shared query set: English over the bundled list, Spanish tiles over
// Debian's Spanish list (package wspanish; skipped without it). Both read the
// same settings file, so they play the same list with the same set.
#include "ScriptedDialogs.h"
#include "TestSupport.h"

#include "cli/FindCommand.h"
#include "settings/Locations.h"
#include "tests/support/BundledWords.h"
#include "tests/support/QuerySet.h"
#include "ui/platform/Bytes.h"
#include "ui/platform/SortedListBox.h"
#include "tests/support/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

const char* const kSpanishList = "/usr/share/dict/spanish";

// `option` does two jobs: FindWords turns it into command-line flags, and Compare uses `option -
// 1` as an array index, so it has to stay within 1 to 3.
struct Query {
    int option;          // the window's radio button: 1 rack, 2 all tiles, 3 pattern
    std::string rack;
    std::string pattern; // as typed: '.' a square, '_' a run
};

// The shared query set, typed: racks for both rack searches, then patterns.
std::vector<Query> Queries(const std::vector<std::string_view>& words, std::size_t racks, std::size_t patterns)
{
    std::vector<Query> out;
    for (const std::string& r : queryset::Racks(words, racks)) {
        // A plain rack search leaves `pattern` empty; Compare relies on that to blank the window's
        // pattern box between queries.
        out.push_back({1, r, {}});
        // The search with all tiles gets just the first two letters of the rack, so RETAINS gives
        // RE. `substr` clips at the end, so a shorter rack goes through unchanged.
        out.push_back({2, r.substr(0, 2), {}});
    }
    for (const queryset::PatternQuery& p : queryset::Patterns(words, patterns)) {
        // The query set writes its wildcards as '?' and '*'. The copy is rewritten in place to
        // what both programs take as typed input: "A?B*" becomes "A.B_", and other characters pass
        // through.
        std::string typed = p.pattern;
        for (char& c : typed)
            c = c == '?' ? '.' : (c == '*' ? '_' : c);
        out.push_back({3, p.rack, typed});
    }
    return out;
}

// quorvel-find --batch's words for each query, a line each.
std::vector<Words> FindWords(const std::vector<Query>& queries, const qv::find::Environment& env)
{
    // One entry is added per query, in the order given, since Compare pairs `found[k]` with
    // `queries[k]`.
    std::vector<Words> out;
    for (const Query& q : queries) {
        std::vector<std::string> args = {"--batch"};
        if (q.option == 2)
            args.push_back("-a");
        if (q.option == 3)
            args.insert(args.end(), {"-p", "-"});
        // For a pattern query the pattern comes first on the input line, then a blank and the
        // rack: "A.B_" with rack XYZ is sent as "A.B_ XYZ". The other two options send the rack
        // alone.
        std::istringstream in((q.option == 3 ? q.pattern + " " + q.rack : q.rack) + "\n");
        std::ostringstream output, err;
        const int status = qv::find::Main(args, in, output, err, env);
        if (status != 0)
            qWarning("quorvel-find: %s", err.str().c_str());
        const std::string line = output.str();
        Words words;
        // The words follow the first ": " of the line. Skipping those two characters keeps the
        // label out of the comparison, so "x: ACT CAT" gives ACT and CAT.
        std::istringstream split(line.substr(line.find(": ") + 2));
        for (std::string w; split >> w;)
            words.push_back(w);
        out.push_back(words);
    }
    return out;
}

} // namespace

class ParityTest : public QObject {
    Q_OBJECT

    qvtest::TempCurrentFolder folder_;
    // Made anew in init(), so what one test's dialogs recorded does not carry over to the next.
    std::unique_ptr<ScriptedDialogs> dialogs_;

    QString Path(const QString& name) const { return folder_.Path(name); }

    // The window and quorvel-find on the same settings; every query of the
    // set, its words compared in A-Z order.
    void Compare(const std::string& dictionary, const std::string& tileSet, const std::vector<Query>& queries)
    {
        qvtest::WriteAll(Path("quorvel.ini"), QByteArray::fromStdString("[Dictionary]\r\nDictionary=" + dictionary +
                                                                        "\r\n[Letters]\r\nTileSet=" + tileSet +
                                                                        "\r\n"));
        // Its data folders as the window's: the same routine on the same folder.
        const std::vector<Words> found =
            FindWords(queries, {Path("quorvel.ini").toStdString(), qv::DataFolders(folder_.AppDir())});
        auto form = std::make_unique<qvtest::Form1>(*dialogs_, folder_.AppDir());
        form->show();
        QCOMPARE(form->Document().Tiles().EnglishName(), tileSet);
        QRadioButton* options[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3};
        std::size_t words = 0;
        for (std::size_t k = 0; k < queries.size(); ++k) {
            const Query& q = queries[k];
            options[q.option - 1]->setChecked(true);
            form->Edit1->setText(qv::FromBytes(q.rack));
            form->Edit2->setText(qv::FromBytes(q.pattern));
            QTest::mouseClick(form->Button3, Qt::LeftButton);
            const Words shown = form->ListBox1->Items().Items();
            QVERIFY2(shown == found[k], qPrintable(QString("%1 '%2' '%3': window %4 words, quorvel-find %5")
                                                       .arg(q.option)
                                                       .arg(qv::FromBytes(q.rack), qv::FromBytes(q.pattern))
                                                       .arg(shown.size())
                                                       .arg(found[k].size())));
            words += shown.size();
        }
        QVERIFY2(words > 100, "the queries find words");
        QVERIFY(form->close());
    }

private slots:
    // Qt Test calls this before each test function. The folder is entered first, as Path() and the
    // tile copies depend on it.
    void init()
    {
        QVERIFY(folder_.Enter());
        dialogs_ = std::make_unique<ScriptedDialogs>();
        QVERIFY(QDir().mkdir(Path("tiles")));
        // `entryList` gives bare file names, so one name serves for source and target. QFile::copy
        // refuses to overwrite, so this counts on the new folder having no tiles yet.
        for (const QString& f : QDir(QV_DATA_DIR "/tiles").entryList({"*.tiles"}, QDir::Files))
            QVERIFY(QFile::copy(QV_DATA_DIR "/tiles/" + f, Path("tiles/" + f)));
    }

    void cleanup()
    {
        // The problems are read first and the folder is left before the check, because a failing
        // QVERIFY2 returns at once and would skip Leave().
        const QStringList problems = dialogs_->Problems();
        folder_.Leave();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void englishOverTheBundledList()
    {
        Compare(QV_DATA_DIR "/twx.txt", "English", Queries(BundledWords(), 8, 5));
    }

    void spanishOverDebiansList()
    {
        if (!QFile::exists(kSpanishList))
            QSKIP("/usr/share/dict/spanish is missing: install the package wspanish (tools/dev.sh test does)");
        // Letters drawn from the list's plain words, so every rack is text.
        QFile file(kSpanishList);
        QVERIFY(file.open(QIODevice::ReadOnly));
        std::vector<std::string> plain;
        for (const QByteArray& line : file.readAll().split('\n')) {
            // Trimming drops a trailing carriage return. A line is kept when its uppercased bytes
            // all lie in A to Z: "casa" becomes CASA, while a word with an accent or ñ is dropped,
            // whatever the file's encoding.
            const std::string w = line.trimmed().toUpper().toStdString();
            if (!w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
                plain.push_back(w);
        }
        QVERIFY(plain.size() > 1000);
        // The views point into the strings of `plain`, which therefore must not change or go away
        // before Queries has drawn from them.
        const std::vector<std::string_view> views(plain.begin(), plain.end());
        Compare(kSpanishList, "Spanish", Queries(views, 4, 3));
    }
};

QTEST_MAIN(ParityTest)
#include "test_parity.moc"
