/*
 * Connects the document's level objects to the tree and to one property sheet for each sheet spec,
 * and serves the pages as their host. OnInitialUpdate reads the blob lists, forgets the companion
 * files and shows the set, for which CreateSheets fills sheets_ and a LioTree is given the sheet
 * of each type code. Pages come back through the Request methods for items, vehicles, skills or a
 * level path, which are resolved against the current document.
 */
#include "propwright/propwright_view.h"

#include <QCoreApplication>

#include "editorui/blank_prop_sheet.h"
#include "editorui/blob_member_scan.h"
#include "editorui/record_editor_frame.h"
#include "platform/ui/services/services.h"
#include "propwright/lio_kind.h"
#include "propwright/lio_prop_sheet.h"
#include "propwright/lio_tree.h"
#include "propwright/propwright_doc.h"

using namespace library;
using namespace vehicles;
using namespace propwright::records;
using namespace editorui;

namespace propwright {

namespace {

CompanionFileKind LioSkillFileKind()
{
    // The entries are matched by position, so an unused text has to stay as an empty string. The
    // filter is a label and a pattern split by bars, with two bars at the end.
    return {QStringLiteral(".rpg"),
            QStringLiteral("Skill Files (*.rpg)|*.rpg||"),
            QStringLiteral("Select the skill file (.rpg) to open"),
            QString(),
            QStringLiteral("You have to pick a skill file to be able to edit the skill logic."),
            QStringLiteral("We couldn't load the skills file for some unknown reason."),
            QString(),
            QStringLiteral("skill")};
}

CompanionFileKind LevelFileKind()
{
    return {QStringLiteral(".lvl"),
            QStringLiteral("Level Files (*.lvl)|*.lvl||"),
            QStringLiteral("Select the level file (.lvl) to open"),
            QString(),
            QStringLiteral("You have to pick a level file to be able to visually edit the objects location."),
            QStringLiteral("We couldn't load the level file for some unknown reason."),
            QString(),
            QStringLiteral("level")};
}

} // namespace

// Propwright's blank page: its own empty template, and the tab "Blank".
const platform::DialogTemplate CPropwrightView::kBlankPageTemplate{132, "", 360, 341, platform::dlg::kChild, {}};

CPropwrightView::CPropwrightView()
    // An empty blob directory is asked for before either list is read.
    : RecordTreeView(BlobListRules{{"none"}, {"none"}, true})
    , items_(ItemFileKind(QStringLiteral("You have to pick a item file to be able to edit the hide Id's.")),
             NestedFiles::kRead)
    , vehicles_(VehicleFileKind(QStringLiteral("You have to pick a vehicle file to be able to edit the vehicle Id.")),
                NestedFiles::kRead)
    , skills_(LioSkillFileKind())
    , level_(LevelFileKind())
{
    // An answer for items, vehicles or skills makes the embedded sheet show itself again. The
    // level file has no such callback: pages ask for its path through RequestLevelFile.
    items_.SetOnAnswer([this] { Embedded().ShowAgain(); });
    vehicles_.SetOnAnswer([this] { Embedded().ShowAgain(); });
    skills_.SetOnAnswer([this] { Embedded().ShowAgain(); });
}

// Defined here because the header just declares LioPropSheet, and destroying the owned sheets
// needs the complete type.
CPropwrightView::~CPropwrightView() = default;

CPropwrightDoc* CPropwrightView::GetDocument() const
{
    // The cast relies on the application's template, which pairs this view with CPropwrightDoc. A
    // null document stays null.
    return static_cast<CPropwrightDoc*>(View::GetDocument());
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
    // Without a document the set is null, and PageSet() hands that null on to the pages.
    set_ = GetDocument() ? GetDocument()->GetLioSet() : nullptr;
    ShowSet(
        set_, GetDocument(), [this] { CreateSheets(); },
        [this](platform::TreeControl& tree, EmbeddedSheets& sheets) {
            auto host = std::make_unique<LioTree>(tree, sheets);
            // This reads sheets_, so CreateSheets must have run before the tree host is made; a
            // sheet added later would not be known to this tree.
            for (const auto& sheet : sheets_) {
                host->SetKindSheet(sheet->Spec().typeCode, KindSheet<LioRecord>::Of(sheet.get()));
            }
            return host;
        },
        RecordCommandTexts{QString(), int(LioRecord::kNameWidth) - 1});
}

void CPropwrightView::CreateSheets()
{
    SetBlankSheet(
        std::make_unique<BlankPropSheet>(QStringLiteral("Blank"), kBlankPageTemplate, QStringLiteral("Blank")));
    for (const LioSheetSpec& spec : LioSheetSpecs()) {
        // Each spec's type code must be one that FindLioKind knows, since its result is used
        // directly for the caption.
        sheets_.push_back(
            std::make_unique<LioPropSheet>(spec, QString::fromUtf8(FindLioKind(spec.typeCode)->sheetCaption), this));
        // The embedded sheets get a plain pointer, while sheets_ keeps the ownership.
        Embedded().Add(sheets_.back().get());
    }
}

LioTree* CPropwrightView::Objects() const
{
    // The tree host is the LioTree made in OnInitialUpdate, which is what makes this cast valid.
    return static_cast<LioTree*>(TreeHost());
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

void CPropwrightView::RefreshBlobLists()
{
    // The view's own lists are read again first, and the sheets are told to refresh afterwards.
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
    return items_.RequestFor(GetDocument(), this, fileName);
}

VehicleSet* CPropwrightView::RequestVehicles(QString& fileName)
{
    return vehicles_.RequestFor(GetDocument(), this, fileName);
}

SkillSet* CPropwrightView::RequestSkills(QString& fileName)
{
    return skills_.RequestFor(GetDocument(), this, fileName);
}

QString CPropwrightView::RequestLevelFile()
{
    // The document is tested first because Locate takes it by reference. With no document, or when
    // no level file is located, the caller gets an empty path.
    if (!GetDocument() || !level_.Locate(*GetDocument(), this)) {
        return QString();
    }
    return level_.Path();
}

void CPropwrightView::RejectLevelFile()
{
    level_.Reject();
}

SlotPageHost* CPropwrightView::PageSlotHost()
{
    return MainFrame();
}

} // namespace propwright
