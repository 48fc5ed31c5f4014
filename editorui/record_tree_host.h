#pragma once
// The record tree of an editor view beside its embedded sheets: the folders of the program's
// policy, a table from tree nodes to record ids, the load of the selected record into its kind's
// sheet, and the commit before the selection leaves a record: validate, compare, write, then
// rename or move the record's node and mark the document modified. An id that another record
// already holds is refused with a message before the record takes it, on a commit as on an insert.
#include <QCoreApplication>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editorui/embedded_sheets.h"
#include "editorui/kind_sheet.h"
#include "editorui/record_prop_page.h"
#include "editorui/record_set_concept.h"
#include "editorui/record_tree_policy.h"
#include "platform/ui/document.h"
#include "platform/ui/file_text.h"
#include "platform/ui/services.h"
#include "platform/ui/tree_control.h"

namespace editorui {

template <RecordSet Set>
class RecordTreeHost {
public:
    using Record = RecordOf<Set>;
    using TreeItem = platform::TreeItem;

    struct Entry {
        TreeItem* node = nullptr;
        int id = -1;
        Record* record = nullptr; // with a policy whose nodes hold records
    };

    RecordTreeHost(platform::TreeControl& tree, EmbeddedSheets& sheets, RecordTreePolicy policy)
        : tree_(tree)
        , sheets_(sheets)
        , policy_(std::move(policy))
    {
    }
    virtual ~RecordTreeHost() = default;
    RecordTreeHost(const RecordTreeHost&) = delete;
    RecordTreeHost& operator=(const RecordTreeHost&) = delete;

    // The set shown and the document marked modified by edits. The entries of another set are
    // dropped: its records may be gone already.
    void Attach(Set* set, platform::Document* document)
    {
        if (set != set_) {
            ClearEntries();
        }
        set_ = set;
        document_ = document;
    }
    Set* AttachedSet() const { return set_; }

    // The sheet shown while the selection is not a record.
    void SetBlankSheet(EmbeddedSheets::Pane blank) { blank_ = blank; }
    void SetKindSheet(int typeCode, const KindSheet<Record>& sheet) { kindSheets_[typeCode] = sheet; }
    // Every kind's sheet, in type-code order.
    const std::map<int, KindSheet<Record>>& KindSheets() const { return kindSheets_; }

    // Empties the tree and fills it: the folders, then every record of the set in array order.
    void Fill()
    {
        ClearEntries();
        tree_.DeleteAllItems();
        folders_.clear();
        for (const RecordTreeKind& kind : policy_.kinds) {
            AddTopFolder(kind.typeCode, kind.folder);
        }
        if (policy_.otherFolder) {
            AddTopFolder(kOtherKind, policy_.otherFolder);
        }
        for (int i = 0; set_ && i < int(set_->Count()); ++i) {
            Record* record = set_->At(i);
            if (TreeItem* folder = ParentFor(*record)) {
                AddEntry(tree_.InsertItem(NodeText(*record), folder, platform::TreeControl::Insert::kSort), Id(*record),
                         record);
            }
        }
    }

    // The node table. It grows as records are added; an entry whose node went stays (node null).
    void ClearEntries() { entries_.clear(); }
    void AddEntry(TreeItem* node, int id, Record* record = nullptr) { entries_.push_back(Entry{node, id, record}); }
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
    // The record of a record node; null for folders and nodes whose record is gone.
    Record* RecordAt(const TreeItem* node) const
    {
        int e = FindEntry(node);
        return e < 0 ? nullptr : EntryRecord(entries_[size_t(e)]);
    }
    Record* SelectedRecord() const { return RecordAt(tree_.GetSelectedItem()); }
    // A record node is selected (not a folder, not nothing).
    bool IsRecordSelected() const { return FindEntry(tree_.GetSelectedItem()) >= 0; }
    // A record of the set holds the id.
    bool IsIdTaken(int id) const { return FindRecord(id) != nullptr; }
    TreeItem* SelectedNode() const { return tree_.GetSelectedItem(); }
    // Selects the node of the record with the id; false when it has none.
    bool SelectRecord(int id)
    {
        int e = FindEntryById(id);
        if (e < 0) {
            return false;
        }
        tree_.SelectItem(entries_[size_t(e)].node);
        return true;
    }
    QWidget* TreeWindow() const { return tree_.window(); }
    // A copy of the record that no longer depends on the set.
    std::unique_ptr<Record> CopyOf(const Record& record) const { return Copy(record); }

