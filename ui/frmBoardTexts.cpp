#include "ui/frmBoardTexts.h"

#include "engine/board/BoardPosition.h"
#include "engine/board/Unseen.h"
#include "engine/tiles/TileSet.h"
#include "ui/platform/Translations.h"

#include <QLocale>
#include <QStringList>

namespace {

// tr's plural count is an int. Plural rules read the last digits of a count
// and whether it is small, so a large one keeps its last six digits and
// stays large.
int PluralCount(qint64 n)
{
    if (n > -1000000 && n < 1000000)
        return static_cast<int>(n);
    return static_cast<int>(n < 0 ? n % 1000000 - 1000000 : n % 1000000 + 1000000);
}

} // namespace

QString TBoardTexts::WindowTitle() { return tr("Board"); }
QString TBoardTexts::FileTitle(const QString& file) { return tr("%1 - Board").arg(file); }
QString TBoardTexts::MenuBarName() { return tr("Board menu"); }
QString TBoardTexts::FileMenu() { return tr("&File"); }
QString TBoardTexts::NewItem() { return tr("&New"); }
QString TBoardTexts::OpenItem() { return tr("&Open..."); }
QString TBoardTexts::SaveAsItem() { return tr("Save &as..."); }
QString TBoardTexts::LayoutMenu() { return tr("&Layout"); }
QString TBoardTexts::ClassicLayout() { return tr("&Classic 15 x 15"); }
QString TBoardTexts::LargeLayout() { return tr("&Large 21 x 21"); }
QString TBoardTexts::OpenLayoutItem() { return tr("Layout &file..."); }
QString TBoardTexts::CloseItem() { return tr("&Close"); }
QString TBoardTexts::EditMenu() { return tr("&Edit"); }
QString TBoardTexts::UndoItem() { return tr("&Undo"); }
QString TBoardTexts::RedoItem() { return tr("&Redo"); }
QString TBoardTexts::TurnItem() { return tr("&Turn direction"); }
QString TBoardTexts::CopyItem() { return tr("&Copy"); }
QString TBoardTexts::CopyPositionItem() { return tr("Copy p&osition"); }
QString TBoardTexts::PasteItem() { return tr("&Paste"); }
QString TBoardTexts::PlaysMenu() { return tr("&Plays"); }
QString TBoardTexts::FindItem() { return tr("&Find plays"); }
QString TBoardTexts::PlayItem() { return tr("&Play"); }
QString TBoardTexts::FilterItem() { return tr("F&ilter plays"); }
QString TBoardTexts::AllBlanksItem() { return tr("Show all &blank choices"); }
QString TBoardTexts::WordsColumnItem() { return tr("&Words column"); }
QString TBoardTexts::RankMenu() { return tr("Ran&k by"); }
QString TBoardTexts::RankEquity() { return tr("&Equity"); }
QString TBoardTexts::RankScore() { return tr("&Score"); }
QString TBoardTexts::SortEquity() { return tr("E&quity"); }
QString TBoardTexts::Exchanged(const QString& leave) { return tr("Exchanged: the rack keeps %1").arg(leave); }
QString TBoardTexts::Passed() { return tr("Passed"); }
QString TBoardTexts::SortMenu() { return tr("&Sort by"); }
QString TBoardTexts::SortScore() { return tr("&Score"); }
QString TBoardTexts::SortPosition() { return tr("&Position"); }
QString TBoardTexts::SortWord() { return tr("&Word"); }
QString TBoardTexts::SortLeave() { return tr("&Leave"); }
QString TBoardTexts::ReverseItem() { return tr("Re&verse order"); }
QString TBoardTexts::HelpMenu() { return tr("&Help"); }
QString TBoardTexts::BoardTopicItem() { return tr("&Board window"); }
QString TBoardTexts::ContentsItem() { return tr("&Contents"); }
QString TBoardTexts::RackLabel() { return tr("&Rack:"); }
QString TBoardTexts::FindButton() { return tr("Find plays"); }
QString TBoardTexts::PlayButton() { return tr("Play"); }
QString TBoardTexts::BoardName() { return tr("Board"); }
QString TBoardTexts::FilterWordLabel() { return tr("&Word:"); }
QString TBoardTexts::FilterContains() { return tr("contains"); }
QString TBoardTexts::FilterStartsWith() { return tr("starts with"); }
QString TBoardTexts::FilterEndsWith() { return tr("ends with"); }
QString TBoardTexts::FilterTilesName() { return tr("Tiles of the word"); }
QString TBoardTexts::FilterLengthLabel() { return tr("Len&gth:"); }
QString TBoardTexts::AnyLength() { return tr("any"); }
QString TBoardTexts::FilterThroughLabel() { return tr("&Through:"); }
QString TBoardTexts::FilterHereButton() { return tr("&Selected"); }
QString TBoardTexts::FilterHereHint() { return tr("Plays through the square selected on the board"); }
QString TBoardTexts::FilterUsesLabel() { return tr("&Uses:"); }
QString TBoardTexts::FilterBingos() { return tr("&Bingos only"); }
QString TBoardTexts::PlaysName() { return tr("Plays"); }

