#include "propwright/propwright_view.h"

#include <QCoreApplication>
#include <QPalette>

#include "editorui/blank_prop_sheet.h"
#include "editorui/blob_member_scan.h"
#include "editorui/record_editor_frame.h"
#include "platform/ui/control_lookup.h"
#include "platform/ui/services.h"
#include "platform/ui/tree_control.h"
#include "propwright/lio_kind.h"
#include "propwright/lio_prop_sheet.h"
#include "propwright/lio_tree.h"
#include "propwright/propwright_doc.h"

namespace propwright {

namespace {

const QPoint kSheetOrigin(370, 10);
constexpr int kTreeLeft = 10;
constexpr int kTreeWidth = 350;

CompanionFileKind ItemFileKind()
{
    return {QStringLiteral(".itm"),
            QStringLiteral("Item Files (*.itm)|*.itm||"),
            QStringLiteral("Select the item file (.itm) to open"),
            QString(),
            QStringLiteral("You have to pick a item file to be able to edit the hide Id's."),
            QStringLiteral("We couldn't load the item file (.itm) for some unknown reason.")};
}

CompanionFileKind VehicleFileKind()
{
    return {QStringLiteral(".veh"),
            QStringLiteral("Vehicle Files (*.veh)|*.veh||"),
            QStringLiteral("Select the vehicle file (.veh) to open"),
            QString(),
            QStringLiteral("You have to pick a vehicle file to be able to edit the vehicle Id."),
            QStringLiteral("We couldn't load the vehicle file (.veh) for some unknown reason.")};
}

CompanionFileKind SkillFileKind()
{
    return {QStringLiteral(".rpg"),
            QStringLiteral("Skill Files (*.rpg)|*.rpg||"),
            QStringLiteral("Select the skill file (.rpg) to open"),
            QString(),
            QStringLiteral("You have to pick a skill file to be able to edit the skill logic."),
            QStringLiteral("We couldn't load the skills file for some unknown reason.")};
}

CompanionFileKind LevelFileKind()
{
    return {QStringLiteral(".lvl"),
            QStringLiteral("Level Files (*.lvl)|*.lvl||"),
            QStringLiteral("Select the level file (.lvl) to open"),
            QString(),
            QStringLiteral("You have to pick a level file to be able to visually edit the objects location."),
            QStringLiteral("We couldn't load the level file for some unknown reason.")};
}

// The archives never listed.
const BlobMemberScan kGraphicScan{".cfs", {"none"}};
const BlobMemberScan kSoundScan{".wav", {"none"}};

} // namespace

CPropwrightView::CPropwrightView()
    : items_(ItemFileKind(), [](ItemSet& set) { set.ReadNestedFiles(); })
    , vehicles_(VehicleFileKind(), [](VehicleSet& set) { set.ReadNestedFiles(); })
    , skills_(SkillFileKind())
    , level_(LevelFileKind())
    , embedded_(this)
{
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    // Disabled labels in the darker grey that shows on that background.
    back.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    setPalette(back);
    setAutoFillBackground(true);
    platform::NotificationSink::Attach(this, this);
    On(kTreeId, platform::Notification::kSelChanging, [this](platform::NotifyEvent& event) {
        if (objects_ && !objects_->CommitSelection()) {
            event.refuse = true;
        }
    });
    On(kTreeId, platform::Notification::kSelChanged, [this] {
        if (objects_) {
            objects_->ShowSelection();
        }
    });
}

CPropwrightView::~CPropwrightView()
{
    // The tree's handlers reach the host: it goes before the tree.
    platform::NotificationSink::Attach(this, nullptr);
    commands_.reset();
    objects_.reset();
}

CPropwrightDoc* CPropwrightView::GetDocument() const
{
    return static_cast<CPropwrightDoc*>(View::GetDocument());
}

const platform::Document* CPropwrightView::PageDocument() const
{
    return GetDocument();
}

RecordEditorFrame* CPropwrightView::MainFrame() const
{
    return dynamic_cast<RecordEditorFrame*>(GetParentFrame());
}

void CPropwrightView::OnInitialUpdate()
{
    View::OnInitialUpdate();
    ListBlobGraphics();
    ListBlobSounds();
    items_.Forget();
    vehicles_.Forget();
    skills_.Forget();
    level_.Forget();
    set_ = GetDocument() ? GetDocument()->GetLioSet() : nullptr;
    if (!blank_) {
        CreateSheets();
    }
    embedded_.Arrange(kSheetOrigin, blank_.get());
    if (!tree_) {
        CreateTree(blank_->Window()->height());
    }
    objects_->Attach(set_, GetDocument());
    commands_->Reset();
    objects_->Fill();
    tree_->setFocus();
}

void CPropwrightView::CreateSheets()
{
    blank_ = std::make_unique<BlankPropSheet>(QStringLiteral("Blank"));
    embedded_.Add(blank_.get());
    for (const LioSheetSpec& spec : LioSheetSpecs()) {
        sheets_.push_back(
            std::make_unique<LioPropSheet>(spec, QString::fromUtf8(FindLioKind(spec.typeCode)->sheetCaption), this));
        embedded_.Add(sheets_.back().get());
    }
}

LioPropSheet* CPropwrightView::KindSheetOf(int typeCode) const
{
    for (const auto& sheet : sheets_) {
        if (sheet->Spec().typeCode == typeCode) {
            return sheet.get();
        }
    }
    return nullptr;
}

void CPropwrightView::CreateTree(int height)
{
    tree_ = new platform::TreeControl(true, this);
    platform::SetControlId(tree_, kTreeId);
    tree_->setGeometry(kTreeLeft, kSheetOrigin.y(), kTreeWidth, height);
    tree_->show();
    objects_ = std::make_unique<LioTree>(*tree_, embedded_);
    commands_ = std::make_unique<LioCommands>(*objects_, RecordCommandTexts{QString(), int(LioRecord::kNameWidth) - 1});
    objects_->SetBlankSheet(blank_.get());
    for (const auto& sheet : sheets_) {
        objects_->SetKindSheet(sheet->Spec().typeCode, KindSheet<LioRecord>::Of(sheet.get()));
    }
}

QRect CPropwrightView::GetLayoutSize() const
{
    QSize sheet = blank_ ? blank_->Window()->size() : QSize();
    int treeWidth = tree_ ? tree_->width() : kTreeWidth;
    return QRect(0, 0, treeWidth + sheet.width() + 30, sheet.height() + 20);
}

int CPropwrightView::CommitForClose()
{
    return !objects_ || objects_->CommitSelection() ? 1 : 0;
}

int CPropwrightView::CommitForSave()
{
    return !objects_ || objects_->CommitForSave() ? 1 : 0;
}

int CPropwrightView::IsRecordSelected() const
{
    return objects_ && objects_->IsRecordSelected() ? 1 : 0;
}

bool CPropwrightView::InsertRecord(std::unique_ptr<LioRecord> record)
{
    return objects_ && objects_->Insert(std::move(record));
}

void CPropwrightView::OnCopy()
{
    // The shown record's edits go with the copy.
    if (commands_ && objects_->CommitSelection()) {
        commands_->Copy();
    }
}

void CPropwrightView::OnCut()
{
    if (commands_) {
        commands_->Cut();
    }
}

void CPropwrightView::OnPaste()
{
    if (commands_) {
        commands_->Paste();
    }
}

int CPropwrightView::HasClipboardRecord() const
{
    return commands_ && commands_->HasClipboardRecord() ? 1 : 0;
}

void CPropwrightView::ListBlobGraphics()
{
    RecordEditorFrame* frame = MainFrame();
    if (frame && frame->BlobDirectory().empty()) {
        frame->ChooseBlobDirectory();
    }
    graphics_ = ScanBlobMembers(frame ? frame->BlobDirectory() : std::string(), kGraphicScan);
}

void CPropwrightView::ListBlobSounds()
{
    RecordEditorFrame* frame = MainFrame();
    if (frame && frame->BlobDirectory().empty()) {
        frame->ChooseBlobDirectory();
    }
    sounds_ = ScanBlobMembers(frame ? frame->BlobDirectory() : std::string(), kSoundScan);
}

void CPropwrightView::RefreshBlobLists()
{
    ListBlobGraphics();
    ListBlobSounds();
    for (const auto& sheet : sheets_) {
        sheet->RefreshBlobLists();
    }
}

void CPropwrightView::EnableGraphicPreviews(int on)
{
    for (const auto& sheet : sheets_) {
        sheet->EnablePreviewTimer(on);
    }
}

ItemSet* CPropwrightView::RequestItems(QString& fileName)
{
    ItemSet* set = GetDocument() ? items_.Request(*GetDocument(), this) : nullptr;
    fileName = items_.File().Name();
    return set;
}

VehicleSet* CPropwrightView::RequestVehicles(QString& fileName)
{
    VehicleSet* set = GetDocument() ? vehicles_.Request(*GetDocument(), this) : nullptr;
    fileName = vehicles_.File().Name();
    return set;
}

SkillSet* CPropwrightView::RequestSkills(QString& fileName)
{
    SkillSet* set = GetDocument() ? skills_.Request(*GetDocument(), this) : nullptr;
    fileName = skills_.File().Name();
    return set;
}

SkillSet* CPropwrightView::HeldSkills(QString& fileName)
{
    fileName = skills_.File().Name();
    return skills_.Get();
}

QString CPropwrightView::RequestLevelFile()
{
    if (!GetDocument() || !level_.Locate(*GetDocument(), this)) {
        return QString();
    }
    return level_.Path();
}

void CPropwrightView::ReportLevelFailure()
{
    level_.ReportFailure(this);
}

SlotPageHost* CPropwrightView::PageSlotHost()
{
    return MainFrame();
}

} // namespace propwright
