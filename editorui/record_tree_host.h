#pragma once
// The record tree of an editor view beside its embedded sheets: a table from tree nodes to
// record ids, the load of the selected record into its kind's sheet, and the commit before the
// selection leaves a record: validate, compare, write, then rename or move the record's node and
// mark the document modified. An id that another record already holds is refused with a message
// before the record takes it, on a commit as on an insert.
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "editorui/embedded_sheets.h"
#include "editorui/kind_sheet.h"
#include "editorui/record_prop_page.h"
#include "platform/ui/tree_control.h"

template <typename Record>
class RecordTreeHost {
public:
    using TreeItem = platform::TreeItem;

    struct Entry {
        TreeItem* node = nullptr;
        int id = -1;
    };

    RecordTreeHost(platform::TreeControl& tree, EmbeddedSheets& sheets) : tree_(tree), sheets_(sheets) {}
    virtual ~RecordTreeHost() = default;
    RecordTreeHost(const RecordTreeHost&) = delete;
    RecordTreeHost& operator=(const RecordTreeHost&) = delete;

    // The sheet shown while the selection is not a record.
    void SetBlankSheet(platform::PropertySheet* blank) { blank_ = blank; }

    // The node table. It grows as records are added; an entry whose node went stays (node null).
    void ClearEntries() { entries_.clear(); }
    void AddEntry(TreeItem* node, int id) { entries_.push_back(Entry{node, id}); }
    const std::vector<Entry>& Entries() const { return entries_; }
    int FindEntry(const TreeItem* node) const
    {
        if (!node) {
            return -1;
        }
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].node == node) {
                return int(i);
            }
        }
        return -1;
    }
    // The first entry holding a node for the id; -1 when none does.
    int FindEntryById(int id) const
    {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].node && entries_[i].id == id) {
                return int(i);
            }
        }
        return -1;
    }
    void ForgetNode(TreeItem* node)
    {
        int e = FindEntry(node);
        if (e >= 0) {
            entries_[size_t(e)] = Entry{};
        }
    }
    // The record of a record node; null for folders and nodes whose record is gone.
    Record* RecordAt(const TreeItem* node) const
    {
        int e = FindEntry(node);
        return e < 0 ? nullptr : FindRecord(entries_[size_t(e)].id);
    }
    Record* SelectedRecord() const { return RecordAt(tree_.GetSelectedItem()); }

    // Before the selection leaves the selected node (and before the window closes): false keeps
    // the selection, after the page's or the id's message.
    bool CommitSelection() { return Commit(true); }
    // Before a save: the sheet on show is written into its record without validation. A taken
    // id is still refused (the record keeps its values).
    void CommitForSave() { Commit(false); }

    // After the selection moved: the record's kind sheet loads it and is shown; a folder shows
    // the blank sheet.
    void ShowSelection()
    {
        if (Record* record = SelectedRecord()) {
            if (const KindSheet<Record>* kind = SheetOf(*record)) {
                kind->load(*record);
                bool already = sheets_.Shown() == kind->sheet;
                sheets_.Show(kind->sheet, already ? nullptr : &tree_);
                return;
            }
            if (KeepsSheetOnShow(*record)) {
                return;
            }
        }
        if (blank_ && sheets_.Shown() != blank_) {
            sheets_.Show(blank_, &tree_);
        }
    }

    // Gives a record without an id (0) the first free one from `firstNewId`, adds it to the set
    // and the tree and selects it. A record whose id is taken, or that the set cannot hold, is
    // refused and deleted (false).
    bool Insert(std::unique_ptr<Record> record, int firstNewId)
    {
        if (Id(*record) == 0) {
            for (int id = firstNewId; id <= LastNewId(); ++id) {
                if (!IdTaken(id, nullptr)) {
                    SetId(*record, id);
                    break;
                }
            }
        } else if (IdTaken(Id(*record), nullptr)) {
            RefuseTakenId(Id(*record));
            return false;
        }
        Record* raw = record.get();
        if (!AddToSet(std::move(record))) {
            return false;
        }
        TreeItem* node = tree_.InsertItem(NodeText(*raw), ParentFor(*raw), platform::TreeControl::Insert::kSort);
        AddEntry(node, Id(*raw));
        tree_.SelectItem(node);
        MarkModified();
        return true;
    }

