/*
 * Keeps the skill tree, the form and the document's skill set in step. A selection change first
 * commits the form to the record being left, then loads the newly chosen one, and the Edit
 * commands work on the selected record through the tree. OnInitialUpdate builds the panes and the
 * tree once and reuses them for later documents. While set_ is null, selection changes are refused
 * and nothing is loaded into the form. The view also serves the form as its host, supplying
 * categories, companion files and the frame for thumbnails.
 */
#include "knackworks/knackworks_view.h"

#include <QCoreApplication>
#include <algorithm>

#include "editorui/blob_member_scan.h"
#include "editorui/record_editor_frame.h"
#include "knackworks/knackworks_doc.h"
#include "knackworks/skill_form.h"
#include "knackworks/skill_tree.h"
#include "library/skill_set.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/services/after_layout.h"
#include "platform/ui/layout/scroll_to_show.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/services/services.h"
#include "platform/ui/controls/tree_control.h"

using namespace library;
using namespace vehicles;
using namespace editorui;

namespace knackworks {

namespace {

} // namespace

const platform::DialogTemplate CKnackworksView::kBlankTemplate{
    135, "", 416, 379, platform::dlg::kChild | platform::dlg::kBorder | platform::dlg::kDisabled, {}};

CKnackworksView::CKnackworksView()
    : items_(ItemFileKind(QStringLiteral("You have to pick an item file to be able to edit the inventory item Ids.")),
             NestedFiles::kRead)
    , vehicles_(VehicleFileKind(
                    QStringLiteral("You have to pick an vehicle file to be able to edit the default vehicle id.")),
                NestedFiles::kRead)
    , embedded_(this)
    , sharing_(*this, embedded_, kTreeWidth)
{
    // The body in the face colour of the frame, its sheets and dialogs: one grey in the window.
    setAutoFillBackground(true);
    platform::NotificationSink::Attach(this, this);
    // Refuses the move when the form cannot be committed, so invalid input keeps its record
    // selected. It refuses too while set_ is null, which covers the time OnInitialUpdate spends
    // swapping documents: the form is not committed then.
    On(kTreeId, platform::Notification::kSelChanging, [this](platform::NotifyEvent& event) {
        if (skills_ && (!set_ || !skills_->CommitSelection())) {
            event.refuse = true;
        }
    });
    On(kTreeId, platform::Notification::kSelChanged, [this] {
        if (skills_ && set_) {
            // The form is filled: a file it lacks is asked for once that is over.
            const platform::LayoutScope layout;
            skills_->ShowSelection();
        }
    });
    items_.SetOnAnswer([this] { embedded_.ShowAgain(); });
    vehicles_.SetOnAnswer([this] { embedded_.ShowAgain(); });
}

CKnackworksView::~CKnackworksView()
{
    // The tree's handlers reach the host: it goes before the tree.
    platform::NotificationSink::Attach(this, nullptr);
    skills_.reset();
}

CKnackworksDoc* CKnackworksView::GetDocument() const
{
    return static_cast<CKnackworksDoc*>(View::GetDocument());
}

// Null when the parent is another kind of frame or there is none, so callers that use its members
// test it first.
RecordEditorFrame* CKnackworksView::MainFrame() const
{
    return dynamic_cast<RecordEditorFrame*>(GetParentFrame());
}

// Runs again when the view gets another document. The order matters: set_ is cleared first, the
// panes exist before the tree, and the categories are listed before the tree is filled, because a
// selection loads the form and its category combo reads that list.
void CKnackworksView::OnInitialUpdate()
{
    View::OnInitialUpdate();
    // A copied skill does not carry over to the next document.
    clipboard_.reset();
    // The item file is looked for beside each document; the vehicle file stays.
    items_.Forget();
    categories_.clear();
    set_ = nullptr;
    ListBlobGraphics();
    if (!form_) {
        CreatePanes();
    }
    SkillSet* set = GetDocument() ? GetDocument()->GetSkillSet() : nullptr;
    form_->AttachSkillSet(set);
    // Taken before CreateTree sets tree_, since the answer is needed again at the end to share out
    // the width on the first run only.
    const bool made = !tree_;
    // The panes are placed before the tree is made, because the tree takes its height from the
    // form's window. Later runs keep the origin the panes already have.
    embedded_.Arrange(made ? sharing_.PanesOrigin() : embedded_.Origin(), blank_->Window());
    if (made) {
        CreateTree(form_->Window()->height());
    }
    // From here on the selection handlers work again, now on the new document's skills.
    set_ = set;
    // Records are tidied before their categories are collected, so the list and the tree are built
    // from the same tidied records.
    for (int32_t i = 0; set_ && i < set_->Count(); ++i) {
        SkillTree::Tidy(*set_->At(i));
    }
    BuildCategoryList();
    skills_->Attach(set_, GetDocument());
    skills_->Fill();
    if (made) {
        // The window is sized to the view: the tree as wide as the room leaves it beside the form.
        RecordEditorFrame* frame = MainFrame();
        sharing_.ShareWithin(frame ? frame->ClientRoom(GetLayoutSize().size()).width() : 0);
    }
    tree_->setFocus();
}

void CKnackworksView::OnViewportWidth(int width)
{
    sharing_.Share(width);
}

void CKnackworksView::CreatePanes()
{
    blank_ = std::make_unique<platform::Dialog>(kBlankTemplate);
    embedded_.Add(blank_->Create(this));
    form_ = std::make_unique<SkillForm>(*this);
    // The callback lets the form reload its item and vehicle lists when its pane is shown again.
    embedded_.Add(form_->Create(this), [this] { form_->OnShown(); });
}

// Makes the tree and ties the form to it as the sheet for kind 0. SkillTree is given load, store
// and focus callbacks and so needs no knowledge of SkillForm.
void CKnackworksView::CreateTree(int height)
{
    tree_ = new platform::TreeControl(true, this);
    tree_->ShowLines(true);
    platform::SetControlId(tree_, kTreeId);
    tree_->setGeometry(sharing_.TreePlace(height));
    sharing_.SetTree(tree_);
    // A view that scrolls to the focus keeps the tree beside the form in sight.
    platform::KeepInSight(*tree_);
    tree_->show();
    skills_ = std::make_unique<SkillTree>(*tree_, embedded_);
    skills_->SetBlankSheet(blank_->Window());
    KindSheet<SkillRecord> form;
    form.pane = form_->Window();
    form.load = [this](SkillRecord& record) { form_->LoadRecord(record); };
    // One callback serves three questions, each answered with 1 or 0: whether the fields are
    // valid, whether they differ from the record, and, for any other mode, whether storing them
    // changed the record. Only that last case writes to the record.
    form.store = [this](SkillRecord& record, int mode) -> int {
        switch (mode) {
        case kStoreValidate: return form_->Validate() ? 1 : 0;
        case kStoreCompare: return form_->Differs(record) ? 1 : 0;
        default: return form_->StoreRecord(record) ? 1 : 0;
        }
    };
    form.focusIdBox = [this] {
        if (QWidget* box = form_->Item(SkillForm::kSkillId)) {
            platform::FocusAndSelectAll(box);
        }
    };
    skills_->SetKindSheet(0, form);
}

// Collects each category once, newest find in front: records with A, B, A give B, A. The unknown
// category is then put first unless a record already uses it, so the list is never empty. Nothing
// is cleared here; OnInitialUpdate empties the list beforehand.
void CKnackworksView::BuildCategoryList()
{
    bool unknown = false;
    for (int32_t i = 0; set_ && i < set_->Count(); ++i) {
        const std::string& category = set_->At(i)->category;
        unknown = unknown || category == SkillTree::kUnknownCategory;
        if (std::find(categories_.begin(), categories_.end(), category) == categories_.end()) {
            categories_.insert(categories_.begin(), category);
        }
    }
    if (!unknown) {
        categories_.insert(categories_.begin(), SkillTree::kUnknownCategory);
    }
}

QRect CKnackworksView::GetLayoutSize() const
{
    return sharing_.LayoutSize();
}

// Gives 1 when closing may go on and 0 when the form's input could not be committed. Without a
// tree there is nothing to commit, which counts as success.
int CKnackworksView::CommitForClose()
{
    return !skills_ || skills_->CommitSelection() ? 1 : 0;
}

int CKnackworksView::CommitForSave()
{
    return !skills_ || skills_->CommitForSave() ? 1 : 0;
}

bool CKnackworksView::IsSkillSelected() const
{
    return skills_ && skills_->IsRecordSelected();
}

bool CKnackworksView::CanAddSkill() const
{
    return GetDocument() && set_ && !set_->IsFull();
}

bool CKnackworksView::HasSkills() const
{
    return set_ && set_->Count() > 0;
}

void CKnackworksView::AddSkill(std::unique_ptr<SkillRecord> record)
{
    if (!set_ || !skills_) {
        return;
    }
    // Checked here as well as in CanAddSkill, so each path that adds a record meets the limit. A
    // refused record is freed with the pointer that owns it.
    if (set_->IsFull()) {
        platform::ShowMessage(this, QStringLiteral("The skill file already holds %1 skills.").arg(SkillSet::kCapacity),
                              QCoreApplication::applicationName(), platform::MessageButtons::kOk,
                              platform::MessageIcon::kStop);
        return;
    }
    // Id 0 is never kept: the record gets the lowest free id from 1 on.
    record->id = 0;
    skills_->Insert(std::move(record));
}

int CKnackworksView::OnNewSkill()
{
    // Checked before the record is made, because adding it selects it and so leaves the one now in
    // the form.
    if (!form_ || !form_->Validate()) {
        return 0;
    }
    auto record = std::make_unique<SkillRecord>();
    record->name = "New Skill";
    record->category = SkillTree::kUnknownCategory;
    AddSkill(std::move(record));
    return 1;
}

void CKnackworksView::OnDeleteSkill()
{
    // The menu enables Delete as soon as the file has skills, so the selection has to be checked
    // here.
    if (!IsSkillSelected()) {
        return;
    }
    if (platform::ShowMessage(this, QStringLiteral("Are you sure you want to delete this skill record?"),
                              QCoreApplication::applicationName(), platform::MessageButtons::kYesNo,
                              platform::MessageIcon::kQuestion) != platform::kIdYes) {
        return;
    }
    skills_->Remove(tree_->GetSelectedItem());
}

// Copies the whole record, so later edits to the original, or its removal, do not reach the
// clipboard.
std::unique_ptr<SkillRecord> CKnackworksView::CopySelected() const
{
    const SkillRecord* record = IsSkillSelected() ? skills_->SelectedRecord() : nullptr;
    return record ? std::make_unique<SkillRecord>(*record) : nullptr;
}

void CKnackworksView::OnCopySkill()
{
    // With nothing selected the earlier clipboard content stays.
    if (auto copy = CopySelected()) {
        clipboard_ = std::move(copy);
    }
}

void CKnackworksView::OnCutSkill()
{
    if (!IsSkillSelected()) {
        return;
    }
    // The copy must come before the removal. Cut asks no question, unlike Delete, as the record
    // can be pasted back.
    OnCopySkill();
    skills_->Remove(tree_->GetSelectedItem());
}

void CKnackworksView::OnPasteSkill()
{
    if (!clipboard_ || !form_ || !form_->Validate()) {
        return;
    }
    // Pastes a copy and keeps the clipboard, so one skill can be pasted repeatedly. Each paste is
    // named "New Skill" and gets its own id from AddSkill; the other fields stay as copied.
    auto record = std::make_unique<SkillRecord>(*clipboard_);
    record->name = "New Skill";
    AddSkill(std::move(record));
}

void CKnackworksView::ListBlobGraphics()
{
    RecordEditorFrame* frame = MainFrame();
    // Without a frame the scan is given an empty folder name.
    std::string folder = frame ? frame->BlobDirectory() : std::string();
    graphics_ = ScanBlobMembers(folder, BlobMemberScan{".cfs", {"FAKE"}});
}

// Gives the form the item set, or null when there is none to use. The path is read after the
// request, since the request may settle which file is held.
ItemSet* CKnackworksView::LoadItemFile(QString& fileName, QString& path)
{
    ItemSet* set = items_.RequestFor(GetDocument(), this, fileName);
    path = items_.File().Path();
    return set;
}

VehicleSet* CKnackworksView::LoadVehicleFile(QString& fileName, QString& path)
{
    VehicleSet* set = vehicles_.RequestFor(GetDocument(), this, fileName);
    path = vehicles_.File().Path();
    return set;
}

SlotPageHost* CKnackworksView::ThumbHost()
{
    return MainFrame();
}

} // namespace knackworks
