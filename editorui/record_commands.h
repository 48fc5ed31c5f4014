#pragma once
// The record commands of an editor view over its record tree: the view's own clipboard (one
// record, copied through its text line, emptied by every new and open), Paste under the first
// free "<name> Copy (n)" with a new id, and Find by name prefix or by id with Find Again.
#include <QCoreApplication>
#include <QString>
#include <memory>
#include <string>

#include "editorui/record_set_concept.h"
#include "editorui/record_tree_host.h"
#include "platform/ui/file_text.h"
#include "platform/ui/services.h"

struct RecordCommandTexts {
    // Shown when a first search finds nothing.
    QString noMatch;
    // The characters a record's name field holds.
    int nameCapacity = 31;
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

    bool HasClipboardRecord() const { return clipboard_ != nullptr; }
    const Record* ClipboardRecord() const { return clipboard_.get(); }

    void Copy()
    {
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
            std::string candidate = FitName(clipboard_->name, " Copy (" + std::to_string(n) + ")", texts_.nameCapacity);
            bool taken = false;
            for (int i = 0; set && i < int(set->Count()) && !taken; ++i) {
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

    // Find Again has something to continue.
    bool CanFindAgain() const
    {
        return (lastKind_ == FindKind::kByName && !findText_.isEmpty()) || (lastKind_ == FindKind::kById && findId_ != -1);
    }
    FindKind LastFindKind() const { return lastKind_; }
    const QString& FindText() const { return findText_; }
    int FindId() const { return findId_; }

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
        for (int i = from; set && i < int(set->Count()); ++i) {
            if (match(*set->At(i))) {
                return i;
            }
        }
        return -1;
    }
    void Tell(const QString& text) const
    {
        platform::ShowMessage(host_.TreeWindow(), text, QCoreApplication::applicationName(),
                              platform::MessageButtons::kOk, platform::MessageIcon::kExclamation);
    }

    Host& host_;
    RecordCommandTexts texts_;
    std::unique_ptr<Record> clipboard_;
    QString findText_;
    int findId_ = -1;
    int findPosition_ = 0;
    FindKind lastKind_ = FindKind::kNone;
};