QString TBoardTexts::ScoreColumn() { return tr("Score"); }
QString TBoardTexts::PositionColumn() { return tr("Position"); }
QString TBoardTexts::WordColumn() { return tr("Word"); }
QString TBoardTexts::LeaveColumn() { return tr("Leave"); }
QString TBoardTexts::WordsColumn() { return tr("Words"); }
QString TBoardTexts::EquityColumn() { return tr("Equity"); }

QString TBoardTexts::EquityCell(double equity) { return QLocale().toString(equity, 'f', 1); }

QString TBoardTexts::LeaveWithValue(const QString& leave, double value)
{
    const QString shown = QLocale().toString(value, 'f', 1);
    return tr("%1 (%2)").arg(leave, value >= 0 ? QStringLiteral("+") + shown : shown);
}

QString TBoardTexts::OtherPlay(bool exchange) { return exchange ? tr("exchange") : tr("pass"); }

QString TBoardTexts::OtherSpoken(bool exchange, const QString& exchanged, const QString& leave)
{
    return exchange ? tr("exchange %1, 0 points, leave %2").arg(exchanged, leave)
                    : tr("pass, 0 points, leave %1").arg(leave);
}

QString TBoardTexts::WithEquity(const QString& text, double equity)
{
    return tr("%1; equity %2").arg(text, EquityCell(equity));
}

QString TBoardTexts::UnseenTitle() { return tr("Unseen tiles"); }
QString TBoardTexts::UnseenSummary(int tiles, int vowels, int consonants, int blanks, int bag)
{
    if (blanks == 1)
        return tr("%1 unseen: %2 vowels, %3 consonants, 1 blank; %4 in the bag").arg(tiles).arg(vowels).arg(consonants).arg(bag);
    return tr("%1 unseen: %2 vowels, %3 consonants, %4 blanks; %5 in the bag", nullptr, blanks)
        .arg(tiles)
        .arg(vowels)
        .arg(consonants)
        .arg(blanks)
        .arg(bag);
}
QString TBoardTexts::UnseenTooMany(const QString& why) { return tr("More tiles than the bag holds: %1").arg(why); }
QString TBoardTexts::UnseenTooMany(const qv::TooManyTiles& over)
{
    QStringList tiles;
    for (const qv::OverfullTile& o : over.Over()) {
        if (!o.blank)
            tiles << tr("%1 %2 (the bag has %3)")
                         .arg(QString::number(o.seen), QString::fromStdString(o.letters), QString::number(o.inBag));
        else if (o.seen == 1)
            tiles << tr("1 blank (the bag has %1)").arg(o.inBag);
        else
            tiles << tr("%1 blanks (the bag has %2)", nullptr, o.seen).arg(o.seen).arg(o.inBag);
    }
    const QString said = UnseenTooMany(tiles.join(QStringLiteral(", ")));
    // A lettered tile over may be a blank typed in capitals.
    return over.LetterOver() ? tr("%1. A blank on the board is written in lower case.").arg(said) : said;
}
QString TBoardTexts::UnseenNone() { return tr("This tile set gives no tile counts: no unseen tiles, no exchanges"); }