    // Before the selection leaves the selected node (and before the window closes): false keeps
    // the selection, after the page's or the id's message.
    bool CommitSelection() { return Commit(true); }
    // Before a save: the sheet on show is validated, then written into its record without the
    // compare step. False when a page refused a value or the id is taken (after the message; the
    // record keeps its values, the focus is on the refused box and the document stays modified):
    // the save then writes nothing.
    bool CommitForSave()
    {
        Record* record = SelectedRecord();
        const KindSheet<Record>* kind = record ? SheetOf(*record) : nullptr;
        if (kind && !kind->store(*record, kStoreValidate)) {
            return false;
        }
        if (!Commit(false)) {
            // What the sheet holds is not in the file yet.
            MarkModified();
            return false;
        }
        return true;
    }

    // Before an Add wizard closes on Finish with the record it made: false, after the message,
    // when Insert would refuse it for an id another record holds.
    bool AcceptsNew(const Record& record)
    {
        if (!set_ || !policy_.FindKind(KindOf(record)) || !policy_.KeepsId(Id(record)) ||
            !IdTaken(Id(record), nullptr)) {
            return true;
        }
        RefuseTakenId(Id(record));
        return false;
    }

    // After the selection moved: the record's kind sheet loads it and is shown; a folder shows
    // the blank sheet.
    void ShowSelection()
    {
        if (Record* record = SelectedRecord()) {
            if (const KindSheet<Record>* kind = SheetOf(*record)) {
                kind->load(*record);
                bool already = sheets_.Shown() == kind->pane;
                sheets_.Show(kind->pane, already ? nullptr : &tree_);
                return;
            }
            if (!policy_.FindKind(KindOf(*record))) {
                // A record of no kind leaves the sheet on show as it is.
                return;
            }
        }
        if (blank_ && sheets_.Shown() != blank_) {
            sheets_.Show(blank_, &tree_);
        }
    }

