#pragma once
// The record commands of an editor view over its record tree: the view's own clipboard (one
// record, copied through its text line, emptied by every new and open), Paste under the first
// free "<name> Copy (n)" with a new id, Find by name prefix or by id with Find Again, and the
// import of records of another file.
#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>
#include <string>

#include "editorui/record_set_concept.h"
#include "editorui/record_tree_host.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/services/services.h"

namespace editorui {

struct RecordCommandTexts {
    // Shown when a first search finds nothing.
    QString noMatch;
    // The characters a record's name field holds.
    int nameCapacity = 31;
};

// When an imported record's name clashes with the open file's.
enum class ImportNameClash {
    // Any record bears the name, letter case ignored; asked whether or not the id clashed.
    kAnyRecord,
    // Only after a new id was agreed to: the record holding the id bears exactly the name. The
    // new name is the first no record bears exactly.
    kIdHolderExactly,
};

// The questions and refusals of an import: %1 the source record's id, %2 its name.
struct RecordImportTexts {
    QString idClash;
    QString nameClash;
    QString idOutOfRange;
    // %1 how many records were not imported.
    QString fileFull;
    // Source ids outside lowestId to highestId are refused.
    int highestId = 5100;
    int lowestId = 0;
    ImportNameClash nameRule = ImportNameClash::kAnyRecord;
};

enum class FindKind { kNone, kByName = 2001, kById = 2002 };

// The number at the start of a text (leading blanks and a sign allowed; 0 without one), held at
// the int range instead of overflowing.
int LeadingNumber(const QString& text);

// `base` followed by `ending`, the base cut so that the whole fits `capacity` bytes.
std::string FitName(const std::string& base, const std::string& ending, int capacity);

template <RecordSet Set>
class RecordCommands {
public:
    using Record = RecordOf<Set>;
    using Host = RecordTreeHost<Set>;

    RecordCommands(Host& host, RecordCommandTexts texts) : host_(host), texts_(std::move(texts)) {}

    // New and open: the clipboard and the find memory start afresh.
    void Reset()
    {
        clipboard_.reset();
        findText_.clear();
        findId_ = -1;
        findPosition_ = 0;
    }

    const Host& TreeHost() const { return host_; }
    bool HasClipboardRecord() const { return clipboard_ != nullptr; }
    const Record* ClipboardRecord() const { return clipboard_.get(); }

    // With `commitFirst` the shown record is committed first; a refused value leaves the clipboard
    // as it was.
    void Copy(bool commitFirst = false)
    {
        if (commitFirst && !host_.CommitSelection()) {
            return;
        }
        if (Record* record = host_.SelectedRecord()) {
            clipboard_ = host_.CopyOf(*record);
        }
    }

    // The shown record is committed first; when its page refuses a value the Cut does not happen.
    bool Cut()
    {
        platform::TreeItem* node = host_.SelectedNode();
        if (!host_.IsRecordSelected() || !host_.CommitSelection()) {
            return false;
        }
        std::unique_ptr<Record> copy = host_.Remove(node);
        if (!copy) {
            return false;
        }
        clipboard_ = std::move(copy);
        return true;
    }

    // The first "<name> Copy (n)" that no record bears (case-sensitive), the name cut to fit.
    std::string MakePasteName() const
    {
        const Set* set = host_.AttachedSet();
        for (int n = 1;; ++n) {
            std::string candidate =
                editorui::FitName(clipboard_->name, " Copy (" + std::to_string(n) + ")", texts_.nameCapacity);
            bool taken = false;
            for (int i = 0; set && i < set->Count() && !taken; ++i) {
                taken = set->At(i)->name == candidate;
            }
            if (!taken) {
                return candidate;
            }
        }
    }

    bool Paste()
    {
        const Set* set = host_.AttachedSet();
        if (!clipboard_ || !set || set->IsFull()) {
            return false;
        }
        std::unique_ptr<Record> record = host_.CopyOf(*clipboard_);
        if (!record) {
            return false;
        }
        record->name = MakePasteName();
        record->id = 0;
        return host_.Insert(std::move(record));
    }

    // Whether a record bears the name, letter case ignored unless `exactly`.
    bool IsNameTaken(const std::string& name, bool exactly = false) const
    {
        const Set* set = host_.AttachedSet();
        const QString text = platform::FromFileText(name);
        for (int i = 0; set && i < set->Count(); ++i) {
            if (exactly ? set->At(i)->name == name
                        : platform::FromFileText(set->At(i)->name).compare(text, Qt::CaseInsensitive) == 0) {
                return true;
            }
        }
        return false;
    }

    // The first "<name> (imported nnn)" no record bears, the name cut to fit; all 999 taken:
    // the name as it is.
    std::string MakeImportName(const std::string& name, bool exactly = false) const
    {
        for (int n = 1; n <= 999; ++n) {
            char ending[32];
            std::snprintf(ending, sizeof ending, " (imported %03d)", n);
            std::string candidate = editorui::FitName(name, ending, texts_.nameCapacity);
            if (!IsNameTaken(candidate, exactly)) {
                return candidate;
            }
        }
        return name;
    }