protected:
    // The record with the id; null when there is none.
    virtual Record* FindRecord(int id) const = 0;
    // The sheet of the record's kind; null when the kind has none.
    virtual const KindSheet<Record>* SheetOf(const Record& record) const = 0;
    // Whether a record without a sheet leaves the sheet on show as it is (else the blank sheet).
    virtual bool KeepsSheetOnShow(const Record& record) const
    {
        (void)record;
        return false;
    }
    virtual int Id(const Record& record) const = 0;
    virtual void SetId(Record& record, int id) const = 0;
    // The highest id a new record is given.
    virtual int LastNewId() const { return 5099; }
    // Whether a record other than `except` holds the id.
    virtual bool IdTaken(int id, const Record* except) const
    {
        Record* holder = FindRecord(id);
        return holder && holder != except;
    }
    virtual std::unique_ptr<Record> Copy(const Record& record) const = 0;
    virtual QString NodeText(const Record& record) const = 0;
    // What places a record in a folder below its kind (a category); empty when nothing does.
    virtual std::string GroupOf(const Record& record) const
    {
        (void)record;
        return {};
    }
    // The folder of the record's node, made when missing; the record may be adjusted to it.
    virtual TreeItem* ParentFor(Record& record) = 0;
    // Answers whether the set took the record (a record it refused is gone).
    virtual bool AddToSet(std::unique_ptr<Record> record) = 0;
    // The ids of the set changed: its index follows.
    virtual void IdsChanged() = 0;
    virtual void MarkModified() = 0;
    // The message that refuses an id already held.
    virtual void RefuseTakenId(int id) = 0;

    platform::TreeControl& Tree() const { return tree_; }

private:
    bool Commit(bool validate)
    {
        TreeItem* node = tree_.GetSelectedItem();
        int e = FindEntry(node);
        Record* record = e < 0 ? nullptr : FindRecord(entries_[size_t(e)].id);
        const KindSheet<Record>* kind = record ? SheetOf(*record) : nullptr;
        if (!kind) {
            return true;
        }
        if (validate) {
            if (!kind->store(*record, kStoreValidate)) {
                return false;
            }
            if (!kind->store(*record, kStoreCompare)) {
                return true;
            }
        }
        // The id the sheet holds is tried on a copy first, so that a refused id reaches no record.
        if (std::unique_ptr<Record> trial = Copy(*record)) {
            kind->store(*trial, kStoreWrite);
            if (Id(*trial) != Id(*record) && IdTaken(Id(*trial), record)) {
                RefuseTakenId(Id(*trial));
                return !validate;
            }
        }
        const QString keptText = NodeText(*record);
        const std::string keptGroup = GroupOf(*record);
        const int keptId = Id(*record);
        kind->store(*record, kStoreWrite);
        if (Id(*record) != keptId) {
            IdsChanged();
        }
        Entry& entry = entries_[size_t(e)];
        entry.id = Id(*record);
        if (NodeText(*record) != keptText) {
            tree_.SetItemText(node, NodeText(*record));
            tree_.SortChildren(tree_.GetParentItem(node));
        }
        if (GroupOf(*record) != keptGroup) {
            TreeItem* parent = ParentFor(*record);
            TreeItem* moved = tree_.InsertItem(NodeText(*record), parent, platform::TreeControl::Insert::kSort);
            entry.node = moved;
            tree_.DeleteItem(node);
            if (!validate) {
                tree_.SelectItem(moved);
            }
        }
        if (validate) {
            MarkModified();
        }
        return true;
    }

    platform::TreeControl& tree_;
    EmbeddedSheets& sheets_;
    platform::PropertySheet* blank_ = nullptr;
    std::vector<Entry> entries_;
};
