#pragma once
// The record tree of an editor view beside its embedded sheets: the folders of the program's
// policy, a table from tree nodes to record ids, the load of the selected record into its kind's
// sheet, and the commit of the sheet into its record (Commit, below). An id that another record
// already holds is refused with a message before the record takes it, on a commit as on an
// insert. What the host knows of the set (kinds, id range, lookups) comes from its traits.
#include <QCoreApplication>
#include <QTabBar>
#include <climits>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editorui/embedded_sheets.h"
#include "editorui/kind_sheet.h"
#include "editorui/record_prop_page.h"
#include "editorui/record_set_concept.h"
#include "editorui/record_set_traits.h"
#include "editorui/record_tree_policy.h"
#include "platform/ui/app/document.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/services/services.h"
#include "platform/ui/controls/tree_control.h"
#include "platform/ui/layout/scroll_to_show.h"

namespace editorui {

// What the tree shows for a folder the program's policy names: the program's own text.
inline QString FolderText(const char* name)
{
    return QString::fromUtf8(name);
}

template <RecordSet Set>
class RecordTreeHost {
public:
    using Record = RecordOf<Set>;
    using Traits = RecordSetTraits<Set>;
    using TreeItem = platform::TreeItem;

    struct Entry {
        TreeItem* node = nullptr;
        int id = -1;
        Record* record = nullptr; // for a set that may hold one id twice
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
        for (int i = 0; set_ && i < set_->Count(); ++i) {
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
    std::unique_ptr<Record> CopyOf(const Record& record) const { return Traits::Copy(record); }

    // Before the selection leaves the selected node (and before the window closes): false keeps
    // the selection, after the page's or the id's message.
    bool CommitSelection() { return Commit(CommitFor::kSelectionChange); }
    // Before a save: false when a page refused a value or the id is taken (after the message;
    // the record keeps its values and the focus is on the refused box): the save then writes
    // nothing.
    bool CommitForSave() { return Commit(CommitFor::kSave); }

    // Before an Add wizard closes on Finish with the record it made: false, after the message,
    // when Insert would refuse it for an id another record holds.
    bool AcceptsNew(const Record& record)
    {
        if (!set_ || !policy_.FindKind(KindOf(record)) || !KeepsId(Id(record)) || !IdTaken(Id(record), nullptr)) {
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
                if (!already) {
                    ShowTabsOf(kind->pane);
                }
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
        // The blank sheet has nothing further down to keep in sight.
        if (blank_ && sheets_.Shown() == blank_) {
            ShowTabsOf(blank_);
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
        if (!KeepsId(Id(*record))) {
            for (int id = kind->firstNewId; id <= Traits::kLastNewId; ++id) {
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
            copy = Traits::Copy(*record);
            Traits::Remove(*set_, *record);
        }
        entry = Entry{};
        MarkModified();
        return copy;
    }

protected:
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

private:
    // Another sheet shown where the view scrolls: its row of tabs comes into sight, the view moving
    // no further than it needs, rather than the sheet showing from where the last one was scrolled.
    void ShowTabsOf(EmbeddedSheets::Pane pane)
    {
        QWidget* window = sheets_.Window(pane);
        if (QTabBar* tabs = window ? window->findChild<QTabBar*>() : nullptr) {
            platform::ScrollToShow(*tabs);
        }
    }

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

    static int KindOf(const Record& record) { return Traits::KindOf(record); }
    static int Id(const Record& record) { return record.id; }
    static void SetId(Record& record, int id) { record.id = id; }
    // A new record with the id keeps it.
    static bool KeepsId(int id)
    {
        return id != 0 && id <= Traits::kLastKeptId && (id > 0 || Traits::kKeepsNegativeIds);
    }
    // A record of the set with the id; null when there is none.
    Record* FindRecord(int id) const { return set_ ? Traits::FindHolder(*set_, id) : nullptr; }
    // Whether a record other than `except` holds the id.
    bool IdTaken(int id, const Record* except) const
    {
        Record* holder = FindRecord(id);
        return holder && holder != except;
    }
    void MarkModified()
    {
        if (document_) {
            document_->SetModifiedFlag(true);
        }
    }
    // The message that refuses an id already held.
    void RefuseTakenId(int id)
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

    void AddTopFolder(int typeCode, const char* text)
    {
        Folder folder;
        if (text) {
            folder.node = tree_.InsertItem(FolderText(text), nullptr, platform::TreeControl::Insert::kSort);
        }
        folder.typeCode = typeCode;
        if (policy_.defaultGroup) {
            // The default group is a record's group too: its text reads as the file's bytes do.
            folder.groups.push_back(Group{tree_.InsertItem(platform::FromFileText(policy_.defaultGroup), folder.node,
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
        if constexpr (Traits::kSharedIds) {
            return entry.node ? entry.record : nullptr;
        } else {
            return FindRecord(entry.id);
        }
    }
    const KindSheet<Record>* SheetOf(const Record& record) const
    {
        auto found = kindSheets_.find(KindOf(record));
        return found == kindSheets_.end() ? nullptr : &found->second;
    }

    enum class CommitFor { kSelectionChange, kSave };

    // The selected record node with its entry, record and kind's sheet; no sheet when the
    // selection is not a record of a kind with one.
    struct Selection {
        TreeItem* node = nullptr;
        size_t entry = 0;
        Record* record = nullptr;
        const KindSheet<Record>* sheet = nullptr;
    };
    Selection Selected() const
    {
        Selection selected;
        selected.node = tree_.GetSelectedItem();
        const int e = FindEntry(selected.node);
        if (e >= 0) {
            selected.entry = size_t(e);
            selected.record = EntryRecord(entries_[selected.entry]);
            selected.sheet = selected.record ? SheetOf(*selected.record) : nullptr;
        }
        return selected;
    }

    // The commit of the sheet on show into its record, for both callers:
    // 1. the sheet validates what it holds: a refused value keeps the selection, after the
    //    page's message;
    // 2. before a selection change, a sheet that holds what its record holds is done; a save
    //    writes the sheet whatever it holds;
    // 3. the id the sheet holds is tried on a copy, so that an id another record holds reaches
    //    no record (refused, with the focus in the id box);
    // 4. the sheet writes the record, and the set and the record's node follow;
    // 5. a committed change marks the document modified (a save that succeeds clears the flag,
    //    one that fails keeps it), and so does a refused id before a save, as what the sheet
    //    holds is not in the file yet.
    bool Commit(CommitFor reason)
    {
        const Selection selected = Selected();
        if (!selected.sheet) {
            return true;
        }
        if (!selected.sheet->store(*selected.record, kStoreValidate)) {
            return false;
        }
        const bool changed = selected.sheet->store(*selected.record, kStoreCompare);
        if (reason == CommitFor::kSelectionChange && !changed) {
            return true;
        }
        if (!SheetIdIsFree(selected)) {
            if (reason == CommitFor::kSave) {
                MarkModified();
            }
            return false;
        }
        WriteSheet(selected, reason);
        // Before a save too: a save that then fails must leave the change counted.
        if (changed) {
            MarkModified();
        }
        return true;
    }

    // False, after the message and with the focus in the id box, when the sheet holds an id
    // another record holds.
    bool SheetIdIsFree(const Selection& selected)
    {
        std::unique_ptr<Record> trial = Traits::Copy(*selected.record);
        if (!trial) {
            return true;
        }
        selected.sheet->store(*trial, kStoreWrite);
        if (Id(*trial) == Id(*selected.record) || !IdTaken(Id(*trial), selected.record)) {
            return true;
        }
        RefuseTakenId(Id(*trial));
        if (selected.sheet->focusIdBox) {
            selected.sheet->focusIdBox();
        }
        return false;
    }

    // The sheet writes its record. An edited id reaches the set and the node table, an edited
    // name the node's text, an edited group moves the node into its folder (selected there
    // before a save, as the selection stays).
    void WriteSheet(const Selection& selected, CommitFor reason)
    {
        Record& record = *selected.record;
        const QString keptText = NodeText(record);
        const std::string keptGroup = GroupOf(record);
        const int keptId = Id(record);
        selected.sheet->store(record, kStoreWrite);
        if (Id(record) != keptId) {
            Traits::IdsEdited(*set_);
        }
        Entry& entry = entries_[selected.entry];
        entry.id = Id(record);
        if (NodeText(record) != keptText) {
            tree_.SetItemText(selected.node, NodeText(record));
            tree_.SortChildren(tree_.GetParentItem(selected.node));
        }
        if (GroupOf(record) != keptGroup) {
            TreeItem* moved =
                tree_.InsertItem(NodeText(record), ParentFor(record), platform::TreeControl::Insert::kSort);
            entry.node = moved;
            tree_.DeleteItem(selected.node);
            if (reason == CommitFor::kSave) {
                tree_.SelectItem(moved);
            }
        }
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