    // Adds a record of a kind of the policy to the set and the tree, and selects it. A record
    // whose id the policy does not keep gets the first free one from its kind's first new id (all
    // taken: it keeps its id). A record of no kind, whose id is taken or that the set refuses is
    // deleted (false).
    bool Insert(std::unique_ptr<Record> record)
    {
        const RecordTreeKind* kind = record ? policy_.FindKind(KindOf(*record)) : nullptr;
        if (!kind || !set_) {
            return false;
        }
        if (!policy_.KeepsId(Id(*record))) {
            for (int id = kind->firstNewId; id <= policy_.lastNewId; ++id) {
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
        if (set_->Add(std::move(record)) != library::RecordAddResult::kAdded) {
            return false;
        }
        TreeItem* node = tree_.InsertItem(NodeText(*raw), ParentFor(*raw), platform::TreeControl::Insert::kSort);
        AddEntry(node, Id(*raw), raw);
        tree_.SelectItem(node);
        MarkModified();
        return true;
    }

    // Takes a record node out of the tree and its record out of the set, and marks the document
    // modified. The selection handlers run as the node goes, so the sheet's edits reach the
    // record first. Answers a copy of the removed record; null when the node held none.
    std::unique_ptr<Record> Remove(TreeItem* node)
    {
        int e = FindEntry(node);
        if (e < 0) {
            return nullptr;
        }
        tree_.DeleteItem(node);
        // A commit that moved the record to another group folder left a node of its own there.
        Entry& entry = entries_[size_t(e)];
        if (entry.node && entry.node != node) {
            tree_.DeleteItem(entry.node);
        }
        std::unique_ptr<Record> copy;
        if (Record* record = EntryRecord(entry)) {
            copy = Copy(*record);
            if constexpr (requires { set_->Remove(record); }) {
                set_->Remove(record);
            } else {
                set_->RemoveById(Id(*record));
            }
        }
        entry = Entry{};
        MarkModified();
        return copy;
    }

protected:
    // A record of the set with the id; null when there is none.
    virtual Record* FindRecord(int id) const { return set_ ? set_->FindById(id) : nullptr; }
    // A copy of the record that no longer depends on the set.
    virtual std::unique_ptr<Record> Copy(const Record& record) const = 0;
    // Records without a type code are all of kind 0.
    virtual int KindOf(const Record& record) const
    {
        if constexpr (requires { record.TypeCode(); }) {
            return int(record.TypeCode());
        } else {
            return 0;
        }
    }
    virtual int Id(const Record& record) const { return int(record.id); }
    virtual void SetId(Record& record, int id) const { record.id = static_cast<decltype(record.id)>(id); }
    virtual QString NodeText(const Record& record) const { return platform::FromFileText(record.name); }
    // The text of the group folder a record sits in, with group folders.
    virtual std::string GroupOf(const Record& record) const
    {
        (void)record;
        return {};
    }
    virtual void SetGroup(Record& record, const std::string& group) const
    {
        (void)record;
        (void)group;
    }
    // Whether a record other than `except` holds the id.
    virtual bool IdTaken(int id, const Record* except) const
    {
        Record* holder = FindRecord(id);
        return holder && holder != except;
    }
    // The ids of the set were edited: its order or index follows.
    virtual void IdsChanged()
    {
        if constexpr (requires { set_->RebuildIndex(); }) {
            set_->RebuildIndex();
        } else if constexpr (requires { set_->Resort(); }) {
            set_->Resort();
        }
    }
    virtual void MarkModified()
    {
        if (document_) {
            document_->SetModifiedFlag(true);
        }
    }
    // The message that refuses an id already held.
    virtual void RefuseTakenId(int id)
    {
        Record* holder = FindRecord(id);
        QString text = policy_.takenIdMessage.arg(id).arg(holder ? NodeText(*holder) : QString());
        platform::ShowMessage(tree_.window(), text, QCoreApplication::applicationName(), platform::MessageButtons::kOk,
                              platform::MessageIcon::kStop);
    }

    // The folder of the record's node, made when missing; null for a record of no kind without
    // a folder for such records. The record's group may be adjusted to it.
    TreeItem* ParentFor(Record& record)
    {
        const RecordTreeKind* kind = policy_.FindKind(KindOf(record));
        Folder* top = FindTopFolder(kind ? kind->typeCode : kOtherKind);
        if (!top) {
            return nullptr;
        }
        if (!policy_.defaultGroup) {
            return top->node;
        }
        if (kind && kind->defaultGroupOnly) {
            SetGroup(record, policy_.defaultGroup);
        }
        const std::string group = GroupOf(record);
        for (const Group& g : top->groups) {
            if (g.text == group) {
                return g.node;
            }
        }
        TreeItem* node =
            tree_.InsertItem(platform::FromFileText(group), top->node, platform::TreeControl::Insert::kSort);
        top->groups.push_back(Group{node, group});
        return node;
    }

    platform::TreeControl& Tree() const { return tree_; }

private:
    static constexpr int kOtherKind = INT_MIN;

    struct Group {
        TreeItem* node = nullptr;
        std::string text;
    };
    struct Folder {
        TreeItem* node = nullptr;
        int typeCode = kOtherKind;
        std::vector<Group> groups;
    };

    void AddTopFolder(int typeCode, const char* text)
    {
        Folder folder;
        if (text) {
            folder.node = tree_.InsertItem(QString::fromUtf8(text), nullptr, platform::TreeControl::Insert::kSort);
        }
        folder.typeCode = typeCode;
        if (policy_.defaultGroup) {
            folder.groups.push_back(Group{tree_.InsertItem(QString::fromUtf8(policy_.defaultGroup), folder.node,
                                                           platform::TreeControl::Insert::kSort),
                                          policy_.defaultGroup});
        }
        folders_.push_back(std::move(folder));
    }
    Folder* FindTopFolder(int typeCode)
    {
        for (Folder& f : folders_) {
            if (f.typeCode == typeCode) {
                return &f;
            }
        }
        return nullptr;
    }
    Record* EntryRecord(const Entry& entry) const
    {
        if (policy_.nodesHoldRecords) {
            return entry.node ? entry.record : nullptr;
        }
        return FindRecord(entry.id);
    }
    const KindSheet<Record>* SheetOf(const Record& record) const
    {
        auto found = kindSheets_.find(KindOf(record));
        return found == kindSheets_.end() ? nullptr : &found->second;
    }

    bool Commit(bool validate)
    {
        TreeItem* node = tree_.GetSelectedItem();
        int e = FindEntry(node);
        Record* record = e < 0 ? nullptr : EntryRecord(entries_[size_t(e)]);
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
                if (kind->focusIdBox) {
                    kind->focusIdBox();
                }
                return false;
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
    RecordTreePolicy policy_;
    Set* set_ = nullptr;
    platform::Document* document_ = nullptr;
    EmbeddedSheets::Pane blank_ = nullptr;
    std::vector<Folder> folders_;
    std::map<int, KindSheet<Record>> kindSheets_;
    std::vector<Entry> entries_;
};

} // namespace editorui
