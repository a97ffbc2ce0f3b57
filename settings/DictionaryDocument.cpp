#include "settings/DictionaryDocument.h"

#include "base/Error.h"
#include "base/Text.h"
#include "engine/WordField.h"
#include "settings/Locations.h"

#include <utility>

namespace qv {

DictionaryDocument::DictionaryDocument()
    : list_(std::make_unique<WordList>()), path_(kDefaultDictionary), letterValues_(kDefaultLetterValues),
      table_(letterValues_), tiles_(std::make_shared<const TileSet>(TileSet::English()))
{
}

StoredSettings DictionaryDocument::LoadSettings(const std::string& iniPath)
{
    StoredSettings s = ReadStoredSettings(iniPath);
    path_ = s.dictionaryPath;
    SetLetterValues(s.letterValues);
    SetTiles(std::make_shared<const TileSet>(TileSetForSetting(s.tileSet, TilesDir())));
    return s;
}

void DictionaryDocument::LoadDictionary(const Progress& progress)
{
    if (!list_)
        return;
    if (HasLineBreakOrNul(path_))
        throw Error("Cannot open file " + path_);
    list_->LoadFromFile(File(), progress);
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
    const std::string typed = WordFromField(tiles_->UpperCaseField(field));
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
    if (list_->Find(edit.word, edit.index)) {
        edit.next = WordEdit::Next::Refuse;
        edit.text = "Word " + edit.word + " already in dictionary";
        return edit;
    }
    edit.next = WordEdit::Next::Ask;
    edit.text = "Do you want to add " + edit.word + "?";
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
    edit.text = "Do you want to delete " + edit.word + "?";
    return edit;
}

std::string DictionaryDocument::Decline(const WordEdit& edit)
{
    return "Word " + edit.word + (edit.kind == WordEdit::Kind::Add ? " not added" : " not deleted");
}

// Each command keeps its own texts: "sort" and "Sort", "Ready" and "finished".
std::string DictionaryDocument::Confirm(const WordEdit& edit)
{
    if (!list_)
        return {};
    if (edit.kind == WordEdit::Kind::Add) {
        list_->Append(edit.word);
        return "Word " + edit.word + " added. Invoking sort!";
    }
    list_->Delete(edit.index);
    return "Word " + edit.word + " deleted. Invoking Sort!";
}

std::string DictionaryDocument::FinishEdit(const WordEdit& edit)
{
    if (!list_)
        return {};
    list_->Sort();
    modified_ = true;
    return edit.kind == WordEdit::Kind::Add ? "Sorting Ready!" : "Sorting finished!";
}

bool DictionaryDocument::EndEdit()
{
    if (--editing_ > 0 || !closeWaits_)
        return false;
    closeWaits_ = false;
    return true;
}

bool DictionaryDocument::CloseMustWait()
{
    if (editing_ == 0)
        return false;
    closeWaits_ = true;
    return true;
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

DictionaryStatsTexts DictionaryDocument::Open(const std::string& path, const Progress& progress)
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
}

// ---- What the windows read

std::string DictionaryDocument::File() const
{
    return FindDataFile(path_, dataDir_);
}

std::shared_ptr<const std::string> DictionaryDocument::Snapshot() const
{
    return list_ ? list_->Snapshot() : std::make_shared<const std::string>();
}

std::shared_ptr<const SearchIndex> DictionaryDocument::Index() const
{
    return list_ ? list_->Index() : std::make_shared<const SearchIndex>(nullptr);
}

DictionaryStatsTexts DictionaryDocument::Stats() const
{
    // The size is that of the text a save would write now.
    const std::size_t size = list_ ? list_->TextSize() : 0;
    const std::size_t count = list_ ? list_->Count() : 0;
    return {"Dictionary size: " + std::to_string(size) + " bytes",
            "Number of words (est!): " + std::to_string(count), "Loc.:" + File()};
}

void DictionaryDocument::SetLetterValues(std::string values)
{
    table_ = LetterTable(values);
    letterValues_ = std::move(values);
    tilePoints_.reset();
}

int64_t DictionaryDocument::WordPoints(std::string_view word) const
{
    if (tiles_->PlaysBytes())
        return table_.WordPoints(word);
    const std::shared_ptr<const CodedWords> coded = Coded();
    if (!tilePoints_ || pointsFor_ != coded) {
        tilePoints_.emplace(tiles_, coded->Encoding(), letterValues_);
        pointsFor_ = coded;
    }
    return (*tilePoints_)(word);
}

// ---- Tile sets

void DictionaryDocument::SetTiles(std::shared_ptr<const TileSet> set)
{
    tiles_ = set ? std::move(set) : std::make_shared<const TileSet>(TileSet::English());
    coded_.Clear();
    tilePoints_.reset();
    pointsFor_.reset();
}

void DictionaryDocument::ChooseTiles(const std::string& nameOrPath)
{
    // English needs no file: it is there even without the bundled sets.
    if (UpperCase(nameOrPath) == "ENGLISH") {
        SetTiles(nullptr);
        return;
    }
    SetTiles(std::make_shared<const TileSet>(FindTileSet(nameOrPath, TilesDir())));
}

void DictionaryDocument::OpenTiles(const std::string& path)
{
    if (HasLineBreakOrNul(path))
        throw Error("Cannot open file " + path);
    SetTiles(std::make_shared<const TileSet>(LoadTileSet(path)));
}

std::string DictionaryDocument::TilesDir() const
{
    return dataDir_.empty() ? std::string("tiles") : dataDir_ + "/tiles";
}

std::string DictionaryDocument::TilesSetting() const
{
    if (tiles_->Path().empty())
        return tiles_->PlaysBytes() ? kEnglishTileSet : tiles_->EnglishName();
    // A bundled set is kept by name, so it survives a move of the program.
    for (const TileSetEntry& e : ListTileSets(TilesDir()))
        if (e.path == tiles_->Path())
            return e.englishName;
    return tiles_->Path();
}

std::shared_ptr<const CodedWords> DictionaryDocument::Coded() const
{
    return coded_.For(Snapshot(), tiles_);
}

TextEncoding DictionaryDocument::Encoding() const
{
    return list_ ? EncodingOf(*list_) : TextEncoding::Utf8;
}

} // namespace qv