QString TBoardTexts::PositionCell(const QString& coordinate, bool across)
{
    return coordinate + (across ? QStringLiteral(" \u2192") : QStringLiteral(" \u2193"));
}

QString TBoardTexts::WordWithVariants(const QString& word, qint64 variants)
{
    return tr("%1 (%2 ways)").arg(word).arg(variants);
}

QString TBoardTexts::LeaveSpoken(const std::string& codes, const qv::TileSet& set)
{
    QStringList tiles;
    int blanks = 0;
    for (const char code : codes) {
        if (code == '#')
            ++blanks;
        else
            tiles << QString::fromStdString(std::string(set.LettersOf(code)));
    }
    for (int i = 0; i < blanks; ++i)
        tiles << tr("blank");
    return tiles.isEmpty() ? tr("nothing left") : tiles.join(QLatin1Char(' '));
}

QString TBoardTexts::RowSpoken(qint64 score, const QString& coordinate, bool across, const QString& word,
                               const QString& leave, qint64 variants)
{
    const QString points = score == 1 ? tr("1 point") : tr("%1 points", nullptr, PluralCount(score)).arg(score);
    QString out = tr("%1, %2 %3, %4, leave %5").arg(points, coordinate, Direction(across), word, leave);
    if (variants > 1)
        out = tr("%1, %2 blank choices", nullptr, PluralCount(variants)).arg(out).arg(variants);
    return out;
}

QString TBoardTexts::WordPart(const QString& word, qint64 score, int wordFactor)
{
    if (wordFactor > 1)
        return tr("%1 %2 (%3)").arg(word).arg(score).arg(WordLabel(wordFactor));
    return tr("%1 %2").arg(word).arg(score);
}

QString TBoardTexts::PlayDetails(const QString& word, const QString& coordinate, bool across, qint64 score,
                                 const QStringList& words, qint64 bonus, const QString& leave, qint64 variants)
{
    const QString points = score == 1 ? tr("1 point") : tr("%1 points", nullptr, PluralCount(score)).arg(score);
    QString parts = words.join(QStringLiteral(", "));
    if (bonus > 0)
        parts = tr("%1, bonus %2").arg(parts).arg(bonus);
    QString out = tr("%1, %2 %3, %4: %5; leave %6").arg(word, coordinate, Direction(across), points, parts, leave);
    if (variants > 1)
        out = tr("%1; %2 blank choices", nullptr, PluralCount(variants)).arg(out).arg(variants);
    return out;
}

QString TBoardTexts::NoPlayChosen() { return tr("Choose a play to see how it scores"); }

// The word factor is tested first, so a square with both factors above 1 names only the word one.
// Factors of 1 or less name nothing: (1, 1, false) gives an empty string, and (1, 4, true) gives
// "word times 4, start".
QString TBoardTexts::SquarePremium(int letterFactor, int wordFactor, bool start)
{
    QString out;
    if (wordFactor == 2)
        out = tr("double word");
    else if (wordFactor == 3)
        out = tr("triple word");
    else if (wordFactor > 3)
        out = tr("word times %1").arg(wordFactor);
    else if (letterFactor == 2)
        out = tr("double letter");
    else if (letterFactor == 3)
        out = tr("triple letter");
    else if (letterFactor > 3)
        out = tr("letter times %1").arg(letterFactor);
    if (start)
        out = out.isEmpty() ? tr("start") : tr("%1, start").arg(out);
    return out;
}

