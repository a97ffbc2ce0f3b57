#include "settings/DictionaryDocument.h"

#include "base/Error.h"
#include "base/Text.h"
#include "engine/tiles/TileSetFile.h"
#include "engine/words/WordField.h"
#include "settings/BoardSettings.h"
#include "settings/Locations.h"

#include <utility>

namespace qv {

DictionaryDocument::DictionaryDocument()
    : list_(std::make_unique<WordList>()), path_(kDefaultDictionary), letterValues_(kDefaultLetterValues),
      set_(std::make_shared<const TileSet>(TileSet::English()))
{
}

SnapshotSource DictionaryDocument::Source() const
{
    return {list_ ? list_->Snapshot() : WordSnapshot::Empty()->Text(), set_, letterValues_, properNouns_};
}

void DictionaryDocument::Changed(const PreparedList::Edit* edit)
{
    prepared_.Change(Source(), parts_, edit);
}

void DictionaryDocument::SetBackground(PreparedList::Post post)
{
    prepared_.SetPost(std::move(post));
    Changed();
}

std::shared_ptr<const WordSnapshot> DictionaryDocument::Prepare(SnapshotParts need, const Progress& progress)
{
    return prepared_.Get(Source(), need, progress);
}

qv::Lexicon DictionaryDocument::Lexicon() const
{
    const SnapshotSource source = Source();
    constexpr SnapshotParts kWords{false, false, false, false};
    if (prepared_.Ready(source, kWords))
        return qv::Lexicon(prepared_.Current());
    return qv::Lexicon(WordSnapshot::Build(source, kWords, prepared_.Current().get()));
}

StoredSettings DictionaryDocument::LoadSettings(const std::string& iniPath)
{
    StoredSettings s = ReadStoredSettings(iniPath);
    path_ = s.dictionaryPath;
    SetLetterValues(s.letterValues);
    SetProperNouns(ReadBoardProperNouns(iniPath));
    SetTiles(std::make_shared<const TileSet>(Catalogue().ForSetting(s.tileSet)));
    return s;
}

void DictionaryDocument::LoadDictionary(const Progress& progress)
{
    if (!list_)
        return;
    if (HasLineBreakOrNul(path_))
        throw Error("Cannot open file " + path_);
    list_->LoadFromFile(File(), progress);
    Changed();
}

StoredSettings DictionaryDocument::Start(const std::string& iniPath)
{
    StoredSettings s = LoadSettings(iniPath);
    LoadDictionary();
    return s;
}

StoredSettings DictionaryDocument::Settings() const
{
    StoredSettings s;
    s.dictionaryPath = path_;
    s.letterValues = letterValues_;
    s.tileSet = TilesSetting();
    return s;
}

void DictionaryDocument::SaveOnClose() const
{
    if (list_)
        list_->SaveToFile(File());
}

// ---- Add and Del

bool DictionaryDocument::ListWord(std::string_view field, std::string& word) const
{
    const std::string typed = WordFromField(Tiles().UpperCaseField(field));
    if (!typed.empty() && TypedToListBytes(typed, Encoding(), word))
        return true;
    word.clear();
    return false;
}

WordEdit DictionaryDocument::PlanAdd(std::string_view field) const
{
    WordEdit edit;
    edit.kind = WordEdit::Kind::Add;
    if (!list_)
        return edit;
    if (!ListWord(field, edit.word)) {
        edit.next = WordEdit::Next::Beep;
        return edit;
    }
    edit.next = list_->Find(edit.word, edit.index) ? WordEdit::Next::Refuse : WordEdit::Next::Ask;
    return edit;
}

WordEdit DictionaryDocument::PlanDelete(std::string_view field) const
{
    WordEdit edit;
    edit.kind = WordEdit::Kind::Delete;
    if (!list_)
        return edit;
    if (WordFromField(field).empty()) {
        edit.next = WordEdit::Next::Beep;
        return edit;
    }
    // A word the list's encoding cannot hold is not in the list.
    if (!ListWord(field, edit.word))
        return edit;
    // An absent word ends Del without a sound or a text.
    if (!list_->Find(edit.word, edit.index))
        return edit;
    edit.next = WordEdit::Next::Ask;
    return edit;
}

void DictionaryDocument::Confirm(const WordEdit& edit)
{
    if (!list_)
        return;
    edit_.reset();
    const std::shared_ptr<const std::string> before = list_->Snapshot();
    // A list in its sorted order takes the word where the sort would put
    // it: no sort of millions of lines, and the prepared list follows the
    // one line.
    if (edit.kind == WordEdit::Kind::Add) {
        if (list_->InSortOrder()) {
            const std::size_t i = list_->InsertInOrder(edit.word);
            edit_ = PreparedList::Edit{before, {true, list_->LineStart(i), edit.word.size() + 2, edit.word}};
        } else {
            list_->Append(edit.word);
        }
    } else {
        const std::string line((*list_)[edit.index]);
        const std::size_t at = list_->LineStart(edit.index);
        list_->Delete(edit.index);
        if (list_->InSortOrder())
            edit_ = PreparedList::Edit{before, {false, at, line.size() + 2, line}};
    }
}

void DictionaryDocument::FinishEdit(const WordEdit&)
{
    if (!list_)
        return;
    if (!list_->InSortOrder())
        list_->Sort();
    modified_ = true;
    const std::optional<PreparedList::Edit> edit = std::move(edit_);
    edit_.reset();
    Changed(edit ? &*edit : nullptr);
}

// ---- Open, Save and Save as

void DictionaryDocument::Save()
{
    if (!list_)
        return;
    list_->SaveToFile(File());
    modified_ = false;
}

void DictionaryDocument::SaveAs(const std::string& path) const
{
    if (!list_)
        return;
    // A NUL would end the name early and write another file.
    if (path.find('\0') != std::string::npos)
        throw Error("Cannot create file " + path);
    list_->SaveToFile(path);
}

DictionaryStats DictionaryDocument::Open(const std::string& path, const Progress& progress)
{
    if (!list_)
        return Stats();
    if (HasLineBreakOrNul(path))
        throw Error("Cannot open file " + path);
    list_->LoadFromFile(path, progress);
    modified_ = false;
    path_ = path;
    return Stats();
}

void DictionaryDocument::FinishOpen(const Progress& progress)
{
    if (!list_)
        return;
    const std::size_t lines = list_->Count();
    const auto part = [&progress, lines](std::size_t before) -> Progress {
        if (!progress)
            return {};
        return [&progress, lines, before](std::size_t done, std::size_t) { progress(before + done, 2 * lines); };
    };
    list_->UpperCaseAll(part(0));
    list_->Sort(part(lines));
    Changed();
}

// ---- What the windows read

std::string DictionaryDocument::File() const
{
    return FindDataFile(path_, dataFolders_);
}

std::shared_ptr<const std::string> DictionaryDocument::Snapshot() const
{
    return list_ ? list_->Snapshot() : std::make_shared<const std::string>();
}

DictionaryStats DictionaryDocument::Stats() const
{
    if (!list_)
        return {0, 0, File()};
    return {list_->TextSize(), list_->Count(), File()};
}

void DictionaryDocument::SetLetterValues(std::string values)
{
    if (values == letterValues_)
        return;
    letterValues_ = std::move(values);
    Changed();
}

void DictionaryDocument::SetProperNouns(bool keep)
{
    if (keep == properNouns_)
        return;
    properNouns_ = keep;
    Changed();
}

int64_t DictionaryDocument::WordPoints(std::string_view word) const
{
    return Lexicon().Points(word);
}

// ---- Tile sets

void DictionaryDocument::SetTiles(std::shared_ptr<const TileSet> set)
{
    set_ = set ? std::move(set) : std::make_shared<const TileSet>(TileSet::English());
    Changed();
}

void DictionaryDocument::ChooseTiles(const std::string& nameOrPath)
{
    SetTiles(std::make_shared<const TileSet>(Catalogue().Find(nameOrPath)));
}

void DictionaryDocument::OpenTiles(const std::string& path)
{
    if (HasLineBreakOrNul(path))
        throw Error("Cannot open file " + path);
    SetTiles(std::make_shared<const TileSet>(LoadTileSet(path)));
}

std::vector<std::string> DictionaryDocument::TileFolders() const
{
    return SubFolders(dataFolders_, "tiles");
}

const TileCatalogue& DictionaryDocument::Catalogue() const
{
    if (!catalogue_)
        catalogue_.emplace(TileFolders());
    return *catalogue_;
}

std::string DictionaryDocument::TilesSetting() const
{
    const TileSet& set = Tiles();
    if (set.Path().empty())
        return set.EnglishName();
    // A bundled set is kept by name, so it survives a move of the program.
    for (const TileSetEntry& e : Catalogue().Entries())
        if (e.path == set.Path())
            return e.englishName;
    return set.Path();
}

TextEncoding DictionaryDocument::Encoding() const
{
    if (!list_)
        return TextEncoding::Utf8;
    // The prepared list of this text knows it: no scan of a large text.
    const std::shared_ptr<const WordSnapshot>& prepared = prepared_.Current();
    if (prepared->Text() == list_->Snapshot())
        return prepared->Encoding();
    return EncodingOf(list_->Text());
}

} // namespace qv
