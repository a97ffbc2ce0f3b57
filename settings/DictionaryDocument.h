#pragma once
#include "engine/text/Progress.h"
#include "engine/tiles/LetterValues.h"
#include "engine/words/Lexicon.h"
#include "engine/words/WordList.h"
#include "engine/words/WordSnapshot.h"
#include "settings/PreparedList.h"
#include "settings/StoredSettings.h"
#include "settings/TileCatalogue.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// What the statistics labels show of the loaded dictionary.
struct DictionaryStats {
    std::size_t bytes = 0; // the size a save would write now
    std::size_t lines = 0; // the list's lines, empty ones included
    std::string file;      // the file Path() stands for
};

// What Add or Del asks of the window before anything changes; the window
// words the question, the refusal and the outcome.
struct WordEdit {
    enum class Kind { Add, Delete };
    enum class Next {
        Nothing, // nothing to do or show: Del of an absent word, or the list released
        Beep,    // the word field holds no word
        Refuse,  // Add of a word already there: beep and say so
        Ask,     // ask, then Confirm and FinishEdit (Yes), or nothing (No)
    };
    Kind kind = Kind::Add;
    Next next = Next::Nothing;
    std::string word;      // upper-cased and trimmed, as looked up, in the list's encoding
    std::size_t index = 0; // Del: where find saw the word
};

// The dictionary the program works on: the word list, the file it came from,
// whether it has unsaved changes, and the letter values that give a word its
// points. No window: the main window asks, beeps and shows texts around these
// steps; a program without a window loads it the same way.
//
// The steps return what happened (counts, the word, the file used), never
// sentences: the windows word them. Every failure is a qv::Error whose
// message is the text to show; a failed step leaves the document as it was
// unless its comment says otherwise.
//
// Re-entry (the window lets the event loop run inside its commands):
// - A search walks Snapshot(), taken when it starts: later edits, an Open and
//   the close's Release do not reach it.
// - Once the close has released the list, every command does nothing.
class DictionaryDocument {
public:
    // An empty list at the default path, the default letter values, no changes.
    DictionaryDocument();

    // ---- Start-up and shut-down

    // Reads the settings file (which cannot fail) and takes the dictionary
    // path and the letter values from it; the rest is for the window.
    StoredSettings LoadSettings(const std::string& iniPath);
    // Loads the list from Path() as the file holds it: file order, letter
    // case kept. Throws qv::Error("Cannot open file <path>"). progress
    // counts the file's bytes.
    void LoadDictionary(const Progress& progress = {});
    // Both, in that order, as the main window starts: the settings stay
    // applied when the dictionary fails.
    StoredSettings Start(const std::string& iniPath);
    // Path and letter values to store; the window's fields at their defaults.
    StoredSettings Settings() const;

    // The close's offer to save: there are unsaved changes.
    bool OffersSave() const { return list_ && modified_; }
    // The close's save (Yes): writes the list to Path(), leaving Modified as
    // it is, so a close stopped later still offers it again.
    void SaveOnClose() const;
    // The close releases the list; the document is inert from then on.
    void Release()
    {
        list_.reset();
        Changed();
    }
    bool Released() const { return !list_; }

    // ---- Add and Del, in the steps the window runs between its texts

    // The word is the field's text upper-cased (a-z, and the letters of the
    // tile set) and trimmed, in the list's own encoding: a word a Latin-1
    // list cannot hold is no word (Beep for Add, Nothing for Del).
    WordEdit PlanAdd(std::string_view field) const;
    WordEdit PlanDelete(std::string_view field) const;
    // Yes, first step: the word appended or deleted. The list must not have
    // changed since the plan.
    void Confirm(const WordEdit& edit);
    // Yes, last step: the list sorted and marked modified.
    void FinishEdit(const WordEdit& edit);

    // ---- Open, Save and Save as

    // Open, first step: the unsaved changes to offer to save first.
    bool OffersSaveBeforeOpen() const { return OffersSave(); }
    // Writes the list to Path() and clears Modified. Throws qv::Error
    // ("Cannot create file <path>", "Stream write error"); Modified stays.
    void Save();
    // Writes the list to another file; Path() and Modified stay, so a later
    // Save writes to the file in use.
    void SaveAs(const std::string& path) const;
    // Open, second step: the file's lines replace the list, path becomes the
    // file's, Modified is cleared (the old list's changes were saved or
    // declined, and the new one has none). Returns the new statistics.
    // Throws qv::Error("Cannot open file <path>") and changes nothing when the
    // file cannot be read, or when the path holds a line break or NUL (no
    // settings file could keep it).
    // progress counts the file's bytes.
    DictionaryStats Open(const std::string& path, const Progress& progress = {});
    // Open, last step: the list upper-cased and sorted. progress counts each
    // line twice: upper-cased, then given its sort key.
    void FinishOpen(const Progress& progress = {});

    // ---- What the windows read

    // Null once released.
    const WordList* Words() const { return list_.get(); }
    // The list as a save would write it, shared and immutable; empty once
    // released.
    std::shared_ptr<const std::string> Snapshot() const;
    // ---- The prepared list every search reads

