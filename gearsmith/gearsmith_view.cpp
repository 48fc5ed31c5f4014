#include "gearsmith/gearsmith_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QPalette>
#include <utility>

#include "editorui/blank_prop_sheet.h"
#include "editorui/blob_member_scan.h"
#include "editorui/record_editor_frame.h"
#include "gearsmith/gearsmith_doc.h"
#include "gearsmith/item_prop_sheet.h"
#include "gearsmith/item_kind.h"
#include "gearsmith/item_tree.h"
#include "library/skill_item.h"
#include "library/skill_set.h"
#include "library/vehicle_maker_item.h"
#include "platform/ui/control_lookup.h"
#include "platform/ui/file_path.h"
#include "platform/ui/services.h"
#include "platform/ui/tree_control.h"
#include "vehicles/vehicle_set.h"

namespace gearsmith {

namespace {

const QPoint kSheetOrigin(370, 10);
constexpr int kTreeLeft = 10;
constexpr int kTreeWidth = 350;

// The orders in which the record sheets are addressed.
constexpr int kPreviewOrder[] = {6, 14, 13, 8, 7, 11, 1, 4, 12, 15, 16, 17};
constexpr int kRefreshOrder[] = {6, 16, 14, 8, 15, 13, 7, 12, 11, 17, 1, 4};

CompanionFileKind VehicleFileKind()
{
    return {QStringLiteral(".veh"),
            QStringLiteral("Vehicle Files (*.veh)|*.veh||"),
            QStringLiteral("Select the vehicle file (.veh) to open"),
            QStringLiteral("The current vehicle file will not be changed."),
            QStringLiteral("You have to pick a vehicle file to be able to edit the vehicle Id."),
            QStringLiteral("We couldn't load the vehicle file (.veh) for some unknown reason.")};
}

} // namespace

CGearsmithView::CGearsmithView()
    : skills_(SkillFileKind())
    , vehicles_(VehicleFileKind(), [](VehicleSet& set) { set.ReadNestedFiles(); })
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
        if (items_ && !items_->CommitSelection()) {
            event.refuse = true;
        }
    });
    On(kTreeId, platform::Notification::kSelChanged, [this] {
        if (items_) {
            items_->ShowSelection();
        }
    });
}

CGearsmithView::~CGearsmithView()
{
    // The tree's handlers reach the host: it goes before the tree.
    platform::NotificationSink::Attach(this, nullptr);
    commands_.reset();
    items_.reset();
}

CGearsmithDoc* CGearsmithView::GetDocument() const
{
    return static_cast<CGearsmithDoc*>(View::GetDocument());
}

RecordEditorFrame* CGearsmithView::MainFrame() const
{
    return dynamic_cast<RecordEditorFrame*>(GetParentFrame());
}

void CGearsmithView::OnInitialUpdate()
{
    View::OnInitialUpdate();
    skills_.Forget();
    vehicles_.Forget();
    ListBlobGraphics();
    ListBlobSounds();
    set_ = GetDocument() ? GetDocument()->GetItemSet() : nullptr;
    if (!blank_) {
        CreateSheets();
    }
    embedded_.Arrange(kSheetOrigin, blank_.get());
    if (!tree_) {
        CreateTree(blank_->Window()->height());
    }
    items_->Attach(set_, GetDocument());
    commands_->Reset();
    RebuildCategoryList();
    items_->Fill();
    tree_->setFocus();
}

void CGearsmithView::CreateSheets()
{
    blank_ = std::make_unique<BlankPropSheet>(QStringLiteral("Blank"));
    embedded_.Add(blank_.get());
    nested_ = std::make_unique<NestedItemSheet>(NestedItemStyle(), QStringLiteral("Nested"));
    embedded_.Add(nested_.get());
    for (const ItemSheetSpec& spec : ItemSheetSpecs()) {
        itemSheets_.push_back(
            std::make_unique<ItemPropSheet>(spec, QString::fromUtf8(FindItemKind(spec.typeCode)->sheetCaption), this));
        embedded_.Add(itemSheets_.back().get());
    }
}

ItemPropSheet* CGearsmithView::ItemSheet(int typeCode) const
{
    for (const auto& sheet : itemSheets_) {
        if (sheet->Spec().typeCode == typeCode) {
            return sheet.get();
        }
    }
    return nullptr;
}

SkillSet* CGearsmithView::RequestSkills(QString& fileName)
{
    if (!GetSkillSet()) {
        return nullptr;
    }
    fileName = skills_.File().Name();
    return skills_.Get();
}

SkillSet* CGearsmithView::HeldSkills(QString& fileName)
{
    fileName = skills_.File().Name();
    return skills_.Get();
}

VehicleSet* CGearsmithView::RequestVehicles(QString& fileName)
{
    if (!GetVehicleSet()) {
        return nullptr;
    }
    return HeldVehicles(fileName);
}

VehicleSet* CGearsmithView::HeldVehicles(QString& fileName)
{
    fileName = vehicles_.File().Name();
    return vehicles_.Get();
}

bool CGearsmithView::TakeFirstVehicleShow()
{
    return std::exchange(firstVehicleShow_, false);
}

SlotPageHost* CGearsmithView::PageSlotHost()
{
    return MainFrame();
}

