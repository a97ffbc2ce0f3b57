#include "ui/frmMainTexts.h"

#include "ui/platform/Bytes.h"
#include "ui/platform/Translations.h"

#include <algorithm>
#include <cstdint>

namespace {

QString Word(const qv::WordEdit& edit) { return qv::FromBytes(edit.word); }
bool Adds(const qv::WordEdit& edit) { return edit.kind == qv::WordEdit::Kind::Add; }

} // namespace

QString TForm1Texts::ElapsedTime(int64_t ms)
{
    // Seconds and milliseconds are what the larger unit leaves over: 125042 ms gives 2 minutes,
    // 125 % 60 = 5 seconds and 42 ms.
    return tr("Time: %1 (m.) %2 (s.) %3 (ms.)").arg((ms / 60000) % 60).arg((ms / 1000) % 60).arg(ms % 1000);
}

QString TForm1Texts::MatchCounts(std::size_t matches, std::size_t perfect)
{
    // Each arg() fills the lowest marker still left, so the order of these calls matters, while a
    // translation may put %2 before %1.
    return tr("Matches: %1 Perfect: %2").arg(qulonglong(matches)).arg(qulonglong(perfect));
}

QString TForm1Texts::Found(std::size_t matches)
{
    // The count is used twice: tr() takes it to choose the plural form, and arg() prints it, since
    // the text holds %1 and not %n.
    return tr("Found: %1 matches.", nullptr, qv::PluralOf(matches)).arg(qulonglong(matches));
}
QString TForm1Texts::Points(int64_t points) { return tr("Points: %1").arg(qlonglong(points)); }
QString TForm1Texts::Searching() { return tr("Searching..."); }

QString TForm1Texts::FileMenuGuide() { return tr("Dictionary|Open|Save|SaveAs|Exit"); }
QString TForm1Texts::EditMenuGuide() { return tr("Edit|Copy|Cut|Paste"); }
QString TForm1Texts::ToolsMenuGuide() { return tr("Tools|Always On Top"); }
QString TForm1Texts::HelpMenuGuide() { return tr("Help|About the program"); }
QString TForm1Texts::RackGuide() { return tr("Enter Rack letters. # = blank"); }
QString TForm1Texts::PatternGuide() { return tr("Pattern: Use period for rack letters"); }
QString TForm1Texts::MatchesGuide() { return tr("Matches found. Right click for sorting"); }
QString TForm1Texts::WordGuide() { return tr("Dictionary: Type in word"); }
QString TForm1Texts::AddGuide() { return tr("Dictionary: Add a new word"); }
QString TForm1Texts::DelGuide() { return tr("Dictionary: Delete a word"); }
QString TForm1Texts::Closing() { return tr("Closing application"); }

QString TForm1Texts::DictionarySize(const qv::DictionaryStats& stats)
{
    return tr("Dictionary size: %1 bytes", nullptr, qv::PluralOf(stats.bytes)).arg(qulonglong(stats.bytes));
}

QString TForm1Texts::DictionaryWords(const qv::DictionaryStats& stats)
{
    return tr("Number of words (est!): %1").arg(qulonglong(stats.lines));
}

QString TForm1Texts::Location(const qv::DictionaryStats& stats)
{
    // A single arg() call does not rescan what it inserts, so a "%1" inside the path stays as it
    // is; a second chained call could replace it.
    return tr("Loc.:%1").arg(qv::FromBytes(stats.file));
}

QString TForm1Texts::EditQuestion(const qv::WordEdit& edit)
{
    // Both sentences stand whole inside tr(), because lupdate collects literals and word order
    // differs between languages.
    return (Adds(edit) ? tr("Do you want to add %1?") : tr("Do you want to delete %1?")).arg(Word(edit));
}

QString TForm1Texts::EditRefused(const qv::WordEdit& edit)
{
    return tr("Word %1 already in dictionary").arg(Word(edit));
}

QString TForm1Texts::EditDeclined(const qv::WordEdit& edit)
{
    return (Adds(edit) ? tr("Word %1 not added") : tr("Word %1 not deleted")).arg(Word(edit));
}

QString TForm1Texts::EditConfirmed(const qv::WordEdit& edit)
{
    return (Adds(edit) ? tr("Word %1 added. Invoking sort!") : tr("Word %1 deleted. Invoking Sort!")).arg(Word(edit));
}

QString TForm1Texts::EditSorted(const qv::WordEdit& edit)
{
    return Adds(edit) ? tr("Sorting Ready!") : tr("Sorting finished!");
}

QString TForm1Texts::Sorting() { return tr("Sorting..."); }

namespace {

std::size_t WholePercent(std::size_t done, std::size_t total)
{
    // A total of 0 ends here too, which keeps the divisions below from dividing by zero.
    if (done >= total)
        return 100;
    // done * 100 must not wrap, whatever the size.
    const std::size_t percent = total <= SIZE_MAX / 100 ? done * 100 / total : done / (total / 100);
    // The second formula can reach 100 early because total / 100 is rounded down. With a 32-bit
    // size_t, 42949698 of 42949699 gives 42949698 / 429496 = 100, and the cap keeps that at 99
    // until done reaches total.
    return std::min<std::size_t>(percent, 99);
}

} // namespace

QString TForm1Texts::LoadingDictionary(std::size_t done, std::size_t total)
{
    return tr("Loading dictionary... %1%").arg(WholePercent(done, total));
}

QString TForm1Texts::SortingDictionary(std::size_t done, std::size_t total)
{
    return tr("Sorting dictionary... %1%").arg(WholePercent(done, total));
}

QString TForm1Texts::PreparingWordList(std::size_t done, std::size_t total)
{
    return tr("Preparing word list... %1%").arg(WholePercent(done, total));
}
QString TForm1Texts::SaveOnClose() { return tr("Save changes to dictionary?"); }
QString TForm1Texts::SaveBeforeOpen() { return tr("Save current changes to dictionary>"); }
QString TForm1Texts::OpenDictionaryTitle() { return tr("Open a dictionary file"); }
QString TForm1Texts::SaveDictionaryTitle() { return tr("Save dictionary as..."); }

QString TForm1Texts::DictionaryFilter()
{
    return tr("Text files (*.txt)|*.txt|ASCII files (*.asc)|*.asc|All files (*.*)|*.*");
}

QString TForm1Texts::TileSet(const QString& ownName) { return tr("Tiles: %1").arg(ownName); }
QString TForm1Texts::OpenTileSetTitle() { return tr("Open a tile set"); }
QString TForm1Texts::TileSetFilter() { return tr("Tile sets (*.tiles)|*.tiles|All files (*.*)|*.*"); }

QString TForm1Texts::FewMatchesToRefine()
{
    return tr("There aren't that much matches to refine, do you still want to start the wizard?");
}