QString TBoardTexts::EmptySquare(const QString& where, const QString& premium)
{
    // An empty premium takes the shorter pattern, which avoids a stray comma. One arg() call fills
    // both markers, so a percent sign in the first string is not taken for a marker.
    return premium.isEmpty() ? tr("%1, empty").arg(where) : tr("%1, %2, empty").arg(where, premium);
}

QString TBoardTexts::TileSquare(const QString& where, const QString& letters, qint64 points, bool blank)
{
    if (blank)
        return tr("%1, blank %2, 0 points").arg(where, letters);
    if (points == 1)
        return tr("%1, %2, 1 point").arg(where, letters);
    return tr("%1, %2, %3 points", nullptr, PluralCount(points)).arg(where, letters).arg(points);
}

QString TBoardTexts::PreviewSquare(const QString& where, const QString& letters, bool blank)
{
    if (blank)
        return tr("%1, blank %2, placed by this play").arg(where, letters);
    return tr("%1, %2, placed by this play").arg(where, letters);
}

// tr() reads its source as UTF-8, which the multiplication sign relies on.
QString TBoardTexts::LetterLabel(int factor) { return tr("L×%1").arg(factor); }
QString TBoardTexts::WordLabel(int factor) { return tr("W×%1").arg(factor); }
QString TBoardTexts::Direction(bool across) { return across ? tr("across") : tr("down"); }