    // Every search, the refine filters and the points go through here: the
    // published snapshot when it is of the list, set and values in use (see
    // Ready); otherwise one made now with no index, which scans.
    qv::Lexicon Lexicon() const;
    // The parts a snapshot is prepared with: the windows' unless a program
    // asks for others (a single query from a terminal scans).
    void SetParts(SnapshotParts parts) { parts_ = parts; }
    // The published snapshot is of the list, set and values in use and has
    // `need`.
    bool Ready(SnapshotParts need) const { return prepared_.Ready(Source(), need); }
    bool Ready() const { return Ready(parts_); }
    // The snapshot with `need`, built on this thread when it is not ready.
    std::shared_ptr<const WordSnapshot> Prepare(SnapshotParts need, const Progress& progress = {});
    std::shared_ptr<const WordSnapshot> Prepare(const Progress& progress = {}) { return Prepare(parts_, progress); }
    // Where prepared parts are kept between runs (null: nowhere, the
    // default); a background build offers it what it built.
    void SetStore(std::shared_ptr<const SnapshotStore> store)
    {
        store_ = std::move(store);
        Changed();
    }
    bool Keeps() const { return store_ != nullptr; }
    // Builds in the background from now on: every change starts the next
    // snapshot on a thread of its own, published through `post` on the
    // owner's thread (see PreparedList).
    void SetBackground(PreparedList::Post post);
    // Starts the build of the next snapshot when none is under way (a change
    // made before the background was set, or a build that failed).
    void PrepareInBackground() { Changed(); }
    // The builds, their progress and the subscriptions to new snapshots.
    PreparedList& Prepared() { return prepared_; }
    const PreparedList& Prepared() const { return prepared_; }
    DictionaryStats Stats() const;
    // The path as the settings keep it.
    const std::string& Path() const { return path_; }
    // The file Path() stands for: a relative name is that of the first data
    // folder holding it (FindDataFile). Looked up at each use.
    std::string File() const;
    // Where the bundled files are looked for, in order (DataFolders); none
    // until set.
    void SetDataFolders(std::vector<std::string> folders)
    {
        dataFolders_ = std::move(folders);
        catalogue_.reset();
    }
    const std::vector<std::string>& DataFolders() const { return dataFolders_; }
    bool Modified() const { return modified_; }

    const std::string& LetterValues() const { return letterValues_; }
    void SetLetterValues(std::string values);
    // The board plays the names and abbreviations a list written in lower
    // case marks by capitals (see BoardWords); the settings' choice, no
    // unless they say so.
    bool ProperNouns() const { return properNouns_; }
    void SetProperNouns(bool keep);
    // Points of a word (Lexicon::Points): English by the letter values,
    // throwing qv::Error for a character whose value is not a number; any
    // other set by its tiles' values.
    int64_t WordPoints(std::string_view word) const;

    // ---- The tile set the words are played with

    // English until the settings or the user choose another.
    const TileSet& Tiles() const { return *set_; }
    const std::shared_ptr<const TileSet>& TilesPtr() const { return set_; }
    void SetTiles(std::shared_ptr<const TileSet> set);
    // A set by its English or own name (any case) among the bundled sets, or
    // a tile-set file; throws qv::Error as TileCatalogue::Find does and keeps the set
    // in use.
    void ChooseTiles(const std::string& nameOrPath);
    // A tile-set file of the user's; throws qv::Error as LoadTileSet does
    // (and "Cannot open file <path>" for a path no settings file can keep)
    // and keeps the set in use.
    void OpenTiles(const std::string& path);
    // The folders of the bundled sets, in the order they are looked in.
    std::vector<std::string> TileFolders() const;
    // Its sets, read on first use and kept: TilesSetting runs at every close.
    const TileCatalogue& Catalogue() const;
    // The set as the settings keep it: a bundled set's English name, another
    // file's path.
    std::string TilesSetting() const;
    // How the list's words are read (UTF-8 unless some line is not).
    TextEncoding Encoding() const;

private:
    std::unique_ptr<WordList> list_;
    std::string path_;
    std::vector<std::string> dataFolders_;
    bool modified_ = false;
    std::string letterValues_;
    bool properNouns_ = false;
    mutable std::optional<TileCatalogue> catalogue_; // of TileFolders()
    std::shared_ptr<const TileSet> set_;
    SnapshotParts parts_ = SnapshotParts::Window();
    std::shared_ptr<const SnapshotStore> store_;
    PreparedList prepared_;
    // What a snapshot of the document now is made of.
    SnapshotSource Source() const;
    // The list, the set or the values changed: the next snapshot is due.
    void Changed(const PreparedList::Edit* edit = nullptr);
    // Add or Del's line, between Confirm and FinishEdit.
    std::optional<PreparedList::Edit> edit_;
    // Plans Add and Del: the field's word upper-cased, trimmed and in the
    // list's encoding; false when the list cannot hold it.
    bool ListWord(std::string_view field, std::string& word) const;
};

} // namespace qv