void CGearsmithView::CreateTree(int height)
{
    tree_ = new platform::TreeControl(true, this);
    platform::SetControlId(tree_, kTreeId);
    tree_->setGeometry(kTreeLeft, kSheetOrigin.y(), kTreeWidth, height);
    tree_->show();
    items_ = std::make_unique<ItemTree>(*tree_, embedded_);
    commands_ =
        std::make_unique<ItemCommands>(*items_, RecordCommandTexts{QStringLiteral("No matching item found"), 31});
    items_->SetBlankSheet(blank_.get());
    items_->SetKindSheet(kNestedTypeCode, KindSheet<ItemRecord>::Of(nested_.get()));
    for (const auto& sheet : itemSheets_) {
        items_->SetKindSheet(sheet->Spec().typeCode, KindSheet<ItemRecord>::Of(sheet.get()));
    }
}

void CGearsmithView::RebuildCategoryList()
{
    categories_.clear();
    bool unknown = false;
    for (int i = 0; set_ && i < set_->Count(); ++i) {
        const std::string& category = set_->At(i)->category;
        unknown = unknown || category == kUnknownCategory;
        if (std::find(categories_.begin(), categories_.end(), category) == categories_.end()) {
            categories_.insert(categories_.begin(), category);
        }
    }
    if (!unknown) {
        categories_.insert(categories_.begin(), kUnknownCategory);
    }
}

QRect CGearsmithView::GetLayoutSize() const
{
    QSize sheet = blank_ ? blank_->Window()->size() : QSize();
    int treeWidth = tree_ ? tree_->width() : kTreeWidth;
    return QRect(0, 0, treeWidth + sheet.width() + 30, sheet.height() + 20);
}

int CGearsmithView::CommitForClose()
{
    return !items_ || items_->CommitSelection() ? 1 : 0;
}

void CGearsmithView::CommitForSave()
{
    if (items_) {
        items_->CommitForSave();
    }
}

int CGearsmithView::IsItemSelected() const
{
    return items_ && items_->IsItemSelected() ? 1 : 0;
}

int CGearsmithView::IsIdTaken(int id) const
{
    return items_ && items_->IsIdTaken(id) ? 1 : 0;
}

bool CGearsmithView::InsertItem(std::unique_ptr<ItemRecord> record)
{
    return items_ && items_->Insert(std::move(record));
}

void CGearsmithView::CopyItem()
{
    if (commands_) {
        commands_->Copy();
    }
}

void CGearsmithView::CutItem()
{
    if (commands_) {
        commands_->Cut();
    }
}

void CGearsmithView::PasteItem()
{
    if (commands_) {
        commands_->Paste();
    }
}

int CGearsmithView::HasClipboardItem() const
{
    return commands_ && commands_->HasClipboardRecord() ? 1 : 0;
}

void CGearsmithView::ListBlobGraphics()
{
    RecordEditorFrame* frame = MainFrame();
    if (frame && frame->BlobDirectory().empty()) {
        frame->ChooseBlobDirectory();
    }
    std::string folder = frame ? frame->BlobDirectory() : std::string();
    graphics_ = ScanBlobMembers(folder, BlobMemberScan{".cfs", {"FAKE"}});
}

void CGearsmithView::ListBlobSounds()
{
    RecordEditorFrame* frame = MainFrame();
    std::string folder = frame ? frame->BlobDirectory() : std::string();
    if (folder.empty()) {
        platform::ShowMessage(
            this, QStringLiteral("No blob pathname was selected, the current directory will be used."),
            QCoreApplication::applicationName(), platform::MessageButtons::kOk, platform::MessageIcon::kInformation);
        folder = platform::EncodeFileName(QDir::currentPath());
    }
    sounds_ = ScanBlobMembers(folder, BlobMemberScan{".wav", {"FAKE"}});
}

void CGearsmithView::RefreshBlobLists()
{
    ListBlobGraphics();
    ListBlobSounds();
    if (!items_) {
        return;
    }
    for (int typeCode : kRefreshOrder) {
        auto found = items_->KindSheets().find(typeCode);
        if (found != items_->KindSheets().end()) {
            found->second.refreshBlobLists();
        }
    }
}

void CGearsmithView::EnableGraphicPreviews(int on)
{
    if (!items_) {
        return;
    }
    for (int typeCode : kPreviewOrder) {
        auto found = items_->KindSheets().find(typeCode);
        if (found != items_->KindSheets().end()) {
            found->second.enablePreviewTimer(on);
        }
    }
}

void CGearsmithView::ChooseSkillFile()
{
    if (skills_.Choose(this)) {
        if (ItemPropSheet* sheet = ItemSheet(SkillItem::kTypeCode)) {
            sheet->RefreshSkillLists();
        }
    }
}

int CGearsmithView::GetSkillSet()
{
    return GetDocument() && skills_.Request(*GetDocument(), this) ? 1 : 0;
}

void CGearsmithView::ChooseVehicleFile()
{
    if (vehicles_.Choose(this)) {
        ItemPropSheet* sheet = ItemSheet(VehicleMakerItem::kTypeCode);
        if (sheet && embedded_.Shown() == sheet) {
            sheet->RefreshVehicleLists();
        }
    }
}

int CGearsmithView::GetVehicleSet()
{
    return GetDocument() && vehicles_.Request(*GetDocument(), this) ? 1 : 0;
}

} // namespace gearsmith