QString TBoardTexts::Ready(bool across)
{
    return tr("Type tiles (lower case: a blank; Space ends a tile), typing %1").arg(Direction(across));
}
QString TBoardTexts::Searching() { return tr("Finding plays..."); }
QString TBoardTexts::Sorting() { return tr("Sorting plays..."); }
QString TBoardTexts::Preparing(std::size_t done, std::size_t total)
{
    return tr("Preparing word list... %1%").arg(total == 0 ? 100 : done * 100 / total);
}
QString TBoardTexts::PlayCount(std::size_t plays, int64_t ms)
{
    if (plays == 1)
        return tr("1 play found in %1 ms").arg(qlonglong(ms));
    return tr("%1 plays found in %2 ms", nullptr, qv::PluralOf(plays)).arg(qulonglong(plays)).arg(qlonglong(ms));
}
QString TBoardTexts::BestShown(std::size_t shown, uint64_t found, int64_t ms)
{
    return tr("%1 of %2 plays shown (the best), found in %3 ms", nullptr, qv::PluralOf(found))
        .arg(qulonglong(shown))
        .arg(qulonglong(found))
        .arg(qlonglong(ms));
}
QString TBoardTexts::NoPlays() { return tr("No play found"); }
QString TBoardTexts::DistinctCount(std::size_t plays, std::size_t distinct, int64_t ms)
{
    const QLocale here;
    return tr("%1 plays, %2 distinct, found in %3 ms", nullptr, qv::PluralOf(plays))
        .arg(here.toString(qulonglong(plays)), here.toString(qulonglong(distinct)))
        .arg(qlonglong(ms));
}
QString TBoardTexts::RowsShown(std::size_t rows, std::size_t plays, std::size_t distinct, bool folded)
{
    const QLocale here;
    if (!folded)
        return tr("%1 of %2 plays shown, every blank choice", nullptr, qv::PluralOf(plays))
            .arg(here.toString(qulonglong(rows)), here.toString(qulonglong(plays)));
    return tr("%1 shown of %2 plays, %3 distinct", nullptr, qv::PluralOf(plays))
        .arg(here.toString(qulonglong(rows)), here.toString(qulonglong(plays)), here.toString(qulonglong(distinct)));
}
QString TBoardTexts::FilterNoTile(const QString& typed) { return tr("%1 is no tile of this set").arg(typed); }
QString TBoardTexts::FilterNoSquare(const QString& typed) { return tr("%1 is no square of this board").arg(typed); }
QString TBoardTexts::OutOfMemory() { return tr("Not enough memory for this search"); }
QString TBoardTexts::Played(const QString& coordinate, const QString& word, qint64 score)
{
    return tr("Played %1 %2 for %3").arg(coordinate, word).arg(score);
}
QString TBoardTexts::ListChanged() { return tr("The word list or tile set changed: find the plays again"); }
QString TBoardTexts::TilesRefused(const QString& set)
{
    return tr("The tile set %1 lacks a tile of this board: the board is kept, plays are not searched").arg(set);
}
QString TBoardTexts::NoTile() { return tr("No tile of this set"); }
QString TBoardTexts::Cleared() { return tr("The board is cleared"); }
QString TBoardTexts::Restored() { return tr("The position of the last session is back"); }
QString TBoardTexts::NotRestored(const QString& why)
{
    return tr("The last session's position could not be read: %1").arg(why);
}
QString TBoardTexts::Opened(const QString& file) { return tr("Opened %1").arg(file); }
QString TBoardTexts::Saved(const QString& file) { return tr("Saved as %1").arg(file); }
QString TBoardTexts::PlayCopied() { return tr("The play is copied"); }
QString TBoardTexts::PositionCopied() { return tr("The position is copied"); }
QString TBoardTexts::Pasted() { return tr("The position is pasted"); }
QString TBoardTexts::ClipboardName() { return tr("Clipboard"); }
QString TBoardTexts::ClipboardEmpty() { return tr("The clipboard holds no text"); }
QString TBoardTexts::Undone(const QString& what)
{
    return what.isEmpty() ? tr("Undone") : tr("Undone: %1").arg(what);
}
QString TBoardTexts::Redone(const QString& what)
{
    return what.isEmpty() ? tr("Redone") : tr("Redone: %1").arg(what);
}
QString TBoardTexts::TilesTakenOff(int tiles, const QString& firstSquare)
{
    if (tiles == 1)
        return tr("1 tile taken off at %1").arg(firstSquare);
    return tr("%n tiles taken off from %1", nullptr, tiles).arg(firstSquare);
}
QString TBoardTexts::TilesPutOn(int tiles, const QString& firstSquare)
{
    if (tiles == 1)
        return tr("1 tile placed at %1").arg(firstSquare);
    return tr("%n tiles placed from %1", nullptr, tiles).arg(firstSquare);
}
QString TBoardTexts::RackNow(const QString& rack)
{
    return rack.isEmpty() ? tr("the rack is empty") : tr("the rack is %1").arg(rack);
}
QString TBoardTexts::RackChanged() { return tr("The rack changed: press Enter to find its plays"); }

QString TBoardTexts::RackFull(int tiles) { return tr("A rack holds %n tiles", nullptr, tiles); }
QString TBoardTexts::RackForeign() { return tr("The rack holds a letter that is no tile of this set"); }
QString TBoardTexts::TypeRack() { return tr("Type your rack"); }

QString TBoardTexts::NewQuestion() { return tr("Clear the board?"); }
QString TBoardTexts::LayoutQuestion() { return tr("A board of another size starts empty. Change the layout?"); }
QString TBoardTexts::OpenTitle() { return tr("Open position"); }
QString TBoardTexts::SaveTitle() { return tr("Save position as"); }
// Labels and patterns alternate between the bars; a translation may change the labels but must
// keep the bars and patterns.
QString TBoardTexts::PositionFilter() { return tr("Positions (*.cgp)|*.cgp|All files (*)|*"); }
QString TBoardTexts::OpenLayoutTitle() { return tr("Open board layout"); }
QString TBoardTexts::LayoutFilter() { return tr("Board layouts (*.board)|*.board|All files (*)|*"); }
QString TBoardTexts::CannotSave(const QString& path) { return tr("Cannot create file %1.").arg(path); }