    // Adds copies of the source records in order. A clash of id or name asks whether the copy
    // should get a new one (No skips the record); an id the file cannot hold is refused; when
    // the file is full the rest are left with a message. `beforeInsert` sees each copy first.
    // Answers how many were added.
    int Import(const std::vector<const Record*>& sources, const RecordImportTexts& texts,
               const std::function<void(Record&)>& beforeInsert = {})
    {
        int added = 0;
        for (size_t i = 0; i < sources.size(); ++i) {
            const Record& source = *sources[i];
            const Set* set = host_.AttachedSet();
            if (!set) {
                break;
            }
            if (set->IsFull()) {
                Tell(texts.fileFull.arg(sources.size() - i), platform::MessageIcon::kStop);
                break;
            }
            const int id = int(source.id);
            const QString name = platform::FromFileText(source.name);
            if (id < texts.lowestId || id > texts.highestId) {
                Tell(texts.idOutOfRange.arg(id).arg(name), platform::MessageIcon::kStop);
                continue;
            }
            const bool newId = host_.IsIdTaken(id);
            if (newId && !Ask(texts.idClash.arg(id).arg(name))) {
                continue;
            }
            const bool exactly = texts.nameRule == ImportNameClash::kIdHolderExactly;
            const Record* holder = newId ? set->FindById(id) : nullptr;
            const bool newName = exactly ? holder && holder->name == source.name : IsNameTaken(source.name);
            if (newName && !Ask(texts.nameClash.arg(id).arg(name))) {
                continue;
            }
            std::unique_ptr<Record> copy = host_.CopyOf(source);
            if (!copy) {
                continue;
            }
            if (newId) {
                copy->id = 0;
            }
            if (newName) {
                copy->name = MakeImportName(copy->name, exactly);
            }
            if (beforeInsert) {
                beforeInsert(*copy);
            }
            added += host_.Insert(std::move(copy)) ? 1 : 0;
        }
        return added;
    }

    // Find Again has something to continue.
    bool CanFindAgain() const
    {
        return (lastKind_ == FindKind::kByName && !findText_.isEmpty()) ||
            (lastKind_ == FindKind::kById && findId_ != -1);
    }

    void FindByName(const QString& text)
    {
        lastKind_ = FindKind::kByName;
        int found = Search([&](const Record& r) { return MatchesName(r, text); }, 0);
        if (found >= 0 && host_.SelectRecord(Id(found))) {
            findText_ = text;
            findPosition_ = found + 1;
            findId_ = -1;
            return;
        }
        findText_.clear();
        findPosition_ = 0;
        if (found >= 0) {
            findId_ = -1;
        }
        Tell(texts_.noMatch);
    }

    void FindById(int id)
    {
        lastKind_ = FindKind::kById;
        findText_.clear();
        int found = Search([&](const Record& r) { return int(r.id) == id; }, 0);
        if (found >= 0 && host_.SelectRecord(id)) {
            findId_ = id;
            findPosition_ = found + 1;
            return;
        }
        findId_ = -1;
        findPosition_ = 0;
        Tell(texts_.noMatch);
    }

    // Continues the last search after the record found last; at the end of the set it says so
    // and the next one starts over.
    void FindAgain()
    {
        if (!CanFindAgain()) {
            return;
        }
        int found = lastKind_ == FindKind::kByName
            ? Search([&](const Record& r) { return MatchesName(r, findText_); }, findPosition_)
            : Search([&](const Record& r) { return int(r.id) == findId_; }, findPosition_);
        if (found >= 0 && host_.SelectRecord(Id(found))) {
            findPosition_ = found + 1;
            return;
        }
        findPosition_ = 0;
        Tell(QStringLiteral("Reached the end of the file."));
    }

private:
    static bool MatchesName(const Record& record, const QString& text)
    {
        return platform::FromFileText(record.name).startsWith(text, Qt::CaseInsensitive);
    }
    int Id(int index) const { return int(host_.AttachedSet()->At(index)->id); }
    template <typename Match>
    int Search(Match match, int from) const
    {
        const Set* set = host_.AttachedSet();
        for (int i = from; set && i < set->Count(); ++i) {
            if (match(*set->At(i))) {
                return i;
            }
        }
        return -1;
    }
    void Tell(const QString& text, platform::MessageIcon icon = platform::MessageIcon::kExclamation) const
    {
        platform::ShowMessage(host_.TreeWindow(), text, QCoreApplication::applicationName(),
                              platform::MessageButtons::kOk, icon);
    }
    bool Ask(const QString& text) const
    {
        return platform::ShowMessage(host_.TreeWindow(), text, QCoreApplication::applicationName(),
                                     platform::MessageButtons::kYesNo,
                                     platform::MessageIcon::kQuestion) == platform::kIdYes;
    }

    Host& host_;
    RecordCommandTexts texts_;
    std::unique_ptr<Record> clipboard_;
    QString findText_;
    int findId_ = -1;
    int findPosition_ = 0;
    FindKind lastKind_ = FindKind::kNone;
};

} // namespace editorui
